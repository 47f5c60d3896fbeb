// The building window: one floor at a time, the floor buttons, level-up, the buttons that open the other
// windows, and the month report.
#include "ui/building/BuildingWindow.h"

#include <utility>

#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "core/actions/LevelUpAction.h"
#include "core/building/ConstructionGate.h"
#include "core/building/FloorLayout.h"
#include "core/building/FloorNavigation.h"
#include "core/building/LevelUp.h"
#include "core/state/GameSession.h"
#include "ui/building/FloorView.h"
#include "ui/building/ReportLabel.h"
#include "ui/common/ActionFlow.h"
#include "ui/common/FontSetup.h"
#include "ui/common/GameSignals.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/NamedButton.h"
#include "ui/common/TabOrder.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowParts.h"

namespace velmora::ui {

namespace {

constexpr double LabelPointSize = 9.0;
constexpr double MinimumReportPointSize = 6.0;

}  // namespace

std::vector<KeyUse> BuildingWindow::KeyUses() {
  const QString keys =
      QKeySequence(Qt::Key_PageUp).toString() + QStringLiteral(" / ") + QKeySequence(Qt::Key_PageDown).toString();
  return {{keys, UiTr("ビルの窓"), UiTr("上の階・下の階を表示します")}};
}

BuildingWindow::BuildingWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent)
    : KeptSubWindow(parent), session_(session) {
  setObjectName(QStringLiteral("BuildingWindow"));

  auto* client = new QWidget(this);
  client->setFixedSize(ClientSize);
  client->setFont(GameFont(LabelPointSize, false));

  floorView_ = new FloorView(client);
  floorView_->move(0, 0);

  auto* up = NamedButton(client, "FloorUpButton", QStringLiteral("↑"), {304, 8, 73, 17});
  floorLabel_ = new QLabel(client);
  floorLabel_->setObjectName(QStringLiteral("FloorLabel"));
  floorLabel_->setGeometry(312, 32, 66, 16);
  floorLabel_->setFont(GameFont(LabelPointSize, true));
  auto* down = NamedButton(client, "FloorDownButton", QStringLiteral("↓"), {304, 56, 73, 17});
  auto* levelUp = NamedButton(client, "LevelUpButton", QString(), {304, 88, 73, 41});
  auto* construction = NamedButton(client, "ConstructionButton", QString(), {304, 144, 73, 41});
  auto* newCompany = NamedButton(client, "NewCompanyButton", QString(), {304, 192, 73, 41});
  auto* details = NamedButton(client, "DetailsButton", QString(), {304, 240, 73, 41});
  // Reading order: the floor, then the buttons down the middle column.
  SetTabOrder({floorView_, up, down, levelUp, construction, newCompany, details});

  reportLabel_ = new ReportLabel(client);
  reportLabel_->setObjectName(QStringLiteral("ReportLabel"));
  reportLabel_->setGeometry(376, 8, 97, 281);
  reportLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  reportLabel_->setWordWrap(true);
  // The buttons, the tooltip and the report in the language in use; a report already made stays in the language
  // it was made in (it is part of the save).
  const auto writeTexts = [=, this] {
    levelUp->setText(UiTr("レベルアップ"));
    construction->setText(UiTr("ビルの工事"));
    newCompany->setText(UiTr("会社参入"));
    details->setText(UiTr("詳細"));
    FitTranslatedCaptions(client);
    reportLabel_->setToolTip(
        UiTr("支出：先月の差し引き（利益−維持費）です。この額が資金に加わりました\n"
             "先月比：支出の、その前の月との差\n"
             "年間支出：今年度（4月から）の差し引き、つまり資金の増減です\n"
             "推定年間維持費：3月の終わりに払う額（階数×1000万円×ビルのレベル）"));
    // A window created after a load shows the loaded report; a new game has none yet.
    showReport(QString::fromStdString(session_.State.Building.Ledger.YearReport));
  };
  writeTexts();

  setWidget(client);

  connect(floorView_, &FloorView::roomLabelClicked, this, &BuildingWindow::roomClicked);
  connect(up, &QPushButton::clicked, this, &BuildingWindow::floorUp);
  connect(down, &QPushButton::clicked, this, &BuildingWindow::floorDown);
  // Page Up and Page Down change the floor wherever the focus is in the window.
  for (const auto& [key, step] :
       {std::pair{Qt::Key_PageUp, &BuildingWindow::floorUp}, std::pair{Qt::Key_PageDown, &BuildingWindow::floorDown}}) {
    auto* shortcut = new QShortcut(QKeySequence(key), client);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, step);
  }
  connect(levelUp, &QPushButton::clicked, this, &BuildingWindow::levelUpClicked);
  connect(construction, &QPushButton::clicked, this, &BuildingWindow::constructionClicked);
  connect(newCompany, &QPushButton::clicked, this, &BuildingWindow::companyCreationRequested);
  connect(details, &QPushButton::clicked, this, [this] { roomClicked(lastRoomLabel_); });
  connect(&gameSignals, &GameSignals::reportChanged, this, [this](const QString& text) { showReport(text); });
  connect(&gameSignals, &GameSignals::languageChanged, this, [this, writeTexts] {
    writeTexts();
    showCurrentFloor();
    if (windowTitle().isEmpty()) return;
    const auto level = session_.State.Building.BuildingLevel;
    setWindowTitle(
        QString::fromStdString(titleShowsTenantsPerFloor_ ? TenantsPerFloorCaption(level) : TenantLimitCaption(level)));
  });
  // A placed company, a level-up or a finished construction: the floor on view is drawn afresh.
  connect(&gameSignals, &GameSignals::companiesChanged, this, &BuildingWindow::showCurrentFloor);
  connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
    if (!before.testFlag(Qt::WindowActive) && now.testFlag(Qt::WindowActive)) activated();
  });

  ShowGroundFloor(session_);
  move(Place);
  showCurrentFloor();
}

