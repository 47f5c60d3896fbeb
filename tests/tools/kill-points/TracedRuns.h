// Running a tool under strace for the kill-point tests: a run's end, its whole trace, and the calls of the trace on
// one folder, each of which a later run is killed or failed at.
#pragma once

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace velmora::testing {

namespace fs = std::filesystem;

struct Finished {
  bool Started = false;  // false when the program could not be started at all
  int Status = 0;        // as waitpid gives it
  std::string Output;    // standard output and standard error together

  bool Succeeded() const { return Started && WIFEXITED(Status) && WEXITSTATUS(Status) == 0; }
  bool Killed() const { return Started && WIFSIGNALED(Status) && WTERMSIG(Status) == SIGKILL; }
  std::string How() const {
    if (!Started) return "could not start";
    if (WIFSIGNALED(Status)) return "killed by signal " + std::to_string(WTERMSIG(Status));
    return "exit " + std::to_string(WEXITSTATUS(Status));
  }
};

inline std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs argv[0] (looked up on PATH) with no input; both outputs go to outputFile and are returned.
inline Finished RunProgram(const std::vector<std::string>& argv, const fs::path& outputFile,
                           char** environment = environ) {
  std::vector<char*> pointers;
  for (const std::string& argument : argv) pointers.push_back(const_cast<char*>(argument.c_str()));
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  Finished finished;
  if (error != 0) {
    finished.Output = std::strerror(error);
    return finished;
  }
  while (::waitpid(pid, &finished.Status, 0) < 0 && errno == EINTR) {
  }
  finished.Started = true;
  finished.Output = ReadAll(outputFile);
  return finished;
}

// The environment for a traced tool. LeakSanitizer (in the asan build) checks at exit by tracing the process
// itself, which it cannot do under strace, and would fail every run; the plain runs still check for leaks.
inline std::vector<std::string> TracedEnvironment() {
  std::vector<std::string> variables;
  std::string asanOptions = "detect_leaks=0";
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    if (text.rfind("ASAN_OPTIONS=", 0) == 0)
      asanOptions = text.substr(std::strlen("ASAN_OPTIONS=")) + ":detect_leaks=0";  // the last one counts
    else
      variables.push_back(text);
  }
  variables.push_back("ASAN_OPTIONS=" + asanOptions);
  return variables;
}

// One call of the tool on the save's folder, found in a full trace of a run: the nth call of that name in its
// process, which is how strace counts for `when=`.
struct FolderCall {
  std::string Name;
  int Nth = 0;
  std::string Shown;  // the traced line, short, with the folder's path cut off
};

inline std::string Shortened(std::string line, const std::string& folder) {
  for (std::size_t at; (at = line.find(folder + "/")) != std::string::npos;) line.erase(at, folder.size() + 1);
  const std::size_t result = line.rfind(" = ");
  if (result != std::string::npos) line.erase(result);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line.size() > 110 ? line.substr(0, 107) + "..." : line;
}

// One line of a trace that shows a call ("1234  openat(...) = 3"): the process (strace numbers each thread),
// the call's name and the call as shown.
struct TracedCall {
  std::string Process;
  std::string Name;
  std::string Text;
};

// Nothing for a signal, an exit or the second half of a call that another thread interrupted.
inline std::optional<TracedCall> ParsedCall(const std::string& line) {
  std::size_t at = 0;
  while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
  if (at == 0) return std::nullopt;
  const std::size_t processEnd = at;
  while (at < line.size() && line[at] == ' ') ++at;
  const std::size_t nameStart = at;
  while (at < line.size() && (std::isalnum(static_cast<unsigned char>(line[at])) || line[at] == '_')) ++at;
  if (at == nameStart || at >= line.size() || line[at] != '(') return std::nullopt;
  return TracedCall{line.substr(0, processEnd), line.substr(nameStart, at - nameStart), line.substr(nameStart)};
}

