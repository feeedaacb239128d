// Quests: opening them, counting what players do, and paying their rewards. Each partner holds a record of a shared
// garden's quest, and the two are kept alike. So do an inviter and each of their guests with the quests of the
// invitation, which count the inviter's invitations and lie in each one's own garden.

#include "records/endpoints/quest.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/core/master_rows.h"
#include "devserver/services/invitations.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/players.h"
#include "master/enums/progress_extends.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "records/endpoints/develop.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

using DateTimeUtil::IsSet;

// The garden stands for one player's side, so a partner's record is found through the other side.
// Null means that this player has no record of the quest in this garden.
UserQuestInfo* FindQuest(Garden garden, int64_t questId) {
  return garden.player().All<UserQuestInfo>().Find(
      [&](const UserQuestInfo& row) { return row.userGardenId == garden.id() && row.questId == questId; });
}

// A date that does not parse is passed on as a default `DateTime` instead of failing the call.
bool IsRunning(const QuestMB& quest) {
  return DateTimeUtil::IsInSession(DateTime::TryParse(quest.startDate).value_or(DateTime()),
                                   DateTime::TryParse(quest.endDate).value_or(DateTime()));
}

bool HasIsland(Garden garden) {
  return garden.All<UserAreaInfo>().Find(
      [](const UserAreaInfo& area) { return GetMasterOf<AreaMB>().Require(area.areaId).isIsland; });
}

// Says whether the quest may be open here, not whether it is held already; `OpenDueQuests` looks
// at that. Invitation quests are left out because they open through `OpenInvitationQuests` and the
// chain that follows.
bool IsDue(Garden garden, const QuestMB& quest) {
  if (QuestCategoryExtends::IsInvite(quest.category) || !IsRunning(quest)) return false;
  if (QuestCategoryExtends::IsLove(quest.category) != garden.isShared()) return false;
  if (QuestCategoryExtends::IsIsland(quest.category) && !HasIsland(garden)) return false;
  // An earlier quest must be received, not just completed. With no earlier quests listed, `all_of`
  // is true and the quest is due at once.
  return std::ranges::all_of(quest.idListToOpen, [&](int64_t id) {
    const UserQuestInfo* earlier = FindQuest(garden, id);
    return earlier && IsSet(earlier->receiveTime);
  });
}

// Returns whether that completes it.
bool SetProgress(UserQuestInfo& userQuest, const QuestMB& quest, int32_t num) {
  // `num` is the new total, not an addition, and is capped: with 5 to clear, 7 is stored as 5 and
  // completes the quest, while 3 is stored as 3 and does not.
  userQuest.num = std::min(num, quest.numToClear);
  if (num < quest.numToClear) return false;
  userQuest.completeTime = QenEnv::Now();
  return true;
}

// A level that was reached before the quest opened counts too.
void Start(Garden garden, UserQuestInfo& userQuest, const QuestMB& quest) {
  userQuest.challengeTime = QenEnv::Now();
  // Cleared before `SetProgress`, which may complete the quest at once; in the other order that
  // completion would be wiped. It also resets a daily quest that starts over.
  userQuest.completeTime = userQuest.receiveTime = QenEnv::Epoch();
  // At level 12, a quest for level 10 starts completed with 10 counted, and one for level 20
  // starts at 12. Other types start at 0.
  SetProgress(userQuest, quest,
              quest.questType == QuestType::USER_GAIN_LEVEL_TO_X ? garden.player().detail().level : 0);
}

// May be called at any time: a held quest is left alone unless it is a daily one from another day.
// Each side is judged by its own records, so one partner may get a quest that the other already
// has.
void OpenDueQuests(Garden garden) {
  for (const Garden side : garden.sides()) {
    for (const QuestMB* quest : GetMasterOf<QuestMB>().FindAll([&](const QuestMB& row) { return IsDue(side, row); })) {
      UserQuestInfo* held = FindQuest(side, quest->id);
      if (!held) {
        Start(side, side.player().All<UserQuestInfo>().Add({.userGardenId = side.id(), .questId = quest->id}), *quest);
      } else if (QuestCategoryExtends::IsDaily(quest->category) && !DateTimeExtends::IsToday(held->challengeTime)) {
        // The same row is used again, so the old count and both times are lost, whether or not the
        // reward was received.
        Start(side, *held, *quest);
      }
    }
  }
}

