// The save a history belongs to, as the history fuzzer reads with it and make_history_seeds writes its seeds.
#pragma once

namespace velmora::fuzz {

inline constexpr const char* HistoryBuildingName = "テストビル";
// Any SHA-256 in lowercase hexadecimal will do: the reader compares it as text with the file's.
inline constexpr const char* HistorySaveHash = "0b02cf9b6d833089496efcba398cc31bd96d0ed83a27ae6665fde7bb1ff17925";

}  // namespace velmora::fuzz
