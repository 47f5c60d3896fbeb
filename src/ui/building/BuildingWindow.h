// The building window: one floor at a time, the floor buttons, level-up, the buttons that open the other
// windows, and the month report.
#pragma once

#include <QMdiSubWindow>
#include <cstdint>

class GameSignals;
class QLabel;
class QPushButton;

namespace velmora {
class FloorView;
class GameSession;
}  // namespace velmora

class BuildingWindow : public QMdiSubWindow {
  Q_OBJECT

 public:
  BuildingWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent = nullptr);

  // Sets the floor label from CurrentFloor and redraws the floor.
  void ShowCurrentFloor();
  void ShowReport(const QString& report);

  velmora::FloorView* Floor() const { return floor_; }
  QLabel* StrKaisu() const { return strKaisu_; }
  QLabel* Kes() const { return kes_; }
  std::int16_t LastRoomLabel() const { return lastRoomLabel_; }

 signals:
  // A room was clicked (or "詳細" pressed): the room tenant window shows that floor's room, numbered from 1,
  // with the tile of the given sheet column.
  void roomTenantRequested(std::int16_t floor, std::int16_t roomNumber, int tileColumn);
  // "会社参入": the company creation window.
  void companyCreationRequested();
  // "ビルの工事" while nothing is being built: the construction window.
  void constructionRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Activated();
  void RoomClicked(int label);
  void FloorUp();
  void FloorDown();
  void LevelUpClicked();
  void ConstructionClicked();

  velmora::GameSession& session_;
  velmora::FloorView* floor_ = nullptr;
  QLabel* strKaisu_ = nullptr;
  QLabel* kes_ = nullptr;
  std::int16_t lastRoomLabel_ = 0;
};
