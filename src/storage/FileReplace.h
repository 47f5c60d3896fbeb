// Replacing a file in one step while keeping its previous bytes beside it, and sweeping up after saves that
// were interrupted.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <sys/types.h>

namespace velmora {

// How the bytes reach an open file; ::write, except where a test makes the disk fail.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);

// Whether name is one of target's temporaries: target's file name, a dot and six letters or digits
// ("Save.Oxil.Ab12Cd"), the names ReplaceFile gives them.
bool IsTemporaryName(const QString& name, const QString& targetName);

// Removes the regular files beside target that carry a temporary's name; nothing else is touched. Only
// for a writer that holds the slot, since another writer's temporary looks the same.
void RemoveStaleTemporaries(const QString& target);

// Writes bytes to a new temporary file beside target and flushes it to disk; then, when target exists (a
// regular file), copies its bytes to `previous` the same way; then renames the temporary over target. A
// failure at any step leaves target as it was and removes the temporaries. Returns the errno of a failure.
std::optional<int> ReplaceFile(const QString& target, std::span<const std::uint8_t> bytes,
                               const QString& previous, WriteCall write);

}  // namespace velmora
