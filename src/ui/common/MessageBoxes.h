// The game's two kinds of message box: a notice with OK and no icon, and a Yes/No question.
#pragma once

#include <QString>

class QWidget;

namespace velmora::ui {

// A refusal or notice: OK only, no icon, and no title of the game's own unless one is given.
void ShowNotice(QWidget* parent, const QString& text, const QString& title = QString());

// The button a confirmation's Enter presses: Yes, or No where a hasty Enter would cost money.
enum class DefaultAnswer { Yes, No };

// A confirmation: the question icon with Yes and No; true only for Yes.
bool AskYesNo(QWidget* parent, const QString& question, DefaultAnswer defaultAnswer = DefaultAnswer::Yes);

}  // namespace velmora::ui
