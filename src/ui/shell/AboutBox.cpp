// ヘルプ → Velmoraについて: the game's version, its licence, its authors and the licences of what it shows with.
#include "ui/shell/AboutBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/common/UiText.h"

namespace velmora::ui {

namespace {

// The two licence pages the text links to, each shown through Link.
constexpr const char* LicenceAddress = "https://www.gnu.org/licenses/gpl-3.0.html";
constexpr const char* FontLicenceAddress = "https://moji.or.jp/ipafont/license/";

// Uses the address as both the link's target and its visible text, because arg fills every %1 with
// the same value.
QString Link(const char* address) { return QStringLiteral("<a href=\"%1\">%1</a>").arg(QString::fromLatin1(address)); }

}  // namespace

// Builds one rich-text string from a heading with the name and VELMORA_VERSION, then paragraphs.
// Each paragraph is translated by UiTr, and the links are built first and passed in as {address}.
QString AboutText() {
  const QString paragraph = QStringLiteral("<p>%1</p>");
  return QStringLiteral("<h3>%1 %2</h3>").arg(UiTr("Velmora！"), QStringLiteral(VELMORA_VERSION)) +
         paragraph.arg(UiTr("ビル経営のゲームです。")) + paragraph.arg(UiTr("作者：Velmoraの開発者たち")) +
         paragraph.arg(UiTr("このゲームはフリーソフトウェアです。GNU一般公衆利用許諾書（GPL）バージョン3またはそれ以降"
                            "（GPL-3.0-or-later）のもとで、再配布・改変できます。保証はありません。")) +
         paragraph.arg(UiTr("利用許諾書の全文：{address}", {{"address", Link(LicenceAddress).toStdString()}})) +
         paragraph.arg(UiTr("文字は IPA フォント（fonts-ipafont-gothic）で表示します。IPA フォントライセンス v1.0 "
                            "のもとで配布されています：{address}",
                            {{"address", Link(FontLicenceAddress).toStdString()}})) +
         paragraph.arg(UiTr("窓は Qt で作っています。Qt の版と利用許諾は「Qtについて」に書いてあります。"));
}

// Runs a modal QMessageBox and returns once the player closes it.
void ShowAbout(QWidget* parent) {
  QMessageBox box(parent);
  box.setObjectName(QStringLiteral("AboutBox"));
  box.setWindowTitle(UiTr("Velmoraについて"));
  box.setTextFormat(Qt::RichText);
  box.setText(AboutText());
  // Rich text plus browser interaction lets the player click and select the links in the text.
  box.setTextInteractionFlags(Qt::TextBrowserInteraction);
  // Any button closes the box, so exec returns first. Qt's own box then opens over parent, not
  // over this closed one.
  QPushButton* aboutQt = box.addButton(UiTr("Qtについて"), QMessageBox::ActionRole);
  aboutQt->setObjectName(QStringLiteral("AboutQtButton"));
  box.addButton(QMessageBox::Close);
  // Enter closes the box rather than opening Qt's.
  box.setDefaultButton(QMessageBox::Close);
  box.exec();
  if (box.clickedButton() == aboutQt) QMessageBox::aboutQt(parent, UiTr("Qtについて"));
}

}  // namespace velmora::ui
