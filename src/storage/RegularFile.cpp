// Reading the slot's files: only regular files, opened without waiting on a pipe, and read up to a bound.
#include "storage/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "storage/FileFailure.h"

namespace velmora {

std::string FileProblem::Reason() const {
  if (IrregularKind) return NotRegularFileReason(IrregularKind);
  return FailureReason(Error);
}

std::optional<OpenedFile> OpenRegularFile(const FilePath& path, Links links, FileProblem& problem) {
  // Without O_NONBLOCK a pipe with no writer would hold the open for ever.
  int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  if (links == Links::Refuse) flags |= O_NOFOLLOW;
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    problem = FileProblem{errno, nullptr};
    // A socket cannot be opened at all, and a refused link says ELOOP: both are named by their kind.
    struct stat status {};
    const int found = links == Links::Refuse ? ::lstat(path.c_str(), &status) : ::stat(path.c_str(), &status);
    if (problem.Error != ENOENT && found == 0) problem.IrregularKind = IrregularKindName(status.st_mode);
    return std::nullopt;
  }
  OpenedFile opened{FileDescriptor(fd), 0};
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    problem = FileProblem{errno, nullptr};
    return std::nullopt;
  }
  if (const char* kind = IrregularKindName(status.st_mode)) {
    problem = FileProblem{0, kind};
    return std::nullopt;
  }
  opened.Size = status.st_size;
  return opened;
}

std::optional<FileProblem> ReadAtMost(int fd, std::size_t limit, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  constexpr std::size_t Step = 65536;
  for (;;) {
    // One byte past the limit is asked for, to tell a file of exactly limit bytes from a longer one.
    const std::size_t room = std::min(Step, limit + 1 - bytes.size());
    const std::size_t filled = bytes.size();
    bytes.resize(filled + room);
    const ssize_t got = ::read(fd, bytes.data() + filled, room);
    if (got < 0 && errno == EINTR) {
      bytes.resize(filled);
      continue;
    }
    if (got < 0) {
      const int error = errno;
      bytes.clear();
      return FileProblem{error, nullptr};
    }
    bytes.resize(filled + static_cast<std::size_t>(got));
    if (got == 0) return std::nullopt;
    if (bytes.size() > limit) {
      bytes.clear();
      return FileProblem{EFBIG, nullptr};
    }
  }
}

std::optional<FileProblem> ReadRegularFile(const FilePath& path, Links links, std::size_t limit,
                                           std::vector<std::uint8_t>& bytes) {
  FileProblem problem;
  auto opened = OpenRegularFile(path, links, problem);
  if (!opened) return problem;
  return ReadAtMost(opened->File.Fd(), limit, bytes);
}

}  // namespace velmora
