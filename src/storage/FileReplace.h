// Replacing a file in one step while keeping its previous bytes beside it, and sweeping up after saves that
// were interrupted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <sys/types.h>

#include "storage/FilePath.h"
#include "storage/RegularFile.h"

namespace velmora {

// How the bytes reach an open file; ::write, except where a test makes the disk fail.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);

// Whether name is one of target's temporaries: target's file name, a dot and six letters or digits
// ("Save.Oxil.Ab12Cd"), the names ReplaceFile gives them.
bool IsTemporaryName(std::string_view name, std::string_view targetName);

// Removes the regular files beside target that carry a temporary's name; nothing else is touched. Only
// for a writer that holds the slot, since another writer's temporary looks the same.
void RemoveStaleTemporaries(const FilePath& target);

// What becomes of the bytes a replacement overwrites.
struct KeepOldBytes {
  // Copied here (with the old file's date) before the replacement, when set: the previous save.
  std::optional<FilePath> CopyTo;
  // Given this name too, without a copy, when set and the file system allows: bytes kept aside for a person
  // to look at, which are no previous save.
  std::optional<FilePath> LinkAs;
};

// What must be on disk before the new file takes target's place (a file that belongs with it); its failure
// stops the replacement.
using BeforeReplacing = std::function<std::optional<FileProblem>()>;

// Writes bytes to a new temporary file beside target and flushes it to disk; then, when target exists (a
// regular file), keeps its bytes as `keep` says; then runs beforeReplacing, if any; then renames the
// temporary over target and flushes the folder. A failure at any step leaves target as it was and removes
// the temporaries. A link in target's place is replaced, never written through; a pipe, a device or a folder
// there is refused. Returns why it failed.
std::optional<FileProblem> ReplaceFile(const FilePath& target, std::span<const std::uint8_t> bytes,
                                       const KeepOldBytes& keep, WriteCall write,
                                       const BeforeReplacing& beforeReplacing = {});

}  // namespace velmora
