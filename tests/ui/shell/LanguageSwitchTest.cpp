// Guards the 言語 / Language menu: choosing a language rewrites the open windows' texts and redraws their pictures
// with words at once (every window of a running game, the event window and the floor's room names included: no
// Japanese is left but the texts made before the switch, the log's lines and the event's message), leaves the
// game's record and its clock as they were, is remembered for the next run, and choosing Japanese again gives every
// Japanese text and picture back exactly.
#include <cstdint>
#include <vector>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "MenuText.h"
#include "NamedChild.h"
#include "TextWalk.h"
#include "WindowFixture.h"
#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"
#include "core/save/SaveFile.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "ui/common/WindowParts.h"
#include "ui/shell/PlayerSettings.h"
#include "ui/simulation/EventWindow.h"

using velmora::Language;
using velmora::testing::NamedChild;
using velmora::testing::TextWalk;
using velmora::testing::WindowFixture;
using velmora::testing::WithoutMnemonic;
using velmora::ui::KindTile;

namespace {

// The game's record as the save file holds it.
std::vector<std::uint8_t> RecordBytes(const velmora::GameState& state) {
  std::vector<std::uint8_t> bytes;
  if (const auto refusal = velmora::SerializeGameState(state, bytes)) qFatal("%s", refusal->c_str());
  return bytes;
}

}  // namespace

class LanguageSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { velmora::UseLanguage(Language::Japanese); }

  void switchesAtOnceAndLeavesTheGameAlone() {
    WindowFixture f;
    f.window.show();
    // Names the player typed stay as typed: ASCII ones, so that any Japanese seen after the switch is the game's.
    f.StartGame("Switch Tower", "Switch Trading");
    f.Action(QStringLiteral("LogAction")).trigger();
    f.Action(QStringLiteral("ChartAction")).trigger();
    f.Windows().showRoomTenant(2, 1, 1);
    velmora::ShowEventMessage(f.game.Session, velmora::Tr("成功！期待度アップ！"));
    const auto* events = NamedChild<velmora::ui::EventWindow>(f.window, "EventWindow");
    const auto* eventDate = NamedChild<QLabel>(*events, "DateLabel");
    const auto* eventMessage = NamedChild<QLabel>(*events, "MessageLabel");
    const auto* firstRoom = NamedChild<QLabel>(f.window, "RoomLabel0");
    const auto* year = NamedChild<QLabel>(f.window, "YearLabel");
    QCOMPARE(events->windowTitle(), QStringLiteral("情報"));
    QCOMPARE(eventDate->text(), QStringLiteral("1年目 4月 1週"));
    QCOMPARE(firstRoom->accessibleName(), QStringLiteral("No.1の部屋"));
    const auto* dateFrame = NamedChild<QLabel>(f.window, "DateFrame");
    const QRect yearPlace = year->geometry();
    const QFont frameFont = dateFrame->font();
    const QFont yearFont = year->font();
    const std::vector<std::uint8_t> recordBefore = RecordBytes(f.game.Session.State);
    const auto* log = NamedChild<QWidget>(f.window, "GameLogWindow");
    const auto* chart = NamedChild<QWidget>(f.window, "FinanceChartWindow");
    const auto* pace = NamedChild<QLabel>(f.window, "PaceLabel");
    const auto* companies = NamedChild<QWidget>(f.window, "CompanyInfoWindow");
    const auto* levelUp = NamedChild<QPushButton>(f.window, "LevelUpButton");
    const velmora::GameState before = f.game.Session.State;
    const bool clockRan = f.Clock().isActive();
    const int interval = f.Clock().interval();
    QVERIFY(f.Action(QStringLiteral("JapaneseAction")).isChecked());
    QVERIFY(!velmora::ui::LanguageSetting());

    f.Action(QStringLiteral("EnglishAction")).trigger();
    QCOMPARE(velmora::CurrentLanguage(), Language::English);
    QVERIFY(f.Action(QStringLiteral("EnglishAction")).isChecked());
    QCOMPARE(WithoutMnemonic(f.Action(QStringLiteral("QuitAction")).text()), QStringLiteral("Quit"));
    QCOMPARE(NamedChild<QMenu>(f.window, "GameMenu")->title(), QStringLiteral("&Game"));
    QCOMPARE(NamedChild<QMenu>(f.window, "LanguageMenu")->title(), QStringLiteral("言語 / L&anguage"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Velmora![*]"));
    QCOMPARE(log->windowTitle(), QStringLiteral("Log"));
    QCOMPARE(chart->windowTitle(), QStringLiteral("Finance chart"));
    QCOMPARE(pace->text(), QStringLiteral("Speed: Normal"));
    QCOMPARE(companies->windowTitle(), QStringLiteral("Companies"));
    QCOMPARE(levelUp->text(), QStringLiteral("Level up"));
    QCOMPARE(velmora::ui::LanguageSetting(), Language::English);
    QVERIFY(f.game.Session.State == before);
    QVERIFY(RecordBytes(f.game.Session.State) == recordBefore);
    QCOMPARE(f.Clock().isActive(), clockRan);
    QCOMPARE(f.Clock().interval(), interval);
    // The event window and the floor's room names follow; the message stays as it was told.
    QCOMPARE(events->windowTitle(), QStringLiteral("News"));
    QCOMPARE(eventDate->text(), QStringLiteral("Week 1 of April, Year 1"));
    QCOMPARE(eventMessage->text(), QStringLiteral("成功！期待度アップ！"));
    QCOMPARE(firstRoom->accessibleName(), QStringLiteral("Room No.1"));
    const QFont englishFrameFont = dateFrame->font();
    const QFont englishYearFont = year->font();
    const QRect englishYearPlace = year->geometry();
    // Every open window: nothing Japanese but the texts made before the switch, and every text fits.
    TextWalk walk;
    walk.skip(eventMessage);
    walk.skip(NamedChild<QWidget>(*log, "LogList"));
    for (const QWidget* window :
         {static_cast<const QWidget*>(&f.window), log, chart, static_cast<const QWidget*>(events)})
      walk.look(*window, window->objectName().isEmpty() ? QStringLiteral("main window") : window->objectName());
    QVERIFY(walk.textsRead > 0);
    for (const QString& fault : walk.faults) qWarning("%s", qPrintable(fault));
    QVERIFY2(walk.faults.isEmpty(), "Japanese texts or texts that do not fit after the switch (listed above)");

    f.Action(QStringLiteral("JapaneseAction")).trigger();
    QCOMPARE(velmora::CurrentLanguage(), Language::Japanese);
    QCOMPARE(f.Action(QStringLiteral("QuitAction")).text(), QStringLiteral("終了(&X)"));
    QCOMPARE(NamedChild<QMenu>(f.window, "GameMenu")->title(), QStringLiteral("ゲーム(&G)"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Velmora！[*]"));
    QCOMPARE(log->windowTitle(), QStringLiteral("記録"));
    QCOMPARE(chart->windowTitle(), QStringLiteral("経営グラフ"));
    QCOMPARE(pace->text(), QStringLiteral("速度：標準"));
    QCOMPARE(companies->windowTitle(), QStringLiteral("会社情報"));
    QCOMPARE(levelUp->text(), QStringLiteral("レベルアップ"));
    QCOMPARE(velmora::ui::LanguageSetting(), Language::Japanese);
    QVERIFY(f.game.Session.State == before);
    QVERIFY(RecordBytes(f.game.Session.State) == recordBefore);
    QCOMPARE(f.Clock().isActive(), clockRan);
    QCOMPARE(events->windowTitle(), QStringLiteral("情報"));
    QCOMPARE(eventDate->text(), QStringLiteral("1年目 4月 1週"));
    QCOMPARE(firstRoom->accessibleName(), QStringLiteral("No.1の部屋"));
    QCOMPARE(year->geometry(), yearPlace);
    // The date frame is fitted once for each language: switched again, it is as it was the first time.
    QCOMPARE(dateFrame->font(), frameFont);
    QCOMPARE(year->font(), yearFont);
    f.Action(QStringLiteral("EnglishAction")).trigger();
    QCOMPARE(dateFrame->font(), englishFrameFont);
    QCOMPARE(year->font(), englishYearFont);
    QCOMPARE(year->geometry(), englishYearPlace);
  }

  void thePicturesFollowTheLanguage() {
    WindowFixture f;
    f.StartGame();
    // The lobby's tile carries a sign in words.
    const int lobby = velmora::TileColumnOfKind(velmora::CompanyKind::Lobby);
    f.Windows().showRoomTenant(velmora::GroundFloor, 1, lobby);
    const auto* room = NamedChild<QWidget>(f.window, "RoomTenantWindow");
    const auto* picture = NamedChild<QLabel>(*room, "Picture");
    const QImage japanese = KindTile(lobby, true).toImage();
    QCOMPARE(picture->pixmap().toImage(), japanese);

    f.Action(QStringLiteral("EnglishAction")).trigger();
    const QImage english = KindTile(lobby, true).toImage();
    QVERIFY(english != japanese);
    QCOMPARE(picture->pixmap().toImage(), english);

    f.Action(QStringLiteral("JapaneseAction")).trigger();
    QCOMPARE(picture->pixmap().toImage(), japanese);
  }
};

QTEST_MAIN(LanguageSwitchTest)
#include "LanguageSwitchTest.moc"
