// The company information window along the top of the game: date, funds, building summary, company list and
// the selected company with its open/close button.
#pragma once

#include <QMdiSubWindow>
#include <array>

class GameSignals;
class CompanyListView;
class QLabel;
class QPushButton;

namespace velmora {
class GameSession;
}

class CompanyInfoWindow : public QMdiSubWindow {
  Q_OBJECT

 public:
  CompanyInfoWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent = nullptr);

  // Shows company ComList.TraderInd: picture, name, status, type, result, rooms and the button's caption.
  void ShowSelectedCompany();

  CompanyListView* ComList() const { return comList_; }
  // Value labels by their number 0..12 (numbers without a label give nullptr).
  QLabel* Suchi(int number) const { return suchi_[static_cast<std::size_t>(number)]; }
  QLabel* Picture() const { return picture_; }
  QPushButton* Opened() const { return opened_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void PlaceDateValues();
  void ShowDate();
  void ShowFunds();
  void ShowSummary();
  void OpenedClicked();

  velmora::GameSession& session_;
  std::array<QLabel*, 13> suchi_{};
  QLabel* picture_ = nullptr;
  QPushButton* opened_ = nullptr;
  CompanyListView* comList_ = nullptr;
};
