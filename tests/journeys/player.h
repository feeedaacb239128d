// A whole app in a process of its own, with a profile of its own, played through the driver.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/files.h"
#include "server/records/user/user_data.h"
#include "tests/support/dev_server.h"
#include "tests/support/screen.h"

namespace velmora {

class Player : public Screen {
 public:
  struct Options {
    std::string language = "en";
    std::vector<std::string> arguments;
    // The device's time zone, as TZ names it; the machine's when empty.
    std::string timeZone;
  };

  // Starts the app on an empty profile. No time passes in it until the first command.
  explicit Player(const DevServer& server) : Player(server, Options{}) {}
  Player(const DevServer& server, Options options);
  // Fails the test unless the app ends cleanly, with no sanitizer report.
  ~Player() override;

  // As the system would: at once, with no chance to save.
  void Kill();
  void Start();
  void Restart();
  // Returns once the settings the app holds are on disk, as they would be a moment later on their own.
  void SaveSettings();

  UserDataInfo UserData();
  // The player's own garden and the one on screen, as the app knows them.
  struct Gardens {
    int64_t own = 0;
    int64_t shown = 0;
  };
  Gardens ShownGardens();
  const std::string& profileFolder() const { return _profile.path(); }

 private:
  JsonValue Send(const JsonValue& command) override;
  int Disconnect();

  TemporaryFolder _profile;
  std::vector<std::string> _command;
  std::vector<std::string> _environment;
  int _processId = 0;
  FILE* _connection = nullptr;
};

}  // namespace velmora
