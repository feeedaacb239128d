// Receiving what waits in the present box, and presents between partners.

#include "records/endpoints/present.h"

#include "records/endpoints/develop.h"

#include "base/json.h"
#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/user_data.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/timeline.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/obje.h"
#include "master/tables/shop.h"
#include "rules/avatar.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "rules/obje_power.h"

namespace velmora::devserver {
namespace {

// Both receiving calls take only a kind of receipt that there is.
void RequireReceivingType(ReceivingType type) {
  if (!IsDefined(type)) Refuse("receivingType is not valid");
}

// A missing limit, or one at the epoch, means that the entry does not expire. An entry whose limit
// is exactly now can still be taken.
bool IsWaiting(const UserPresentBoxInfo& entry) {
  const bool hasLimit = entry.receiveDateLimit && *entry.receiveDateLimit > QenEnv::Epoch();
  return !entry.isDeleted && !(hasLimit && *entry.receiveDateLimit < QenEnv::Now());
}

PresentReceiveListApiResponse ReceiveList(Call& call, const PresentReceiveListApiRequest& request) {
  RequireReceivingType(request.receivingType);
  const Player player = call.player();
  PresentReceiveListApiResponse response;
  for (UserPresentBoxInfo& entry : player.All<UserPresentBoxInfo>()) {
    // Only the kind Each looks at the listed ids; with any other kind, every waiting entry is
    // asked for.
    const bool isAskedFor =
        request.receivingType != ReceivingType::Each || Contains(request.userPresentBoxIdList, entry.id);
    if (!isAskedFor || !IsWaiting(entry)) continue;
    // A taken entry keeps its row, marked as deleted: IsWaiting then passes over it, and
    // GetHistory lists it.
    entry.isDeleted = 1;
    entry.receivedTime = QenEnv::Now();
    AddReward(response.rewardItemList, {.itemType = entry.itemType,
                                        .itemId = entry.itemId,
                                        .num = entry.num,
                                        .extendedParameters = entry.extendedParameters});
  }
  // Covers an empty box, unknown ids and entries that are taken or expired; none of these gives an
  // empty success.
  if (response.rewardItemList.empty()) Refuse("not found available items");
  Grant(player, response.rewardItemList);
  return response;
}

// How many presents a player has sent on one game day.
struct PresentSendCount {
  int64_t id = 0;
  int32_t count = 0;
  DateTime day;
  VELMORA_FIELDS(id, count, day)
};

// Returns a reference into the stored record, so that Send can raise the count in place. The day
// is checked on every use, which means that no separate reset has to run at the day's start.
int32_t& TodaysSendCount(Player player) {
  PresentSendCount& sent = player.One<PresentSendCount>();
  const DateTime today = DateTimeExtends::GetStartOfDay(QenEnv::Now());
  // The exchange stores today and yields the day stored before. If they differ, the count belongs
  // to an earlier day and starts again from 0.
  if (std::exchange(sent.day, today) != today) sent.count = 0;
  return sent.count;
}

// A VIP level without a master row gives 0, and with that Send refuses every present.
int32_t PresentLimit(Player player) {
  const int level = player.detail().vipLevel;
  const VipBonusMB* vip = GetMasterOf<VipBonusMB>().Find([level](const VipBonusMB& row) { return row.level == level; });
  return vip ? vip->presentLimit : 0;
}

// Takes one of the sender's own copies, by the rules that the app lists the presentable ones with, and returns its
// price in coins.
int32_t TakeOneCopy(Garden garden, const PresentSendApiRequest& request) {
  const Player player = garden.player();
  // The shared rule functions below read the player's whole data, not single records.
  const UserDataInfo data = WholeUserData(garden);
  if (request.itemType == ItemType::AvatarEquipment) {
    const std::vector<int64_t> worn = AvatarUtil::GetAllAvatarDecksEquipmentIdList(data);
    UserAvatarEquipmentInfo* held =
        player.All<UserAvatarEquipmentInfo>().Find(&UserAvatarEquipmentInfo::avatarEquipmentId, request.itemId);
    // Both conditions must hold: the stack is unlocked, and the app's rule allows it, given what
    // the player's avatar decks wear and who is to receive it.
    if (!held || held->isLocked || !AvatarUtil::CanPresent(data, *held, request.targetUserId, worn))
      Refuse("Cannot be presented");
    held->num -= 1;
    return GetMasterOf<AvatarEquipmentMB>().Require(held->avatarEquipmentId).presentCost;
  }
  if (request.itemType == ItemType::Obje) {
    // The app lists objes in any garden but the sender's own; one goes only to a partner who shares the garden.
    if (!GardenUtil::IsSharedGarden(data, garden.id())) Refuse("Cannot be presented");
    const UserGardenInfo* own = GardenUtil::FindOwnGarden(data);
    // Zero stands for having no garden of one's own.
    const int64_t ownGardenId = own ? own->id : 0;
    // The lock and the app's rule are part of the search, so a player with several records of one
    // obje sends from the first that may go, rather than failing on a locked one.
    UserObjeInfo* held = player.All<UserObjeInfo>().Find([&](const UserObjeInfo& obje) {
      return obje.objeId == request.itemId && !obje.isLocked &&
             ObjeUtil::CanPresent(data, obje, garden.id(), ownGardenId);
    });
    if (!held) Refuse("Cannot be presented");
    held->num -= 1;
    return GetMasterOf<ObjeMB>().Require(held->objeId).presentCost;
  }
  // Other item types cannot be sent between partners.
  Refuse("Cannot be presented");
}

constexpr int64_t kCoaxPresentCompletedChatNotice = 73;

// A present that the partner had asked for ends the request, and tells the partner so.
void CompleteCoaxes(Garden garden, Player sender, Player partner, const ItemMI& item,
                    std::vector<UserTimelineInfo>& timeline) {
  // The request names the one asked as `userId` and the one who asked as `shareUserId`, so the
  // sender of the present is matched with the first. Type and id of the item must match too.
  const auto isFulfilled = [&](const UserCoaxInfo& coax) {
    return coax.userId == sender.id() && coax.shareUserId == partner.id() && coax.coaxType == CoaxType::Present &&
           coax.itemType == item.itemType && coax.itemId == item.itemId;
  };
  // Without a matching request there must be no timeline entry and no notice.
  if (std::ranges::none_of(garden.All<UserCoaxInfo>(), isFulfilled)) return;
  // Removes all matching requests, so one present settles duplicates and is still told only once.
  garden.All<UserCoaxInfo>().RemoveIf(isFulfilled);
  timeline.push_back(garden.All<UserTimelineInfo>().Add({.timelineType = TimelineType::NotificationOnChat,
                                                         .timelineValue = kCoaxPresentCompletedChatNotice,
                                                         .timelineOptionalValue = item.itemId,
                                                         .fromUserId = sender.id(),
                                                         .toUserId = partner.id(),
                                                         .message = ToJson(item),
                                                         .createAt = QenEnv::Now()}));
  // The last entry is the one just added above; earlier ones in the list belong to the caller.
  Notify(partner, NotificationType::UpdateTimeline, garden.id(), ToJson(timeline.back()));
  Notify(partner, NotificationNoticeEventType::CoaxPresentAvatarCompleted, sender.id(), ToJson(std::vector{item}));
}

// The order matters: partner, number and daily limit are checked before a copy is taken, and the
// count goes up only once the present is in the partner's box. The request's garden plays no part,
// since the garden is found through the partner.
PresentSendApiResponse Send(Call& call, const PresentSendApiRequest& request) {
  const Player player = call.player();
  const std::optional<Garden> garden = player.GardenSharedWith(request.targetUserId);
  const std::optional<Player> partner = garden ? garden->partner() : std::nullopt;
  if (!partner || request.targetUserId == 0) Refuse("Illegal targetUserId");
  if (request.num != 1) Refuse("Invalid number");
  // Kept as a reference, because the increment below must reach the stored record.
  int32_t& sentToday = TodaysSendCount(player);
  // With a limit of 5, the fifth present finds a count of 4 and passes; the sixth finds 5 and is
  // refused.
  if (sentToday >= PresentLimit(player)) Refuse("Over the present limit");

  const int32_t cost = TakeOneCopy(*garden, request);
  // Items without a price are sent free of charge.
  if (cost > 0) Spend(player, PropertyItem(PropertyType::Coin, cost));
  // The owner is the sender, and this same item is used for the box, the history, the timeline and
  // the match with open requests.
  const ItemMI item{.itemType = request.itemType,
                    .itemId = request.itemId,
                    .ownerUserId = player.id(),
                    .num = 1,
                    .extendedParameters = request.extendedParameters};
  partner->All<UserPresentBoxInfo>().Add({.itemType = item.itemType,
                                          .itemId = item.itemId,
                                          .num = 1,
                                          .ownerUserId = player.id(),
                                          .extendedParameters = item.extendedParameters,
                                          .receiveType = ReceiveType::Present,
                                          .sentTime = QenEnv::Now()});
  // One record serves both: the receiver's list of what came, and the sender's of what went.
  partner->All<UserPresentHistoryInfo>().Add({.shareUserId = player.id(),
                                              .itemType = item.itemType,
                                              .itemId = item.itemId,
                                              .num = 1,
                                              .ownerUserId = player.id(),
                                              .extendedParameters = item.extendedParameters,
                                              .sentTime = QenEnv::Now()});
  Notify(*partner, NotificationNoticeEventType::PresentReceived, player.id());
  // Raises the stored count and answers with the new value.
  PresentSendApiResponse response{.presentSendCount = ++sentToday};
  // The item's id beside its record: the app writes the line of a present only for an entry that names its item.
  const UserTimelineInfo entry = AddApiAction(*garden, player, ApiFunctionCode::PresentSend, item.itemId, ToJson(item));
  // Only an entry with an id is passed on to the app.
  if (entry.id != 0) response.userTimelineList.push_back(entry);
  CompleteCoaxes(*garden, player, *partner, item, response.userTimelineList);
  TellToFetch(*partner, player);
  return response;
}

// Reading goes through the same day check, so the first call of a new day already answers 0.
PresentGetSendingCountApiResponse GetSendingCount(Call& call, const PresentGetSendingCountApiRequest&) {
  return {.count = TodaysSendCount(call.player())};
}

// History lies with the receiver, so what a player has sent is found by searching the partner's
// records for the player's id.
std::vector<UserPresentHistoryInfo> SentBy(Player receiver, int64_t senderId) {
  std::vector<UserPresentHistoryInfo> sent;
  for (const UserPresentHistoryInfo& entry : receiver.All<UserPresentHistoryInfo>()) {
    if (entry.shareUserId == senderId) sent.push_back(entry);
  }
  return sent;
}

PresentGetSentHistoryApiResponse GetSentHistory(Call& call, const PresentGetSentHistoryApiRequest& request) {
  const Player player = call.player();
  const std::optional<Garden> garden = player.FindGarden(request.targetUserGardenId);
  const std::optional<Player> partner = garden ? garden->partner() : std::nullopt;
  if (!partner) Refuse("targetUserGarden not found");
  // The same search serves both lists with the roles swapped: first the partner's records for the
  // caller, then the caller's for the partner.
  return {.sentUserPresentHistoryList = SentBy(*partner, player.id()),
          .gotUserPresentHistoryList = SentBy(player, partner->id())};
}

// The box's own entries: what the operators and rankings hand out. A partner's presents wait in the treasure box.
bool IsInBox(const UserPresentBoxInfo& entry) {
  return entry.receiveType != ReceiveType::Present && entry.receiveType != ReceiveType::PurchasePresent &&
         entry.receiveType != ReceiveType::GPRankingPresent;
}

PresentReceiveApiResponse Receive(Call& call, const PresentReceiveApiRequest& request) {
  RequireReceivingType(request.receivingType);
  const Player player = call.player();
  PresentReceiveApiResponse response;
  for (UserPresentBoxInfo& entry : player.All<UserPresentBoxInfo>()) {
    // Each takes the single entry with the given id, of whatever receive type. Any other kind
    // takes the box's own entries and leaves partners' presents waiting, unlike ReceiveList, which
    // takes those too.
    const bool isAskedFor =
        request.receivingType == ReceivingType::Each ? entry.id == request.userPresentBoxId : IsInBox(entry);
    if (!isAskedFor || !IsWaiting(entry)) continue;
    entry.isDeleted = 1;
    entry.receivedTime = QenEnv::Now();
    AddReward(response.rewardItemList, entry.CreatePresentItemMI());
  }
  if (response.rewardItemList.empty()) Refuse("not found available items");
  Grant(player, response.rewardItemList);
  return response;
}

// What was received, newest first: from the box, and a partner's presents from the treasure box too.
PresentGetHistoryApiResponse GetHistory(Call& call, const PresentGetHistoryApiRequest& request) {
  std::vector<UserPresentBoxInfo> taken;
  for (const UserPresentBoxInfo& entry : call.player().All<UserPresentBoxInfo>()) {
    if (entry.isDeleted) taken.push_back(entry);
  }
  // Entries received at the same moment keep their stored order, so pages do not shift between
  // calls.
  std::ranges::stable_sort(taken, std::greater{}, &UserPresentBoxInfo::receivedTime);
  // A negative index counts as 0 and one past the end as the end, which gives an empty page.
  const auto from = std::min<size_t>(std::max(request.index, 0), taken.size());
  // A count of 0 or less means all the rest. With 10 entries, index 8 and count 5, the page holds
  // the last 2.
  const auto count = request.count > 0 ? std::min<size_t>(request.count, taken.size() - from) : taken.size() - from;
  return {.userPresentBoxList = {taken.begin() + from, taken.begin() + from + count}};
}

void Distribute(Call& call, const DevelopDistributePresentApiRequest& request) {
  for (const ItemMI& item : request.itemList) {
    // Without a receive limit the entry waits until it is taken, and its type makes it one of the
    // box's own entries for IsInBox.
    call.player().All<UserPresentBoxInfo>().Add({.itemType = item.itemType,
                                                 .itemId = item.itemId,
                                                 .num = item.num,
                                                 .extendedParameters = item.extendedParameters,
                                                 .display = request.display,
                                                 .receiveType = ReceiveType::Distribute,
                                                 .sentTime = QenEnv::Now()});
  }
}

const Endpoints kEndpoints{ReceiveList, Send, GetSendingCount, GetSentHistory, Receive, GetHistory, Distribute};

}  // namespace
}  // namespace velmora::devserver
