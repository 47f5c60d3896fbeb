// The notice of a game's end with its three choices.
#include "ui/shell/GameEndDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/language/Translation.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowParts.h"
#include "ui/shell/Mnemonic.h"

namespace velmora::ui {

GameEndDialog::GameEndDialog(const velmora::GameEndNotice& notice, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GameEndDialog"));
  // An empty title from the core falls back to the game's name.
  setWindowTitle(notice.Title.empty() ? UiTr("Velmora！") : QString::fromStdString(notice.Title));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* text = new QLabel(LabelText(notice.Text), this);
  text->setObjectName(QStringLiteral("GameEndText"));
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* buttons = new QDialogButtonBox(this);
  // The captions stay untranslated here and are translated by UiTr as each button is made. This
  // means that once a button is added, the language in use when the dialog is built fixes its
  // caption.
  const struct {
    const char* caption;
    QChar key;
    const char* objectName;
    Choice choice;
  } choices[] = {{Untranslated("新しく始める"), QChar('N'), "NewGameButton", NewGame},
                 {Untranslated("成績"), QChar('R'), "ResultsButton", Results},
                 {Untranslated("終了"), QChar('Q'), "QuitButton", Quit}};
  for (const auto& c : choices) {
    auto* button = buttons->addButton(WithMnemonic(UiTr(c.caption), c.key), QDialogButtonBox::ActionRole);
    button->setObjectName(QString::fromLatin1(c.objectName));
    // With auto-default off, the focused button does not take Enter. Only the default set below
    // does.
    button->setAutoDefault(false);
    const Choice choice = c.choice;
    // Copies the choice into the lambda, so done makes exec return that Choice value: 2, 3 or 4.
    connect(button, &QPushButton::clicked, this, [this, choice] { done(choice); });
  }
  // A hasty Enter starts no new game and quits nothing: it shows the table.
  buttons->findChild<QPushButton*>(QStringLiteral("ResultsButton"))->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(buttons);
  // Sizes the dialog to its text and buttons and keeps the player from resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace velmora::ui
