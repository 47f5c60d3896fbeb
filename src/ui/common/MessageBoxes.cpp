// The game's two kinds of message box: a notice with OK and no icon, and a Yes/No question.
#include "ui/common/MessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace velmora::ui {

namespace {

// A box sizes itself to its text and buttons; the window manager then cuts a title wider than the box. The box
// is kept wide enough for the title in a bold face plus the frame's icon and buttons.
void KeepTitleWhole(QMessageBox& box) {
  auto* layout = qobject_cast<QGridLayout*>(box.layout());
  if (layout == nullptr) return;
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const int titleBarHeight = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 5 / 4 + 5 * titleBarHeight;
  layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), layout->rowCount(), 0, 1,
                  layout->columnCount());
}

}  // namespace

void ShowNotice(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  if (!title.isEmpty()) KeepTitleWhole(box);
  box.exec();
}

bool AskYesNo(QWidget* parent, const QString& question, DefaultAnswer defaultAnswer) {
  QMessageBox box(QMessageBox::Question, QString(), question, QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace velmora::ui
