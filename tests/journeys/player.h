// A whole app in a process of its own, with a profile of its own, played through the driver.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/files.h"
#include "records/user/user_data.h"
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
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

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
  // Copies what the app has logged, through all its starts, to build/shots/failed/<name>.log, the older lines first,
  // and gives the copy's path; the profile goes with the player.
  std::string KeepLog(const std::string& name) const;
  // 0 while the app is not running.
  int processId() const { return _processId; }

 private:
  // A command that waits for one app throws at once when any app of the test has ended without being told to, saying
  // how it ended: a journey whose partner's app was killed would otherwise wait on in vain.
  std::string Send(const JsonValue& command) override;
  void ReadMore(const std::string& command);
  // Closes the app's input, which ends it, and says how it ended.
  std::string Disconnect();

  TemporaryFolder _profile;
  std::vector<std::string> _command;
  std::vector<std::string> _environment;
  int _processId = 0;
  int _connection = -1;
  std::string _unread;
};

// Keeps the app's frames running on a thread of its own while the test plays another, as a partner's phone goes on
// with its own game: what arrives for it is handled as it comes, in the middle of its own animations and calls.
// The app must not be played from elsewhere meanwhile.
class PlaysOn {
 public:
  explicit PlaysOn(Player& player);
  // Stops without saying why the frames stopped, if they did.
  ~PlaysOn();
  PlaysOn(const PlaysOn&) = delete;
  PlaysOn& operator=(const PlaysOn&) = delete;

  // Returns once no more frames run, throwing what stopped them early.
  void Stop();

 private:
  static constexpr double kSecondsAtATime = 0.1;

  std::atomic<bool> _isStopped = false;
  std::exception_ptr _failure;
  std::thread _thread;
};

// Runs both at the same moment, each on a thread of its own, such as two partners who tap at once; each must play an
// app of its own. Once both have returned, throws what the first that failed threw.
void AtOnce(const std::function<void()>& first, const std::function<void()>& second);

}  // namespace velmora
