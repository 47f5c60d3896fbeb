// The company creation window: choose a new company's kind, genre and level, see its price, and found it.
#pragma once

#include <QDialog>
#include <array>

#include "core/companies/CompanyTypeChoice.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace velmora {
class GameSession;
}

class CompanyCreationDialog : public QDialog {
  Q_OBJECT

 public:
  CompanyCreationDialog(velmora::GameSession& session, QWidget* parent = nullptr);

  // Shows the title and the price of the chosen type (pricing it also prepares the company to be stored).
  void LoadTrader();

  // True after "会社作成・配置" founded a company: the caller goes on to place it.
  bool PlacementChosen() const { return placementChosen_; }

  const velmora::CompanyTypeChoice& Choice() const { return choice_; }
  QRadioButton* KindBtn(int kindChoice) const { return kindBtn_[static_cast<std::size_t>(kindChoice)]; }
  QLabel* Names() const { return names_; }
  QLabel* Tes() const { return tes_; }
  QLabel* Picture() const { return picture_; }

 private:
  void KindClicked(std::uint8_t kindChoice);
  void Step(bool changed);
  void Found(bool thenPlace);
  void ShowEnabledStates();

  velmora::GameSession& session_;
  velmora::CompanyTypeChoice choice_;
  bool placementChosen_ = false;
  std::array<QRadioButton*, 4> kindBtn_{};  // indexed by kind choice 1..3
  QLabel* names_ = nullptr;
  QLabel* tes_ = nullptr;
  QLabel* picture_ = nullptr;
  QPushButton* levelUp_ = nullptr;
  QPushButton* levelDown_ = nullptr;
  QPushButton* foundAndPlace_ = nullptr;
  QPushButton* foundOnly_ = nullptr;
};
