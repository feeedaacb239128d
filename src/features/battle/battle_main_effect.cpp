/*
 * Plays out a battle whose results and winner are already known. PlayEffectObservable either runs
 * the full show of planting, growing and harvest or jumps straight to its end state, and both ways
 * meet in PlayEndEffect, which shows the score, waits for a tap and goes on to the reward.
 * InitObservable must come first, since the later steps use the stage, panel, players and bird it
 * sets up. These serve a whole run of battles: ChangeStageObservable swaps the stage and resets
 * the panel in between, and Release takes everything down.
 */
#include "features/battle/battle_main_effect.h"

#include "avatar/battle_player.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "features/battle/battle_flows.h"
#include "features/battle/battle_result_panel.h"
#include "features/battle/stage/battle_stage.h"
#include "features/shop/bonus/achievement_pack_flows.h"
#include "master/master_record.h"
#include "prefs/battle.h"
#include "rules/battle.h"
#include "rules/item.h"
#include "scene/battle_ground.h"
#include "scene/birds.h"
#include "scene/field/field_marks.h"
#include "scene/field/garden_farm_property.h"
#include "server/api/endpoints/battle.h"
#include "server/context/application_context.h"
#include "services/core/sound/sound_manager.h"
#include "services/util/current_player.h"
#include "services/util/extensions/button_extension.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_manager.h"

