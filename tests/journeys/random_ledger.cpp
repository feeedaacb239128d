#include "tests/journeys/random_ledger.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/format.h"
#include "base/strings.h"
#include "records/endpoints/user.h"
#include "tests/support/shipped_master.h"

namespace velmora {

void Ledger::Open(const std::vector<int64_t>& userIds) {
  UseShippedMaster();
  for (const int64_t userId : userIds) _balances[userId] = Read(userId);
  _requestsSeen = _faults.Requests().size();
}

Ledger::Balances Ledger::Read(int64_t userId) {
  const UserDataInfo stored = _server.UserData(userId);
  Balances balances{.orbs = stored.userCurrency ? stored.userCurrency->total() : 0};
  for (const UserPropertyInfo& property : stored.userPropertyList)
    if (property.propertyId == PropertyType::Coin) balances.coins += property.num;
  return balances;
}

// A sending is applied unless the fault that it met kept it from the server's handler. A stall applies its call when
// it ends, which may be well after the look.
std::map<int64_t, Ledger::NewCalls> Ledger::TakeNewCalls() {
  using enum FaultKind;
  constexpr auto kLongestStall = std::chrono::seconds(130);
  const std::vector<LoggedRequest> requests = _faults.Requests();
  std::map<int64_t, NewCalls> calls;
  for (size_t index = _requestsSeen; index < requests.size(); ++index) {
    const LoggedRequest& request = requests[index];
    const auto id = request.headers.find(ToLower(VornApiHeaderNames::kRequestId));
    if (id == request.headers.end()) continue;
    if (!request.body.starts_with('{')) continue;
    const JsonValue body = FromJson<JsonValue>(request.body);
    const JsonValue* userId = body.Find("userId");
    if (!userId) continue;
    NewCalls& ofUser = calls[userId->AsInteger()];
    if (request.fault == Error || request.fault == DropRequest || request.fault == Garble) continue;
    if (request.fault == Stall || request.fault == LateAnswer)
      _stalledUntil[userId->AsInteger()] = std::chrono::steady_clock::now() + kLongestStall;
    const bool isSpending = Faults::IsSpending(request.path);
    if (_applied.insert(id->second).second) {
      ofUser.isAnyApplied = true;
      ++ofUser.applied;
      if (request.path == ShopBuyApiRequest::kEndpoint) ofUser.buy = FromJson<ShopBuyApiRequest>(request.body);
      _spendingApplied += isSpending;
    } else if (isSpending) {
      ofUser.resent.push_back(request.path);
      ++_spendingResent;
    }
  }
  _requestsSeen = requests.size();
  return calls;
}

void Ledger::Check() {
  std::map<int64_t, NewCalls> calls = TakeNewCalls();
  for (auto& [userId, before] : _balances) {
    const Balances after = Read(userId);
    const NewCalls& made = calls[userId];
    const auto stalled = _stalledUntil.find(userId);
    const bool isStallHeld = stalled != _stalledUntil.end() && stalled->second > std::chrono::steady_clock::now();
    if (after.orbs < before.orbs || after.coins < before.coins) {
      ++_falls;
      EXPECT_TRUE(made.isAnyApplied || isStallHeld) << Format(
          "The balance of user {0} fell from {1} orbs and {2} coins to {3} and {4} with no new call; sent "
          "again:{5}",
          userId, before.orbs, before.coins, after.orbs, after.coins, Join(" ", made.resent));
    }
    if (made.applied == 1 && made.buy && !isStallHeld) ExpectPaidOnce(userId, *made.buy, before, after);
    before = after;
  }
}

void Ledger::ExpectPaidOnce(int64_t userId, const ShopBuyApiRequest& buy, const Balances& before,
                            const Balances& after) {
  const ShopItemMB* goods = GetMasterOf<ShopItemMB>().Get(buy.shopItemId);
  if (!goods) return;
  using enum ShopItemCurrencyType;
  const bool isOrbs = goods->currencyType == Orb || goods->currencyType == PaidOrb;
  if (!isOrbs && goods->currencyType != Coin) return;
  // Goods that hold some of what they are paid in give part of the price back.
  const bool givesBack = std::ranges::any_of(goods->itemList, [&](const DistributionItemMI& item) {
    return isOrbs ? item.itemType == ItemType::Currency
                  : item.itemType == ItemType::Property && item.itemId == static_cast<int64_t>(PropertyType::Coin);
  });
  if (givesBack) return;
  const int64_t fall = isOrbs ? before.orbs - after.orbs : before.coins - after.coins;
  if (fall == 0) return;
  ++_pricesPaid;
  EXPECT_EQ(fall, int64_t{goods->price} * buy.num)
      << Format("user {0} bought {1} of shop item {2}", userId, buy.num, buy.shopItemId);
}

std::string Ledger::Summary() const {
  return Format(
      "{0} falls of a balance, each for a new call; {1} calls that spend applied, {2} sent again after; {3} purchases "
      "that cost their price",
      _falls, _spendingApplied, _spendingResent, _pricesPaid);
}

}  // namespace velmora
