// The toasts that accompany an answer: garden points, a new level, a completed quest.

#include "base/strings.h"
#include "features/notices/notification_manager.h"
#include "master/enums/progress_extends.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "prefs/invite.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "services/util/user_gardens.h"
#include "ui/toast/toast_manager.h"

namespace velmora::NotificationManager {
namespace {

// Reads the quest before it returns, since it is a plain function and not a coroutine. The name
// comes as an Observable because both users' names may have to be filled into it.
Observable<std::string> QuestNameWith(const QuestMB& quest, int64_t otherUserId) {
  return TextUtil::ReplaceQuestNameObservable(quest.name(), ApplicationContext::userId(), otherUserId, quest.category,
                                              quest.doingPersonType);
}

// Takes a pointer because a coroutine's frame copies its parameters: the quest must outlive every
// wait below, as a master record does. With no inviter stored (0 or less), the user's own name
// fills the placeholder and nothing is fetched.
Observable<std::string> InviteQuestText(const QuestMB* quest) {
  const int64_t inviter = LocalPrefsUtil::Invite::InvitingUserId.Get();
  if (inviter <= 0) {
    const std::string& ownName = ApplicationContext::UserData().userDetail.value().name;
    co_return Text("[QUEST_ARCHIVED]", Replace(quest->name(), "{userName}", ownName));
  }
  const std::string questName = co_await QuestNameWith(*quest, inviter);
  // The name as the server has it, as the quest's own name holds it: a deleted account's word is not translated.
  const auto user = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, inviter);
  // When the lookup gives no user or no details, the name is empty and the toast starts with the
  // text itself.
  const std::string inviterName = user && user->userDetail ? user->userDetail->name : "";
  co_return inviterName + Text("[INVITE_QUEST_ARCHIVED]", questName);
}

Observable<std::string> LoveQuestText(const QuestMB* quest, int64_t partner) {
  const std::string questName = co_await QuestNameWith(*quest, partner);
  // The partner's placeholder goes in front of the finished text, and one replacement at the end
  // resolves it. The quest's own names were already filled in by QuestNameWith.
  co_return co_await TextUtil::ReplaceNameObservable("{shareUserName}" + Text("[VELMORA_QUEST_ARCHIVED]", questName),
                                                     partner);
}

// Picks the wording by category. A love quest whose garden is no longer held yields an Observable
// that ends without a value, so the subscriber in ShowQuestCompleteToast never runs and no toast
// appears.
Observable<std::string> QuestText(const QuestMB& quest, int64_t userGardenId) {
  if (QuestCategoryExtends::IsInvite(quest.category)) return InviteQuestText(&quest);
  if (QuestCategoryExtends::IsLove(quest.category)) {
    const auto garden = UserGardens::WithId(userGardenId);
    return garden ? LoveQuestText(&quest, garden->shareUserId) : Observable<std::string>::Empty();
  }
  const bool isDaily = quest.category == QuestCategory::Daily;
  return Observable<std::string>::Return(Text(isDaily ? "[DAILY_QUEST_ARCHIVED]" : "[QUEST_ARCHIVED]", quest.name()));
}

}  // namespace

// Pairs the two lists by garden id and adds a toast for a garden whose points differ, whether they
// rose or fell. Only the garden on screen and the user's own count, and a garden that is new in
// the second list has nothing to count from and is passed over.
void ShowGPToastIfNecessary(const std::vector<UserGardenInfo>& beforeUserGardenList,
                            const std::vector<UserGardenInfo>& afterUserGardenList) {
  std::vector<ToastInfo> shown;
  for (const UserGardenInfo& after : afterUserGardenList) {
    if (after.id != ApplicationContext::currentUserGardenId() && after.id != ApplicationContext::userGardenId())
      continue;
    const auto before = std::ranges::find(beforeUserGardenList, after.id, &UserGardenInfo::id);
    if (before == beforeUserGardenList.end() || before->gp == after.gp) continue;

    const GardenMB* garden = GetMasterOf<GardenMB>().Get(after.gardenId);
    // A garden without a master record gets the plain label. The label is also part of the
    // comparison below.
    const ToastInfo toast{.message = garden && garden->isLove ? "HGP\u00A0 " : "GP\u00A0 ",
                          .type = ToastType::GP,
                          .fromValue = static_cast<int>(before->gp),
                          .toValue = static_cast<int>(after.gp)};
    // Two gardens that both go from 120 to 150 under the same label give one toast; under
    // different labels they give two.
    const auto isSame = [&](const ToastInfo& other) {
      return other.message == toast.message && other.fromValue == toast.fromValue && other.toValue == toast.toValue;
    };
    if (std::ranges::any_of(shown, isSame)) continue;
    shown.push_back(toast);
    ToastManager::Add(toast);
  }
}

// Compares with the user data held now, so call it before the answer is merged into that data.
// Afterwards both lists would agree and no toast would show.
void ShowGPToastIfNecessary(const std::vector<UserGardenInfo>& afterUserGardenList) {
  ShowGPToastIfNecessary(ApplicationContext::UserData().userGardenList, afterUserGardenList);
}

// Also needs the old user data still in place: held level 4 and a new level 5 give a toast, while
// 5 and 5, or a lower level, give none.
void ShowLevelUpToastIfNecessary(const UserDetailInfo& userDetail) {
  const auto& held = ApplicationContext::UserData().userDetail;
  // Details that were never received are present too, with no user.
  if (!held || held->userId == 0 || userDetail.level <= held->level) return;
  ToastManager::Add({.message = "LEVEL UP！", .type = ToastType::LevelUp});
}

// An unknown quest id is passed over. The toast may come later than this call, as the text can
// wait for names to be fetched.
void ShowQuestCompleteToast(const UserQuestInfo& userQuest) {
  const QuestMB* quest = GetMasterOf<QuestMB>().Get(userQuest.questId);
  if (!quest) return;
  QuestText(*quest, userQuest.userGardenId).Subscribe([](const std::string& text) { ToastManager::Add(text); });
}

}  // namespace velmora::NotificationManager
