/*
 * Leads from the garden into a battle and back. SelectStage fetches the battles and the challenge
 * count, asks for a stage, and then either skips it or changes to the battle scene with
 * AfterBattle as the callback; its Finish case starts the selection again. ChallengedNum is shared
 * by these flows: it is set from the server's history and raised locally after a skip. The toast
 * and notice flags are shared with the battle scene, so each way out has to leave them in the
 * right state.
 */
#include "features/battle/battle_flows.h"

#include "base/lists.h"
#include "features/battle/battle_select_stage_dialog.h"
#include "features/shop/bonus/achievement_pack_flows.h"
#include "features/shop/bonus/achievement_pack_release_dialog.h"
#include "features/shop/open_shop.h"
#include "prefs/battle.h"
#include "rules/battle.h"
#include "rules/obje_power.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/battle.h"
#include "server/api/endpoints/shop.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/scenes/scene_loadable.h"
#include "services/core/scenes/scene_loader.h"
#include "services/core/sound/sound_manager.h"
#include "services/util/current_player.h"
#include "ui/covers/dummy_canvas.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"

namespace velmora::BattleUtil {

using LocalPrefsUtil::Battle::ChallengedNum;

namespace {

constexpr int kObjeGachaTab = 1;
constexpr float kMusicFadeSeconds = 2;

void AllowToastsAndNotices(bool isAllowed) {
  ToastManager::SetReadyToShowToast(isAllowed);
  GardenManager::SetReadyToShowStackDialog(isAllowed);
}

// Nothing here puts back what it closes, so it is called only after the battle's input has been
// checked.
void ClearGardenScreen() {
  GardenManager::ActivateFooterTab(FooterTabType::Home);
  AllowToastsAndNotices(false);
  UIManager::CloseAllWindow(false, WindowAnimationType::None);
  UIManager::CloseDialog();
  GardenManager::ShowOffPanels(false);
  GardenManager::ShowOffFooter();
  PropertyManager::SetPropertyGroup(PropertyGroupType::None);
}

void AfterBattle(AfterBattleActionType action) {
  switch (action) {
    case AfterBattleActionType::Finish: return OpenBattleDialogAndChallengeBattle();
    case AfterBattleActionType::MoveToObje: return GardenManager::ActivateFooterTab(FooterTabType::ObjeBox);
    case AfterBattleActionType::MoveToGacha:
      return GardenManager::ActivateFooterTab(FooterTabType::Gacha, kObjeGachaTab);
    case AfterBattleActionType::MoveToShop: return OpenAchievementPackShop();
    // Both leave the garden as it stands.
    case AfterBattleActionType::None:
    case AfterBattleActionType::Continue: return;
  }
}

Observable<Unit> SelectStage() {
  // A failed request or a closed dialog lets the held toasts and notices show again; a battle releases them itself.
  auto isIntoBattle = std::make_shared<bool>(false);
  // The lambda reads the flag when it runs and not when it is made, so setting it just before the
  // battle is enough to keep toasts and notices held.
  const Hold allow([isIntoBattle] {
    if (!*isIntoBattle) AllowToastsAndNotices(true);
  });
  const auto battles = (co_await APIConnection::BattleGetUserBattleList()).userBattleList;
  UpdateMaxProgressScorePrefs(battles);
  // Awaited before the dialog is created, because the request below reads ChallengedNum, which
  // this call writes.
  co_await StoreChallengedNumObservable(true);

  const auto choice = co_await BattleSelectStageDialogFactory::Create(
      {.userBattleList = battles, .challengedNum = ChallengedNum.Get()});
  // An id below 1 means that no stage was chosen. Otherwise the skip count decides: stage 12 with
  // skipTimesNum 3 is skipped three times, with 0 it is fought.
  if (choice.battleStageId < 1) {
    AllowToastsAndNotices(true);
    if (choice.isMoveToObjeGacha) GardenManager::ActivateFooterTab(FooterTabType::Gacha, kObjeGachaTab);
  } else if (choice.skipTimesNum > 0) {
    co_await SkipBattleObservable(choice.battleStageId, choice.skipTimesNum);
  } else {
    *isIntoBattle = true;
    co_await ChallengeBattleObservable(choice.battleStageId, choice.userObjeIdList, choice.secretUserObjeIdList,
                                       AfterBattle);
  }
  co_return {};
}

}  // namespace

Observable<AfterBattleActionType> OfferReleasedAchievementPackObservable() {
  const auto pack =
      AchievementPackUtil::GetJustReleaseAchievementPackType(AchievementPackReleaseDialogTimingType::AfterBattle);
  if (!pack) co_return AfterBattleActionType::None;
  // The shop button stays: hiding it is for the shop itself, which is open already.
  const auto answer = co_await AchievementPackReleaseDialogFactory::Create(
      {.achievementPackPropertyType = static_cast<int64_t>(*pack)});
  co_return answer.resultType == AchievementPackReleaseDialogResultType::Shop ? AfterBattleActionType::MoveToShop
                                                                              : AfterBattleActionType::None;
}

void OpenAchievementPackShop() {
  // AfterBattleActionType has no room for the pack, so the lookup is made again here.
  const auto pack =
      AchievementPackUtil::GetJustReleaseAchievementPackType(AchievementPackReleaseDialogTimingType::AfterBattle);
  ShopUtil::OpenShopDialogObservable(pack.value_or(PropertyType::AchievementPack1), ShopTabType::Recommend).Subscribe();
}

// Returns without waiting for the flow to end.
void OpenBattleDialogAndChallengeBattle() { SelectStage().Subscribe(); }

// The lists are taken by value because the coroutine owns its parameters across the waits;
// references could dangle.
Observable<Unit> ChallengeBattleObservable(int64_t battleStageId, std::vector<int64_t> userObjeIdList,
                                           std::vector<int64_t> secretUserObjeIdList, AfterBattleAction callback) {
  // Left before the screen is cleared, so a missing stage or an empty formation leaves the garden
  // untouched.
  if (battleStageId < 1 || userObjeIdList.empty()) co_return {};
  ClearGardenScreen();
  const auto canvas = UIManager::CreateContent<DummyBattleCanvas>();
  // Has to be in place before ChangeScene, as this is how the battle scene gets its stage,
  // formations and callback.
  SceneLoader::loadedController()->param.battle = std::make_shared<BattleSceneParameters>(BattleSceneParameters{
      .canvas = canvas,
      .battleStageId = battleStageId,
      .objeSetList = ObjeUtil::CreateObjeSetMI(ApplicationContext::UserData(), userObjeIdList),
      .secretObjeSetList = ObjeUtil::CreateObjeSetMI(ApplicationContext::UserData(), secretUserObjeIdList),
      .callback = std::move(callback),
  });

  // The cover fades in first, so the change of scene begins behind it.
  co_await canvas->PlayFadeInAnimationObservable();
  SceneLoader::ChangeScene(SceneType::Battle, true);
  // The garden's music fades out while the battle's starts on the second channel, both over the
  // same time.
  SoundManager::Bgm().Stop(kMusicFadeSeconds);
  SoundManager::SubBgm().Play(GetBattleBgmPath(CurrentPlayer(), battleStageId), 1, kMusicFadeSeconds);
  co_return {};
}

Observable<Unit> SkipBattleObservable(int64_t battleStageId, int skipTimesNum) {
  if (battleStageId < 1 || skipTimesNum < 1) co_return {};
  const auto skipped = co_await APIConnection::BattleSkip(battleStageId, skipTimesNum);
  co_await CommonReceiveDialogFactory::Create(skipped.rewardItemList, Text("[RECEIVING_RESULT]"),
                                              Text("[RECEIVING_SKIP_BATTLE_RESULT_CONTENT]"));
  // Adds the skips to the stored count without another request: 2 stored and 3 skipped gives 5. It
  // runs only after the server has answered the skip.
  ChallengedNum.Set(ChallengedNum.Get() + skipTimesNum);
  GardenManager::ActivateBattleButtonBadge();
  GardenManager::ActivateHomeTabBadge();
  // Released last, once the reward dialog has answered, so that toasts and notices do not mix with
  // it.
  AllowToastsAndNotices(true);
  co_return {};
}

Observable<Unit> StoreChallengedNumObservable(bool isShowLoadingView) {
  const auto history =
      (co_await APIConnection::GetHistoryRisingPurchase(isShowLoadingView)).userRisingPurchaseHistoryList;
  const auto* battles = FindBy(history, &UserRisingPurchaseHistoryInfo::groupId, RisingPurchaseTableGroupType::Battle);
  // No Battle group in the history is stored as 0, which also clears a count left from before.
  ChallengedNum.Set(battles ? battles->count : 0);
  co_return {};
}

}  // namespace velmora::BattleUtil
