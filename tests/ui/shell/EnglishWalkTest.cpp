// Guards the English interface as a player meets it: a game started in English, every window opened at its start
// size (the main window, the new-game dialog, the placement and confirmation, the building and company windows,
// the room tenant window on each kind of floor, the construction and creation windows, the message boxes, the
// event window, the log and the finance chart) shows no Japanese character in its texts, tooltips, accessible
// names and titles, and no label or button is too narrow for its text. The player's names are typed in ASCII, so
// any Japanese seen is the game's. The 言語 / Language menu is written in both languages on purpose. The help page
// is not walked: it is a page of its own, chosen by language. Run offscreen and, when Xvfb and openbox are
// installed, on a real X server with a window manager (ui.EnglishWalkTest.x11).
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>

#include "MenuText.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameHistory.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/ConstructionDialog.h"
#include "ui/building/PlacementDialog.h"
#include "ui/building/ReportLabel.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/simulation/EventWindow.h"

using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;
using velmora::testing::WithoutMnemonic;

namespace {

// Hiragana, katakana and their punctuation, CJK ideographs, and the full-width and half-width forms.
const QRegularExpression JapaneseCharacter(
    QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{F900}-\\x{FAFF}\\x{FF00}-\\x{FFEF}]"));

// A button's caption as drawn: the access key's "&" is not shown.
QString Drawn(const QString& caption) {
  QString shown = caption;
  return shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QChar('&')).replace(QChar('\x01'), '&');
}

// The texts written in both languages on purpose (with or without their access key): the language menu, so that a
// player who cannot read the language in use still finds it.
bool WrittenInBothLanguages(const QString& text) {
  const QString shown = Drawn(text);
  return shown == QStringLiteral("言語 / Language(A)") || shown == QStringLiteral("日本語(J)");
}