void BuildingWindow::showReport(const QString& report) {
  // The 22 lines of the report (23 once the last one wraps) were laid out for a face whose lines are 12 pixels
  // apart; a stand-in face with taller lines gets a smaller size, so that the funds at the bottom stay in view.
  // Before the first settlement of a game there is no report: the label shows its heading alone.
  const QString text = report.isEmpty() ? UiTr("先月の業績") : LabelText(report);
  QFont font = reportLabel_->font();
  font.setPointSizeF(LabelPointSize);
  // An English amount is wider than a Japanese one; the face also gets smaller until every amount fits whole.
  reportLabel_->setFont(FittedFont(font, MinimumReportPointSize, [&](const QFontMetrics& metrics) {
    const int width = reportLabel_->contentsRect().width();
    const auto rows = ReportLabel::rows(text, metrics, width).size();
    return (rows - 1) * metrics.lineSpacing() + metrics.height() <= reportLabel_->contentsRect().height() &&
           ReportLabel::amountsFit(text, metrics, width);
  }));
  reportLabel_->setText(text);
}

void BuildingWindow::showCurrentFloor() {
  floorLabel_->setText(QString::fromStdString(FloorText(session_.CurrentFloor)));
  floorView_->drawFloor(session_);
}

void BuildingWindow::activated() {
  showCurrentFloor();
  titleShowsTenantsPerFloor_ = false;
  setWindowTitle(QString::fromStdString(TenantLimitCaption(session_.State.Building.BuildingLevel)));
}

void BuildingWindow::roomClicked(int label) {
  lastRoomLabel_ = static_cast<std::int16_t>(label);
  const std::int16_t floor = session_.CurrentFloor;
  const std::int16_t slot = SlotOfLabel(floor, session_.State.Building.BuildingLevel, lastRoomLabel_);
  emit roomTenantRequested(floor, static_cast<std::int16_t>(slot + 1), TileColumnOfRoom(session_.State, floor, slot));
}

void BuildingWindow::floorUp() {
  BuildingFloorUp(session_);
  showCurrentFloor();
}

void BuildingWindow::floorDown() {
  BuildingFloorDown(session_);
  showCurrentFloor();
}

void BuildingWindow::levelUpClicked() {
  if (!RunAction(this, session_, velmora::LevelUpAction{})) return;
  titleShowsTenantsPerFloor_ = true;
  setWindowTitle(QString::fromStdString(TenantsPerFloorCaption(session_.State.Building.BuildingLevel)));
}

void BuildingWindow::constructionClicked() {
  if (auto refusal = ConstructionRefusal(session_.State)) {
    ShowNotice(this, QString::fromStdString(*refusal));
    return;
  }
  emit constructionRequested();
}

}  // namespace velmora::ui
