// Buying, at fixed and at rising prices, and selling.

#include "rules/shop.h"

#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/core/user_data.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/rising_purchases.h"
#include "devserver/services/tasks.h"
#include "master/constants/obje.h"
#include "master/constants/shop.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/couple.h"
#include "master/tables/obje.h"
#include "records/endpoints/shop.h"
#include "records/user/couple_life.h"
#include "rules/avatar.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// A purchase of goods that have a limit.
struct LimitedPurchase {
  int64_t id = 0;
  int64_t shopItemId = 0;
  int64_t gardenOfPurchase = 0;
  // One record may stand for several pieces, so PurchasedNum adds these up instead of counting
  // records.
  int32_t num = 0;
  DateTime createAt;
  VELMORA_FIELDS(id, shopItemId, gardenOfPurchase, num, createAt)
};

// The product is formed in 64 bits and checked before it is narrowed: 2,000,000 times 1,100 is
// 2,200,000,000, above the 2,147,483,647 that fits, and is refused.
int32_t Times(int32_t amount, int64_t factor) {
  if (amount * factor > INT32_MAX) Refuse("Too many at once");
  return static_cast<int32_t>(amount * factor);
}

// Takes the price and notes it in the response.
template <class Response>
void Pay(Player player, ShopItemCurrencyType currency, int32_t price, Response& response) {
  // The price is added to the noted sum, not assigned, because BuyRising pays several times into
  // one response.
  const auto spend = [&](const ItemMI& cost, int32_t* noted) {
    Spend(player, cost);
    if (noted) *noted += price;
  };
  switch (currency) {
    case ShopItemCurrencyType::Orb: return spend(OrbItem(price), &response.orb);
    case ShopItemCurrencyType::PaidOrb: return spend(OrbItem(price, CurrencyConsumeType::Paid), &response.orb);
    case ShopItemCurrencyType::Coin: return spend(PropertyItem(PropertyType::Coin, price), &response.coin);
    case ShopItemCurrencyType::CoinBox: return spend(PropertyItem(PropertyType::CoinBox, price), &response.coinBox);
    // The response notes no sum for these tokens, hence the null pointer; the price is taken all
    // the same.
    case ShopItemCurrencyType::RoyalToken2: return spend(PropertyItem(PropertyType::RoyalToken2, price), nullptr);
    case ShopItemCurrencyType::RoyalToken3: return spend(PropertyItem(PropertyType::RoyalToken3, price), nullptr);
  }
  // Each case above returns, so this is reached only by a currency without a case.
  Refuse("Not sold for a currency of the game");
}

// Tells whether an earlier purchase still uses up the limit. Limits by period compare with the
// start of the current day, week or month, so they reset at that moment and not a fixed time after
// the purchase.
bool CountsTowardsLimit(const LimitedPurchase& purchase, ShopItemLimitType limit, Garden shown) {
  const DateTime now = QenEnv::Now();
  switch (limit) {
    case ShopItemLimitType::InADay: return purchase.createAt >= DateTimeExtends::GetStartOfDay(now);
    case ShopItemLimitType::InAWeek: return purchase.createAt >= DateTimeExtends::GetStartOfWeek(now);
    case ShopItemLimitType::InAMonth: return purchase.createAt >= DateTimeExtends::GetStartOfMonth(now);
    case ShopItemLimitType::ForEachUserGardens: return purchase.gardenOfPurchase == shown.id();
    // Any other limit has no period and no garden, so each purchase counts for good.
    default: return true;
  }
}

int64_t PurchasedNum(Garden shown, const ShopItemMB& goods) {
  int64_t num = 0;
  // The records belong to the buyer, so purchases made for different gardens add up together
  // unless the limit is per garden.
  for (const LimitedPurchase& purchase : shown.player().All<LimitedPurchase>()) {
    if (purchase.shopItemId == goods.id && CountsTowardsLimit(purchase, goods.limitType, shown)) num += purchase.num;
  }
  return num;
}

