#include "devserver/core/sign_ups.h"

#include "base/format.h"
#include "devserver/core/database.h"
#include "devserver/core/refusal.h"
#include "devserver/core/store.h"

namespace velmora::devserver {
namespace {

// Where a player was made from, and when.
struct SignedUpFrom {
  int64_t id = 0;
  std::string address;
  DateTime time;
  VELMORA_FIELDS(id, address, time)
};

// The counts are kept by the hour or the day in which they fall: a bound holds within each, and the counts of a window
// gone are no longer looked at.
int64_t WindowOf(TimeSpan window) { return QenEnv::Now().Ticks() / window.Ticks(); }

}  // namespace

void CountSignUp(Call& call) {
  const int64_t bound = call.surroundings().signUps.perHour;
  const std::string& address = call.client().address;
  if (bound <= 0 || address.empty()) return;
  Database& database = call.store().database();
  const std::string counter = Format("signUps {0} {1}", address, WindowOf(TimeSpan::FromHours(1)));
  if (database.AddToCounter(counter, 0) >= bound) Refuse("Too many accounts have been made from this network");
  database.AddToCounter(counter, 1);
}

void RememberSignUp(Player player) {
  SignedUpFrom& signedUp = player.One<SignedUpFrom>();
  signedUp.address = player.call().client().address;
  signedUp.time = QenEnv::Now();
}

void CountNewAccountBytes(Player player, int64_t bytes) {
  Call& call = player.call();
  const int64_t bound = call.surroundings().signUps.newAccountBytesPerDay;
  if (bound <= 0) return;
  const SignedUpFrom* signedUp = player.All<SignedUpFrom>().Find([](const SignedUpFrom&) { return true; });
  if (!signedUp || signedUp->address.empty() || QenEnv::Now() - signedUp->time >= TimeSpan::FromDays(1)) return;
  Database& database = call.store().database();
  const std::string counter = Format("newAccountBytes {0} {1}", signedUp->address, WindowOf(TimeSpan::FromDays(1)));
  if (database.AddToCounter(counter, 0) + bytes > bound)
    Refuse("The new accounts of this network have kept all the pictures they may today");
  database.AddToCounter(counter, bytes);
}

}  // namespace velmora::devserver
