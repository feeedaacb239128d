// The books of a wandering play: what the players' balances did, against the calls that the server applied.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "records/user/user_data.h"
#include "tests/journeys/random_faults.h"

namespace velmora {

// No call is charged twice, and a call that spends or hands out moves what it should. Between two looks at the
// players' balances, one that fell must have fallen for a call of that player's that the server applied in the
// meantime for the first time (or one that a stall still held); a call sent again once applied, after a lost answer or
// a time-out, moves no balance, and a call whose answer the app never got is not applied again under another request
// id (the same call again after an answer is the player's second tap). A call whose price is plain
// from the request and the master data, and that was the only call of its player applied between two looks that
// could move a balance, moved each balance that it pays in or hands out by that much, or none when the server
// refused it.
class Ledger {
 public:
  Ledger(DevServer& server, Faults& faults) : _server(server), _faults(faults) {}

  // Starts the books: the balances as they stand.
  void Open(const std::vector<int64_t>& userIds);
  // Compares the balances with those of the last look, and takes the new ones.
  void Check();
  // What it saw: falls of balances, calls that spend applied, those sent again after, and the prices checked by kind.
  std::string Summary() const;

  // Orbs, coins and the other properties, each row of gacha tickets and each box's gacha points, by their names.
  using Balances = std::map<std::string, int64_t>;

 private:
  // What one call should move: each balance by how much, 0 for one that it must leave alone.
  struct Price {
    std::string kind;  // Such as "purchase" or "draw".
    Balances moves;
  };
  struct NewCalls {
    int applied = 0;                        // Calls applied for the first time.
    int moving = 0;                         // Those of them that may move a balance: any but one that only reads.
    std::optional<LoggedRequest> spending;  // The last of them that spends or hands out.
    std::vector<std::string> resent;        // Paths of calls sent again once applied.
    std::vector<std::string> twice;  // Paths of calls applied again, alike, under another id, after a lost answer.
  };
  // The price of a call, if it is plain from the request, the master data and what the player holds.
  std::optional<Price> PriceOf(int64_t userId, const LoggedRequest& request);
  std::optional<Price> ListedPriceOf(int64_t userId, const LoggedRequest& request);
  void ExpectMoved(int64_t userId, const Price& price, const Balances& before, const Balances& after);
  Balances Read(int64_t userId);
  std::map<int64_t, NewCalls> TakeNewCalls();

  DevServer& _server;
  Faults& _faults;
  std::map<int64_t, Balances> _balances;
  size_t _requestsSeen = 0;
  std::set<std::string> _applied;  // Request ids.
  std::map<int64_t, std::chrono::steady_clock::time_point> _stalledUntil;
  int _falls = 0;
  int _spendingApplied = 0;
  int _spendingResent = 0;
  std::map<std::string, int> _pricesChecked;  // By kind.
};

}  // namespace velmora