// The partner's share of a present waits in the partner's box, for the treasure box of their garden.
void SendAsPresent(Player buyer, Player partner, const ItemMI& item, ReceiveType receiveType) {
  partner.All<UserPresentBoxInfo>().Add({.itemType = item.itemType,
                                         .itemId = item.itemId,
                                         .num = item.num,
                                         .ownerUserId = buyer.id(),
                                         .extendedParameters = item.extendedParameters,
                                         .receiveType = receiveType,
                                         .sentTime = QenEnv::Now()});
  Notify(partner, NotificationNoticeEventType::PresentReceived, buyer.id());
}

// `presentType` is None unless the goods were bought as a present for the partner of the garden.
void Distribute(Garden shown, const DistributionItemMI& content, int32_t num, std::vector<ItemMI>& rewards,
                ReceiveType presentType) {
  ItemMI item = content;
  // The content is given per piece of goods: 5 items in a set bought 3 times make 15.
  item.num = Times(content.num, num);
  // A parting present is the partner's alone, whoever the goods are for when bought in the shop.
  if (presentType == ReceiveType::PairWithdrawPresent)
    return SendAsPresent(shown.player(), *shown.partner(), item, presentType);
  // Without a partner, who has left or never came, only the buyer's share is handed out: the app asks first.
  if (content.distributionType != ItemDistributionType::None && shown.partner()) {
    // A present waits in the partner's box, while the partner's share of an ordinary purchase is
    // granted at once.
    if (presentType != ReceiveType::None) {
      SendAsPresent(shown.player(), *shown.partner(), item, presentType);
    } else {
      Grant(*shown.partner(), item);
    }
  }
  // These goods are for the partner alone, so the buyer is granted nothing and the response lists
  // no reward.
  if (content.distributionType == ItemDistributionType::CurrentShareUser) return;
  Grant(shown.player(), item);
  // Only what the buyer receives is listed; the partner's share never enters `rewards`.
  AddReward(rewards, item);
}

// A calendar present is bought for the partner of the garden it names; its event notes when presents were bought.
void NotePresentPurchase(Call& call, const ShopItemMB& goods, Garden target) {
  const std::optional<Player> partner = target.partner();
  const DateTime now = QenEnv::Now();
  const int32_t dayShift = call.player().One<UserInfo>().dateSwitchReferenceMinute;
  for (UserCalendarEventInfo& event : call.player().All<UserCalendarEventInfo>()) {
    const CalendarEventMB* master = GetMasterOf<CalendarEventMB>().Get(event.calendarEventId);
    if (!master || event.shareUserId != target.info().shareUserId) continue;
    // Presents are bought on the event's day, as the buyer's calendar counts it; another event may offer the same
    // goods.
    if (!DateTimeExtends::IsSameShiftedDate(event.nextEventDate, now, dayShift)) continue;
    // Decided once from the buyer's event, before anything is written. Asking again inside the
    // loop below would see the time just set and leave the partner's copy without its first
    // purchase.
    const bool isFirst = !DateTimeUtil::IsSet(event.firstShopItemPurchaseTime);
    if (!Contains(isFirst ? master->firstShopItemIdList : master->secondOrLaterShopItemIdList, goods.id)) continue;
    // Both halves of the pair hold the event under the same id, and both are updated alike. The
    // partner or their copy may be absent, which leaves a null to skip.
    for (UserCalendarEventInfo* copy :
         {&event, partner ? partner->All<UserCalendarEventInfo>().Get(event.id) : nullptr}) {
      if (!copy) continue;
      if (isFirst) {
        copy->firstShopItemId = goods.id;
        copy->firstShopItemPurchaseTime = now;
      }
      // The first purchase fills these fields too, so they hold the latest present whether it is
      // the first or a later one.
      copy->shopItemId = goods.id;
      copy->shopItemPurchaseTime = now;
    }
    // One purchase is noted on one event only, the first that matches.
    return;
  }
}

