// Runs a piece of a test in a forked child process, for what must not touch the test program itself: a
// file-size limit, another user's rights, a process that dies holding a lock.
#pragma once

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::testing {

struct ChildResult {
  bool exited = false;  // ended by _exit rather than by a signal
  int exitCode = -1;
  int signal = 0;
  std::string text;  // what the child returned
};

// Runs body in a child; its returned text comes back through a pipe. The child ends with _exit(0), so it
// runs no destructors or exit handlers of the test program.
inline ChildResult RunInChild(const std::function<std::string()>& body) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeEnds[0]);
    const std::string text = body();
    std::size_t sent = 0;
    while (sent < text.size()) {
      const ssize_t n = ::write(pipeEnds[1], text.data() + sent, text.size() - sent);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  ChildResult result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    result.text.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeEnds[0]);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return result;
  result.exited = WIFEXITED(status);
  result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return result;
}

}  // namespace velmora::testing