void OpenQuestsOnLogin(const LoggedIn& login) {
  for (const Garden garden : login.player.gardens()) OpenDueQuests(garden);
}

bool HitsTarget(const QuestMB& quest, const Progress& progress) {
  // The quest's quality is a minimum: 2 accepts quality 2 and above.
  if (static_cast<int32_t>(progress.quality) < quest.cropQuality) return false;
  if (quest.target == TargetValueConditionType::CropFamily) {
    // Here `targetId` is read as a crop's id, and an id without a crop does not count.
    const CropMB* crop = GetMasterOf<CropMB>().Get(progress.targetId);
    return crop && crop->cropFamily == quest.value;
  }
  // Only the `Id` condition compares the target; the remaining conditions accept whatever target
  // the progress names.
  return quest.target != TargetValueConditionType::Id || progress.targetId == quest.value;
}

// `None` lets either partner count. Otherwise the two sides must agree: a `Parent` quest needs
// `isParent` to be true, and any other type needs it to be false.
bool IsTurnOf(Garden garden, const QuestMB& quest) {
  return quest.doingPersonType == DoingPersonType::None ||
         (quest.doingPersonType == DoingPersonType::Parent) == garden.info().isParent;
}

// The player who made the call hears of the completion in its answer.
void Reach(Garden side, UserQuestInfo& held, const QuestMB& quest, int32_t num) {
  Call& call = side.player().call();
  // `SetProgress` has to stand first in the condition: it stores the count for whichever side is
  // given, and only then is the partner's side kept out of the caller's answer.
  if (!SetProgress(held, quest, num) || side.player() != call.player()) return;
  if (!call.outcome.questResult) call.outcome.questResult.emplace();
  call.outcome.questResult->completedUserQuestList.push_back(held);
}

void Count(Garden garden, const QuestMB& quest, const Progress& progress) {
  // Types whose name ends in "TO_X" report a value reached, so the higher one is kept; the others
  // report an amount to add. With 4 held and 3 reported, the first kind stays at 4 and the second
  // becomes 7. Renaming such an enum value would change how it counts.
  const bool isValueReached = EnumName(quest.questType).ends_with("TO_X");
  for (const Garden side : garden.sides()) {
    UserQuestInfo* held = FindQuest(side, quest.id);
    // Skipping completed records keeps their completion time and stops them from being reported
    // again.
    if (!held || IsSet(held->completeTime)) continue;
    Reach(side, *held, quest, isValueReached ? std::max(held->num, progress.amount) : held->num + progress.amount);
  }
}

// What a player does in a shared garden also counts for their own quests.
void CountForQuests(const Progress& progress) {
  for (const QuestMB* quest : GetMasterOf<QuestMB>().FindAll(&QuestMB::questType, progress.type)) {
    const bool isShared = QuestCategoryExtends::IsLove(quest->category);
    // Love quests stay with the garden where the progress was made; other quests are looked up in
    // the player's own garden, where their records lie.
    const Garden garden = isShared ? progress.garden : progress.garden.player().ownGarden();
    // A quest opened earlier stops counting once its period is over, though its record stays.
    if (IsRunning(*quest) && HitsTarget(*quest, progress) && IsTurnOf(garden, *quest)) Count(garden, *quest, progress);
  }
}

// Invitation quests.

int32_t InvitationsMadeBy(Player inviter) {
  // Counted afresh from the invitation rows each time, so there is no running total to keep in
  // step. Unused invitations do not count.
  return static_cast<int32_t>(std::ranges::count(inviter.All<UserInviteInfo>(), true, &UserInviteInfo::isUsed));
}

