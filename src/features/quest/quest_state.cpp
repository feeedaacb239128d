/*
 * Derives a quest's standing from its two timestamps, and from that and the master's category the
 * list and the receivable mark of each tab. It keeps no state of its own: the quest lists are
 * passed in, and the partner lookup reads the user data and the saved prefs. The text filling
 * relies on that lookup to choose between one name and two.
 */
#include "features/quest/quest_state.h"

#include <algorithm>

#include "base/string_util.h"
#include "master/enums/progress_extends.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "prefs/invite.h"
#include "rules/game_calendar.h"
#include "server/context/application_context.h"
#include "services/core/links/invite_util.h"
#include "services/util/text_util.h"
#include "services/util/user_gardens.h"

namespace velmora::QuestState {

bool IsComplete(const UserQuestInfo& userQuest) { return DateTimeUtil::IsSet(userQuest.completeTime); }
bool IsReceived(const UserQuestInfo& userQuest) { return DateTimeUtil::IsSet(userQuest.receiveTime); }
bool IsReceivable(const UserQuestInfo& userQuest) { return IsComplete(userQuest) && !IsReceived(userQuest); }

std::vector<QuestCategory> GetTargetQuestCategoryList(int tabValue) {
  using enum QuestCategory;
  switch (tabValue) {
    case MAIN_TAB_VALUE: return {Normal};
    case LOVE_TAB_VALUE: return {Velmora, VelmoraDaily, VelmoraEvent};
    case EVENT_TAB_VALUE: return {Daily, Event, InviteEvent};
    case MASTER_TAB_VALUE: return {Island, IslandDaily, IslandEvent};
    default: return {};
  }
}

namespace {

// A quest id with no master row belongs to no tab, so such a quest is neither listed nor counted
// as receivable.
bool IsOfTab(const UserQuestInfo& userQuest, const std::vector<QuestCategory>& categories) {
  const QuestMB* quest = GetMasterOf<QuestMB>().Get(userQuest.questId);
  return quest && std::ranges::find(categories, quest->category) != categories.end();
}

}  // namespace

std::vector<UserQuestInfo> QuestsOfTab(const std::vector<UserQuestInfo>& userQuestList, int tabValue) {
  const std::vector<QuestCategory> categories = GetTargetQuestCategoryList(tabValue);
  std::vector<UserQuestInfo> quests;
  for (const UserQuestInfo& userQuest : userQuestList) {
    if (!IsReceived(userQuest) && IsOfTab(userQuest, categories)) quests.push_back(userQuest);
  }
  // Complete here means waiting to be received, as received ones are already left out. Ids 5
  // (open), 9 (complete) and 2 (open) come out as 9, 2, 5.
  std::ranges::stable_sort(quests, [](const UserQuestInfo& a, const UserQuestInfo& b) {
    if (IsComplete(a) != IsComplete(b)) return IsComplete(a);
    return a.questId < b.questId;
  });
  return quests;
}

bool HasReceivable(const std::vector<UserQuestInfo>& userQuestList, int tabValue) {
  const std::vector<QuestCategory> categories = GetTargetQuestCategoryList(tabValue);
  return std::ranges::any_of(userQuestList, [&](const UserQuestInfo& userQuest) {
    return IsReceivable(userQuest) && IsOfTab(userQuest, categories);
  });
}

// For an invitation, a stored invite with the same initial quest gives the invited user. With no
// such invite the player is taken as the one invited, and the saved inviting user is returned.
int64_t GetTargetUserId(const QuestMB& quest) {
  if (!QuestCategoryExtends::IsInvite(quest.category)) return UserGardens::CurrentPartnerId();
  const int64_t initialQuestId = InviteUtil::GetInitialQuestId(quest);
  for (const UserInviteInfo& invite : ApplicationContext::UserData().userInviteList) {
    if (invite.initialQuestId == initialQuestId) return invite.invitedUserId;
  }
  return LocalPrefsUtil::Invite::InvitingUserId.Get();
}

Observable<std::string> FillNamesObservable(std::string text, const QuestMB& quest) {
  const int64_t shareUserId = GetTargetUserId(quest);
  // Any id below 1 means no partner. Only "{userName}" is replaced then, by an empty string if the
  // user detail is missing.
  if (shareUserId < 1) {
    const auto& detail = ApplicationContext::UserData().userDetail;
    return Observable<std::string>::Return(
        StringUtil::ReplaceDefinedWordsByKey(text, {{"{userName}", detail ? detail->name : std::string()}}));
  }
  // Needs both user ids, and the category and doing person of the quest.
  return TextUtil::ReplaceQuestNameObservable(std::move(text), ApplicationContext::userId(), shareUserId,
                                              quest.category, quest.doingPersonType);
}

}  // namespace velmora::QuestState
