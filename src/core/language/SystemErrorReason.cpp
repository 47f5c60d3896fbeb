// What a system error number says to the player, in the language in use.
#include "core/language/SystemErrorReason.h"

#include <cerrno>

#include "core/language/Translation.h"

namespace velmora {

std::string SystemErrorReason(int error) {
  switch (error) {
    case EMFILE:
    case ENFILE: return Tr("開いているファイルが多すぎます");
    case ENOMEM: return Tr("メモリが足りません");
    // The system's own message would come in the locale's language and encoding, not the game's: the number
    // tells a developer what the player cannot be told in words.
    default: return Tr("システムのエラーです（番号{number}）", {{"number", std::to_string(error)}});
  }
}

}  // namespace velmora
