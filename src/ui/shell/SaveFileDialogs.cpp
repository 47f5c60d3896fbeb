// The file dialogs of ファイル → 名前を付けて保存… and ファイルを開く…, which show save files (*.Oxil) only.
#include "ui/shell/SaveFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "ui/common/MessageBoxes.h"
#include "ui/common/UiText.h"

namespace velmora::ui {

namespace {

const QString SaveSuffix = QStringLiteral("Oxil");

// The dialog shows save files only, starting in the current file's folder.
void ShowSaveFiles(QFileDialog& dialog, const velmora::FilePath& current) {
  dialog.setNameFilter(UiTr("Velmora の保存ファイル (*.Oxil)"));
  dialog.setDirectory(QFileInfo(current.ToQString()).absolutePath());
}

QString Chosen(const QFileDialog& dialog) {
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

}  // namespace

QString WithSaveSuffix(const QString& name) {
  if (name.endsWith(QChar('.') + SaveSuffix, Qt::CaseInsensitive)) return name;
  return name + QChar('.') + SaveSuffix;
}

QString ChooseFileToSaveAs(QWidget& parent, const velmora::FilePath& current) {
  QFileDialog dialog(&parent, UiTr("名前を付けて保存"));
  dialog.setObjectName(QStringLiteral("SaveAsDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog adds the suffix to a name with none, and asks before replacing the file that names.
  dialog.setDefaultSuffix(SaveSuffix);
  ShowSaveFiles(dialog, current);
  dialog.selectFile(QFileInfo(current.ToQString()).fileName());
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString chosen = Chosen(dialog);
  if (chosen.isEmpty()) return {};
  // A name with a suffix of its own ("ビル.2") gets ".Oxil" too; the dialog did not ask about that file.
  QString file = WithSaveSuffix(chosen);
  if (file != chosen && QFileInfo::exists(file) &&
      !AskYesNo(
          &parent,
          UiTr("{file} はすでにあります。置き換えますか？", {{"file", QDir::toNativeSeparators(file).toStdString()}}),
          DefaultAnswer::No))
    return {};
  return file;
}

QString ChooseFileToOpen(QWidget& parent, const velmora::FilePath& current) {
  QFileDialog dialog(&parent, UiTr("ファイルを開く"));
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  ShowSaveFiles(dialog, current);
  if (dialog.exec() != QDialog::Accepted) return {};
  return Chosen(dialog);
}

}  // namespace velmora::ui
