// Leaving a pair. The garden ends for both; the one who was left hears of it with the farewell message, and each
// receives what the garden had come to. Leaving costs the slot for a while, unless the pair is still new or has gone
// quiet: a pair that has shared nothing for some days is reminded that it may part freely, and the one who leaves on
// that reminder is given a few orbs with apologies. A player who deletes the account leaves every pair so too.

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/core/id_lists.h"
#include "devserver/endpoints/partner_bonds.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/players.h"
#include "master/constants/matching.h"
#include "master/master_record.h"
#include "master/tables/matching.h"
#include "records/endpoints/pair.h"
#include "rules/item.h"
#include "rules/pair_withdraw.h"

namespace velmora::devserver {
namespace {

using Event = NotificationNoticeEventType;

// The app takes the time of its check as the player confirms, and sends it at once: a time older than this was not
// taken then, and would have the pair judged on days that the caller picked.
constexpr TimeSpan kValidationTimeAgeAtMost = TimeSpan::FromMinutes(5);
// A player holds a few gardens; the app asks of those it shows, far fewer than this.
constexpr size_t kGardensAskedAtMost = 100;
// What a player who leaves a quiet pair on its reminder, and so keeps the slot, is given with the server's apologies.
constexpr ItemMI kApology{.itemType = ItemType::Currency, .itemId = ItemUtil::OrbItemId(CurrencyType::Free), .num = 10};

// A pair that met so recently may part without penalty.
bool IsNew(const UserGardenInfo& garden) {
  return garden.createAt.AddDays(ConstPair::DaysToIgnoreWithdrawPenalty()) > QenEnv::Now();
}

// The pair had been together for the whole of the days before `at`, and neither said nor did anything in the garden
// in them. A new pair is not quiet, however little it has said yet.
bool WasQuiet(Garden garden, DateTime at) {
  const auto [since, until] = PairWithdrawUtil::GetUnignorablePenaltyPeriod(at);
  if (garden.info().createAt > since) return false;
  return std::ranges::none_of(garden.All<UserTimelineInfo>(), [&](const UserTimelineInfo& entry) {
    return entry.createAt > since && entry.createAt <= until;
  });
}

// The row of the furthest shared area that the garden has opened, for a pair or a couple.
const PairWithdrawRewardMB* RewardOf(Garden garden) {
  const PairWithdrawRewardMB* reward = nullptr;
  for (const PairWithdrawRewardMB& row : GetMasterOf<PairWithdrawRewardMB>()) {
    if (row.isCouple != garden.info().isCouple || !garden.All<UserAreaInfo>().Find(&UserAreaInfo::areaId, row.areaId))
      continue;
    if (!reward || row.areaId > reward->areaId) reward = &row;
  }
  return reward;
}

void BarSlot(Player player, const UserGardenInfo& garden) {
  const DateTime now = QenEnv::Now();
  player.All<UserPenaltyInfo>().Add({.userId = player.id(),
                                     .penaltyType = PenaltyType::CreatingNewHeartplotWithTargetGardenId,
                                     .penaltyValue = garden.gardenId,
                                     .since = now.AddSeconds(-1),
                                     .until = now.AddDays(ConstPair::DaysToIgnoreWithdrawPenalty())});
}

// The garden is nobody's any more: both records of it go, and neither publishes to the other's queue any more, from
// their next connection at the latest. The one who was left hears of it with `message`, at once.
void EndGarden(Player leaver, Garden garden, const std::string& message) {
  const UserGardenInfo mine = garden.info();
  std::vector<Player> members;
  for (const Garden side : garden.sides()) members.push_back(side.player());
  for (const Player member : members) member.All<UserGardenInfo>().Remove(mine.id);
  for (const Player member : members) LetReachPartners(member);
  for (const Player partner : members) {
    if (partner == leaver) continue;
    Notify(partner, mine.isCouple ? Event::CoupleWithdrawn : Event::PairWithdrawn, leaver.id(), message);
    // A removal rides on no answer, so the partner's app fetches its user data whole.
    Notify(partner, NotificationType::GetUserDataInfo);
    // And it learns of it now, not at its next call, wherever its player is.
    TellToFetch(partner, leaver);
  }
}

// The partner receives what the garden had come to, as when left.
void GrantToPartner(Player leaver, Garden garden) {
  const PairWithdrawRewardMB* reward = RewardOf(garden);
  const auto partner = garden.partner();
  if (!reward || !partner || reward->toUserRewardItemList.empty()) return;
  Grant(*partner, reward->toUserRewardItemList);
  Notify(*partner, Event::PairWithdrawRewardReceived, leaver.id(), ToJson(reward->toUserRewardItemList));
}

// A player who deletes the account leaves every pair, the couple included, without a parting word: each partner is
// told as one who is left is, and is free to pair again.
void LeaveOnDeletion(const PlayerDeleted& deleted) {
  for (const Garden garden : deleted.player.gardens()) {
    if (!garden.isShared()) continue;
    GrantToPartner(deleted.player, garden);
    EndGarden(deleted.player, garden, "");
  }
}

PairWithdrawApiResponse Withdraw(Call& call, const PairWithdrawApiRequest& request) {
  const Player player = call.player();
  const std::optional<Garden> garden = player.GardenSharedWith(request.shareUserId);
  if (!garden) Refuse("UserGarden not found");
  const DateTime now = QenEnv::Now();
  const bool isChecked = request.validationTime > QenEnv::Epoch();
  if (request.validationTime > now || (isChecked && request.validationTime < now - kValidationTimeAgeAtMost))
    Refuse("Illegal validation time");
  PartnerBonds::CheckMessage(request.message, false);
  const UserGardenInfo mine = garden->info();

  PairWithdrawApiResponse response;
  if (const PairWithdrawRewardMB* reward = RewardOf(*garden)) {
    response.rewardItemList = reward->fromUserRewardItemList;
    Grant(player, reward->fromUserRewardItemList);
  }
  GrantToPartner(player, *garden);
  // The time of the app's check says that the player leaves on the reminder of a quiet pair.
  const bool isLeftOnReminder = isChecked && WasQuiet(*garden, request.validationTime);
  if (isLeftOnReminder) {
    response.ignorePenaltyRewardItemList = {kApology};
    Grant(player, response.ignorePenaltyRewardItemList);
  } else if (!IsNew(mine)) {
    BarSlot(player, mine);
  }

  EndGarden(player, *garden, request.message);
  call.outcome.sendsWholeUserData = true;
  return response;
}

// Those of the player's shared gardens, among the ones asked about, that have gone quiet: the app reminds the player
// that they may be left without penalty.
PairCheckWithdrawPenaltyApiResponse CheckPenalty(Call& call, const PairCheckWithdrawPenaltyApiRequest& request) {
  PairCheckWithdrawPenaltyApiResponse response;
  for (const int64_t id : DistinctIds(request.userGardenIdList, "userGardenIdList", kGardensAskedAtMost)) {
    const std::optional<Garden> garden = call.player().FindGarden(id);
    if (garden && garden->isShared() && WasQuiet(*garden, QenEnv::Now())) response.userGardenIdList.push_back(id);
  }
  return response;
}

const Endpoints kEndpoints{Withdraw, CheckPenalty};
const Listeners kListeners{LeaveOnDeletion};

}  // namespace
}  // namespace velmora::devserver
