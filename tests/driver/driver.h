// Plays the app from outside, on a virtual clock, one JSON command at a time. docs/testing.md lists the commands.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/json_value.h"
#include "base/log.h"
#include "platform/automation.h"

namespace velmora {

// Every line that the app logs, in a file that a journey which fails keeps: the newest lines there, those before them
// in a second file named after it with ".1", each up to a bound. A new start of the app adds to it.
class KeptLog {
 public:
  explicit KeptLog(std::string path);
  ~KeptLog();
  KeptLog(const KeptLog&) = delete;
  KeptLog& operator=(const KeptLog&) = delete;

  // From any thread; each line reaches the disk at once, so that an app that crashes leaves its last line behind.
  void Write(std::string_view line);

 private:
  static constexpr long kMaxBytes = 64L << 20;

  void StartAnew();

  std::string _path;
  std::mutex _mutex;
  std::FILE* _file = nullptr;
  long _bytes = 0;
};

class Driver {
 public:
  // What a command gives, written as JSON.
  using Command = std::function<std::string(const JsonValue& arguments)>;

  // The platform must have been started. With a path, every line that the app logs is kept there too.
  explicit Driver(const std::string& keptLogPath = {});
  ~Driver();

  // Answers {"result": ...} or {"error": "..."}, with "problems": what went wrong in the app since the last answer; as
  // one line of JSON.
  std::string Obey(const JsonValue& command);
  void Teach(const std::string& name, Command command);

 private:
  void TeachGestures();
  void TeachSenses();

  void RunFrame(bool isHurried = false);
  void Advance(double seconds, bool isHurried = false);
  void AdvanceUntil(const std::function<bool()>& isDone, double seconds, const std::string& failure);

  // What is on screen, or only what the target names (docs/testing.md gives the forms).
  std::vector<Sighting> Look(const std::string& target = "");
  // Enough to tell whether the target is shown, as a wait asks many times over.
  std::vector<Sighting> Glance(const std::string& target);
  // The same choice, noting each text key that a sighting offered to it shows raw.
  Automation::Wanted NotingRawKeys(Automation::Wanted wanted);
  Vec2 Aim(const std::string& target, const std::string& near = "");
  void Drag(const JsonValue& arguments);
  void NoteProblem(std::string problem);

  std::map<std::string, Command> _commands;
  std::optional<KeptLog> _log;
  int64_t _framesRun = 0;
  LogSink _nextSink;
  std::mutex _problemsMutex;
  std::set<std::string> _problems;
};

}  // namespace velmora