ShopBuyApiResponse Buy(Call& call, const ShopBuyApiRequest& request) {
  // A target of 0 means that the buyer shops for the garden in use; any other id makes the
  // purchase a present.
  const bool isPresent = request.targetUserGardenId != 0;
  const Garden shown = isPresent ? call.player().RequireGarden(request.targetUserGardenId) : call.garden();
  const ShopItemMB* goods = GetMasterOf<ShopItemMB>().Get(request.shopItemId);
  if (!goods || !ShopUtil::IsOnSaleInShop({WholeUserData(shown)}, *goods)) Refuse("Not on sale");
  // A parting present reaches the partner as one, whatever the pair becomes.
  const ReceiveType presentType = !isPresent                                    ? ReceiveType::None
                                  : goods->tabType == ShopTabType::PairWithdraw ? ReceiveType::PairWithdrawPresent
                                                                                : ReceiveType::PurchasePresent;
  // Distribute dereferences the partner for this kind without asking, so the purchase must stop
  // here when there is none.
  if (presentType == ReceiveType::PairWithdrawPresent && !shown.partner()) Refuse("ShareUserGarden not found");
  // A maxNumAtOnce of 0 or less sets no cap for a single purchase.
  if (request.num < 1 || (goods->maxNumAtOnce > 0 && request.num > goods->maxNumAtOnce)) Refuse("Invalid number");
  if (goods->limitType != ShopItemLimitType::None) {
    // With a limit of 5 and 3 already bought, 2 more pass and 3 more are refused. The sum must be
    // taken before this purchase is added below, or it would count twice.
    if (PurchasedNum(shown, *goods) + request.num > goods->limitTimes) Refuse("Over the purchase limit");
    call.player().All<LimitedPurchase>().Add(
        {.shopItemId = goods->id, .gardenOfPurchase = shown.id(), .num = request.num});
  }

  ShopBuyApiResponse response;
  // Payment comes before the goods are handed out, and the whole number is paid for in one go.
  Pay(call.player(), goods->currencyType, Times(goods->price, request.num), response);
  for (const DistributionItemMI& content : goods->itemList)
    Distribute(shown, content, request.num, response.rewardItemList, presentType);
  if (isPresent) NotePresentPurchase(call, *goods, shown);
  // Counts as one purchase for the quest, however many pieces were bought.
  Announce(Progress{shown, QuestType::SHOP_BUY_X_TIMES, 1, goods->id});
  return response;
}

ShopGetLimitedShopItemPurchaseHistoryApiResponse GetLimitedHistory(
    Call& call, const ShopGetLimitedShopItemPurchaseHistoryApiRequest&) {
  ShopGetLimitedShopItemPurchaseHistoryApiResponse response;
  for (const ShopItemMB& goods : GetMasterOf<ShopItemMB>()) {
    // Goods without a limit leave no records in Buy, so they are passed over without a search;
    // limited goods that count 0 are left out too.
    const int64_t num = goods.limitType == ShopItemLimitType::None ? 0 : PurchasedNum(call.shownGarden(), goods);
    if (num > 0) response.shopItemPurchaseHistoryList.push_back({goods.id, num});
  }
  return response;
}

RisingPurchaseBuyApiResponse BuyRising(Call& call, const RisingPurchaseBuyApiRequest& request) {
  const Player player = call.player();
  // A reference, so the increments in the loop change the stored count and the next request goes
  // on from there.
  RisingPurchaseCount& bought = TodaysCount(player, request.groupId);
  const int limit = ShopUtil::GetRisingPurchaseLimit(request.groupId, player.detail().vipLevel);
  // Compares with what is left: at a limit of 5 with 3 bought, 2 may still be bought.
  if (request.num < 1 || request.num > limit - bought.count) Refuse("Over the purchase limit");

  RisingPurchaseBuyApiResponse response;
  for (int purchase = 0; purchase < request.num; ++purchase) {
    // The step is looked up with the count before it goes up, so 2 purchases after 3 earlier ones
    // use the steps for 3 and 4, each at its own price.
    const RisingPurchaseTableMB* step = ShopUtil::FindRisingPurchase(request.groupId, bought.count++);
    if (!step) Refuse("Over the purchase limit");
    Pay(player, step->currencyType, step->price, response);
    for (const ItemMI& item : step->itemList) AddReward(response.rewardItemList, item);
  }
  // The items of all steps are gathered first and granted together, once each step has been found
  // and paid.
  Grant(player, response.rewardItemList);
  response.count = bought.count;
  return response;
}