// strace's -P would pick the calls on given paths, but only on whole paths: it would miss the temporaries,
// whose names are random. A whole run's trace, with every descriptor shown as its path (-y), has them all.
inline std::vector<FolderCall> CallsOnFolder(const std::string& trace, const std::string& folder) {
  std::vector<FolderCall> calls;
  std::map<std::pair<std::string, std::string>, int> counts;  // per process and name
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const auto call = ParsedCall(line);
    if (!call) continue;
    const int nth = ++counts[{call->Process, call->Name}];
    // The start names the save in its arguments; a kill there is a tool that never ran.
    if (call->Name == "execve" || call->Text.find(folder) == std::string::npos) continue;
    calls.push_back({call->Name, nth, Shortened(call->Text, folder)});
  }
  return calls;
}

// The last call in a trace: where a killed run stopped.
inline std::string LastCall(const std::string& trace, const std::string& folder) {
  std::string last = "(none traced)";
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);)
    if (const auto call = ParsedCall(line)) last = Shortened(call->Text, folder);
  return last;
}

// A tool's message on one line, without the folder's path.
inline std::string Message(std::string text, const std::string& folder) {
  for (std::size_t at; (at = text.find(folder + "/")) != std::string::npos;) text.erase(at, folder.size() + 1);
  std::replace(text.begin(), text.end(), '\n', ' ');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text.empty() ? "(no output)" : text;
}

// The errors a disk gives: EIO at any call, ENOSPC where space is taken.
inline std::vector<std::string> DiskErrorsFor(const std::string& call) {
  std::vector<std::string> errors = {"EIO"};
  for (const char* taking : {"openat", "write", "pwrite64", "fdatasync", "fsync", "rename", "link", "mkdir"})
    if (call == taking) errors.push_back("ENOSPC");
  return errors;
}

// What a test found at the calls it killed or failed a run at: each one with problems, and how many were tried.
struct InjectedRuns {
  int Tried = 0;
  int Failed = 0;
  std::string Failures;  // a block for each call with problems: where, then each problem on a line

  void Add(const std::string& where, const std::vector<std::string>& problems) {
    ++Tried;
    if (problems.empty()) return;
    ++Failed;
    Failures += "\n  " + where;
    for (const std::string& problem : problems) Failures += "\n      " + problem;
  }
};

// The strace option that does `what` (signal=KILL, error=EIO) at the call.
inline std::string Injection(const FolderCall& call, const std::string& what) {
  return "inject=" + call.Name + ":" + what + ":when=" + std::to_string(call.Nth);
}

// Kills a run at each call in turn, as the call starts (it does not happen, everything before it has): killAndCheck
// runs the tool with the injection and returns what is wrong after it.
inline InjectedRuns KillAtEachCall(
    const std::vector<FolderCall>& calls,
    const std::function<std::vector<std::string>(const std::string& injection)>& killAndCheck) {
  InjectedRuns runs;
  for (std::size_t point = 0; point < calls.size(); ++point) {
    const FolderCall& call = calls[point];
    runs.Add("kill " + std::to_string(point + 1) + " of " + std::to_string(calls.size()) + ", at " + call.Name +
                 " call " + std::to_string(call.Nth) + ": " + call.Shown,
             killAndCheck(Injection(call, "signal=KILL")));
  }
  return runs;
}

// Fails a run at each call with each of the errors given for it (by default those a disk gives there): failAndCheck
// runs the tool with the injection and returns what is wrong after it.
inline InjectedRuns FailAtEachCall(
    const std::vector<FolderCall>& calls,
    const std::function<std::vector<std::string>(const std::string& injection)>& failAndCheck,
    const std::function<std::vector<std::string>(const std::string& call)>& errorsAt = DiskErrorsFor) {
  InjectedRuns runs;
  for (const FolderCall& call : calls)
    for (const std::string& error : errorsAt(call.Name))
      runs.Add(error + " at " + call.Name + " call " + std::to_string(call.Nth) + ": " + call.Shown,
               failAndCheck(Injection(call, "error=" + error)));
  return runs;
}

// The problem of a run that was to be killed and was not: the kill points differ from run to run.
inline std::vector<std::string> NotKilled(const Finished& run, const std::string& trace, const std::string& folder) {
  if (run.Killed()) return {};
  return {"the run was not killed (" + run.How() + ", last call " + LastCall(trace, folder) +
          "): its calls differ from run to run"};
}

}  // namespace velmora::testing
