#include "tests/journeys/random_ledger.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/enum.h"
#include "base/format.h"
#include "base/strings.h"
#include "master/constants/shop.h"
#include "master/enums/item_extends.h"
#include "master/tables/avatar.h"
#include "master/tables/gacha.h"
#include "master/tables/garden.h"
#include "master/tables/obje.h"
#include "master/tables/shop.h"
#include "master/tables/task.h"
#include "records/endpoints/coax.h"
#include "records/endpoints/element.h"
#include "records/endpoints/gacha.h"
#include "records/endpoints/present.h"
#include "records/endpoints/quest.h"
#include "records/endpoints/shop.h"
#include "records/endpoints/user.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr const char* kOrbs = "orbs";

std::string PropertyBalance(PropertyType property) { return EnumName(property); }
std::string TicketBalance(int64_t userGachaTicketId) { return Format("gacha tickets of row {0}", userGachaTicketId); }
std::string PointBalance(int64_t gachaBoxId) { return Format("gacha points of box {0}", gachaBoxId); }

// The balance that an item adds to, if it is one that the books follow; a ticket's row is the server's choice.
std::optional<std::string> BalanceOf(ItemType type, int64_t itemId) {
  if (type == ItemType::Currency) return kOrbs;
  if (type == ItemType::Property) return PropertyBalance(static_cast<PropertyType>(itemId));
  return std::nullopt;
}

// Coins moved by so many, and orbs left alone.
Ledger::Balances InCoins(int64_t coins) { return {{PropertyBalance(PropertyType::Coin), coins}, {kOrbs, 0}}; }

void Add(Ledger::Balances& moves, const ItemMI& item, int64_t times = 1) {
  if (const auto balance = BalanceOf(item.itemType, item.itemId)) moves[*balance] += item.num * times;
}

// Any balance that the items may add to, tickets too, so that the books leave it be.
void Loosen(Ledger::Balances& moves, const std::vector<const ItemMI*>& items) {
  for (const ItemMI* item : items) {
    if (const auto balance = BalanceOf(item->itemType, item->itemId)) moves.erase(*balance);
    if (item->itemType == ItemType::GachaTicket)
      std::erase_if(moves, [](const auto& move) { return move.first.starts_with("gacha tickets"); });
  }
}

// A call that only reads, or reckons the garden's status again as the app asks after a purchase, moves no balance.
bool MovesNoBalance(std::string_view path) {
  const size_t slash = path.find('/');
  return path == UserRecalculateStatusApiRequest::kEndpoint ||
         (slash != std::string_view::npos && path.substr(slash + 1).starts_with("get"));
}

}  // namespace

void Ledger::Open(const std::vector<int64_t>& userIds) {
  UseShippedMaster();
  for (const int64_t userId : userIds) _balances[userId] = Read(userId);
  _requestsSeen = _faults.Requests().size();
}

Ledger::Balances Ledger::Read(int64_t userId) {
  const UserDataInfo stored = _server.UserData(userId);
  Balances balances{{kOrbs, stored.userCurrency ? stored.userCurrency->total() : 0}};
  for (const UserPropertyInfo& property : stored.userPropertyList)
    balances[PropertyBalance(property.propertyId)] += property.num;
  for (const UserGachaTicketInfo& ticket : stored.userGachaTicketList) balances[TicketBalance(ticket.id)] += ticket.num;
  for (const UserGachaPointInfo& point : stored.userGachaPointList)
    balances[PointBalance(point.gachaBoxId)] += point.num;
  return balances;
}

