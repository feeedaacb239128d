/*
 * Runs an app as a child process and talks to it over a socket pair that the child sees as its
 * standard input and output. Start forks and lists the process in a table shared by all players;
 * Kill and Disconnect take it out before ending it, so a listed app that is dead ended unbidden.
 * Send writes one line of JSON and reads until a line comes back, watching the other listed apps
 * while it waits. PlaysOn and AtOnce play on a second thread and carry its exception back to the
 * caller.
 */
#include "tests/journeys/player.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <mutex>
#include <set>
#include <thread>

#include "base/json.h"

namespace velmora {
namespace {

// How often a command that waits for its answer looks whether an app has ended.
constexpr int kWatchMilliseconds = 100;
constexpr std::string_view kCleanEnd = "ended cleanly";

// The apps that the test has started and not ended itself, by process id. Two apps may be played at once, each from a
// thread of its own.
struct Apps {
  std::mutex mutex;
  std::set<int> running;
};

Apps& TheApps() {
  static Apps apps;
  return apps;
}

void NoteRunning(int app) {
  const std::scoped_lock lock(TheApps().mutex);
  TheApps().running.insert(app);
}

void NoteEnded(int app) {
  const std::scoped_lock lock(TheApps().mutex);
  TheApps().running.erase(app);
}

// Gives a copy, so that the caller can loop while other threads start and end apps, and can call
// IsRunning, which takes the same lock.
std::set<int> RunningApps() {
  const std::scoped_lock lock(TheApps().mutex);
  return TheApps().running;
}

bool IsRunning(int app) {
  const std::scoped_lock lock(TheApps().mutex);
  return TheApps().running.contains(app);
}

std::string HowItEnded(const siginfo_t& end) {
  switch (end.si_code) {
    case CLD_EXITED:
      return end.si_status == 0 ? std::string(kCleanEnd) : Format("ended with status {0}", end.si_status);
    case CLD_KILLED:
    case CLD_DUMPED: return Format("was killed by signal {0} ({1})", end.si_status, strsignal(end.si_status));
    default: return Format("stopped with code {0}", end.si_code);
  }
}

// Leaves the app that ended for its Player to reap. The one waited on is heard to end on its connection. An app that
// another thread's test killed between the listing and the look was told to end.
void ThrowIfAnotherAppEnded(int waitedOn, const std::string& command) {
  for (const int app : RunningApps()) {
    siginfo_t end{};
    if (app == waitedOn) continue;
    // With WNOHANG the call also returns 0 for an app that still runs, leaving si_pid at 0, hence
    // the comparison.
    if (waitid(P_PID, app, &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid == app && IsRunning(app)) {
      throw std::runtime_error(
          Format("The app in process {0} {1} while another waited on {2}", app, HowItEnded(end), command));
    }
  }
}

}  // namespace

Player::Player(const DevServer& server, Options options)
    : _command{ExecutableFolder() + "/velmora-driven",
               "--profile-folder",
               _profile.path(),
               "--settings",
               server.settingsPath(),
               "--language",
               options.language} {
  _command.insert(_command.end(), options.arguments.begin(), options.arguments.end());
  for (char** variable = environ; *variable; ++variable) {
    // An inherited TZ is dropped only when the options bring one, so the app never sees two.
    if (options.timeZone.empty() || std::string_view(*variable).substr(0, 3) != "TZ=")
      _environment.emplace_back(*variable);
  }
  if (!options.timeZone.empty()) _environment.push_back("TZ=" + options.timeZone);
  Start();
}

Player::~Player() {
  if (_processId == 0) return;
  const std::string end = Disconnect();
  EXPECT_EQ(end, kCleanEnd) << "The app did not end cleanly";
}

void Player::Start() {
  // Both arrays are built before the fork: other threads may be running, and in the child an
  // allocation could wait forever for a lock that one of them held.
  std::vector<char*> arguments;
  for (std::string& word : _command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  std::vector<char*> environment;
  for (std::string& variable : _environment) environment.push_back(variable.data());
  environment.push_back(nullptr);

  int ends[2];
  // SOCK_CLOEXEC keeps an app started later from inheriting this connection and holding it open.
  // The copies that dup2 makes lack the flag, so they outlive execve.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (_processId = fork()) < 0) {
    throw std::runtime_error("Cannot start the app");
  }
  if (_processId == 0) {
    // The signal comes when the thread that forked ends, so a test that crashes leaves no app
    // behind, and the thread that calls Start must outlive the app.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    execve(arguments.front(), arguments.data(), environment.data());
    // Reached only if execve fails; the player then reports "ended with status 127". Unlike exit,
    // _exit runs none of the handlers copied from the test.
    _exit(127);
  }
  // While the test held this end too, the app's death would not show as the end of the connection.
  close(ends[1]);
  _connection = ends[0];
  _unread.clear();
  NoteRunning(_processId);
}

std::string Player::KeepLog(const std::string& name) const {
  const std::string log = _profile.path() + "/driven.log";
  std::string lines = TryReadFile(log + ".1").value_or("");
  lines += TryReadFile(log).value_or("");
  const std::string folder = ExecutableFolder() + "/../../shots/failed";
  CreateFolders(folder);
  const std::string kept = Format("{0}/{1}.log", folder, name);
  WriteFileAtomically(kept, lines);
  return kept;
}

void Player::Kill() {
  if (_processId == 0) return;
  // Comes before the signal: a thread that waits on another app would otherwise take this death
  // for one nobody asked for.
  NoteEnded(_processId);
  kill(_processId, SIGKILL);
  Disconnect();
}

void Player::Restart() {
  Kill();
  Start();
}

// The end of its input ends the app.
std::string Player::Disconnect() {
  NoteEnded(_processId);
  close(std::exchange(_connection, -1));
  siginfo_t end{};
  if (waitid(P_PID, std::exchange(_processId, 0), &end, WEXITED) != 0) return std::strerror(errno);
  return HowItEnded(end);
}

std::string Player::Send(const JsonValue& command) {
  if (_connection < 0) throw std::logic_error("The app is not running");
  const std::string line = ToJson(command) + "\n";
  // MSG_NOSIGNAL keeps a dead app from ending the test by SIGPIPE; its end is heard in ReadMore
  // instead.
  send(_connection, line.data(), line.size(), MSG_NOSIGNAL);

  size_t end = 0;
  // Each round searches only the bytes that came since the last: after 65536 without a line end,
  // the next search starts at 65536. What follows the line end stays for the next answer.
  for (size_t searched = 0; (end = _unread.find('\n', searched)) == std::string::npos; ReadMore(line)) {
    searched = _unread.size();
  }
  std::string answer = _unread.substr(0, end);
  _unread.erase(0, end + 1);
  return answer;
}

void Player::ReadMore(const std::string& command) {
  pollfd connection{.fd = _connection, .events = POLLIN, .revents = 0};
  // Starting from 0 looks at the other apps once before the first poll, then after each 100 ms
  // without an answer.
  for (int ready = 0; ready <= 0; ready = poll(&connection, 1, kWatchMilliseconds)) {
    if (ready < 0 && errno != EINTR) throw std::runtime_error(Format("Cannot hear the app: {0}", std::strerror(errno)));
    ThrowIfAnotherAppEnded(_processId, command);
  }
  char buffer[1 << 16];
  const ssize_t size = read(_connection, buffer, sizeof buffer);
  // Disconnect reaps the app and sets its id to 0, so the destructor does not report the same end
  // again.
  if (size <= 0) throw std::runtime_error(Format("The app {0} on {1}", Disconnect(), command));
  _unread.append(buffer, static_cast<size_t>(size));
}

void Player::SaveSettings() { Do("save"); }

UserDataInfo Player::UserData() { return Ask<UserDataInfo>("userData"); }

Player::Gardens Player::ShownGardens() {
  const JsonValue gardens = Do("gardens");
  return {.own = gardens["own"].AsInteger(), .shown = gardens["shown"].AsInteger()};
}

// The thread is the last member declared, so the flag and the failure exist before it reads them.
PlaysOn::PlaysOn(Player& player)
    : _thread([this, &player] {
        try {
          while (!_isStopped) player.Advance(kSecondsAtATime);
        } catch (...) {
          _failure = std::current_exception();
        }
      }) {}

PlaysOn::~PlaysOn() {
  _isStopped = true;
  if (_thread.joinable()) _thread.join();
}

void PlaysOn::Stop() {
  _isStopped = true;
  // The join waits out the advance under way, and makes it sound to read the failure without a
  // lock. A second Stop would throw here, as the thread is no longer joinable.
  _thread.join();
  if (_failure) std::rethrow_exception(_failure);
}

void AtOnce(const std::function<void()>& first, const std::function<void()>& second) {
  std::exception_ptr failures[2];
  {
    // Joined at the end of this block, so both failures are settled before they are read.
    std::jthread other([&] {
      try {
        second();
      } catch (...) {
        failures[1] = std::current_exception();
      }
    });
    try {
      first();
    } catch (...) {
      failures[0] = std::current_exception();
    }
  }
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace velmora
