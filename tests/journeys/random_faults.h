// The faults that a wandering play meets: the server fails a call that the app is about to make, answers it with
// each status the app handles, holds it about as long as the app waits, or is itself down for a while.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/journeys/chance.h"
#include "tests/journeys/player.h"

namespace velmora {

class Faults {
 public:
  Faults(DevServer& server, Chance& chance) : _server(server), _chance(chance) {}

  // The errors that the faults make the app log, each in the words that the app logs it in.
  static void Expect(Player& player);

  // Sets a fault for a call that the app is about to make, or fails the whole server while the player plays on.
  void InjectAny(Player& player);

  // Whether a call spends or hands out: a purchase, a draw, a present, a vote, a reward taken.
  static bool IsSpending(std::string_view path);

  // Every request that the server logged, those before its restarts too.
  std::vector<LoggedRequest> Requests();

  // The faults set, by kind and by the calls they were meant for.
  const std::map<std::string, int>& setByKind() const { return _setByKind; }
  const std::map<std::string, int>& setByCall() const { return _setByCall; }

 private:
  // Which calls a fault is for: a group of endpoints, in turn, so that each group meets faults in a long run.
  std::string AnyTarget();
  // The server stops, and comes back after the player has played for that long; no time at all is a restart.
  void Outage(Player& player, double seconds);

  DevServer& _server;
  Chance& _chance;
  size_t _turn = 0;
  std::vector<LoggedRequest> _beforeRestarts;
  std::map<std::string, int> _setByKind;
  std::map<std::string, int> _setByCall;
};

}  // namespace velmora