// The inviter first, then every guest of theirs.
std::vector<Player> InvitationSides(Player inviter) {
  std::vector<Player> sides{inviter};
  for (const UserInviteInfo& invitation : inviter.All<UserInviteInfo>()) {
    // An invitation that is unused, or whose guest cannot be found, adds no side.
    const auto guest = invitation.isUsed ? inviter.call().FindPlayer(invitation.invitedUserId) : std::nullopt;
    if (guest) sides.push_back(*guest);
  }
  return sides;
}

// The one who invited the player, or the player.
Player InviterOf(Player player) {
  // Falls back to the player, so callers can pass an inviter or a guest alike.
  const UserInviteInfo* received = InvitationThatBrought(player);
  const auto inviter = received ? player.call().FindPlayer(received->userId) : std::nullopt;
  return inviter.value_or(player);
}

// Writes the inviter's total into the open records of every side. As it is a total, repeating the
// call does no harm: after two used invitations each record is set to 2, not raised by 2.
void CountInvitations(Player inviter) {
  const int32_t num = InvitationsMadeBy(inviter);
  for (const Player side : InvitationSides(inviter)) {
    for (UserQuestInfo& held : side.All<UserQuestInfo>()) {
      const QuestMB* quest = GetMasterOf<QuestMB>().Get(held.questId);
      if (!quest || !QuestCategoryExtends::IsInvite(quest->category) || IsSet(held.completeTime)) continue;
      if (quest->questType == QuestType::INVITE_COMPLETE_X_TIMES) Reach(side.ownGarden(), held, *quest, num);
    }
  }
}

void OpenInvitationQuest(Player side, const QuestMB& quest) {
  const Garden own = side.ownGarden();
  // A quest already held is not added again, as when an inviter brings a second guest with the
  // same first quest.
  if (FindQuest(own, quest.id) || !IsRunning(quest)) return;
  Start(own, side.All<UserQuestInfo>().Add({.userGardenId = own.id(), .questId = quest.id}), quest);
}

void OpenInvitationQuests(const InvitationCompleted& event) {
  const QuestMB* first = GetMasterOf<QuestMB>().Get(event.invitation.initialQuestId);
  if (!first) return;
  for (const Player side : {event.inviter, event.guest}) OpenInvitationQuest(side, *first);
  // Comes after the opening because a new record starts at 0 and takes the invitations made so far
  // from here.
  CountInvitations(event.inviter);
}

// The quests that follow a received one in its chain.
void OpenNextInvitationQuests(Player player, int64_t receivedQuestId) {
  const Garden own = player.ownGarden();
  for (const QuestMB* quest : GetMasterOf<QuestMB>().FindAll([&](const QuestMB& row) {
         return QuestCategoryExtends::IsInvite(row.category) &&
                std::ranges::find(row.idListToOpen, receivedQuestId) != row.idListToOpen.end();
       })) {
    // The search above finds quests that name the received one; this checks the rest of their
    // list. With {4, 5} listed, receiving 5 opens the quest only if 4 was received too.
    const bool isOpen = std::ranges::all_of(quest->idListToOpen, [&](int64_t id) {
      const UserQuestInfo* earlier = FindQuest(own, id);
      return earlier && IsSet(earlier->receiveTime);
    });
    if (isOpen) OpenInvitationQuest(player, *quest);
  }
  // Brings the new records up to the inviter's total, which may complete them at once.
  CountInvitations(InviterOf(player));
}

// The other side of an invitation hears of it, as a partner does of a shared garden's quest.
void TellInvitationSides(Player player, const UserQuestInfo& received) {
  const Player inviter = InviterOf(player);
  // An inviter's receipt is told to all their guests, a guest's only to the inviter; the other
  // guests do not hear of it.
  const std::vector<Player> others = inviter == player ? InvitationSides(player) : std::vector<Player>{inviter};
  for (const Player other : others) {
    if (other != player) Notify(other, NotificationNoticeEventType::QuestReceived, received.id, ToJson(received));
  }
}

