// Reading the slot's files: only regular files, opened without waiting on a pipe, and read up to a bound
// whatever the file claims to hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "storage/FileDescriptor.h"
#include "storage/FilePath.h"

namespace velmora {

// Whether a symbolic link in the file's own place is followed. The save file may be a link the player made;
// the files the game keeps beside it (the history, the lock) never are, so nothing is written through one.
enum class Links { Follow, Refuse };

// Why a file could not be opened or read: the system's error number, or the kind of a file that is not a
// regular one.
struct FileProblem {
  int Error = 0;
  const char* IrregularKind = nullptr;

  // The reason for the player.
  std::string Reason() const;
};

struct OpenedFile {
  FileDescriptor File;
  off_t Size = 0;  // as the system said when it was opened
};

// Opens path read-only. A pipe, a device, a folder or a socket is refused by its kind, as is a link when links
// are refused; the kind is looked up on what was opened, so nothing can take the file's place in between.
std::optional<OpenedFile> OpenRegularFile(const FilePath& path, Links links, FileProblem& problem);

// Reads an open file to its end into bytes, up to limit bytes: a longer file is refused with EFBIG, however
// short the system said it was (a file that grows, or one of /proc).
std::optional<FileProblem> ReadAtMost(int fd, std::size_t limit, std::vector<std::uint8_t>& bytes);

// OpenRegularFile and ReadAtMost together.
std::optional<FileProblem> ReadRegularFile(const FilePath& path, Links links, std::size_t limit,
                                           std::vector<std::uint8_t>& bytes);

}  // namespace velmora
