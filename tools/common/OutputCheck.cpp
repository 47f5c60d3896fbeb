// The exit status of a command-line tool once what it wrote has been flushed.
#include "OutputCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "core/language/Translation.h"

namespace velmora::tools {

namespace {

// Flushes the stream and says whether anything written to it was lost; error is the system's reason when these
// flushes met the failure, else 0 (it was met earlier, and its reason is gone).
bool Lost(std::ostream& stream, std::FILE* file, int& error) {
  errno = 0;
  stream.flush();
  const bool flushed = std::fflush(file) == 0;
  const bool lost = !flushed || std::ferror(file) != 0 || stream.fail();
  error = lost ? errno : 0;
  return lost;
}

}  // namespace

int StatusAfterOutput(int status) {
  int outputError = 0;
  const bool outputLost = Lost(std::cout, stdout, outputError);
  int errorError = 0;
  bool errorLost = Lost(std::cerr, stderr, errorError);
  if (outputLost) {
    std::cerr << (outputError != 0
                      ? Tr("標準出力に書けませんでした: {reason}", {{"reason", std::strerror(outputError)}})
                      : Tr("標準出力に書けませんでした"))
              << '\n';
    errorLost = Lost(std::cerr, stderr, errorError) || errorLost;
  }
  if (status != 0) return status;
  return outputLost || errorLost ? OutputLostStatus : status;
}

}  // namespace velmora::tools