QuestReceiveApiResponse Receive(Call& call, const QuestReceiveApiRequest& request) {
  const UserQuestInfo& userQuest = call.player().All<UserQuestInfo>().Require(request.userQuestId);
  if (IsSet(userQuest.receiveTime)) Refuse("Already received");
  if (!IsSet(userQuest.completeTime)) Refuse("Not completed");
  const QuestMB& quest = GetMasterOf<QuestMB>().Require(userQuest.questId);
  const Garden garden = call.player().RequireGarden(userQuest.userGardenId);

  // One request settles the quest for both partners: each held record is marked and each holder is
  // paid. A partner who asks later is refused as already received.
  for (const Garden side : garden.sides()) {
    UserQuestInfo* held = FindQuest(side, quest.id);
    if (!held) continue;
    held->receiveTime = QenEnv::Now();
    if (side.player() != call.player()) {
      Notify(side.player(), NotificationNoticeEventType::QuestReceived, held->id, ToJson(*held));
    }
    Grant(side.player(), quest.rewardItemList);
  }
  if (QuestCategoryExtends::IsInvite(quest.category)) {
    TellInvitationSides(call.player(), userQuest);
    // Must follow the loop above, since the next quests open only once this one has its receive
    // time.
    OpenNextInvitationQuests(call.player(), quest.id);
  }
  // Also relies on the receive times set above: quests that waited for this one become due now.
  OpenDueQuests(garden);
  Announce(QuestReceived{call.player(), quest.id});
  return {.rewardItemList = quest.rewardItemList};
}

// Id 0 names the oldest quest of the garden that is not received yet.
const QuestMB& OldestOpenQuest(Garden garden) {
  // Oldest means the lowest quest id, not the earliest start. A completed quest still waiting to
  // be received counts as open.
  const UserQuestInfo* oldest = nullptr;
  for (const UserQuestInfo& held : garden.player().All<UserQuestInfo>()) {
    if (held.userGardenId != garden.id() || IsSet(held.receiveTime)) continue;
    if (!oldest || held.questId < oldest->questId) oldest = &held;
  }
  if (!oldest) Refuse("There is no open quest");
  return GetMasterOf<QuestMB>().Require(oldest->questId);
}

// For developers: the quest and the earlier ones of its category are opened, completed and received in the current
// garden, on both sides of a shared one, with their rewards.
DevelopQuestForceToCompleteApiResponse DevelopForceToComplete(Call& call,
                                                              const DevelopQuestForceToCompleteApiRequest& request) {
  const Garden garden = call.garden();
  const QuestMB& target = request.questId == 0 ? OldestOpenQuest(garden) : RequireMasterRow<QuestMB>(request.questId);
  if (QuestCategoryExtends::IsLove(target.category) != garden.isShared()) Refuse("The quest is not of this garden");
  DevelopQuestForceToCompleteApiResponse response;
  for (const QuestMB& quest : GetMasterOf<QuestMB>()) {
    // With target 7 in a category holding 3, 5, 7 and 9, the quests 3, 5 and 7 are settled and 9
    // is left. Periods and earlier quests are not looked at.
    if (quest.category != target.category || quest.id > target.id) continue;
    for (const Garden side : garden.sides()) {
      UserQuestInfo* held = FindQuest(side, quest.id);
      if (!held) {
        held = &side.player().All<UserQuestInfo>().Add({.userGardenId = side.id(), .questId = quest.id});
        Start(side, *held, quest);
      }
      // A quest received before is passed over, so its reward is not paid twice.
      if (!IsSet(held->receiveTime)) {
        // Passing the full number always completes the quest, whatever was counted so far.
        SetProgress(*held, quest, quest.numToClear);
        held->receiveTime = QenEnv::Now();
        Grant(side.player(), quest.rewardItemList);
      }
      // Stands outside the check above, so the caller's record is returned even if it was received
      // before.
      if (quest.id == target.id && side.player() == call.player()) response.userQuest = *held;
    }
  }
  OpenDueQuests(garden);
  return response;
}

const Listeners kListeners{OpenQuestsOnLogin, CountForQuests, OpenInvitationQuests};
const Endpoints kEndpoints{Receive, DevelopForceToComplete};

}  // namespace
}  // namespace velmora::devserver
