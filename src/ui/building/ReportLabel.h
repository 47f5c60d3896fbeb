// The label of the month and year report: right-aligned lines that wrap at a blank rather than inside an amount.
#pragma once

#include <QLabel>
#include <QStringList>

class QFontMetrics;

namespace velmora::ui {

class ReportLabel : public QLabel {
 public:
  explicit ReportLabel(QWidget* parent = nullptr);

  // The rows the text takes in the given width: each line whole when it fits, otherwise broken before its amount
  // ("推定年間維持費 1億4000万円" keeps its amount together) or at its last blank when it has none; a line that is
  // an amount ("50 million yen") is not broken at a blank, and anywhere only when a piece is still too wide.
  static QStringList rows(const QString& text, const QFontMetrics& metrics, int width);

  // Whether every amount of the text fits the width on a row of its own, so that rows() breaks none.
  static bool amountsFit(const QString& text, const QFontMetrics& metrics, int width);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::ui
