// The texts the history keeps for the player's actions, each with its placeholders. They are constants so that
// a history kept before actions were told apart can be read back: its texts are matched against these.
#pragma once

#include "core/language/Translation.h"

namespace velmora {

inline constexpr const char* ConstructionStartedText =
    Untranslated("ビルの工事を始めました（{floors}階建てへ、完成予定 {date}）");
inline constexpr const char* PlacedOnStandbyText = Untranslated("「{name}」を待機で配置しました（{placed}）");
inline constexpr const char* OpenedText = Untranslated("「{name}」を開業しました（{placed}、開業費）");
inline constexpr const char* ConsultationSucceededText = Untranslated("「{name}」に相談：成功 期待度 {before}→{after}");
inline constexpr const char* ConsultationFailedText = Untranslated("「{name}」に相談：失敗 期待度 {before}");
inline constexpr const char* ClosedText = Untranslated("「{name}」を休業しました");
inline constexpr const char* ReopenedText = Untranslated("「{name}」の営業を始めました");
inline constexpr const char* LevelRaisedText = Untranslated("ビルがレベル{level}になりました");

}  // namespace velmora
