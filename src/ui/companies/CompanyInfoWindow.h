// The company information window along the top of the game: date, funds, building summary, company list and
// the selected company with its open/close button.
#pragma once

#include <optional>

#include <QFont>
#include <QHash>
#include <QString>

#include "ui/common/KeptSubWindow.h"

class QLabel;
class QPushButton;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class CompanyListView;
class GameSignals;

class CompanyInfoWindow : public KeptSubWindow {
  Q_OBJECT

 public:
  // Its place in the window area's content: the top left corner.
  static constexpr QPoint Place{0, 0};

  CompanyInfoWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent = nullptr);

  // Shows company companyList.selectedCompany: picture, name, status, type, result, rooms and the button's caption.
  void showSelectedCompany();

 private:
  // Writes the date frame in the language in use and places the three numbers over its blanks.
  void writeDateFrame();
  void showDate();
  void showFunds();
  void showSummary();
  void openCloseClicked();

  velmora::GameSession& session_;
  QLabel* dateFrame_ = nullptr;
  QLabel* yearLabel_ = nullptr;
  QLabel* monthLabel_ = nullptr;
  // The month the frame's text names, when the language in use names it there (a new text each month) rather
  // than numbering it in its label.
  std::optional<int> namedMonth_;
  // The faces the frame's text and its digits were fitted to, by the text as translated, the frame's room and the
  // blanks' widths. Fitting measures every month's text and every number in face after face; it is done once for
  // each language, not at every change of language or month.
  QHash<QString, QFont> dateFrameFonts_;
  QLabel* weekLabel_ = nullptr;
  QLabel* fundsLabel_ = nullptr;
  QLabel* typeLabel_ = nullptr;
  QLabel* resultLabel_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QLabel* roomCountLabel_ = nullptr;
  QLabel* companyNameLabel_ = nullptr;
  QLabel* buildingNameLabel_ = nullptr;
  QLabel* buildingLevelLabel_ = nullptr;
  QLabel* roomSlotsLabel_ = nullptr;
  QLabel* picture_ = nullptr;
  QPushButton* openCloseButton_ = nullptr;
  CompanyListView* companyList_ = nullptr;
};

}  // namespace velmora::ui
