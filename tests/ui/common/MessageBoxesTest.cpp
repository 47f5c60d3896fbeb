// Guards what the message boxes say around their text: Qt's standard buttons in Japanese whatever the locale,
// and a title (the game-over box's) that the window frame has room to show whole.
#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "ui/common/MessageBoxes.h"
#include "ui/common/QtTranslation.h"

using namespace velmora::ui;

namespace {

// A button's caption without its keyboard mnemonic: "はい(&Y)" and "&Yes" read "はい" and "Yes".
QString Caption(const QAbstractButton* button) {
  QString text = button->text();
  text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  text.remove(QLatin1Char('&'));
  return text;
}

}  // namespace

class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A system set to English must not keep the buttons English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(InstallQtJapanese(*qApp), "qtbase_ja is missing: install qt6-translations-l10n");
  }

  void standardButtonsSpeakJapanese() {
    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("保存しますか？"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    QCOMPARE(Caption(box.button(QMessageBox::Yes)), QStringLiteral("はい"));
    QCOMPARE(Caption(box.button(QMessageBox::No)), QStringLiteral("いいえ"));
    QCOMPARE(Caption(box.button(QMessageBox::Cancel)), QStringLiteral("キャンセル"));
    QCOMPARE(Caption(box.button(QMessageBox::Ok)), QStringLiteral("OK"));
  }

  // The frame draws the title in a bold face beside its icon and its buttons; a box only as wide as its short
  // text left "ゲームオーバー" cut.
  void aTitleFitsTheBoxWithTheFramesButtons() {
    int shownWidth = 0;
    QString shownTitle;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      shownWidth = box->width();
      shownTitle = box->windowTitle();
      box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    ShowNotice(nullptr, QStringLiteral("資金がマイナスです。"), QStringLiteral("ゲームオーバー"));
    QCOMPARE(shownTitle, QStringLiteral("ゲームオーバー"));
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QVERIFY2(shownWidth >= QFontMetrics(bold).horizontalAdvance(shownTitle) + 4 * titleBar,
             qPrintable(QStringLiteral("box %1 px wide").arg(shownWidth)));
  }
};

QTEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"
