// Guards the layout of every window as a player sees it: each control has a role name of its own, each one-line
// text fits its control with the game's stand-in face, and no two controls cover each other unless one is the
// background the other stands on (a frame or a gauge's track).
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QtTest>

#include "GameFixture.h"
#include "NamedChild.h"
#include "core/actions/CompletePlacementAction.h"
#include "core/actions/MarkRoomAction.h"
#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "core/state/GameState.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/ConstructionDialog.h"
#include "ui/building/PlacementDialog.h"
#include "ui/common/FontSetup.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/CompanyListView.h"
#include "ui/companies/RoomTenantWindow.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/simulation/EventWindow.h"

using namespace velmora;
using namespace velmora::ui;

namespace {

// Controls a player reads or clicks; layout containers and Qt's own inner widgets are not among them.
bool IsControl(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QScrollBar*>(w);
}

// A frame or a gauge's track is drawn under the controls that stand on it.
bool IsBackground(const QWidget* w) {
  return w->objectName().endsWith(QStringLiteral("Frame")) || w->objectName().endsWith(QStringLiteral("Track"));
}

QList<QWidget*> ShownControls(QWidget& window) {
  QList<QWidget*> controls;
  for (QWidget* w : window.findChildren<QWidget*>())
    if (IsControl(w) && w->isVisibleTo(&window) && !w->objectName().startsWith(QStringLiteral("qt_"))) controls << w;
  return controls;
}

// The width a one-line text needs in its control, or -1 when the control shows no such text.
int NeededWidth(const QWidget* w, int* available) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    const QString text = label->text();
    if (text.isEmpty() || label->wordWrap() || text.contains('\n') || text.contains('\r') || !label->pixmap().isNull())
      return -1;
    *available = label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
    return label->fontMetrics().horizontalAdvance(text);
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
    if (button->text().isEmpty()) return -1;
    *available = button->width();
    return button->fontMetrics().horizontalAdvance(button->text());
  }
  return -1;
}

// What a control covers on the screen: a frameless, see-through label only its text; anything else its whole box.
QRect CoveredRect(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  if (label == nullptr || label->frameShape() != QFrame::NoFrame || label->autoFillBackground() ||
      !label->pixmap().isNull())
    return w->geometry();
  if (label->text().isEmpty()) return {};
  const QRect area = label->contentsRect().translated(label->pos());
  const QSize text =
      label->fontMetrics().boundingRect(area, static_cast<int>(label->alignment()), label->text()).size();
  return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text.boundedTo(area.size()), area);
}

struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>(GameFixture&)> make;
};

// A game with an open and a closed company and large funds, so that the windows show real values rather than empty
// labels.
void FillGame(GameFixture& game) {
  game.state.Building.Funds = 999'999'999;
  game.AddCompany(2, CompanyKind::Restaurant, 3, 3, CompanyStatus::Open).Profit = -123'456;
  game.AddCompany(3, CompanyKind::Hotel, 4, 2, CompanyStatus::Closed, 6);
}

const WindowCase Cases[] = {
    {"NewGameDialog",
     [](GameFixture& g) -> std::unique_ptr<QWidget> { return std::make_unique<NewGameDialog>(g.session); }},
    {"BuildingWindow",
     [](GameFixture& g) -> std::unique_ptr<QWidget> {
       auto w = std::make_unique<BuildingWindow>(g.session, g.observer);
       g.session.CurrentFloor = 2;
       w->showCurrentFloor();
       return w;
     }},
    {"PlacementDialog",
     [](GameFixture& g) -> std::unique_ptr<QWidget> { return std::make_unique<PlacementDialog>(g.session); }},
    {"ConstructionDialog",
     [](GameFixture& g) -> std::unique_ptr<QWidget> { return std::make_unique<ConstructionDialog>(g.session); }},
    {"CompanyCreationDialog",
     [](GameFixture& g) -> std::unique_ptr<QWidget> {
       g.state.Building.FloorCount = 20;  // room enough for a hotel, whose title is the longest
       auto w = std::make_unique<CompanyCreationDialog>(g.session);
       velmora::testing::NamedChild<QAbstractButton>(*w, "HotelOption")->click();
       return w;
     }},
    {"CompanyConfirmationDialog",
     [](GameFixture& g) -> std::unique_ptr<QWidget> {
       PlacementSummary summary;
       for (const int floor : {2, 3}) {
         g.session.CurrentFloor = static_cast<std::int16_t>(floor);
         velmora::MarkRoomAction(0).Execute(g.session);
       }
       velmora::CompletePlacementAction(&summary).Execute(g.session);
       return std::make_unique<CompanyConfirmationDialog>(g.session, summary);
     }},
    {"RoomTenantWindow",
     [](GameFixture& g) -> std::unique_ptr<QWidget> {
       auto w = std::make_unique<RoomTenantWindow>(g.session, g.observer);
       w->showRoom(2, 1, TileColumnOfRoom(g.state, 2, 0));
       return w;
     }},
    {"CompanyInfoWindow",
     [](GameFixture& g) -> std::unique_ptr<QWidget> {
       auto w = std::make_unique<CompanyInfoWindow>(g.session, g.observer);
       velmora::testing::NamedChild<CompanyListView>(*w, "CompanyList")->selectRow(0);
       return w;
     }},
    {"EventWindow",
     [](GameFixture&) -> std::unique_ptr<QWidget> {
       auto w = std::make_unique<EventWindow>();
       w->setMessage(QStringLiteral("取引先の倒産により、資金が減りました。"), QStringLiteral("100年目 12月 月末"));
       return w;
     }},
};

}  // namespace

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallGameFonts(); }

  void everyWindow_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(Cases)); ++i) QTest::addRow("%s", Cases[i].name) << i;
  }

  void everyWindow() {
    QFETCH(int, index);
    GameFixture game;
    FillGame(game);
    std::unique_ptr<QWidget> window = Cases[index].make(game);
    window->show();
    const QList<QWidget*> controls = ShownControls(*window);
    QVERIFY(!controls.isEmpty());

    // Role names: every control a test or a reader looks for is found by one name, held once.
    QSet<QString> names;
    for (const QWidget* w : controls) {
      if (w->objectName().isEmpty()) continue;
      QVERIFY2(!names.contains(w->objectName()), qPrintable(w->objectName()));
      names.insert(w->objectName());
    }

    for (const QWidget* w : controls) {
      int available = 0;
      const int needed = NeededWidth(w, &available);
      if (needed < 0) continue;
      QVERIFY2(needed <= available, qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4")
                                                   .arg(w->objectName(), w->property("text").toString())
                                                   .arg(needed)
                                                   .arg(available)));
    }

    for (int i = 0; i < controls.size(); ++i)
      for (int j = i + 1; j < controls.size(); ++j) {
        const QWidget* a = controls[i];
        const QWidget* b = controls[j];
        if (a->parentWidget() != b->parentWidget() || IsBackground(a) || IsBackground(b)) continue;
        // Neighbours of the design share their border line; anything more is one control over another.
        const QRect common = CoveredRect(a).intersected(CoveredRect(b));
        QVERIFY2(common.width() <= 1 || common.height() <= 1,
                 qPrintable(QStringLiteral("%1 and %2 (%3)")
                                .arg(a->objectName(), b->objectName(), a->property("text").toString())));
      }
  }
};

QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
