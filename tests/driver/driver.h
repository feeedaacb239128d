// Plays the app from outside, on a virtual clock, one JSON command at a time. docs/testing.md lists the commands.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "base/json_value.h"
#include "base/log.h"
#include "platform/automation.h"

namespace velmora {

class Driver {
 public:
  using Command = std::function<JsonValue(const JsonValue& arguments)>;

  // The platform must have been started.
  Driver();
  ~Driver();

  // Answers {"result": ...} or {"error": "..."}, with "problems": what went wrong in the app since the last answer.
  JsonValue Obey(const JsonValue& command);
  void Teach(const std::string& name, Command command);

 private:
  void TeachGestures();
  void TeachSenses();

  void RunFrame(bool isHurried = false);
  void Advance(double seconds, bool isHurried = false);
  void AdvanceUntil(const std::function<bool()>& isDone, double seconds, const std::string& failure);

  std::vector<Sighting> Look();
  // Enough to tell whether something is shown, as a wait asks many times over.
  std::vector<Sighting> Glance();
  // Notes each text key that the sightings show raw.
  std::vector<Sighting> Noted(std::vector<Sighting> sightings);
  std::vector<Sighting> Matches(const std::vector<Sighting>& sightings, std::string target) const;
  Vec2 Aim(const std::string& target, const std::string& near = "");
  void Drag(const JsonValue& arguments);
  void NoteProblem(std::string problem);

  std::map<std::string, Command> _commands;
  LogSink _nextSink;
  std::mutex _problemsMutex;
  std::set<std::string> _problems;
};

}  // namespace velmora