// A sending is applied unless the fault that it met kept it from the server's handler. A stall applies its call when
// it ends, which may be well after the look.
std::map<int64_t, Ledger::NewCalls> Ledger::TakeNewCalls() {
  using enum FaultKind;
  constexpr auto kLongestStall = std::chrono::seconds(130);
  const std::vector<LoggedRequest> requests = _faults.Requests();
  std::map<int64_t, NewCalls> calls;
  // The calls that spend applied in this while, each by its path and body, and whether the answer to the latest of
  // them was lost to the app: dropped, or held past the time-out.
  std::map<std::pair<std::string, std::string>, bool> spent;
  for (size_t index = _requestsSeen; index < requests.size(); ++index) {
    const LoggedRequest& request = requests[index];
    const std::optional<std::string> id = RequestIdOf(request);
    if (!id) continue;
    if (!request.body.starts_with('{')) continue;
    const JsonValue body = FromJson<JsonValue>(request.body);
    const JsonValue* userId = body.Find("userId");
    if (!userId) continue;
    NewCalls& ofUser = calls[userId->AsInteger()];
    if (request.fault == Error || request.fault == DropRequest || request.fault == Garble) continue;
    if (request.fault == Stall || request.fault == LateAnswer)
      _stalledUntil[userId->AsInteger()] = std::chrono::steady_clock::now() + kLongestStall;
    const bool isSpending = Faults::IsSpending(request.path);
    if (_applied.insert(*id).second) {
      ++ofUser.applied;
      ofUser.moving += !MovesNoBalance(request.path);
      if (!isSpending) continue;
      ++_spendingApplied;
      ofUser.spending = request;
      const bool isAnswerLost = request.fault == DropAnswer || IsHeldPastTheTimeOut(request);
      if (request.fault == Stall && IsHeldPastTheTimeOut(request)) Faults::ExpectShortagesAfterALateCall();
      const auto [earlier, isFirst] = spent.try_emplace({request.path, request.body}, isAnswerLost);
      if (!isFirst && earlier->second) ofUser.twice.push_back(request.path);
      earlier->second = isAnswerLost;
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
  // A quest's reward goes to both sides of a shared garden, whichever of them takes it.
  const bool isQuestReceived = std::ranges::any_of(calls, [](const auto& ofUser) {
    return ofUser.second.spending && ofUser.second.spending->path == QuestReceiveApiRequest::kEndpoint;
  });
  for (auto& [userId, before] : _balances) {
    const Balances after = Read(userId);
    const NewCalls& made = calls[userId];
    const auto stalled = _stalledUntil.find(userId);
    const bool isStallHeld = stalled != _stalledUntil.end() && stalled->second > std::chrono::steady_clock::now();
    std::string fell;
    for (const auto& [balance, was] : before) {
      const auto now = after.find(balance);
      if (const int64_t is = now == after.end() ? 0 : now->second; is < was)
        fell += Format(" {0} from {1} to {2}", balance, was, is);
    }
    if (!fell.empty()) {
      ++_falls;
      EXPECT_TRUE(made.applied > 0 || isStallHeld) << Format(
          "The balances of user {0} fell with no new call:{1}; sent again: {2}", userId, fell, Join(" ", made.resent));
    }
    EXPECT_TRUE(made.twice.empty()) << Format(
        "User {0} was charged twice for one tap, under a second request id after a lost answer: {1}", userId,
        Join(" ", made.twice));
    const bool isOthersQuest =
        isQuestReceived && !(made.spending && made.spending->path == QuestReceiveApiRequest::kEndpoint);
    if (made.moving == 1 && made.spending && !isStallHeld && !isOthersQuest) {
      if (const std::optional<Price> price = PriceOf(userId, *made.spending))
        ExpectMoved(userId, *price, before, after);
    }
    before = after;
  }
}

// The heart that an item names for any garden (HeartX) is the clover or heart of the garden that the call is made in:
// the one that the request names, or the player's own when it names none.
std::optional<Ledger::Price> Ledger::PriceOf(int64_t userId, const LoggedRequest& request) {
  std::optional<Price> price = ListedPriceOf(userId, request);
  const std::string anyHeart = PropertyBalance(PropertyType::HeartX);
  if (!price || !price->moves.contains(anyHeart)) return price;
  const JsonValue body = FromJson<JsonValue>(request.body);
  const JsonValue* named = body.Find("userGardenId");
  const int64_t userGardenId = named ? named->AsInteger() : 0;
  // The player's gardens are hers, whichever is asked for; one that she has left since cannot be told.
  const UserDataInfo held = _server.UserData(userId);
  const auto shown = std::ranges::find(held.userGardenList, userGardenId,
                                       userGardenId == 0 ? &UserGardenInfo::shareUserId : &UserGardenInfo::id);
  if (shown == held.userGardenList.end()) return std::nullopt;
  const int64_t hearts = price->moves[anyHeart];
  price->moves.erase(anyHeart);
  price->moves[PropertyBalance(PropertyTypeExtends::CloverOrHeart(shown->gardenId))] += hearts;
  return price;
}

// As the server prices each call. A draw costs its option's required item, whatever the number of items drawn, and
// earns the box's gacha points by that number; a present costs the giver the coins of the item's present cost; a wish
// costs nothing; a reward taken adds what it holds.
std::optional<Ledger::Price> Ledger::ListedPriceOf(int64_t userId, const LoggedRequest& request) {
  const std::string& path = request.path;
  if (path == ShopBuyApiRequest::kEndpoint) {
    const auto buy = FromJson<ShopBuyApiRequest>(request.body);
    const ShopItemMB* goods = GetMasterOf<ShopItemMB>().Get(buy.shopItemId);
    if (!goods) return std::nullopt;
    using enum ShopItemCurrencyType;
    const bool isOrbs = goods->currencyType == Orb || goods->currencyType == PaidOrb;
    if (!isOrbs && goods->currencyType != Coin) return std::nullopt;
    Price price{.kind = "purchase"};
    // The buyer gets the goods, but for a parting present and a share that is the partner's alone.
    const bool isParting = buy.targetUserGardenId != 0 && goods->tabType == ShopTabType::PairWithdraw;
    for (const DistributionItemMI& item : goods->itemList)
      if (!isParting && item.distributionType != ItemDistributionType::CurrentShareUser)
        Add(price.moves, item, buy.num);
    // Goods that hold some of what they are paid in give part of the price back.
    const std::string paidIn = isOrbs ? kOrbs : PropertyBalance(PropertyType::Coin);
    if (price.moves.contains(paidIn))
      price.moves.erase(paidIn);
    else
      price.moves[paidIn] = -int64_t{goods->price} * buy.num;
    return price;
  }
  if (path == GachaDrawApiRequest::kEndpoint) {
    const auto draw = FromJson<GachaDrawApiRequest>(request.body);
    const GachaBoxDetailMB* detail = GetMasterOf<GachaBoxDetailMB>().Get(draw.gachaBoxDetailId);
    if (!detail) return std::nullopt;
    const ItemMI& cost = detail->requiredItem;
    const std::optional<std::string> paidIn = cost.itemType == ItemType::GachaTicket
                                                  ? TicketBalance(draw.userGachaTicketId)
                                                  : BalanceOf(cost.itemType, cost.itemId);
    if (!paidIn) return std::nullopt;
    Price price{.kind = "draw"};
    price.moves[*paidIn] -= cost.num;
    price.moves[PointBalance(draw.gachaBoxId)] += int64_t{ConstGacha::GetGachaPointMultiplyValue()} * detail->count;
    // What is drawn may add to those too.
    std::vector<const ItemMI*> drawable;
    for (const GachaBoxContainerMB& row : GetMasterOf<GachaBoxContainerMB>())
      if (row.gachaBoxId == draw.gachaBoxId) drawable.push_back(&row.gachaItem);
    for (const auto* list : {&detail->highChanceGachaItemList, &detail->optionalGachaItemList})
      for (const GachaItemMI& item : *list) drawable.push_back(&item);
    Loosen(price.moves, drawable);
    return price;
  }
  if (path == ElementBuyDecorationApiRequest::kEndpoint) {
    const auto buy = FromJson<ElementBuyDecorationApiRequest>(request.body);
    const DecorationMB* decoration = GetMasterOf<DecorationMB>().Get(buy.decorationId);
    // A free choice, if the element has one left, is the server's to give.
    if (!decoration || buy.canBuyFree) return std::nullopt;
    return Price{.kind = "decoration", .moves = InCoins(-decoration->price)};
  }
  if (path == PresentSendApiRequest::kEndpoint) {
    const auto send = FromJson<PresentSendApiRequest>(request.body);
    int64_t cost = 0;
    if (send.itemType == ItemType::AvatarEquipment) {
      const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(send.itemId);
      if (!equipment) return std::nullopt;
      cost = equipment->presentCost;
    } else if (send.itemType == ItemType::Obje) {
      const ObjeMB* obje = GetMasterOf<ObjeMB>().Get(send.itemId);
      if (!obje) return std::nullopt;
      cost = obje->presentCost;
    }
    return Price{.kind = "present given", .moves = InCoins(-cost)};
  }
  if (path == CoaxSendApiRequest::kEndpoint) return Price{.kind = "wish", .moves = InCoins(0)};
  if (path == GachaExchangeGachaPointApiRequest::kEndpoint) {
    const auto exchange = FromJson<GachaExchangeGachaPointApiRequest>(request.body);
    const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(exchange.avatarEquipmentId);
    if (!equipment) return std::nullopt;
    return Price{.kind = "gacha point exchange",
                 .moves = {{PointBalance(exchange.gachaBoxId), -ConstGacha::RequiredGachaPoint(equipment->grade)}}};
  }
  if (path == RoyalTokenExchangeApiRequest::kEndpoint) {
    const auto exchange = FromJson<RoyalTokenExchangeApiRequest>(request.body);
    const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(exchange.avatarEquipmentId);
    if (!equipment) return std::nullopt;
    const PropertyType token = equipment->grade >= 3 ? PropertyType::RoyalToken3 : PropertyType::RoyalToken2;
    const bool isBackground = equipment->type == AvatarEquipmentType::Background;
    return Price{.kind = "royal token exchange",
                 .moves = {{PropertyBalance(token), -ConstRoyalToken::RequiredNum(equipment->grade, isBackground)}}};
  }
  // What a present holds stays in the box's entry once it is taken.
  const auto handOut = [&](const std::vector<int64_t>& entryIds) -> std::optional<Price> {
    Price price{.kind = "present received", .moves = InCoins(0)};
    const UserDataInfo held = _server.UserData(userId);
    for (const int64_t entryId : entryIds) {
      const auto entry = std::ranges::find(held.userPresentBoxList, entryId, &UserPresentBoxInfo::id);
      if (entry == held.userPresentBoxList.end()) return std::nullopt;
      Add(price.moves, {.itemType = entry->itemType, .itemId = entry->itemId, .num = entry->num});
    }
    return price;
  };
  if (path == PresentReceiveApiRequest::kEndpoint) {
    const auto receive = FromJson<PresentReceiveApiRequest>(request.body);
    if (receive.receivingType != ReceivingType::Each) return std::nullopt;
    return handOut({receive.userPresentBoxId});
  }
  if (path == PresentReceiveListApiRequest::kEndpoint) {
    const auto receive = FromJson<PresentReceiveListApiRequest>(request.body);
    if (receive.receivingType != ReceivingType::Each) return std::nullopt;
    return handOut(receive.userPresentBoxIdList);
  }
  if (path == QuestReceiveApiRequest::kEndpoint) {
    const auto receive = FromJson<QuestReceiveApiRequest>(request.body);
    const UserDataInfo held = _server.UserData(userId);
    const auto quest = std::ranges::find(held.userQuestList, receive.userQuestId, &UserQuestInfo::id);
    const QuestMB* row = quest == held.userQuestList.end() ? nullptr : GetMasterOf<QuestMB>().Get(quest->questId);
    if (!row) return std::nullopt;
    Price price{.kind = "quest reward", .moves = InCoins(0)};
    for (const ItemMI& item : row->rewardItemList) Add(price.moves, item);
    return price;
  }
  return std::nullopt;
}

// A refused call moves nothing at all.
void Ledger::ExpectMoved(int64_t userId, const Price& price, const Balances& before, const Balances& after) {
  const auto moved = [&](const std::string& balance) {
    const auto was = before.find(balance);
    const auto is = after.find(balance);
    return (is == after.end() ? 0 : is->second) - (was == before.end() ? 0 : was->second);
  };
  if (price.moves.empty()) return;
  if (std::ranges::all_of(price.moves, [&](const auto& move) { return moved(move.first) == 0; })) {
    if (std::ranges::any_of(price.moves, [](const auto& move) { return move.second != 0; })) return;
  }
  ++_pricesChecked[price.kind];
  for (const auto& [balance, by] : price.moves)
    EXPECT_EQ(moved(balance), by) << Format("the {0} of user {1} moved {2}", price.kind, userId, balance);
}

std::string Ledger::Summary() const {
  std::string checked;
  for (const auto& [kind, count] : _pricesChecked) checked += Format(", {0} {1}", count, kind);
  return Format(
      "{0} falls of a balance, each with a call newly applied or held by a stall; {1} calls that spend applied, {2} "
      "sent again after; prices "
      "checked:{3}",
      _falls, _spendingApplied, _spendingResent, checked.empty() ? " none" : checked.substr(1));
}

}  // namespace velmora