namespace velmora {

namespace {

// Planting delay from one plot to the next: the plot at index 3 starts at 0.6.
constexpr double kPlantInterval = 0.2;
// Ripening is staggered in the same way, so the plot at index 2 runs 0.8 behind the first.
constexpr double kGrowInterval = 0.4;
constexpr double kPlayerActionDelay = 0.5;
constexpr float kEndSeconds = 1.5f;
constexpr double kOutcomeWait = 2;
// Shared by the gray-out and the music's fade in the harvest, so that both end together.
constexpr float kGrayOut = 1.5f;
constexpr float kScoreRowsTime = 1;
// Where the sparkles of a ripe crop hang over its plot.
constexpr float kRipeMarkHeight = 1.6f;

// Ends quietly on a failure, so that one plot does not stop the others.
Observable<Unit> Quietly(Observable<Unit> step) {
  // The substitute still emits one value, so a WhenAll over the plots counts the failed one as
  // done.
  return step.Catch([](std::exception_ptr error) {
    LogWarning("Battle plot: " + ErrorMessage(error));
    return Observable<Unit>::Return();
  });
}

// Missing user details count as not female, the same rule by which the controller picks the
// enemy's deck.
bool IsFemale() {
  const auto& data = ApplicationContext::UserData();
  return data.userDetail && data.userDetail->gender == GenderType::Female;
}

}  // namespace

BattleMainEffect::BattleMainEffect() = default;
// Runs Release again even after an explicit call. By then the members are empty and only the
// shared effect parent is cleared once more.
BattleMainEffect::~BattleMainEffect() { Release(); }

Observable<Unit> BattleMainEffect::InitObservable(int64_t battleStageId, std::shared_ptr<BattleGroundProperty> ground,
                                                  std::vector<ObjeSetMI> objeSetList,
                                                  std::vector<ObjeSetMI> secretObjeSetList,
                                                  std::shared_ptr<BattlePlayer> player,
                                                  std::shared_ptr<BattlePlayer> enemyPlayer) {
  // A bare pointer into the master table, which therefore has to stay loaded for as long as the
  // effect is in use.
  _stage = &GetMasterOf<BattleStageMB>().Require(battleStageId);
  _panel = UIManager::CreateContent<BattleResultPanel>(UIManager::WindowParent());
  // The avatars have to be read before both players are moved into the members below.
  _panel->Init(player->currentUserAvatar, enemyPlayer->currentUserAvatar);
  _player = std::move(player);
  _enemyPlayer = std::move(enemyPlayer);
  _myFarmPropertyList = ground->myFarmPropertyList;
  _enemyFarmPropertyList = ground->enemyFarmPropertyList;
  _objeSetList = std::move(objeSetList);
  _secretObjeSetList = std::move(secretObjeSetList);
  // The parameters have been moved from by now, so the members are passed from here on.
  _panel->SetObjeSetList(_objeSetList, _secretObjeSetList, _stage->enemyObjeSetList, _stage->enemySecretObjeSetList,
                         false);
  _panel->SetFarmPosition(_myFarmPropertyList, _enemyFarmPropertyList);
  _bird = ground->object().CreateChild("BattleBird", BattleStage::kBirdPlace).Add<BattleBirdProperty>();
  _bird->SetSortingOrder(false);
  co_return {};
}

Observable<Unit> BattleMainEffect::PlayObjeFadeInAnimationObservable() {
  return _panel->PlayObjeFadeInAnimationObservable();
}
Observable<Unit> BattleMainEffect::OnClickSkipButtonObservable() const { return _panel->skipButton().OnClick(); }
void BattleMainEffect::ShowSkipButton(bool isShow) { _panel->ShowSkipButton(isShow); }
void BattleMainEffect::ShowChangeSpeedPanel(bool isShow) { _panel->ShowChangeSpeedPanel(isShow); }

// In a run, the battle before has left both controls hidden, so they are brought back here along
// with the start effect.
void BattleMainEffect::PlayStartEffect() {
  PlayScreenEffect(EffectUtil::PlayBattleStartEffect);
  ShowChangeSpeedPanel(true);
  ShowSkipButton(true);
}

Observable<BattleResultInfo> BattleMainEffect::PlayEffectObservable(std::vector<UserBattleCropResultInfo> myResults,
                                                                    std::vector<UserBattleCropResultInfo> enemyResults,
                                                                    bool isWin, bool isSkip) {
  const auto panel = _panel;
  // Stays true when the skip came during the fade-in, so PlayEndEffect then runs without its
  // waits.
  bool isSkipped = true;
  if (isSkip) {
    co_await SkipObservable();
  } else {
    PlayStartEffect();
    // A show that fails on the way still ends in the outcome, as if it had been skipped.
    const auto show = PlayShowObservable(myResults, enemyResults).Select([](Unit) { return false; });
    // Three endings race and the first one wins: the show completing gives false, a failure or a
    // tap on skip gives true. The show works on copies of the results, which leaves the originals
    // whole for PlayEndEffect.
    isSkipped = co_await Merge(show.Catch([](std::exception_ptr error) {
                  LogError("Battle show: " + ErrorMessage(error));
                  return Observable<bool>::Return(true);
                }),
                               OnClickSkipButtonObservable().Select([](Unit) { return true; }))
                    .First();
    if (isSkipped) {
      ShowSkipButton(false);
      ShowChangeSpeedPanel(false);
      co_await SkipObservable();
    }
  }
  co_return co_await PlayEndEffect(std::move(myResults), std::move(enemyResults), isWin, isSkipped);
}

Observable<Unit> BattleMainEffect::PlayShowObservable(std::vector<UserBattleCropResultInfo> myResults,
                                                      std::vector<UserBattleCropResultInfo> enemyResults) {
  co_await PlayPlantSeedEffect(myResults, enemyResults);
  // The plots ripen while the objes act, and the harvest waits until both are done.
  co_await WhenAll(std::vector{
      PlayGrowHarvestEffect(myResults, enemyResults),
      _panel->PlayObjeEffectObservable(myResults, enemyResults, _myFarmPropertyList, _enemyFarmPropertyList)});
  // With the button gone, the harvest can no longer be skipped by a tap.
  ShowSkipButton(false);
  ShowChangeSpeedPanel(false);
  co_await PlayHarvestEffect(std::move(myResults), std::move(enemyResults));
  co_return {};
}

Observable<Unit> BattleMainEffect::PlayPlantSeedEffect(std::vector<UserBattleCropResultInfo> myResults,
                                                       std::vector<UserBattleCropResultInfo> enemyResults) {
  // Each side plants what it has results for: a side without any plants nothing and leaves the other its plots.
  co_await PlantSide(true, std::move(myResults));
  // The enemy's side begins only when the player's last plot has been planted.
  co_await PlantSide(false, std::move(enemyResults));
  co_return {};
}

Observable<Unit> BattleMainEffect::PlantSide(bool isMine, std::vector<UserBattleCropResultInfo> results) {
  const auto panel = _panel;
  const auto& farms = isMine ? _myFarmPropertyList : _enemyFarmPropertyList;
  std::vector<Observable<Unit>> plots;
  // The shorter list sets the limit: five results on four plots plant four, and no results plant
  // none.
  for (int plot = 0; plot < std::min(std::ssize(results), std::ssize(farms)); ++plot) {
    const auto farm = farms[plot];
    const int64_t cropId = results[plot].cropId;
    // The step runs after its delay, when the members may already have been reset, so it captures
    // its own copies of the panel and the plot.
    plots.push_back(Quietly(Delay(kPlantInterval * plot).SelectMany([panel, farm, isMine, plot, cropId](Unit) {
      panel->ShowFarmProgress(true, isMine, plot);
      EffectUtil::PlayPlantSeedEffect(farm->object(), false);
      return farm->CreateCropObjects({.currentState = UserFarmCurrentStateType::Farming, .cropId = cropId});
    })));
  }
  co_await WhenAll(std::move(plots));
  co_return {};
}

Observable<Unit> BattleMainEffect::PlayGrowHarvestEffect(std::vector<UserBattleCropResultInfo> myResults,
                                                         std::vector<UserBattleCropResultInfo> enemyResults) {
  // The growing time depends on how many objes each side has, secret ones not counted. With a
  // scale of 1, three of the player's and two of the enemy's, b is max(5, 4) = 5. Without any on
  // either side it is max(-1, 0) = 0, so it never drops below zero.
  const double e = _panel->GetEffectTimeScale();
  const auto mine = static_cast<double>(_objeSetList.size());
  const auto theirs = static_cast<double>(_stage->enemyObjeSetList.size());
  const double b = e * std::max(2 * mine - 1, 2 * theirs);
  // A third of the time passes before the second image and the rest before the final one: for b =
  // 5 about 1.67 and 3.33.
  const double d1 = b / 3, d2 = b - b / 3;
  // The enemy's side is given 1 more in total and split the same way: for b = 5 that is 2 and 4,
  // so its crops ripen after the player's.
  const double e1 = (b + 1) / 3, e2 = (b + 1) - (b + 1) / 3;
  const auto player = _player;
  // The delays of the plots start counting only when both growth actions are over, the player's
  // having begun half a step after the enemy's.
  co_await WhenAll(std::vector{_enemyPlayer->PlayOnGrowthActionObservable().AsUnit(),
                               Delay(kPlayerActionDelay)
                                   .SelectMany([player](Unit) { return player->PlayOnGrowthActionObservable(); })
                                   .AsUnit()});
  std::vector<Observable<Unit>> plots;
  for (const bool isMine : {true, false}) {
    const auto& results = isMine ? myResults : enemyResults;
    const auto& farms = isMine ? _myFarmPropertyList : _enemyFarmPropertyList;
    for (int plot = 0; plot < std::min(std::ssize(results), std::ssize(farms)); ++plot) {
      // The stagger is added to the first wait only, which moves the whole plot back without
      // stretching its second phase.
      plots.push_back(Quietly(GrowPlot(farms[plot], isMine, plot, results[plot].rarity,
                                       (isMine ? d1 : e1) + kGrowInterval * plot, isMine ? d2 : e2)));
    }
  }
  co_await WhenAll(std::move(plots));
  co_return {};
}

Observable<Unit> BattleMainEffect::GrowPlot(std::shared_ptr<GardenFarmProperty> farm, bool isMine, int plot,
                                            RarityType rarity, double first, double second) {
  const auto panel = _panel;
  // The two waits add up: the second image appears after the first wait, the final one after both.
  co_await Delay(first);
  farm->SetCropImage(CropStatus::Second);
  co_await Delay(second);
  EffectUtil::PlayBattleGrowthCropEffect(rarity, farm->object());
  // The mark of a ripe crop is asked for by no crop, which no picture book has seen: always the new crop's sparkle.
  _ripeMarks.push_back(AddTwinkle(farm->object(), kRipeMarkHeight, true));
  farm->SetCropImage(CropStatus::Final);
  panel->ShowFarmProgress(false, isMine, plot);
  co_return {};
}

Observable<Unit> BattleMainEffect::PlayHarvestEffect(std::vector<UserBattleCropResultInfo> myResults,
                                                     std::vector<UserBattleCropResultInfo> enemyResults) {
  const auto panel = _panel;
  const auto bird = _bird;
  ShowChangeSpeedPanel(false);
  PlayScreenEffect(EffectUtil::PlayBattleFinishEffect);
  const bool isFemale = IsFemale();
  const auto player = _player;
  // The enemy gets the opposite gender's motion because the controller chose its avatar deck by
  // the opposite gender.
  co_await WhenAll(
      std::vector{_enemyPlayer->PlayOnFinishActionObservable(!isFemale).AsUnit(),
                  Delay(kPlayerActionDelay)
                      .SelectMany([player, isFemale](Unit) { return player->PlayOnFinishActionObservable(isFemale); })
                      .AsUnit()});
  // Goes over all plots of both sides, including those for which there was no result to plant.
  for (const auto* farms : {&_myFarmPropertyList, &_enemyFarmPropertyList}) {
    for (const auto& farm : *farms) {
      farm->HarvestCropObject();
      EffectUtil::PlayHarvestCropEffect(farm->object(), false);
    }
  }
  RemoveCrops();
  // The bird has to be in front before the gray panel starts to fade in.
  SetBirdInFront(true);
  // The parts overlap, and the step ends with the longest. The progress bars start at 1 and take
  // 1.5, so they finish at 2.5, after the gray-out has ended at 1.5.
  co_await WhenAll(std::vector{
      bird->DOFadeBackgroundGrayOutPanelObservable(true, kGrayOut),
      panel->PlayHarvestCropEffectObservable(myResults, enemyResults),
      Delay(1)
          .SelectMany([panel](Unit) { return panel->DOFadeAndMoveProgressBarItemObservable(true, false, 1.5f); })
          .AsUnit(),
      SoundManager::SubBgm().FadeObservable(0, kGrayOut).Select([](Unit) {
        // Chained to the music's fade, so the drum roll starts only once the music has reached 0.
        SoundManager::Sfx().ForcePlay("Sound/SE/Battle/BattleDrumRollSE", false);
        return Unit{};
      })});
  bird->PlayFinishAnimation();
  co_return {};
}

// Brings the scene to where the harvest would have left it, with all durations at 0. It can be
// entered at any point, even before planting, so it takes nothing about the plots for granted.
Observable<Unit> BattleMainEffect::SkipObservable() {
  const auto panel = _panel;
  for (const auto* farms : {&_myFarmPropertyList, &_enemyFarmPropertyList}) {
    for (const auto& farm : *farms) farm->HarvestCropObject();
  }
  RemoveCrops();
  for (const bool isMine : {true, false}) {
    for (int plot = 0; plot < BattleResultPanel::kPlots; ++plot) {
      panel->ShowFarmProgress(false, isMine, plot);
      panel->ShowFarmScoreText(false, isMine, plot);
    }
  }
  // The skip may have cut the obje fade-in short, so its status is set by hand here.
  panel->SetFadeInStatus(true);
  panel->RefreshMyPanel();
  panel->RefreshEnemyPanel();
  SetBirdInFront(true);
  co_await WhenAll(std::vector{_bird->DOFadeBackgroundGrayOutPanelObservable(true, 0),
                               panel->DOFadeAndMoveProgressBarItemObservable(true, false, 0)});
  _bird->PlayFinishAnimation();
  co_return {};
}

Observable<BattleResultInfo> BattleMainEffect::PlayEndEffect(std::vector<UserBattleCropResultInfo> myResults,
                                                             std::vector<UserBattleCropResultInfo> enemyResults,
                                                             bool isWin, bool isSkipped) {
  const auto panel = _panel;
  // At 0 the transitions below happen at once, so a skipped battle passes through the same steps
  // as a full one.
  const float t = isSkipped ? 0 : kEndSeconds;
  ShowChangeSpeedPanel(false);
  // Not awaited, so the panel slides while the progress bars are prepared. Tying it to the widget
  // ends it if the panel is destroyed meanwhile.
  panel->MoveObjePanelObservable(true, t).Subscribe().AddTo(panel->widget());
  panel->UpdateCurrentDisplayItems();
  for (const bool isMine : {true, false}) {
    for (int plot = 0; plot < BattleResultPanel::kPlots; ++plot) {
      panel->ShowFarmProgress(false, isMine, plot);
      panel->ShowFarmScoreText(false, isMine, plot);
    }
  }
  co_await panel->PlayProgressBarAnimationObservable(myResults, enemyResults, isSkipped);
  // Held back until the bars have finished, so that the winner is not given away early. It also
  // replaces the finish effect of the harvest.
  PlayScreenEffect(isWin ? EffectUtil::PlayBattleWinEffect : EffectUtil::PlayBattleLoseEffect);
  _bird->PlayWaitingAnimation();
  SetBirdInFront(false);
  if (!isSkipped) co_await Delay(kOutcomeWait);
  // The outcome is filled in before the score panel fades in below, so no old figures from the
  // previous battle show up.
  panel->SetWinStatus(isWin);
  panel->SetTotalScore(myResults, enemyResults);
  panel->SetCropPanel(myResults, enemyResults);
  co_await WhenAll(std::vector{panel->DOFadeTotalScorePanelObservable(true, t),
                               panel->DOFadeProgressBarItemObservable(false, t),
                               panel->MoveBasePanelObservable(false, t), panel->MoveObjePanelObservable(false, t),
                               SoundManager::SubBgm().FadeObservable(1, t)});
  co_await panel->MoveScorePanelObservable(false, kScoreRowsTime, isSkipped);
  panel->ShowResult(true);
  panel->ShowInfiniteScrollTapBlocker(false);
  // The reward is not requested until the player closes the result, and First lets a single tap
  // through.
  co_await ButtonExtension::OnClickIntentAsObservable(panel->closeButton(), ButtonClickIntent::OnlyOneTap).First();
  co_return co_await ReceiveObservable(isWin);
}

Observable<BattleResultInfo> BattleMainEffect::ReceiveObservable(bool isWin) {
  // Copied before the first await, so that the request, the lookup and the dialog all speak of the
  // same stage.
  const int64_t stageId = _stage->id;
  const auto reward = co_await APIConnection::BattleReceiveReward(stageId);
  const auto battles = (co_await APIConnection::BattleGetUserBattleList()).userBattleList;
  // Must come before the badge update below, which reads the best progress score back from the
  // prefs.
  BattleUtil::UpdateMaxProgressScorePrefs(battles);
  // Points into the list above, which has to outlive it, and stays null if the stage is not in the
  // list.
  const UserBattleInfo* record = nullptr;
  for (const UserBattleInfo& battle : battles) {
    if (battle.battleStageId == stageId) record = &battle;
  }
  // Only a win that brings the clear count to exactly 1 qualifies. A count of 2 is a repeat, and a
  // loss or a missing record never counts.
  const bool isFirstClear = isWin && record && record->totalClearNum == 1;
  AfterBattleActionType forced = AfterBattleActionType::None;
  if (isFirstClear) {
    AchievementPackUtil::UpdateReceivableAchievementPackBadgeByBattleStageProgressScore(
        LocalPrefsUtil::Battle::MaxProgressScore.Get());
    forced = co_await BattleUtil::OfferReleasedAchievementPackObservable();
  }
  // An action forced by the pack offer becomes the result as it is, and the result dialog is then
  // not opened. With None the dialog decides.
  BattleResultInfo result{.actionType = forced};
  if (forced == AfterBattleActionType::None) {
    BattleResultDialogRequest request;
    request.userItemList = ItemUtil::CreateUserItemInfo(reward.rewardItemList);
    request.isWin = isWin;
    request.challengedNum = reward.dailyChallengeNum;
    request.vipLevel =
        ApplicationContext::UserData().userDetail ? ApplicationContext::UserData().userDetail->vipLevel : 0;
    request.battleStageId = stageId;
    request.userBattleList = battles;
    request.objeSetList = _objeSetList;
    request.secretObjeSetList = _secretObjeSetList;
    result = (co_await BattleResultDialogFactory::Create(std::move(request))).battleResult;
  }
  PropertyManager::SetPropertyGroup(PropertyGroupType::None);
  co_return result;
}

Observable<Unit> BattleMainEffect::ChangeStageObservable(int64_t battleStageId) {
  _stage = &GetMasterOf<BattleStageMB>().Require(battleStageId);
  // Only the enemy's sets change with the stage; the player's formation is kept for the whole run.
  _panel->SetObjeSetList(_objeSetList, _secretObjeSetList, _stage->enemyObjeSetList, _stage->enemySecretObjeSetList,
                         true);
  _panel->UpdateLockStateUIByBattle();
  co_await ResetObservable();
  co_return {};
}

Observable<Unit> BattleMainEffect::ResetObservable() {
  const auto panel = _panel;
  panel->ShowResult(false);
  panel->ResetProgressBarItem();
  panel->ResetFarmItem();
  SetBirdInFront(false);
  // The remains of the last outcome go at once, while the objes and progress bars move back over
  // kEndSeconds. The next battle therefore waits about 1.5.
  co_await WhenAll(std::vector{
      _bird->DOFadeBackgroundGrayOutPanelObservable(false, 0), panel->DOFadeTotalScorePanelObservable(false, 0),
      panel->MoveScorePanelObservable(true, 0, true), panel->MoveBasePanelObservable(true, 0),
      panel->MoveObjePanelObservable(true, kEndSeconds), panel->MoveProgressBarItemObservable(true, kEndSeconds)});
  co_return {};
}

// Destroys only the ripe marks. The crops belong to the plots, and callers that need them gone
// harvest them first.
void BattleMainEffect::RemoveCrops() {
  for (const WorldObject& mark : _ripeMarks) mark.Destroy();
  _ripeMarks.clear();
}

void BattleMainEffect::SetBirdInFront(bool isFront) {
  if (_bird) _bird->SetSortingOrder(isFront);
}

void BattleMainEffect::DisposeEffect() {
  for (Subscription& effect : _effects) effect.Dispose();
  _effects.clear();
  // Clears everything under the shared parent, so nothing that should outlast a screen effect may
  // be placed there.
  UIManager::EffectParent().DestroyChildren();
}

void BattleMainEffect::PlayScreenEffect(Subscription (*play)(const SceneObject&)) {
  DisposeEffect();
  // An effect that is already over is not kept, so the list never holds more than one.
  if (Subscription effect = play(UIManager::EffectParent()); effect.IsActive()) _effects.push_back(effect);
}

void BattleMainEffect::Release() {
  DisposeEffect();
  RemoveCrops();
  if (_player) _player->object().Destroy();
  if (_enemyPlayer) _enemyPlayer->object().Destroy();
  if (_bird) _bird->object().Destroy();
  _player.reset();
  _enemyPlayer.reset();
  _bird.reset();
  // A second call stops here, which is why the panel comes last: everything above copes with being
  // empty.
  if (!_panel) return;
  // Hidden before it is destroyed, because the game clock follows the chosen speed while the speed
  // panel is shown.
  _panel->ShowChangeSpeedPanel(false);
  _panel->widget().Destroy();
  _panel.reset();
}

}  // namespace velmora
