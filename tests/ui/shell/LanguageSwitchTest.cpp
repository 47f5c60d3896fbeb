// Guards the 言語 / Language menu: choosing a language rewrites the open windows' texts and redraws their pictures
// with words at once, leaves the game and its clock as they were, is remembered for the next run, and choosing
// Japanese again gives every Japanese text and picture back exactly.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "MenuText.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"
#include "core/state/GameSession.h"
#include "ui/common/WindowParts.h"
#include "ui/shell/PlayerSettings.h"

using velmora::Language;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;
using velmora::testing::WithoutMnemonic;
using velmora::ui::KindTile;

class LanguageSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { velmora::UseLanguage(Language::Japanese); }

  void switchesAtOnceAndLeavesTheGameAlone() {
    WindowFixture f;
    f.StartGame();
    f.Action(QStringLiteral("LogAction")).trigger();
    f.Action(QStringLiteral("ChartAction")).trigger();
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
    QCOMPARE(NamedChild<QMenu>(f.window, "LanguageMenu")->title(), QStringLiteral("言語 / Language(&A)"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Velmora!"));
    QCOMPARE(log->windowTitle(), QStringLiteral("Log"));
    QCOMPARE(chart->windowTitle(), QStringLiteral("Finance chart"));
    QCOMPARE(pace->text(), QStringLiteral("Speed: Normal"));
    QCOMPARE(companies->windowTitle(), QStringLiteral("Companies"));
    QCOMPARE(levelUp->text(), QStringLiteral("Level up"));
    QCOMPARE(velmora::ui::LanguageSetting(), Language::English);
    QVERIFY(f.game.Session.State == before);
    QCOMPARE(f.Clock().isActive(), clockRan);
    QCOMPARE(f.Clock().interval(), interval);

    f.Action(QStringLiteral("JapaneseAction")).trigger();
    QCOMPARE(velmora::CurrentLanguage(), Language::Japanese);
    QCOMPARE(f.Action(QStringLiteral("QuitAction")).text(), QStringLiteral("終了(&X)"));
    QCOMPARE(NamedChild<QMenu>(f.window, "GameMenu")->title(), QStringLiteral("ゲーム(&G)"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Velmora！"));
    QCOMPARE(log->windowTitle(), QStringLiteral("記録"));
    QCOMPARE(chart->windowTitle(), QStringLiteral("経営グラフ"));
    QCOMPARE(pace->text(), QStringLiteral("速度：標準"));
    QCOMPARE(companies->windowTitle(), QStringLiteral("会社情報"));
    QCOMPARE(levelUp->text(), QStringLiteral("レベルアップ"));
    QCOMPARE(velmora::ui::LanguageSetting(), Language::Japanese);
    QVERIFY(f.game.Session.State == before);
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