// What a player or a screen reader meets in the windows, and what of it is wrong.
class Walk {
 public:
  // Every visible part of window (window included): its texts, tooltips, accessible names and titles, and whether
  // its text fits.
  void look(const QWidget& window, const QString& where) {
    // Texts changed a moment ago are laid out first.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QList<const QWidget*> parts{&window};
    for (const QWidget* part : window.findChildren<QWidget*>()) parts << part;
    for (const QWidget* part : parts) {
      if (!part->isVisible()) continue;
      const QString name = QStringLiteral("%1 / %2").arg(
          where,
          part->objectName().isEmpty() ? QString::fromLatin1(part->metaObject()->className()) : part->objectName());
      if (part->isWindow() || qobject_cast<const QMdiSubWindow*>(part) != nullptr)
        read(name + " title", part->windowTitle());
      read(name + " tooltip", part->toolTip());
      read(name + " accessible name", part->accessibleName());
      read(name + " accessible description", part->accessibleDescription());
      if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(part))) {
        read(name + " as read", reader->text(QAccessible::Name));
        read(name + " description as read", reader->text(QAccessible::Description));
      }
      if (const auto* label = qobject_cast<const QLabel*>(part)) {
        read(name, label->text());
        checkFits(*label, name);
      }
      if (const auto* button = qobject_cast<const QAbstractButton*>(part)) {
        read(name, button->text());
        checkFits(*button, name);
      }
      if (const auto* box = qobject_cast<const QGroupBox*>(part)) read(name, box->title());
      if (const auto* edit = qobject_cast<const QLineEdit*>(part)) {
        read(name, edit->text());
        read(name + " placeholder", edit->placeholderText());
      }
      if (const auto* list = qobject_cast<const QListWidget*>(part))
        for (int row = 0; row < list->count(); ++row) {
          read(name + " line", list->item(row)->text());
          read(name + " line tooltip", list->item(row)->toolTip());
        }
      if (const auto* view = qobject_cast<const QChartView*>(part)) lookAtChart(*view->chart(), name);
      if (const auto* bar = qobject_cast<const QMenuBar*>(part))
        for (const QAction* action : bar->actions()) lookAtAction(*action, name);
    }
  }

  // A message box, read as it stands before it is answered.
  void lookAtBox(const QMessageBox& box, const QString& where) {
    look(box, where);
    read(where + " text", box.text());
    read(where + " informative text", box.informativeText());
  }

  // "where: text" for each Japanese text and each text that does not fit.
  QStringList faults;
  // How many texts were read: a walk that reads nothing guards nothing.
  int textsRead = 0;

 private:
  void read(const QString& where, const QString& text) {
    if (text.isEmpty()) return;
    ++textsRead;
    if (text.contains(JapaneseCharacter) && !WrittenInBothLanguages(text))
      faults << QStringLiteral("%1: Japanese \"%2\"").arg(where, text);
  }

  void lookAtAction(const QAction& action, const QString& where) {
    const QString name = where + " / " + WithoutMnemonic(action.text());
    read(name, action.text());
    read(name + " tooltip", action.toolTip());
    read(name + " status tip", action.statusTip());
    if (const QMenu* menu = action.menu()) {
      read(name + " menu", menu->title());
      for (const QAction* item : menu->actions()) lookAtAction(*item, name);
    }
  }

  // The axes' label lists are read through their non-const accessors.
  void lookAtChart(QChart& chart, const QString& where) {
    read(where + " chart title", chart.title());
    for (const QAbstractSeries* series : chart.series()) {
      read(where + " series", series->name());
      if (const auto* bars = qobject_cast<const QBarSeries*>(series))
        for (const QBarSet* set : bars->barSets()) read(where + " bars", set->label());
    }
    for (QAbstractAxis* axis : chart.axes()) {
      read(where + " axis title", axis->titleText());
      if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
        for (const QString& label : categories->categoriesLabels()) read(where + " axis label", label);
      if (auto* months = qobject_cast<QBarCategoryAxis*>(axis))
        for (const QString& label : months->categories()) read(where + " axis label", label);
    }
  }

  // A label's text within its contents, less its margin and the indent on the side it is aligned to.
  void checkFits(const QLabel& label, const QString& where) {
    const QString text = label.text();
    if (text.isEmpty() || label.textFormat() == Qt::RichText || Qt::mightBeRichText(text)) return;
    const QFontMetrics metrics(label.font());
    int indent = label.indent();
    if (indent < 0) indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(QChar('x')) / 2 : 0;
    const bool sideAligned = (label.alignment() & (Qt::AlignLeft | Qt::AlignRight)) != 0;
    const QRect contents = label.contentsRect();
    const int room = contents.width() - 2 * label.margin() - (sideAligned ? indent : 0);
    if (dynamic_cast<const velmora::ui::ReportLabel*>(&label) != nullptr) {
      const auto rows = velmora::ui::ReportLabel::rows(text, metrics, contents.width()).size();
      const int height = static_cast<int>(rows - 1) * metrics.lineSpacing() + metrics.height();
      if (height > contents.height())
        faults << QStringLiteral("%1: %2 px of lines in %3 px").arg(where).arg(height).arg(contents.height());
      return;
    }
    if (label.wordWrap()) {
      const QRect needed = metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text);
      if (needed.height() > contents.height() || needed.width() > room)
        faults << QStringLiteral("%1: \"%2\" needs %3x%4 px, has %5x%6")
                      .arg(where, text)
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(room)
                      .arg(contents.height());
      return;
    }
    for (const QString& line : text.split(QChar('\n')))
      if (metrics.horizontalAdvance(line) > room)
        faults << QStringLiteral("%1: \"%2\" is %3 px wide at %4 pt, has %5")
                      .arg(where, line)
                      .arg(metrics.horizontalAdvance(line))
                      .arg(label.font().pointSizeF())
                      .arg(room);
    const int lines = static_cast<int>(text.count(QChar('\n'))) + 1;
    const int height = (lines - 1) * metrics.lineSpacing() + metrics.height();
    if (lines > 1 && height > contents.height())
      faults << QStringLiteral("%1: %2 lines need %3 px, have %4")
                    .arg(where)
                    .arg(lines)
                    .arg(height)
                    .arg(contents.height());
  }

  // A push button draws its caption in its contents rectangle and cuts what does not fit; a radio button beside
  // its indicator.
  void checkFits(const QAbstractButton& button, const QString& where) {
    const QString caption = Drawn(button.text());
    if (caption.isEmpty()) return;
    const QFontMetrics metrics(button.font());
    QRect room;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
      QStyleOptionButton option;
      option.initFrom(push);
      option.text = push->text();
      room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
      QStyleOptionButton option;
      option.initFrom(&button);
      option.text = button.text();
      room = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    } else {
      return;
    }
    for (const QString& line : caption.split(QChar('\n')))
      if (metrics.horizontalAdvance(line) > room.width())
        faults << QStringLiteral("%1: \"%2\" is %3 px wide, has %4")
                      .arg(where, line)
                      .arg(metrics.horizontalAdvance(line))
                      .arg(room.width());
  }
};

