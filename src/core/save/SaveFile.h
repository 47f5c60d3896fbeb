// The save file's bytes: the whole record packed member by member, little-endian, texts in code page 932.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/language/Translation.h"
#include "core/state/GameState.h"
#include "core/state/TextCodec.h"

namespace velmora {

// The record with every text empty: 31 texts contribute their byte counts on top of this.
inline constexpr std::size_t EmptyRecordBytes = 23677;
inline constexpr std::size_t TextsPerRecord = 31;
inline constexpr std::size_t LargestRecordBytes = EmptyRecordBytes + TextsPerRecord * MaxStoredTextBytes;

// The all-zero record, which is what the game holds before any game was started: it holds no game, so it
// is neither saved nor loaded.
bool HoldsNoGame(const GameState& state);
inline constexpr const char* NoGameToSaveText = Untranslated("保存するゲームがありません");
inline constexpr const char* NoGameInFileText =
    Untranslated("セーブファイルにゲームが入っていません（ゲームを始める前に保存されたファイルです）");

// Fills bytes with the packed record, or returns why it cannot be written (a text that code page 932
// cannot hold, or one too long to count); bytes is then left empty.
std::optional<std::string> SerializeGameState(const GameState& state, std::vector<std::uint8_t>& bytes);

// Reads one whole record from the start of bytes (anything after it is ignored). On success the record
// replaces state; otherwise state is untouched and the reason is returned for the player.
std::optional<std::string> ParseGameState(std::span<const std::uint8_t> bytes, GameState& state);

}  // namespace velmora
