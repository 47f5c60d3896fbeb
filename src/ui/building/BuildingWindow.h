// The building window: one floor at a time, the floor buttons, level-up, the buttons that open the other
// windows, and the month report.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/common/KeptSubWindow.h"
#include "ui/common/KeyUse.h"

class QLabel;
class QPushButton;

namespace velmora {
class GameSession;
}  // namespace velmora

namespace velmora::ui {

class FloorView;
class GameSignals;

class BuildingWindow : public KeptSubWindow {
  Q_OBJECT

 public:
  // Its place in the window area's content: under the company information window.
  static constexpr QPoint Place{0, 232};
  // The size of the floor, the labels and the report inside its frame.
  static constexpr QSize ClientSize{479, 299};

  BuildingWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent = nullptr);

  // The keys of the window besides its floor's, for the list of keys.
  static std::vector<KeyUse> KeyUses();

  // Sets the floor label from CurrentFloor and redraws the floor.
  void showCurrentFloor();
  void showReport(const QString& report);

 signals:
  // A room was clicked (or "詳細" pressed): the room tenant window shows that floor's room, numbered from 1,
  // with the tile of the given sheet column.
  void roomTenantRequested(std::int16_t floor, std::int16_t roomNumber, int tileColumn);
  // "会社参入": the company creation window.
  void companyCreationRequested();
  // "ビルの工事" while nothing is being built: the construction window.
  void constructionRequested();

 private:
  void activated();
  void roomClicked(int label);
  void floorUp();
  void floorDown();
  void levelUpClicked();
  void constructionClicked();

  velmora::GameSession& session_;
  FloorView* floorView_ = nullptr;
  QLabel* floorLabel_ = nullptr;
  QLabel* reportLabel_ = nullptr;
  std::int16_t lastRoomLabel_ = 0;
  // The title is the tenants per floor after a level-up, otherwise the tenant limit; written again in another
  // language.
  bool titleShowsTenantsPerFloor_ = false;
};

}  // namespace velmora::ui