RisingPurchaseGetHistoryApiResponse GetRisingHistory(Call& call, const RisingPurchaseGetHistoryApiRequest&) {
  RisingPurchaseGetHistoryApiResponse response;
  // Each group gets an entry, even at a count of 0.
  for (const RisingPurchaseTableGroupType group : EnumValues<RisingPurchaseTableGroupType>()) {
    const RisingPurchaseCount& bought = TodaysCount(call.player(), group);
    response.userRisingPurchaseHistoryList.push_back({bought.id, call.player().id(), group, bought.count});
  }
  return response;
}

// The holding that an entry names, of the kinds that the player holds by record and id.
const UserItemInfo& HeldForSale(Player player, const ShopSellSetMI& sale) {
  switch (sale.itemType) {
    case ItemType::Crop: return player.All<UserCropInfo>().Require(sale.userItemId);
    case ItemType::Seed: return player.All<UserSeedInfo>().Require(sale.userItemId);
    case ItemType::Fertilizer: return player.All<UserFertilizerInfo>().Require(sale.userItemId);
    case ItemType::Material: return player.All<UserMaterialInfo>().Require(sale.userItemId);
    // These kinds are listed instead of using a default, and leave the switch to be refused. Objes
    // and avatar items do not come here from Sell, which sends them to TakeForExchange.
    case ItemType::Currency:
    case ItemType::Property:
    case ItemType::Obje:
    case ItemType::AvatarEquipment:
    case ItemType::GachaTicket:
    case ItemType::Stamp:
    case ItemType::Ribbon:
    case ItemType::VoteTicket:
    case ItemType::RoyalPass: break;
  }
  Refuse("Cannot be sold");
}

// Takes the items of one entry, at the price that the app shows for them, and returns what they fetch.
int32_t TakeForSale(Garden shown, const ShopSellSetMI& sale) {
  const Player player = shown.player();
  const UserItemInfo& held = HeldForSale(player, sale);
  const int32_t unitPrice = ShopUtil::GetUnitSalePrice(held);
  // A price below 1 marks something that cannot be sold. The check on the number also keeps a zero
  // or negative amount away from Spend.
  if (sale.num < 1 || unitPrice < 1) Refuse("Cannot be sold");
  Spend(player, held.CreateItemMI(sale.num));
  return Times(unitPrice, sale.num);
}

// Decides the way an entry takes in Sell: these two kinds give other items back, the rest give
// coins.
bool IsExchange(const ShopSellSetMI& sale) {
  return sale.itemType == ItemType::Obje || sale.itemType == ItemType::AvatarEquipment;
}

// Takes `num` of the copies that one giver handed over (0: the player's own), counting from the end of the list.
template <class Record>
void TakeCopies(Record& held, const ShopSellSetMI& sale, int32_t keep) {
  if (held.isLocked) Refuse("Item is locked");
  std::vector<int64_t>& givers = held.ownerUserIdList;
  // `num` counts all copies, and the list holds one id for each copy that was given. With 5 copies
  // and givers 7, 7, 9, the player's own are 5 - 3 = 2 and those of giver 7 are 2.
  const int64_t ofGiver =
      sale.ownerUserId == 0 ? held.num - std::ssize(givers) : std::ranges::count(givers, sale.ownerUserId);
  if (sale.num < 1 || sale.num > ofGiver) Refuse("No enough item");
  // Checked against all copies, not just this giver's: with `keep` at 1, the last copy of a giver
  // may go as long as another copy remains.
  if (held.num - sale.num < keep) Refuse("Cannot exchange the last one");
  held.num -= sale.num;
  // The list shrinks along with `num`, so that the player's own share stays right: giving up both
  // copies of giver 7 leaves 3 copies and the list 9, still 2 own. The count above ensures that
  // each search finds an entry. Own copies have no entry to erase.
  for (int32_t taken = 0; sale.ownerUserId != 0 && taken < sale.num; ++taken)
    givers.erase(std::ranges::find(givers, sale.ownerUserId));
}

