/*
 * Links achievement pack quests to the shop badge, runs the quest dialog and finds packs that have
 * just gone on sale. Progress on a task or battle stage adds a quest's id to a stored list, and
 * receiving its reward in Serve takes the id out again. Opening the dialog fetches the player's
 * quests first, then passes the answer through Serve. The release check only reads state; it
 * doesn't mark a pack as seen.
 */
#include "features/shop/bonus/achievement_pack_flows.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "master/tables/condition.h"
#include "master/tables/shop.h"
#include "prefs/badge.h"
#include "prefs/battle.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/campaign.h"
#include "server/context/application_context.h"
#include "services/util/current_player.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora::AchievementPackUtil {

using LocalPrefsUtil::Badge::ReceivableAchievementPackQuestIdList;
using Response = AchievementPackQuestDialogResponse;

namespace {

using enum PropertyType;
constexpr PropertyType kPacks[] = {AchievementPack1, AchievementPack2,  AchievementPack3, AchievementPack4,
                                   AchievementPack5, AchievementPack6,  AchievementPack7, AchievementPack8,
                                   AchievementPack9, AchievementPack10, AchievementPack11};

// The member pointer picks the column to search, so both progress kinds share this lookup. Only
// the first matching quest is passed on, and without a match nothing changes.
void MarkFirstQuestWith(int64_t AchievementPackQuestMB::* target, int64_t value) {
  if (const auto* quest = GetMasterOf<AchievementPackQuestMB>().Find(target, value)) {
    UpdateReceivableAchievementPackBadge(*quest);
  }
}

Observable<Response> Serve(Response response) {
  // Only a Receive answer needs work; every other result goes back to the caller unchanged.
  if (response.result != AchievementPackQuestDialogResultType::Receive) co_return response;
  const UserAchievementPackQuestInfo& quest = response.userAchievementPackQuest;
  // Two ids are in play: the server is given the id of the player's own quest record, while the
  // badge list holds the ids of master quests.
  const auto received = co_await APIConnection::AchievementPackQuestReceive({quest.id});
  ReceivableAchievementPackQuestIdList.Remove(quest.achievementPackQuestId);
  if (ReceivableAchievementPackQuestIdList.Get().empty()) GardenManager::ActivateShopButtonBadge();

  co_await CommonReceiveDialogFactory::Create(received.rewardItemList);
  // Starts after the reward dialog has been answered and isn't awaited, so the caller may get the
  // response before the list is refreshed. The response is captured by copy because this coroutine
  // may have ended by then.
  APIConnection::AchievementPackFetch().Subscribe([response](const AchievementPackFetchApiResponse& fetched) {
    response.refreshUserAchievementPackQuestListAction(fetched.userAchievementPackQuestList);
  });
  co_return response;
}

// Takes the first shop item whose contents include the pack and looks at no further ones. Null
// means that no item sells the pack or that its condition id is 0; IsJustReleased treats both as
// not released.
const ConditionMB* FindSaleCondition(PropertyType pack) {
  const ShopItemMB* offer = GetMasterOf<ShopItemMB>().Find([&](const ShopItemMB& goods) {
    return std::ranges::any_of(goods.itemList, [&](const ItemMI& item) {
      return item.itemType == ItemType::Property && item.itemId == static_cast<int64_t>(pack);
    });
  });
  return offer && offer->conditionId != 0 ? GetMasterOf<ConditionMB>().Get(offer->conditionId) : nullptr;
}

bool IsJustReleased(PropertyType pack, AchievementPackReleaseDialogTimingType timing) {
  namespace Battle = LocalPrefsUtil::Battle;
  if (ItemUtil::HasProperty(ApplicationContext::UserData(), pack)) return false;
  const ConditionMB* condition = FindSaleCondition(pack);
  if (!condition || !ConditionUtil::ValidateUserCondition(CurrentPlayer(), *condition)) return false;
  if (timing == AchievementPackReleaseDialogTimingType::AfterBattle) {
    // Equality limits this to the moment of release: with a limit of 120, a best score of 120
    // passes and 121 no longer does.
    return condition->upperLimitBattleStageProgressScore == Battle::MaxProgressScore.Get();
  }
  // Outside battle the seen list prevents repeats instead, and only conditions that name other
  // packs qualify.
  return !condition->allAchievementPackPropertyTypeList.empty() &&
         !Battle::SeenAchievementPackReleaseDialogIdList.Contains(static_cast<int64_t>(pack));
}

}  // namespace

void UpdateReceivableAchievementPackBadgeByTaskId(int64_t taskId) {
  MarkFirstQuestWith(&AchievementPackQuestMB::targetTaskId, taskId);
}

void UpdateReceivableAchievementPackBadgeByBattleStageProgressScore(int64_t battleStageProgressScore) {
  MarkFirstQuestWith(&AchievementPackQuestMB::targetBattleStageProgressScore, battleStageProgressScore);
}

// A quest that belongs to no pack is ignored. The id is added before the badge call, so the list
// is up to date by then.
void UpdateReceivableAchievementPackBadge(const AchievementPackQuestMB& quest) {
  const auto holdsQuest = [&](const AchievementPackMB& pack) {
    return Contains(pack.achievementPackQuestIdList, quest.id);
  };
  if (!GetMasterOf<AchievementPackMB>().Find(holdsQuest)) return;
  ReceivableAchievementPackQuestIdList.Add(quest.id);
  GardenManager::ActivateShopButtonBadge();
}

Observable<Response> OpenAchievementPackQuestDialogObservable(int64_t shopItemId) {
  const AchievementPackMB* pack = GetMasterOf<AchievementPackMB>().Find(&AchievementPackMB::shopItemId, shopItemId);
  if (!pack) {
    LogError(Format("AchievementPack not found. shopItemId:{0}", shopItemId));
    // Empty completes without a value, so steps chained to a result don't run.
    return Observable<Response>::Empty();
  }
  return APIConnection::AchievementPackFetch().SelectMany([pack](const AchievementPackFetchApiResponse& fetched) {
    return CreateAchievementPackQuestDialogObservable(*pack, fetched.userAchievementPackQuestList);
  });
}

// The request keeps the address of the pack, so pass a master row or something else that outlives
// the dialog, never a temporary.
Observable<Response> CreateAchievementPackQuestDialogObservable(
    const AchievementPackMB& pack, std::vector<UserAchievementPackQuestInfo> userQuestList) {
  return AchievementPackQuestDialogFactory::Create(
             {.achievementPack = &pack, .userAchievementPackQuestList = std::move(userQuestList)})
      .SelectMany(Serve);
}

AchievementPackQuestState GetAchievementPackQuestState(const UserAchievementPackQuestInfo& userQuest) {
  // Received is tested first because it outranks completion: with both times set the state is
  // Received, with only completeTime Completed, with neither NotCleared.
  if (DateTimeUtil::IsSet(userQuest.receiveTime)) return AchievementPackQuestState::Received;
  return DateTimeUtil::IsSet(userQuest.completeTime) ? AchievementPackQuestState::Completed
                                                     : AchievementPackQuestState::NotCleared;
}

// Packs are tried in the order of kPacks and the first hit wins, so if packs 2 and 5 both qualify,
// the answer is pack 2.
std::optional<PropertyType> GetJustReleaseAchievementPackType(AchievementPackReleaseDialogTimingType timing) {
  for (const PropertyType pack : kPacks) {
    if (IsJustReleased(pack, timing)) return pack;
  }
  return std::nullopt;
}

}  // namespace velmora::AchievementPackUtil
