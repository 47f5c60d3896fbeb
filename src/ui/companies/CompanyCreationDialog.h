// The company creation window: choose a new company's kind, genre and level, see its price, and found it.
#pragma once

#include <QDialog>

#include "core/companies/CompanyTypeChoice.h"

class QLabel;
class QPushButton;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class CompanyCreationDialog : public QDialog {
  Q_OBJECT

 public:
  CompanyCreationDialog(velmora::GameSession& session, QWidget* parent = nullptr);

  // Shows the title and the price of the chosen type (pricing it also prepares the company to be stored).
  void showChoice();

  // True after "会社作成・配置" founded a company: the caller goes on to place it.
  bool placementChosen() const { return placementChosen_; }

 private:
  void kindClicked(velmora::CompanyKind kind);
  void step(bool changed);
  void foundCompany(bool thenPlace);
  void showEnabledStates();

  velmora::GameSession& session_;
  velmora::CompanyTypeChoice choice_;
  bool placementChosen_ = false;
  QLabel* titleLabel_ = nullptr;
  QLabel* priceLabel_ = nullptr;
  QLabel* expectedResultLabel_ = nullptr;
  QLabel* picture_ = nullptr;
  QPushButton* levelUp_ = nullptr;
  QPushButton* levelDown_ = nullptr;
  QPushButton* foundAndPlace_ = nullptr;
  QPushButton* foundOnly_ = nullptr;
};

}  // namespace velmora::ui
