// The books of a wandering play: what the players' balances did, against the calls that the server applied.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "records/endpoints/shop.h"
#include "tests/journeys/random_faults.h"

namespace velmora {

// No call is charged twice, and a purchase costs its price. Between two looks at the players' balances, one that fell
// must have fallen for a call of that player's that the server applied in the meantime for the first time (or one that
// a stall still held); a call sent again once applied, after a lost answer or a time-out, moves no balance.
class Ledger {
 public:
  Ledger(DevServer& server, Faults& faults) : _server(server), _faults(faults) {}

  // Starts the books: the balances as they stand.
  void Open(const std::vector<int64_t>& userIds);
  // Compares the balances with those of the last look, and takes the new ones.
  void Check();
  // What it saw: falls of balances, calls that spend applied, and those sent again after they were applied.
  std::string Summary() const;

 private:
  struct Balances {
    int64_t orbs = 0;
    int64_t coins = 0;
  };
  struct NewCalls {
    bool isAnyApplied = false;
    int applied = 0;
    std::optional<ShopBuyApiRequest> buy;  // A purchase among them, applied for the first time.
    std::vector<std::string> resent;       // Paths of calls sent again once applied.
  };
  // A purchase that was the only call applied between two looks moved the balance it is paid in by its price, or
  // not at all when the server refused it.
  void ExpectPaidOnce(int64_t userId, const ShopBuyApiRequest& buy, const Balances& before, const Balances& after);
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
  int _pricesPaid = 0;
};

}  // namespace velmora
