// The faults that a wandering play meets: the server fails a call that the app is about to make, answers it with
// each status the app handles, holds it about as long as the app waits, or is itself down for a while.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/journeys/chance.h"
#include "tests/journeys/player.h"
#include "tests/journeys/random_routes.h"

namespace velmora {

constexpr int kTimeOutSeconds = 30;  // How long the app waits for most calls.

// Whether a stall or a late answer held the sending past the app's time-out, so that the app gave up on its answer.
inline bool IsHeldPastTheTimeOut(const LoggedRequest& request) {
  return (request.fault == FaultKind::Stall || request.fault == FaultKind::LateAnswer) && request.faultMet &&
         request.faultMet->duration.TotalSeconds() > kTimeOutSeconds;
}

class Faults {
 public:
  Faults(DevServer& server, Chance& chance) : _server(server), _chance(chance) {}

  // The errors that the faults make the app log, each in the words that the app logs it in.
  static void Expect(Player& player);
  // A call that spends, held by a stall past the time-out, is applied when the stall ends: after the game gave up on
  // its answer, and perhaps after it read its balances again on a new start. What it then spends in the belief that it
  // still holds them is refused for the shortage, as the last error event logs it.
  static void ExpectShortagesAfterALateCall();

  // Sets a fault for a call that the app is about to make, or fails the whole server while the player plays on.
  void InjectAny(Player& player);

  // Whether a call spends or hands out: a purchase, a draw, a present, a vote, a reward taken.
  static bool IsSpending(std::string_view path);

  // Every request that the server logged, those before its restarts too.
  std::vector<LoggedRequest> Requests();

  // The groups of endpoints that faults are aimed at in turn, and whether a path is one of a group's.
  static std::vector<std::string> Groups();
  static bool IsInGroup(std::string_view path, std::string_view group);

  // The server behaves for a while: it forgets its faults, once these books have noted those met, and the books keep
  // those that no call met until `Resume`, after a kill of a game or a check that wants a quiet server.
  void Suspend();
  void Resume();
  // The server behaves again for good.
  void Clear() {
    Suspend();
    _pending.clear();
  }
  // Forgets the faults that calls met since the last look, each as the kind that it was set as. One that waited
  // through several faults set after it for a call that the app has not made is aimed at one of `paths`, which it has
  // made, instead.
  void TakeMet(const std::vector<std::string>& paths = {});
  // What makes a call that a waiting fault is for, if a route leads there: that of any of them, so that a deed which
  // fails keeps none of the others waiting.
  const Deed* DeedToDo();
  // A refusal for the next call of a group, of the kind that only the app's last error event takes.
  void InjectFor(const std::string& group);

  // The kinds of fault as set (each status and code and each length of a stall apart) and the groups of calls, that
  // no call met; " none" when each was met.
  std::string KindsNeverMet() const;
  std::string GroupsNeverMet() const;

  // The faults set, by kind and by the calls they were meant for; those that calls met, by kind as set and by the
  // groups of the calls that met them.
  const std::map<std::string, int>& setByKind() const { return _setByKind; }
  const std::map<std::string, int>& setByCall() const { return _setByCall; }
  const std::map<std::string, int>& metByKind() const { return _metByKind; }
  std::map<std::string, int> MetByGroup() const;

 private:
  // Which calls a fault is for: a group of endpoints, in turn, so that each group meets faults in a long run.
  std::string AnyTarget(const std::vector<std::string>& paths);
  // Each kind in turn, so that a long run sets each several times.
  std::string NextKind();
  // The server stops, and comes back after the player has played for that long; no time at all is a restart. The
  // faults that no call had met yet are set again: a server that comes back forgets them.
  void Outage(Player& player, double seconds);
  // The faults that no call met yet are set again, those aimed anew too.
  void Rearm();
  // Waits for a call that the fault is for.
  void Set(const Fault& fault, const std::string& kind);

  struct Pending {
    Fault fault;
    std::string kind;  // As set: a refusal by its name, a stall with its length.
    size_t setAt = 0;  // The turn at which it was set.
  };

  DevServer& _server;
  Chance& _chance;
  size_t _turn = 0;
  size_t _groupTurn = 0;
  std::vector<std::string> _kindsToCome;
  std::vector<Pending> _pending;
  std::map<std::string, int> _metByKind;
  std::map<std::string, int> _metByCall;
  size_t _requestsSeen = 0;
  std::vector<LoggedRequest> _beforeRestarts;
  std::map<std::string, int> _setByKind;
  std::map<std::string, int> _setByCall;
};

}  // namespace velmora
