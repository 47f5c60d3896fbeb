// What a failed file operation says to the player: the system's error number as a Japanese reason.
#include "storage/FileFailure.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

#include <QString>

namespace velmora {

std::string FailureReason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "ディスクの空き容量が足りません";
    case EFBIG: return "ファイルが大きすぎます";
    case EACCES:
    case EPERM: return "アクセスが許可されていません";
    case EROFS: return "読み取り専用のため保存できません";
    case ENAMETOOLONG: return "ファイルの名前が長すぎます";
    case EISDIR: return "同じ名前のフォルダがあります";
    case ELOOP: return "シンボリックリンクをたどれません";
    case ENOTDIR: return "途中にフォルダではないファイルがあります";
    case ENOENT: return "ファイルかフォルダがありません";
    case EIO: return "ディスクの読み書きに失敗しました";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます";
    case EBUSY:
    case ETXTBSY: return "ファイルがほかのプログラムに使われています";
    default:
      // The system's message comes in the locale's encoding, which may be Japanese too.
      return QString::fromLocal8Bit(std::generic_category().message(error).c_str()).toStdString();
  }
}

const char* IrregularKindName(mode_t mode) {
  if (S_ISREG(mode)) return nullptr;
  if (S_ISDIR(mode)) return "フォルダ";
  if (S_ISFIFO(mode)) return "名前付きパイプ";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "デバイス";
  if (S_ISSOCK(mode)) return "ソケット";
  if (S_ISLNK(mode)) return "シンボリックリンク";
  return "特殊なファイル";
}

std::string NotRegularFileReason(const char* kindName) {
  return std::string("通常のファイルではありません（") + kindName + "です）";
}

}  // namespace velmora