// A modal driver that reads each message box before it answers it with the first of answers it offers.
void ReadBoxes(ModalDriver& driver, Walk& walk, QList<QMessageBox::StandardButton> answers, const QString& where) {
  driver.choose = [&walk, answers, where](const QMessageBox& box) {
    walk.lookAtBox(box, where);
    for (const QMessageBox::StandardButton answer : answers)
      if (box.button(answer) != nullptr) return answer;
    return QMessageBox::Ok;
  };
}

void Click(const QWidget& window, const char* name) {
  QTest::mouseClick(NamedChild<QWidget>(window, QString::fromLatin1(name)), Qt::LeftButton);
}

}  // namespace

class EnglishWalkTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(velmora::UseLanguage(velmora::Language::English));
  }

  void cleanupTestCase() { velmora::UseLanguage(velmora::Language::Japanese); }

  void everyWindowSpeaksEnglishAndFits() {
    Walk walk;
    WindowFixture f;
    velmora::ui::MainWindow& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    walk.look(window, "main window before a game");

    // A new game: the refused empty names, the first placement and its confirmation.
    {
      ModalDriver driver;
      ReadBoxes(driver, walk, {QMessageBox::Ok}, "new game refusal");
      driver.Then<velmora::ui::NewGameDialog>([&walk](velmora::ui::NewGameDialog& dialog) {
        walk.look(dialog, "new game");
        Click(dialog, "StartButton");
        NamedChild<QLineEdit>(dialog, "BuildingNameBox")->setText(QStringLiteral("Walk Tower"));
        NamedChild<QLineEdit>(dialog, "CompanyNameBox")->setText(QStringLiteral("Walk Trading"));
        Click(dialog, "StartButton");
      });
      driver.Then<velmora::ui::PlacementDialog>([&walk](velmora::ui::PlacementDialog& placement) {
        walk.look(placement, "first placement");
        Click(placement, "RoomLabel7");
        walk.look(placement, "first placement, one room");
        Click(placement, "FloorUpButton");
        Click(placement, "RoomLabel7");
        walk.look(placement, "first placement, two rooms");
        Click(placement, "CompleteButton");
      });
      driver.Then<velmora::ui::CompanyConfirmationDialog>(
          [&walk](velmora::ui::CompanyConfirmationDialog& confirmation) {
            walk.look(confirmation, "confirmation");
            Click(confirmation, "OpenButton");
          });
      f.Action("NewGameAction").trigger();
      QVERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
    }
    f.Clock().stop();
    velmora::ui::GameWindows& windows = f.Windows();
    walk.look(window, "main window in a game");

    // The room tenant window on the lobby, an occupied floor, an empty floor and the rooftop.
    velmora::GameSession& session = f.game.Session;
    for (const int floor : {velmora::GroundFloor, 2, 5, velmora::RooftopFloor}) {
      const auto shown = static_cast<std::int16_t>(floor);
      windows.showRoomTenant(shown, 1, velmora::TileColumnOfRoom(session.State, shown, 0));
      walk.look(*NamedChild<QWidget>(window, "RoomTenantWindow"), QStringLiteral("room tenant, floor %1").arg(floor));
    }

    // The questions and refusals of the buttons: consultation, open/close, level-up.
    windows.showRoomTenant(2, 1, velmora::TileColumnOfRoom(session.State, 2, 0));
    {
      ModalDriver driver;
      ReadBoxes(driver, walk, {QMessageBox::No, QMessageBox::Ok}, "consultation question");
      Click(*NamedChild<QWidget>(window, "RoomTenantWindow"), "ConsultButton");
      ReadBoxes(driver, walk, {QMessageBox::No, QMessageBox::Ok}, "open/close question");
      Click(*windows.companyWindow(), "OpenCloseButton");
      ReadBoxes(driver, walk, {QMessageBox::Ok}, "level-up refusal");
      Click(*windows.buildingWindow(), "LevelUpButton");
      QVERIFY(driver.texts.size() >= 3);
    }

    // The event window, as a consultation's result opens it.
    velmora::ShowEventMessage(session, velmora::Tr("成功！期待度アップ！"));
    auto* events = NamedChild<velmora::ui::EventWindow>(window, "EventWindow");
    QVERIFY(QTest::qWaitForWindowExposed(events));
    walk.look(*events, "event window");
    events->close();

    // The construction window, before and after a floor is planned.
    {
      ModalDriver driver;
      ReadBoxes(driver, walk, {QMessageBox::No, QMessageBox::Ok}, "construction question");
      driver.Then<velmora::ui::ConstructionDialog>([&walk](velmora::ui::ConstructionDialog& construction) {
        walk.look(construction, "construction");
        Click(construction, "RaiseButton");
        walk.look(construction, "construction, one floor planned");
        Click(construction, "StopButton");
      });
      Click(*windows.buildingWindow(), "ConstructionButton");
      QVERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
    }

    // The company creation window for each kind and a genre, then the placement of a second company.
    {
      ModalDriver driver;
      ReadBoxes(driver, walk, {QMessageBox::No, QMessageBox::Ok}, "creation question");
      driver.Then<velmora::ui::CompanyCreationDialog>([&walk](velmora::ui::CompanyCreationDialog& creation) {
        walk.look(creation, "company creation");
        for (const char* kind : {"OfficeOption", "HotelOption", "RestaurantOption"}) {
          Click(creation, kind);
          walk.look(creation, QStringLiteral("company creation, %1").arg(QString::fromLatin1(kind)));
        }
        Click(creation, "GenreNextButton");
        walk.look(creation, "company creation, next genre");
        Click(creation, "FoundAndPlaceButton");
      });
      driver.Then<velmora::ui::PlacementDialog>([&walk](velmora::ui::PlacementDialog& placement) {
        walk.look(placement, "placement");
        Click(placement, "CloseButton");
      });
      Click(*windows.buildingWindow(), "NewCompanyButton");
    }

    // A year of play: the month reports, then the log and the chart.
    for (int week = 0; week < 52; ++week) velmora::ClockTick(session);
    for (velmora::ui::EventWindow* open : window.findChildren<velmora::ui::EventWindow*>()) open->close();
    f.Clock().stop();
    walk.look(*windows.buildingWindow(), "building window with a report");
    walk.look(*windows.companyWindow(), "company window after a year");
    f.Action("LogAction").trigger();
    f.Action("ChartAction").trigger();
    walk.look(*NamedChild<QWidget>(window, "GameLogWindow"), "log");
    walk.look(*NamedChild<QWidget>(window, "FinanceChartWindow"), "finance chart");

    // Saving, loading and the pause, as the status bar tells them.
    {
      ModalDriver driver;
      ReadBoxes(driver, walk, {QMessageBox::Yes, QMessageBox::Ok}, "save question");
      f.Action("SaveAction").trigger();
      walk.look(window, "main window after saving");
      ReadBoxes(driver, walk, {QMessageBox::Yes, QMessageBox::Ok}, "load question");
      f.Action("LoadAction").trigger();
      QVERIFY(driver.texts.size() >= 2);
    }
    f.Action("PauseAction").trigger();
    walk.look(window, "main window paused");

    QVERIFY(walk.textsRead > 0);
    walk.faults.removeDuplicates();
    for (const QString& fault : walk.faults) qWarning("%s", qPrintable(fault));
    QVERIFY2(walk.faults.isEmpty(), "Japanese texts or texts that do not fit (listed above)");
    ModalDriver quit(QMessageBox::Yes);
    window.close();
  }
};

QTEST_MAIN(EnglishWalkTest)
#include "EnglishWalkTest.moc"
