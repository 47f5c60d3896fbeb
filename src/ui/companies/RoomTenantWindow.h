// The room tenant window: the company in one room of the building, with open/close and the paid consultation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/common/KeptSubWindow.h"

class QLabel;
class QPushButton;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class GameSignals;

class RoomTenantWindow : public KeptSubWindow {
  Q_OBJECT

 public:
  // Its place in the window area's content (beside the building window, under the information window) and the
  // size of its client area.
  static constexpr QPoint Place{485, 232};
  static constexpr QSize ClientSize{383, 200};

  RoomTenantWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent = nullptr);

  // Shows the company of the room shown.
  void showCompany();
  // Draws tile column `column` of the window's sheet at the top left, unscaled.
  void drawTile(int column);
  // What a room click does: names the room, draws the tile the building window chose and shows its company.
  void showRoom(std::int16_t floor, std::int16_t roomNumber, int tileColumn);

 private:
  // The caption saying why a consultation of the shown company cannot succeed, shown only then.
  void showConsultationAdvice(const std::optional<std::string>& reason);
  void openCloseClicked();
  void consultClicked();

  velmora::GameSession& session_;
  // The room shown: its floor (150 the rooftop) and its room number counted from 1.
  std::int16_t floor_ = 0;
  std::int16_t roomNumber_ = 0;
  bool roomShown_ = false;
  // The tile drawn, drawn again from the sheet of the new language when the language changes.
  int tileColumn_ = -1;
  QLabel* locationLabel_ = nullptr;
  QLabel* typeLabel_ = nullptr;
  QLabel* resultLabel_ = nullptr;
  QLabel* roomCountLabel_ = nullptr;
  QLabel* expectationBar_ = nullptr;
  QLabel* expectationNumber_ = nullptr;
  QLabel* consultationAdvice_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QLabel* picture_ = nullptr;
  QPushButton* openCloseButton_ = nullptr;
  QPushButton* consultButton_ = nullptr;
};

}  // namespace velmora::ui
