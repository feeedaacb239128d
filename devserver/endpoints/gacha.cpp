// The gacha boxes on sale, their draws, their catalogues, and the revival of boxes whose sale has ended.

#include "records/endpoints/gacha.h"

#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/refusal.h"
#include "devserver/core/user_data.h"
#include "devserver/services/gacha_draws.h"
#include "devserver/services/gacha_rates.h"
#include "devserver/services/items.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/condition.h"
#include "master/tables/gacha.h"
#include "records/endpoints/web_browser.h"
#include "rules/condition.h"
#include "rules/gacha_cost.h"
#include "rules/game_calendar.h"
#include "rules/item.h"

namespace velmora::devserver {
namespace {

// Lists the gacha boxes a player may see, takes draws from them, and handles what follows a sale:
// revivals and trades for points or royal tokens. IsListedFor is the gate that the box list and
// Draw share, and it lets a box in by its own sale dates or by the player's running revival.
// IsRevivable is the matching gate for ended boxes, used by the revival list, ApplyRevival and the
// royal-token trade. The handlers check the request against master data before they take payment,
// and grant items only after it. Draw also keeps the counts and points that GetBoxes and
// ExchangePoints read later.
bool IsOnSale(const GachaBoxMB& box) {
  const OpeningConditionMI& opening = box.openingCondition;
  return !box.isDisabled &&
         (!opening.hasDateCondition || DateTimeUtil::IsInSession(opening.startDate, opening.endDate));
}

// A box without a date condition, or with no end date set, never counts as ended, so it can never
// become revivable either.
bool HasEnded(const GachaBoxMB& box) {
  const OpeningConditionMI& opening = box.openingCondition;
  return opening.hasDateCondition && DateTimeUtil::IsSet(opening.endDate) && opening.endDate <= QenEnv::Now();
}

// Returns the player's row for this box whose period covers the present, or null. Rows are matched
// by date as well as by box, since a revival that has run out may still be among them.
const UserGachaRevivalInfo* RunningRevival(Player player, int64_t gachaBoxId) {
  for (const UserGachaRevivalInfo& revival : player.All<UserGachaRevivalInfo>()) {
    if (revival.gachaBoxId == gachaBoxId && DateTimeUtil::IsInSession(revival.startDate, revival.endDate)) {
      return &revival;
    }
  }
  return nullptr;
}

// A box that needs a higher VIP level is listed all the same, so that the app can say which level opens it.
bool MeetsCondition(Call& call, const GachaBoxMB& box, bool ignoresVipRank) {
  // Ids below 1 mean that the box has no condition. An id that is set but has no master row closes
  // the box instead of opening it to everyone.
  if (box.conditionId < 1) return true;
  const ConditionMB* row = GetMasterOf<ConditionMB>().Get(box.conditionId);
  if (!row) return false;
  // The row is copied because the next line changes it; the master row is shared by other calls
  // and must keep its VIP limit.
  ConditionMB condition = *row;
  if (ignoresVipRank) condition.upperVipRank = 0;
  return ConditionUtil::ValidateUserCondition({WholeUserData(call.shownGarden())}, condition);
}

bool IsListedFor(Call& call, const GachaBoxMB& box, bool ignoresVipRank) {
  if (box.isDisabled) return false;
  // A revival stands in for the sale dates only: the box's user condition still has to be met, and
  // a disabled box has already been turned away above.
  return (IsOnSale(box) || RunningRevival(call.player(), box.id)) && MeetsCondition(call, box, ignoresVipRank);
}

// Takes the name in one language and turns the moments into text. The dates are the box's own;
// GetBoxes overwrites them afterwards for a revived box.
GachaBoxInfo Describe(const GachaBoxMB& box, InAppLanguage language) {
  const OpeningConditionMI& opening = box.openingCondition;
  return {.id = box.id,
          .type = box.type,
          .name = box.name.In(language),
          .gachaBoxDetailIdList = box.gachaBoxDetailIdList,
          .pickupItemList = box.pickupItemList,
          .openingCondition = {.hasDateCondition = opening.hasDateCondition,
                               .startDate = opening.startDate,
                               .endDate = opening.endDate,
                               .hasMomentCondition = opening.hasMomentCondition,
                               .startMoment = opening.startMoment.ToString(),
                               .endMoment = opening.endMoment.ToString(),
                               .hasDayCondition = opening.hasDayCondition,
                               .openingDays = opening.openingDays},
          .conditionId = box.conditionId,
          .bannerId = box.bannerId,
          .displayOrder = box.displayOrder,
          .url = box.url,
          .isPermittedCoax = box.isPermittedCoax,
          .isPermittedGachaRevival = box.isPermittedGachaRevival,
          .mainBrandId = box.mainBrandId};
}

GachaBoxDetailInfo Describe(const GachaBoxDetailMB& detail, InAppLanguage language) {
  return {.id = detail.id,
          .display = detail.display.In(language),
          .count = detail.count,
          .requiredItem = detail.requiredItem,
          .permanentLimitCount = detail.permanentLimitCount,
          .dailyLimitCount = detail.dailyLimitCount,
          .dailyLimitResetTime = detail.dailyLimitResetTime.ToString(),
          .intervalSeconds = detail.intervalSeconds,
          .displayOrder = detail.displayOrder};
}

// Today's count is kept until the next draw, so it is read through this.
int32_t DrawnToday(const UserGachaBoxDetailInfo& drawn) {
  return DateTimeExtends::IsToday(drawn.lastDrawnTime) ? drawn.dailyCount : 0;
}

GachaGetGachaBoxListApiResponse GetBoxes(Call& call, const GachaGetGachaBoxListApiRequest& request) {
  const InAppLanguage language = call.client().language;
  GachaGetGachaBoxListApiResponse response;
  for (UserGachaBoxDetailInfo drawn : call.player().All<UserGachaBoxDetailInfo>()) {
    // The loop variable is a copy, so a count left from an earlier day goes out as 0 while the
    // stored row stays as it is until Draw resets it.
    drawn.dailyCount = DrawnToday(drawn);
    response.userGachaBoxDetailList.push_back(drawn);
  }
  const auto isListed = [&](const GachaBoxMB& box) { return IsListedFor(call, box, request.ignoreUpperVipRank); };
  for (const GachaBoxMB* box : GetMasterOf<GachaBoxMB>().FindAll(isListed)) {
    GachaBoxInfo& listed = response.gachaBoxList.emplace_back(Describe(*box, language));
    // The revival's dates replace the box's only when the box is not on sale by itself. A box that
    // is on sale keeps its own period, even if the player also has a revival running for it.
    if (const UserGachaRevivalInfo* revival = RunningRevival(call.player(), box->id); revival && !IsOnSale(*box)) {
      listed.isAppliedUserGachaRevival = true;
      listed.openingCondition.hasDateCondition = true;
      listed.openingCondition.startDate = revival->startDate;
      listed.openingCondition.endDate = revival->endDate;
    }
    for (const int64_t id : box->gachaBoxDetailIdList) {
      response.gachaBoxDetailList.push_back(Describe(GetMasterOf<GachaBoxDetailMB>().Require(id), language));
    }
  }
  // Boxes may share a draw, which the loop above then adds once for each of them; the reply keeps
  // one entry per id.
  response.gachaBoxDetailList = DistinctBy(response.gachaBoxDetailList, &GachaBoxDetailInfo::id);
  return response;
}

// Ended boxes that may be revived, once the wait after their end has passed.
bool IsRevivable(const GachaBoxMB& box) {
  if (!box.isPermittedGachaRevival || box.isDisabled || !HasEnded(box)) return false;
  // HasEnded has made sure that the end date is set. With a wait of 3600 seconds, say, a box that
  // ended at 12:00 is revivable from 13:00 on, that second included.
  return box.openingCondition.endDate.AddSeconds(ConstGacha::RevivalApplicableStartSeconds()) <= QenEnv::Now();
}

// Sends all of the player's revival rows, including those that have run out, next to the boxes
// open to a new application. The boxes are not filtered by their user condition here.
GachaGetGachaRevivalInformationApiResponse GetRevivalInformation(Call& call,
                                                                 const GachaGetGachaRevivalInformationApiRequest&) {
  GachaGetGachaRevivalInformationApiResponse response{.userGachaRevivalList =
                                                          call.player().All<UserGachaRevivalInfo>().ToVector()};
  for (const GachaBoxMB* box : GetMasterOf<GachaBoxMB>().FindAll(IsRevivable)) {
    response.gachaBoxList.push_back(Describe(*box, call.client().language));
  }
  return response;
}

GachaApplyGachaRevivalApiResponse ApplyRevival(Call& call, const GachaApplyGachaRevivalApiRequest& request) {
  Player player = call.player();
  const GachaBoxMB* box = GetMasterOf<GachaBoxMB>().Get(request.gachaBoxId);
  if (!box || !IsRevivable(*box)) Refuse("The gacha box cannot be revived");
  // The box id is not compared: one running revival blocks an application for any box, not just
  // for the same one.
  for (const UserGachaRevivalInfo& revival : player.All<UserGachaRevivalInfo>()) {
    if (DateTimeUtil::IsInSession(revival.startDate, revival.endDate)) Refuse("Already applied to a revival");
  }
  Spend(player, PropertyItem(PropertyType::GachaRevivalItem, 1));
  // Read once, so that the period is exactly the set number of days: with 3 days, a revival
  // applied for at noon on the 1st ends at noon on the 4th.
  const DateTime now = QenEnv::Now();
  UserGachaRevivalInfo& revival =
      player.All<UserGachaRevivalInfo>().Add({.userId = player.id(),
                                              .gachaBoxId = box->id,
                                              .startDate = now,
                                              .endDate = now.AddDays(ConstGacha::RevivalExpirationDays())});
  return {.userGachaRevival = revival};
}

// Pays for one draw; a ticket is named by the player's row.
void Pay(Player player, const ItemMI& cost, int64_t userGachaTicketId) {
  if (!GachaCostUtil::IsPayableIn(cost.itemType)) Refuse("The draw is not paid in that");
  if (cost.itemType == ItemType::Currency)
    return Spend(player, OrbItem(cost.num, GachaCostUtil::OrbsTaken(cost)), "No enough orbs");
  // For a property, the item id holds the number of the PropertyType, hence the cast.
  if (cost.itemType == ItemType::Property)
    return Spend(player, PropertyItem(static_cast<PropertyType>(cost.itemId), cost.num));
  // The row id comes from the request, so the ticket's owner, its period and its fitness for this
  // cost are all checked before its number is lowered.
  UserGachaTicketInfo* ticket = player.All<UserGachaTicketInfo>().Get(userGachaTicketId);
  if (!ticket || ticket->userId != player.id()) Refuse("No such gacha ticket");
  if (!ItemUtil::IsRunning(*ticket, QenEnv::Now())) Refuse("The gacha ticket has expired");
  if (!GachaCostUtil::CanPayWith(*ticket, cost, QenEnv::Now())) Refuse("No enough item");
  ticket->num -= cost.num;
}

// The order matters: box and draw are checked, then the limits, then the payment is taken, and
// only then are items, points and counts given out. A refusal over a limit therefore comes before
// anything is spent.
GachaDrawApiResponse Draw(Call& call, const GachaDrawApiRequest& request) {
  Player player = call.player();
  const GachaBoxMB* box = GetMasterOf<GachaBoxMB>().Get(request.gachaBoxId);
  // Passing false applies the VIP condition, so a box that GetBoxes showed with the VIP level
  // ignored can still be refused here.
  if (!box || !IsListedFor(call, *box, false)) Refuse("The gacha box is not on sale");
  // Both ids come from the request; without this check a draw could be paid at the price of one
  // box and drawn from another.
  if (!Contains(box->gachaBoxDetailIdList, request.gachaBoxDetailId)) Refuse("The draw is not of this box");
  const GachaBoxDetailMB& detail = GetMasterOf<GachaBoxDetailMB>().Require(request.gachaBoxDetailId);

  auto& counts = player.All<UserGachaBoxDetailInfo>();
  UserGachaBoxDetailInfo* drawn = counts.Find(&UserGachaBoxDetailInfo::gachaBoxDetailId, detail.id);
  if (!drawn) drawn = &counts.Add({.userId = player.id(), .gachaBoxDetailId = detail.id});
  // Stores the reset count, because both the limit check and the increment below build on it. With
  // a limit of 5 and 5 draws made yesterday, it becomes 0 here and 1 after this draw.
  drawn->dailyCount = DrawnToday(*drawn);
  if (!GachaCostUtil::IsBelowDrawLimit(drawn->dailyCount, detail.dailyLimitCount)) Refuse("Reached the daily limit");
  if (!GachaCostUtil::IsBelowDrawLimit(drawn->permanentCount, detail.permanentLimitCount)) Refuse("Reached the limit");

  Pay(player, detail.requiredItem, request.userGachaTicketId);
  GachaDrawApiResponse response;
  for (const ItemMI& item : DrawFrom(call, box->id, detail)) {
    // Has to be read before Grant, after which the player would already own the item.
    const bool isNew = CountOf(player, item) == 0;
    Grant(player, item);
    response.gachaItemInfoList.push_back({.item = item, .isNew = isNew});
  }
  auto& points = player.All<UserGachaPointInfo>();
  UserGachaPointInfo* point = points.Find(&UserGachaPointInfo::gachaBoxId, box->id);
  if (!point) point = &points.Add({.userId = player.id(), .gachaBoxId = box->id});
  // Points are kept per box and grow with the number of items in the draw: a multiplier of 2 and a
  // draw of 10 add 20 points.
  point->num += ConstGacha::GetGachaPointMultiplyValue() * detail.count;

  // Counts draws, not items, so a draw of 10 uses up one of the limit. The time set below is what
  // DrawnToday later tells the day by.
  ++drawn->dailyCount;
  ++drawn->permanentCount;
  drawn->lastDrawnTime = QenEnv::Now();
  response.drawnCount = drawn->dailyCount;
  return response;
}

WebBrowserGetGachaInformationApiResponse GetInformation(Call& call,
                                                        const WebBrowserGetGachaInformationApiRequest& request) {
  const GachaBoxMB* box = GetMasterOf<GachaBoxMB>().Get(request.gachaBoxId);
  if (!box) Refuse("No such gacha box");
  return GachaInformationOf(*box, call.client().language);
}

const AvatarEquipmentMB& RequireEquipment(int64_t avatarEquipmentId) {
  const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(avatarEquipmentId);
  if (!equipment) Refuse("No such avatar equipment");
  return *equipment;
}

ItemMI EquipmentItem(int64_t avatarEquipmentId) {
  return {.itemType = ItemType::AvatarEquipment, .itemId = avatarEquipmentId, .num = 1};
}

// Points buy only the box's pick-ups.
GachaExchangeGachaPointApiResponse ExchangePoints(Call& call, const GachaExchangeGachaPointApiRequest& request) {
  Player player = call.player();
  const GachaBoxMB* box = GetMasterOf<GachaBoxMB>().Get(request.gachaBoxId);
  if (!box) Refuse("No such gacha box");
  const ItemMI wanted = EquipmentItem(request.avatarEquipmentId);
  if (std::ranges::none_of(box->pickupItemList, [&](const ItemMI& pick) { return pick.Same(wanted); })) {
    Refuse("Only the box's pick-ups are traded for points");
  }
  const int cost = ConstGacha::RequiredGachaPoint(RequireEquipment(request.avatarEquipmentId).grade);
  UserGachaPointInfo* point = player.All<UserGachaPointInfo>().Find(&UserGachaPointInfo::gachaBoxId, box->id);
  // A price of zero or less means that the grade cannot be bought; without that test such an item
  // would be free. No row means that the player has no points for this box.
  if (cost <= 0 || !point || point->num < cost) Refuse("No enough gacha points");
  point->num -= cost;
  Grant(player, wanted);
  return {.rewardItemList = {wanted}, .restUserGachaPointNum = point->num};
}

// Royal tokens buy anything that a past box held once it has been out for long enough: the boxes that the revival's
// list holds and the royal-token window lists.
RoyalTokenExchangeApiResponse ExchangeRoyalTokens(Call& call, const RoyalTokenExchangeApiRequest& request) {
  Player player = call.player();
  const GachaBoxMB* box = GetMasterOf<GachaBoxMB>().Get(request.gachaBoxId);
  // Two waits apply: IsRevivable counts from the end of the sale, while the royal-token rule is
  // given its start.
  if (!box || !IsRevivable(*box) ||
      !GachaCostUtil::IsTradedForRoyalTokens(box->openingCondition.startDate, QenEnv::Now())) {
    Refuse("The gacha box is not traded for royal tokens");
  }
  const ItemMI wanted = EquipmentItem(request.avatarEquipmentId);
  // Searches the box's whole pool, where ExchangePoints accepts only the pick-ups.
  if (std::ranges::none_of(PoolOf(box->id), [&](const auto* entry) { return entry->gachaItem.Same(wanted); })) {
    Refuse("The box does not hold that");
  }
  const AvatarEquipmentMB& equipment = RequireEquipment(request.avatarEquipmentId);
  // The grade picks the kind of token as well as the price: grade 3 and above takes RoyalToken3,
  // anything lower RoyalToken2. Backgrounds are priced apart from other equipment of their grade.
  const PropertyType token = equipment.grade >= 3 ? PropertyType::RoyalToken3 : PropertyType::RoyalToken2;
  const int cost = ConstRoyalToken::RequiredNum(equipment.grade, equipment.type == AvatarEquipmentType::Background);
  if (cost <= 0) Refuse("The item has no price in royal tokens");
  Spend(player, PropertyItem(token, cost), "No enough royal tokens");
  Grant(player, wanted);
  return {.rewardItemList = {wanted}, .consumedRoyalTokenType = token, .consumedRoyalTokenNum = cost};
}

const Endpoints kEndpoints{GetRevivalInformation, GetBoxes,           Draw, ApplyRevival, GetInformation,
                           ExchangePoints,        ExchangeRoyalTokens};

}  // namespace
}  // namespace velmora::devserver
