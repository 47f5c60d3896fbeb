// What a failed file operation says to the player: the system's error number as a Japanese reason.
#include "storage/FileFailure.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

#include <QString>

#include "core/language/Translation.h"

namespace velmora {

std::string FailureReason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return Tr("ディスクの空き容量が足りません");
    case EFBIG: return Tr("ファイルが大きすぎます");
    case EACCES:
    case EPERM: return Tr("アクセスが許可されていません");
    case EROFS: return Tr("読み取り専用のため保存できません");
    case ENAMETOOLONG: return Tr("ファイルの名前が長すぎます");
    case EISDIR: return Tr("同じ名前のフォルダがあります");
    case ELOOP: return Tr("シンボリックリンクをたどれません");
    case ENOTDIR: return Tr("途中にフォルダではないファイルがあります");
    case ENOENT: return Tr("ファイルかフォルダがありません");
    case EIO: return Tr("ディスクの読み書きに失敗しました");
    case EMFILE:
    case ENFILE: return Tr("開いているファイルが多すぎます");
    case EBUSY:
    case ETXTBSY: return Tr("ファイルがほかのプログラムに使われています");
    default:
      // The system's message comes in the locale's encoding, which may be Japanese too.
      return QString::fromLocal8Bit(std::generic_category().message(error).c_str()).toStdString();
  }
}

const char* IrregularKindName(mode_t mode) {
  if (S_ISREG(mode)) return nullptr;
  if (S_ISDIR(mode)) return Untranslated("フォルダ");
  if (S_ISFIFO(mode)) return Untranslated("名前付きパイプ");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Untranslated("デバイス");
  if (S_ISSOCK(mode)) return Untranslated("ソケット");
  if (S_ISLNK(mode)) return Untranslated("シンボリックリンク");
  return Untranslated("特殊なファイル");
}

std::string NotRegularFileReason(const char* kindName) {
  return Tr("通常のファイルではありません（{kind}です）", {{"kind", Tr(kindName)}});
}

}  // namespace velmora