// Gives objes back for pipia of their category, and avatar items for rainbow, both by grade.
ItemMI TakeForExchange(Garden shown, const ShopSellSetMI& sale, bool isOnlyDuplicates,
                       const std::vector<int64_t>& wornIds) {
  const Player player = shown.player();
  if (sale.itemType == ItemType::Obje) {
    UserObjeInfo& held = player.All<UserObjeInfo>().Require(sale.userItemId);
    const ObjeMB& obje = GetMasterOf<ObjeMB>().Require(held.objeId);
    const PropertyType pipia = PropertyTypeExtends::Pipia(obje.category);
    // A category without a pipia yields the zero value of the type, which must be refused before
    // any copy is taken.
    if (!obje.isPermittedPresent || pipia == PropertyType{}) Refuse("Cannot be exchanged");
    // A placed obje must stay held, so the last copy is never given back.
    TakeCopies(held, sale, 1);
    return PropertyItem(pipia, Times(ConstObje::PipiaConversionNum(obje.initialGrade), sale.num));
  }
  UserAvatarEquipmentInfo& held = player.All<UserAvatarEquipmentInfo>().Require(sale.userItemId);
  const AvatarEquipmentMB& equipment = GetMasterOf<AvatarEquipmentMB>().Require(held.avatarEquipmentId);
  if (!equipment.isPermittedPresent) Refuse("Cannot be exchanged");
  // What a deck wears stays held, whatever is asked.
  const bool isWorn = std::ranges::find(wornIds, held.avatarEquipmentId) != wornIds.end();
  // Worn items are matched by the id of the equipment, not of the record. One copy is kept if it
  // is worn or only duplicates were asked for; otherwise the number held may drop to 0.
  TakeCopies(held, sale, isOnlyDuplicates || isWorn ? 1 : 0);
  return PropertyItem(PropertyType::Rainbow, Times(ConstAvatar::RainbowConversionNum(equipment.grade), sale.num));
}

ShopSellApiResponse Sell(Call& call, const ShopSellApiRequest& request) {
  const Garden shown = call.garden();
  // The decks are read once for the whole request, and only if an entry is an exchange, as plain
  // sales do not need them.
  const std::vector<int64_t> wornIds = std::ranges::any_of(request.shopSellSetList, IsExchange)
                                           ? AvatarUtil::GetAllAvatarDecksEquipmentIdList(WholeUserData(shown))
                                           : std::vector<int64_t>{};
  // Summed in 64 bits, since each entry fits in 32 but their total may not; Times checks the total
  // below.
  int64_t coins = 0;
  ShopSellApiResponse response;
  for (const ShopSellSetMI& sale : request.shopSellSetList) {
    if (IsExchange(sale)) {
      AddReward(response.rewardItemList, TakeForExchange(shown, sale, request.isOnlyDuplicates, wornIds));
    } else {
      coins += TakeForSale(shown, sale);
    }
  }
  // Grants the exchanged items before the coins join the list, because the coins are granted on
  // their own further down.
  Grant(call.player(), response.rewardItemList);
  // Every sold entry brings at least 1 coin, so no coins means that nothing was sold. A request of
  // exchanges alone ends here, without proceeds or quest progress; an empty request goes on and
  // answers with 0 coins.
  if (coins < 1 && !response.rewardItemList.empty()) return response;

  const ItemMI proceeds =
      PropertyItem(PropertyType::Coin, Times(request.isDoublePrice ? ShopUtil::kDoublePriceFactor : 1, coins));
  Grant(call.player(), proceeds);
  // One sale for the quest, however many entries were sold, while the next line counts the coins
  // after any doubling.
  if (coins > 0) Announce(Progress{shown, QuestType::SHOP_SELL_X_TIMES});
  Announce(Progress{shown, QuestType::SHOP_SELL_X_COINS, proceeds.num});
  response.rewardItemList.insert(response.rewardItemList.begin(), proceeds);
  return response;
}

const Endpoints kEndpoints{Buy, GetLimitedHistory, BuyRising, GetRisingHistory, Sell};

}  // namespace
}  // namespace velmora::devserver
