#include "tests/journeys/player.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/json.h"

namespace velmora {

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
    if (options.timeZone.empty() || std::string_view(*variable).substr(0, 3) != "TZ=")
      _environment.emplace_back(*variable);
  }
  if (!options.timeZone.empty()) _environment.push_back("TZ=" + options.timeZone);
  Start();
}

Player::~Player() {
  if (_processId != 0) EXPECT_EQ(Disconnect(), 0) << "The app did not end cleanly";
}

void Player::Start() {
  std::vector<char*> arguments;
  for (std::string& word : _command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  std::vector<char*> environment;
  for (std::string& variable : _environment) environment.push_back(variable.data());
  environment.push_back(nullptr);

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (_processId = fork()) < 0) {
    throw std::runtime_error("Cannot start the app");
  }
  if (_processId == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    execve(arguments.front(), arguments.data(), environment.data());
    _exit(127);
  }
  close(ends[1]);
  _connection = fdopen(ends[0], "r");
}

void Player::Kill() {
  if (_processId == 0) return;
  kill(_processId, SIGKILL);
  Disconnect();
}

void Player::Restart() {
  Kill();
  Start();
}

// The end of its input ends the app. Returns its status.
int Player::Disconnect() {
  std::fclose(std::exchange(_connection, nullptr));
  int status = 0;
  waitpid(std::exchange(_processId, 0), &status, 0);
  return status;
}

JsonValue Player::Send(const JsonValue& command) {
  if (!_connection) throw std::logic_error("The app is not running");
  const std::string line = ToJson(command) + "\n";
  send(fileno(_connection), line.data(), line.size(), MSG_NOSIGNAL);

  std::string answer;
  for (int character = std::fgetc(_connection); character != '\n'; character = std::fgetc(_connection)) {
    if (character == EOF) throw std::runtime_error(Format("The app ended with status {0} on {1}", Disconnect(), line));
    answer += static_cast<char>(character);
  }
  return FromJson<JsonValue>(answer);
}

void Player::SaveSettings() { Do("save"); }

UserDataInfo Player::UserData() { return FromJsonValue<UserDataInfo>(Do("userData")); }

Player::Gardens Player::ShownGardens() {
  const JsonValue gardens = Do("gardens");
  return {.own = gardens["own"].AsInteger(), .shown = gardens["shown"].AsInteger()};
}

}  // namespace velmora
