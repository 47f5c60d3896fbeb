// The label of the month and year report: right-aligned lines that wrap at a blank rather than inside an amount.
#pragma once

#include <QLabel>
#include <QStringList>

class QFontMetrics;

namespace velmora::ui {

class ReportLabel : public QLabel {
 public:
  explicit ReportLabel(QWidget* parent = nullptr);

  // The rows the text takes in the given width: each line whole when it fits, otherwise broken at its last
  // blank ("推定年間維持費 1億4000万円" keeps its amount together), and anywhere only when a piece is still too wide.
  static QStringList rows(const QString& text, const QFontMetrics& metrics, int width);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::ui
