// Guards the game on a system without Qt's Japanese translation (the package only recommends it): loading it
// fails quietly, installs nothing, and both languages still work, the game's texts from its own catalogue.
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/language/Translation.h"
#include "ui/common/QtTranslation.h"
#include "ui/common/UiText.h"

using velmora::Language;
using namespace velmora::ui;

class QtTranslationMissingTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { velmora::UseLanguage(Language::Japanese); }

  void theGameGoesOnWithQtsButtonsInEnglish() {
    const QTemporaryDir withoutTranslations;
    QVERIFY(withoutTranslations.isValid());
    QVERIFY(!InstallQtJapanese(*qApp, withoutTranslations.path()));

    QVERIFY(velmora::UseLanguage(Language::Japanese));
    QCOMPARE(UiTr("キャンセル"), QStringLiteral("キャンセル"));
    QMessageBox box(QMessageBox::Question, QString(), UiTr("キャンセル"), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));

    QVERIFY(velmora::UseLanguage(Language::English));
    QVERIFY(UseQtTranslation(*qApp, Language::English));
    QCOMPARE(UiTr("キャンセル"), QStringLiteral("Cancel"));
  }
};

QTEST_MAIN(QtTranslationMissingTest)
#include "QtTranslationMissingTest.moc"
