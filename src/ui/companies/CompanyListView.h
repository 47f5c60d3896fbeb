// The company list control: eight rows of the player's companies with a scroll bar and a selected row.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "core/companies/CompanyListing.h"

class QLabel;
class QScrollBar;

namespace velmora {
class GameSession;
}

class CompanyListView : public QWidget {
  Q_OBJECT

 public:
  CompanyListView(velmora::GameSession& session, QWidget* parent);

  // Rebuilds the rows from the record, sets the scroll range and selects the highlighted row again.
  void ListReNew();
  // Selects visible row index when it shows a company; the host shows the selected company in any case.
  void Clicks(std::int16_t index);
  std::int16_t TraderInd() const { return listing_.TraderInd; }

  const velmora::CompanyListing& Listing() const { return listing_; }
  QLabel* RowLabel(int row, int column) const;
  QScrollBar* Scrolls() const { return scrolls_; }

  static constexpr int Columns = 5;

 signals:
  // The host shows company TraderInd (after every selection and every rebuild).
  void selectionShown();
  // The host's building summary is to be shown again (after every rebuild).
  void summaryChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowRows();

  velmora::GameSession& session_;
  velmora::CompanyListing listing_;
  std::array<std::array<QLabel*, Columns>, velmora::CompanyListing::VisibleRows> rows_{};
  QScrollBar* scrolls_ = nullptr;
};
