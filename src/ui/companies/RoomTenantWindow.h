// The room tenant window: the company in one room of the building, with open/close and the paid consultation.
#pragma once

#include <QMdiSubWindow>
#include <array>
#include <cstdint>

class GameSignals;
class QLabel;
class QPushButton;

namespace velmora {
class GameSession;
}

class RoomTenantWindow : public QMdiSubWindow {
  Q_OBJECT

 public:
  RoomTenantWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent = nullptr);

  // The room shown: its floor (150 the rooftop) and its room number counted from 1.
  std::int16_t ChoKai = 0;
  std::int16_t ChoZh = 0;

  // Shows the company of room ChoKai / ChoZh.
  void LoadCompany();
  // Draws tile column `column` of the window's sheet at the top left, unscaled.
  void DrawTile(int column);
  // What a room click does: names the room, draws the tile the building window chose and shows its company.
  void ShowRoom(std::int16_t floor, std::int16_t roomNumber, int tileColumn);

  std::int16_t ShownCompany() const { return shownCompany_; }
  QLabel* Suchi(int number) const { return suchi_[static_cast<std::size_t>(number)]; }
  QLabel* Picture() const { return picture_; }
  QPushButton* Opened() const { return opened_; }
  QPushButton* Consult() const { return consult_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::int16_t CompanyOfRoom() const;
  void OpenedClicked();
  void ConsultClicked();

  velmora::GameSession& session_;
  std::int16_t shownCompany_ = 0;
  bool roomShown_ = false;
  std::array<QLabel*, 7> suchi_{};
  QLabel* picture_ = nullptr;
  QPushButton* opened_ = nullptr;
  QPushButton* consult_ = nullptr;
};
