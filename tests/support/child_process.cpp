/*
 * Starts a program with fork and execve and ends it with SIGTERM. The argument and environment
 * arrays are built before the fork, so the child only makes system calls until the new program
 * takes over. `_id` is the child's process id, and 0 once WaitForFile has found it ended, which
 * keeps the destructor from signalling an id that may by then belong to another process.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string_view>
#include <thread>

#include "base/files.h"
#include "base/format.h"

namespace velmora {

ChildProcess::ChildProcess(const std::vector<std::string>& command, std::string logPath,
                           const std::map<std::string, std::string>& environment)
    : _logPath(std::move(logPath)) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  // Made before the fork: the child of a process with threads may only call what is safe in a signal handler.
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    // An inherited variable that is overridden is left out, so no name appears twice: PATH=/bin is
    // compared as PATH.
    if (!environment.contains(std::string(entry.substr(0, entry.find('='))))) variables.emplace_back(entry);
  }
  for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
  std::vector<char*> variablesOfChild;
  for (std::string& variable : variables) variablesOfChild.push_back(variable.data());
  variablesOfChild.push_back(nullptr);

  _id = fork();
  if (_id < 0) throw std::runtime_error("Cannot start " + command.front());
  if (_id > 0) return;
  // The kernel sends this when the thread that forked ends, even by a crash, where no destructor
  // runs.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // An ignored signal stays ignored across exec: the program starts as from a shell, whatever this process ignores.
  signal(SIGPIPE, SIG_DFL);
  const int log = open(_logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  dup2(log, STDOUT_FILENO);
  dup2(log, STDERR_FILENO);
  closefrom(STDERR_FILENO + 1);
  execve(arguments.front(), arguments.data(), variablesOfChild.data());
  // Reached only if execve failed; _exit skips the exit handlers and buffers copied from the
  // parent.
  _exit(127);
}

ChildProcess::~ChildProcess() {
  if (_id == 0) return;
  kill(_id, SIGTERM);
  waitpid(_id, nullptr, 0);
}

void ChildProcess::WaitForFile(const std::string& path) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 2min;
  while (!FileExists(path)) {
    // WNOHANG gives 0 while the program still runs, so the loop never blocks here.
    if (waitpid(_id, nullptr, WNOHANG) == _id) _id = 0;
    if (_id == 0 || std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error(
          Format("{0} did not appear. The program said:\n{1}", path, TryReadFile(_logPath).value_or("")));
    }
    std::this_thread::sleep_for(5ms);
  }
}

}  // namespace velmora
