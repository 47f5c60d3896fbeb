// The exit status of a command-line tool once what it wrote has been flushed: a tool whose output was lost (a full
// disk, a closed pipe, /dev/full) must not say it succeeded.
#pragma once

namespace velmora::tools {

// The exit status of a run that did its work but whose output was lost.
inline constexpr int OutputLostStatus = 1;

// Flushes standard output and standard error, whatever went through std::cout, std::cerr or C's stdio, and gives
// OutputLostStatus when either could not be written, else status. A lost standard output is said on standard
// error, with the system's reason when the last flush met it; a lost standard error is said nowhere, but still
// fails. A status that already tells a failure (not 0) is kept: the lost output is then not the news.
int StatusAfterOutput(int status);

}  // namespace velmora::tools
