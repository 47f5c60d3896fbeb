// Reads what a player or a screen reader meets in the windows (texts, tooltips, accessible names, titles, menus,
// the chart's names) and tells each Japanese text and each label or button too narrow for its text: the check of
// the English interface.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>

#include "MenuText.h"
#include "ui/building/ReportLabel.h"

namespace velmora::testing {

// Hiragana, katakana and their punctuation, CJK ideographs, and the full-width and half-width forms.
inline const QRegularExpression JapaneseCharacter(
    QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{F900}-\\x{FAFF}\\x{FF00}-\\x{FFEF}]"));

// A button's caption as drawn: the access key's "&" is not shown.
inline QString Drawn(const QString& caption) {
  QString shown = caption;
  return shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QChar('&')).replace(QChar('\x01'), '&');
}

// The texts written in both languages on purpose (with or without their access key): the language menu, so that a
// player who cannot read the language in use still finds it.
inline bool WrittenInBothLanguages(const QString& text) {
  static const QRegularExpression bracketedKey(QStringLiteral("\\(.\\)$"));
  const QString shown = Drawn(text).remove(bracketedKey);
  return shown == QStringLiteral("言語 / Language") || shown == QStringLiteral("日本語");
}

// What a player or a screen reader meets in the windows, and what of it is wrong.
class TextWalk {
 public:
  // Every visible part of window (window included): its texts, tooltips, accessible names and titles, and whether
  // its text fits.
  void look(const QWidget& window, const QString& where) {
    // Texts changed a moment ago are laid out first.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QList<const QWidget*> parts{&window};
    for (const QWidget* part : window.findChildren<QWidget*>()) parts << part;
    for (const QWidget* part : parts) {
      if (!part->isVisible() || isSkipped(part)) continue;
      const QString name = QStringLiteral("%1 / %2").arg(
          where,
          part->objectName().isEmpty() ? QString::fromLatin1(part->metaObject()->className()) : part->objectName());
      if (part->isWindow() || qobject_cast<const QMdiSubWindow*>(part) != nullptr)
        read(name + " title", part->windowTitle());
      read(name + " tooltip", part->toolTip());
      read(name + " accessible name", part->accessibleName());
      read(name + " accessible description", part->accessibleDescription());
      if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(part))) {
        read(name + " as read", reader->text(QAccessible::Name));
        read(name + " description as read", reader->text(QAccessible::Description));
      }
      if (const auto* label = qobject_cast<const QLabel*>(part)) {
        read(name, label->text());
        checkFits(*label, name);
        if (!label->text().isEmpty()) checkInside(*label, name);
      }
      if (const auto* button = qobject_cast<const QAbstractButton*>(part)) {
        read(name, button->text());
        checkFits(*button, name);
      }
      if (const auto* box = qobject_cast<const QGroupBox*>(part)) read(name, box->title());
      if (const auto* edit = qobject_cast<const QLineEdit*>(part)) {
        read(name, edit->text());
        read(name + " placeholder", edit->placeholderText());
      }
      if (const auto* list = qobject_cast<const QListView*>(part); list != nullptr && list->model() != nullptr)
        for (int row = 0; row < list->model()->rowCount(); ++row) {
          const QModelIndex line = list->model()->index(row, 0);
          read(name + " line", line.data(Qt::DisplayRole).toString());
          read(name + " line tooltip", line.data(Qt::ToolTipRole).toString());
        }
      if (const auto* table = qobject_cast<const QTableView*>(part); table != nullptr && table->model() != nullptr) {
        const QAbstractItemModel& model = *table->model();
        for (int column = 0; column < model.columnCount(); ++column)
          read(name + " heading", model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        for (int row = 0; row < model.rowCount(); ++row)
          for (int column = 0; column < model.columnCount(); ++column)
            read(name + " cell", model.index(row, column).data(Qt::DisplayRole).toString());
      }
      if (const auto* tabs = qobject_cast<const QTabBar*>(part))
        for (int tab = 0; tab < tabs->count(); ++tab) read(name + " tab", tabs->tabText(tab));
      if (const auto* view = qobject_cast<const QChartView*>(part)) lookAtChart(*view->chart(), name);
      if (const auto* bar = qobject_cast<const QMenuBar*>(part))
        for (const QAction* action : bar->actions()) lookAtAction(*action, name);
    }
  }

  // A message box, read as it stands before it is answered.
  void lookAtBox(const QMessageBox& box, const QString& where) {
    look(box, where);
    read(where + " text", box.text());
    read(where + " informative text", box.informativeText());
  }

  // Leaves out part and what it holds: a text made before a language switch stays in its language (the log's lines,
  // an event's message).
  void skip(const QWidget* part) { skipped_ << part; }

  // "where: text" for each Japanese text and each text that does not fit.
  QStringList faults;
  // How many texts were read: a walk that reads nothing guards nothing.
  int textsRead = 0;

 private:
  // A label sized to its text beyond its window's edge is cut by the window.
  void checkInside(const QWidget& part, const QString& where) {
    const QWidget* parent = part.parentWidget();
    if (part.isWindow() || parent == nullptr || parent->rect().contains(part.geometry())) return;
    faults << QStringLiteral("%1: runs past its parent (%2,%3 %4x%5 in %6x%7)")
                  .arg(where)
                  .arg(part.x())
                  .arg(part.y())
                  .arg(part.width())
                  .arg(part.height())
                  .arg(parent->width())
                  .arg(parent->height());
  }

  bool isSkipped(const QWidget* part) const {
    for (const QWidget* at = part; at != nullptr; at = at->parentWidget())
      if (skipped_.contains(at)) return true;
    return false;
  }

  void read(const QString& where, const QString& text) {
    if (text.isEmpty()) return;
    ++textsRead;
    if (text.contains(JapaneseCharacter) && !WrittenInBothLanguages(text))
      faults << QStringLiteral("%1: Japanese \"%2\"").arg(where, text);
  }

  void lookAtAction(const QAction& action, const QString& where) {
    const QString name = where + " / " + WithoutMnemonic(action.text());
    read(name, action.text());
    read(name + " tooltip", action.toolTip());
    read(name + " status tip", action.statusTip());
    if (const QMenu* menu = action.menu()) {
      read(name + " menu", menu->title());
      for (const QAction* item : menu->actions()) lookAtAction(*item, name);
    }
  }

  // The axes' label lists are read through their non-const accessors.
  void lookAtChart(QChart& chart, const QString& where) {
    read(where + " chart title", chart.title());
    for (const QAbstractSeries* series : chart.series()) {
      read(where + " series", series->name());
      if (const auto* bars = qobject_cast<const QBarSeries*>(series))
        for (const QBarSet* set : bars->barSets()) read(where + " bars", set->label());
    }
    for (QAbstractAxis* axis : chart.axes()) {
      read(where + " axis title", axis->titleText());
      if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
        for (const QString& label : categories->categoriesLabels()) read(where + " axis label", label);
      if (auto* months = qobject_cast<QBarCategoryAxis*>(axis))
        for (const QString& label : months->categories()) read(where + " axis label", label);
    }
  }

  // A label's text within its contents, less its margin and the indent on the side it is aligned to.
  void checkFits(const QLabel& label, const QString& where) {
    const QString text = label.text();
    if (text.isEmpty() || label.textFormat() == Qt::RichText || Qt::mightBeRichText(text)) return;
    const QFontMetrics metrics(label.font());
    int indent = label.indent();
    if (indent < 0) indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(QChar('x')) / 2 : 0;
    const bool sideAligned = (label.alignment() & (Qt::AlignLeft | Qt::AlignRight)) != 0;
    const QRect contents = label.contentsRect();
    const int room = contents.width() - 2 * label.margin() - (sideAligned ? indent : 0);
    if (dynamic_cast<const velmora::ui::ReportLabel*>(&label) != nullptr) {
      const auto rows = velmora::ui::ReportLabel::rows(text, metrics, contents.width()).size();
      const int height = static_cast<int>(rows - 1) * metrics.lineSpacing() + metrics.height();
      if (height > contents.height())
        faults << QStringLiteral("%1: %2 px of lines in %3 px").arg(where).arg(height).arg(contents.height());
      if (!velmora::ui::ReportLabel::amountsFit(text, metrics, contents.width()))
        faults << QStringLiteral("%1: an amount is broken across rows").arg(where);
      return;
    }
    if (label.wordWrap()) {
      const QRect needed = metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text);
      if (needed.height() > contents.height() || needed.width() > room)
        faults << QStringLiteral("%1: \"%2\" needs %3x%4 px, has %5x%6")
                      .arg(where, text)
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(room)
                      .arg(contents.height());
      return;
    }
    for (const QString& line : text.split(QChar('\n')))
      if (metrics.horizontalAdvance(line) > room)
        faults << QStringLiteral("%1: \"%2\" is %3 px wide at %4 pt, has %5")
                      .arg(where, line)
                      .arg(metrics.horizontalAdvance(line))
                      .arg(label.font().pointSizeF())
                      .arg(room);
    const int lines = static_cast<int>(text.count(QChar('\n'))) + 1;
    const int height = (lines - 1) * metrics.lineSpacing() + metrics.height();
    if (lines > 1 && height > contents.height())
      faults << QStringLiteral("%1: %2 lines need %3 px, have %4")
                    .arg(where)
                    .arg(lines)
                    .arg(height)
                    .arg(contents.height());
  }

  // A push button draws its caption in its contents rectangle and cuts what does not fit; a radio button beside
  // its indicator.
  void checkFits(const QAbstractButton& button, const QString& where) {
    const QString caption = Drawn(button.text());
    if (caption.isEmpty()) return;
    const QFontMetrics metrics(button.font());
    QRect room;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
      QStyleOptionButton option;
      option.initFrom(push);
      option.text = push->text();
      room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
      QStyleOptionButton option;
      option.initFrom(&button);
      option.text = button.text();
      room = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    } else {
      return;
    }
    for (const QString& line : caption.split(QChar('\n')))
      if (metrics.horizontalAdvance(line) > room.width())
        faults << QStringLiteral("%1: \"%2\" is %3 px wide, has %4")
                      .arg(where, line)
                      .arg(metrics.horizontalAdvance(line))
                      .arg(room.width());
  }

  QSet<const QWidget*> skipped_;
};

}  // namespace velmora::testing
