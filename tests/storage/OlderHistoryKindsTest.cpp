// Guards how a history file written before it kept its kinds is read: each event's disaster and each action's kind
// is found from its text, told in Japanese or in English, whichever language is in use; a text close to a message
// but not one of them is not taken for it.
#include <gtest/gtest.h>

#include <string>

#include "core/language/Translation.h"
#include "core/simulation/DisasterMessages.h"
#include "core/state/ActionTexts.h"
#include "storage/OlderHistoryKinds.h"

using namespace velmora;

namespace {

struct DisasterCase {
  std::string text;
  DisasterKind disaster;
};

struct ActionCase {
  std::string text;
  ActionKind action;
};

// The messages as the game writes them in the language in use.
std::vector<DisasterCase> DisastersAsWritten() {
  return {{EarthquakeMessage(), DisasterKind::Earthquake},
          {FireMessage(37), DisasterKind::Fire},
          {BankFailureMessage(), DisasterKind::BankFailure},
          {TradingLossMessage(), DisasterKind::TradingLoss},
          {Tr("社員がやる気満々で仕事がはかどり利益アップ！"), DisasterKind::None}};
}

std::vector<ActionCase> ActionsAsWritten() {
  return {{Tr(ConstructionStartedText, {{"floors", "12"}, {"date", "2年目 5月 1週"}}), ActionKind::Construction},
          {Tr(PlacedOnStandbyText, {{"name", "A社"}, {"placed", "オフィス 2部屋"}}), ActionKind::Placement},
          {Tr(OpenedText, {{"name", "レストラン - 2"}, {"placed", "洋風レストラン 3部屋"}}), ActionKind::Opening},
          {Tr(ConsultationSucceededText, {{"name", "B"}, {"before", "40"}, {"after", "55"}}), ActionKind::Consultation},
          {Tr(ConsultationFailedText, {{"name", "B"}, {"before", "40"}}), ActionKind::Consultation},
          {Tr(ClosedText, {{"name", "「相談」工事社"}}), ActionKind::Closing},
          {Tr(ReopenedText, {{"name", "C"}}), ActionKind::Reopening},
          {Tr(LevelRaisedText, {{"level", "2"}}), ActionKind::LevelUp},
          {"何かをしました", ActionKind::Other}};
}

class OlderHistoryKindsTest : public ::testing::TestWithParam<Language> {
 protected:
  void TearDown() override { UseLanguage(Language::Japanese); }
};

TEST_P(OlderHistoryKindsTest, MessagesOfEitherLanguageAreFound) {
  for (const Language told : {Language::Japanese, Language::English}) {
    ASSERT_TRUE(UseLanguage(told));
    const auto disasters = DisastersAsWritten();
    const auto actions = ActionsAsWritten();
    ASSERT_TRUE(UseLanguage(GetParam()));  // the language the file is read in
    const OlderHistoryKinds kinds;
    for (const auto& c : disasters) EXPECT_EQ(kinds.DisasterOf(c.text), c.disaster) << c.text;
    for (const auto& c : actions) EXPECT_EQ(kinds.ActionOf(c.text), c.action) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(ReadIn, OlderHistoryKindsTest, ::testing::Values(Language::Japanese, Language::English));

// English histories written before the disaster messages were reworded still tell their disasters.
TEST_P(OlderHistoryKindsTest, EarlierEnglishDisasterMessagesAreFound) {
  ASSERT_TRUE(UseLanguage(GetParam()));
  const OlderHistoryKinds kinds;
  const DisasterCase cases[] = {{"An earthquake! Funds are halved…", DisasterKind::Earthquake},
                                {"A fire! 34% has burnt down…", DisasterKind::Fire},
                                {"The bank has failed. Funds are down to 100 million yen…", DisasterKind::BankFailure},
                                {"A trading mistake by staff cost 200 million yen…", DisasterKind::TradingLoss}};
  for (const auto& c : cases) EXPECT_EQ(kinds.DisasterOf(c.text), c.disaster) << c.text;
}

TEST(OlderHistoryKinds, CloseTextsAreNotTakenForAMessage) {
  const OlderHistoryKinds kinds;
  for (const char* text :
       {"火事です！この火事により％が燃えてしまいました…", "火事です！この火事により3a％が燃えてしまいました…",
        "火事です！この火事により37％が燃えてしまいました", "地震です！", "銀行の倒産です。資金がになってしまいました…",
        "ビルが5階建てになりました", ""})
    EXPECT_EQ(kinds.DisasterOf(text), DisasterKind::None) << text;
  for (const char* text : {"ビルがレベルになりました", "ビルがレベル二になりました", "「」を休業しました",
                           "「A」に相談：成功 期待度 40→", "「A」に相談：成功 期待度 x→5"})
    EXPECT_EQ(kinds.ActionOf(text), ActionKind::Other) << text;
}

TEST(OlderHistoryKinds, ATextLongerThanAnyMessageIsNoneOfThem) {
  // Filled forms whose name alone is longer than any the record holds: a damaged file, not the game's words.
  const OlderHistoryKinds kinds;
  const std::string name(OlderHistoryKinds::MaxTextBytes, 'A');
  EXPECT_EQ(kinds.ActionOf("「" + name + "」を休業しました"), ActionKind::Other);
  EXPECT_EQ(kinds.ActionOf("「A」を休業しました"), ActionKind::Closing);
  const auto fire = [](const std::string& percent) {
    return "火事です！この火事により" + percent + "％が燃えてしまいました…";
  };
  EXPECT_EQ(kinds.DisasterOf(fire(std::string(OlderHistoryKinds::MaxTextBytes, '3'))), DisasterKind::None);
  EXPECT_EQ(kinds.DisasterOf(fire("37")), DisasterKind::Fire);
}

TEST(OlderHistoryKinds, AFormMatchesItsFilledText) {
  const struct {
    const char* text;
    const char* form;
    bool matches;
  } cases[] = {
      {"abc", "abc", true},
      {"abd", "abc", false},
      {"a12b", "a{percent}b", true},
      {"a1xb", "a{percent}b", false},
      {"ab", "a{percent}b", false},
      {"a x y b", "a{name}b", true},
      {"「A」B」を開業しました（C、開業費）", "「{name}」を開業しました（{placed}、開業費）", true},
      {"「A」を開業しました（」を開業しました（C、開業費）", "「{name}」を開業しました（{placed}、開業費）", true},
      {"「A」を開業しました（C、開業費）!", "「{name}」を開業しました（{placed}、開業費）", false},
      {"「A」に相談：成功 期待度 1→2", "「{name}」に相談：成功 期待度 {before}→{after}", true},
      {"「A→」に相談：成功 期待度 1→2→3", "「{name}」に相談：成功 期待度 {before}→{after}", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchesForm(c.text, c.form), c.matches) << c.text << " / " << c.form;
}

}  // namespace
