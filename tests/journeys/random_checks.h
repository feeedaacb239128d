// What a wandering play checks at its end, and what it reports of where it went and what it met.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "records/endpoints/shop.h"
#include "tests/journeys/player.h"
#include "tests/journeys/random_faults.h"
#include "tests/journeys/random_play.h"

namespace velmora {

// After a pause and a resume, what the app holds of its own garden and of the one on screen is what the server has
// stored, in every member of the user data. Rows of a garden that is not shown may be old: the app fetches them again
// when it goes there. Gives how many members were compared.
int ExpectHeldAsStored(DevServer& server, Player& player, const std::string& who);

// Which of the windows the play has seen, and all the views it saw; gives the names of those it has not seen.
std::string ReportViews(const std::set<std::string>& seen, std::span<const char* const> windows,
                        const std::vector<OutOfReach>& outOfReach);

// The faults set and those that calls met, by kind and by call, and how many calls the app sent more than once.
void ReportFaultsMet(Faults& faults);

// What the play did: its moves, and the gestures and events that the apps were given.
void ReportActions(const std::map<std::string, int>& moves, const std::map<std::string, int>& gestures);

// How often each error that the faults make the app log was met.
void ReportErrorsAllowed();

// Each partner, in the chat with the other, sends a text of their own, which is shown once in the other's chat: while
// it is open, or once it is opened again; then a stamp, shown once below that text in the same way. Both are to be in
// the garden.
struct DeliveryCount {
  int live = 0;
  int onOpening = 0;
};
DeliveryCount ExpectTextsDelivered(Player& mio, Player& ren, const std::string& when);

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
