// The company list control: eight rows of the player's companies with a scroll bar and a selected row.
#pragma once

#include <array>
#include <cstdint>

#include <QWidget>

#include "core/companies/CompanyListing.h"

class QFrame;
class QLabel;
class QScrollBar;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class CompanyListView : public QWidget {
  Q_OBJECT

 public:
  CompanyListView(velmora::GameSession& session, QWidget* parent);

  // Rebuilds the rows from the record, sets the scroll range and selects the highlighted row again.
  void rebuild();
  // Selects visible row index when it shows a company; the host shows the selected company in any case.
  void selectRow(std::int16_t index);
  std::int16_t selectedCompany() const { return listing_.SelectedCompany; }
  // The headings, tips and rows in the language in use; the host is told to show its company again.
  void retranslate();

  // No, kind, genre, rooms and this month's result; a row's labels are named "Number_0" .. "Result_7".
  static constexpr int Columns = 5;

 signals:
  // The host shows company selectedCompany (after every selection and every rebuild).
  void selectionShown();
  // The host's building summary is to be shown again (after every rebuild).
  void summaryChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showRows();
  void writeTexts();

  velmora::GameSession& session_;
  velmora::CompanyListing listing_;
  std::array<std::array<QLabel*, Columns>, velmora::CompanyListing::VisibleRows> rows_{};
  QScrollBar* scrollBar_ = nullptr;
  QLabel* frame_ = nullptr;
  QFrame* currentRowFrame_ = nullptr;
  std::array<QLabel*, Columns> headings_{};
};

}  // namespace velmora::ui
