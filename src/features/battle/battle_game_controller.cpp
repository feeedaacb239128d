/*
 * Carries one battle scene from loading to teardown. Activate takes the camera and input holds and
 * builds the ground, then OnLoadComplete starts the play chain, which relies on both having run.
 * The chain sets up the show, then alternates between asking the server for a battle and playing
 * it until the result is something other than Continue. However it ends, Leave drops the show and
 * asks for the unload, and Deactivate puts the garden back and hands the last action type to the
 * caller's callback.
 */
#include "features/battle/battle_game_controller.h"

#include "avatar/battle_player.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "features/battle/battle_main_effect.h"
#include "features/battle/stage/battle_stage.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "platform/ui/canvas.h"
#include "prefs/battle.h"
#include "rules/battle.h"
#include "scene/battle_ground.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/battle.h"
#include "server/context/application_context.h"
#include "services/core/scenes/scene_loader.h"
#include "services/core/sound/sound_manager.h"
#include "services/util/current_player.h"
#include "ui/covers/dummy_canvas.h"
#include "ui/covers/title_canvas.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"

namespace velmora {

namespace {

constexpr float kBgmFadeTime = 2;

Widget CloudParent() { return Canvas::Layer("titleCloudParent", 50); }

}  // namespace

// Missing parameters throw before a hold is taken or an object created, so that failure leaves
// nothing to undo.
Observable<Unit> BattleGameController::Activate(SceneParameters parameters) {
  if (!parameters.battle) throw std::logic_error("The battle scene needs its parameters");
  _battle = *parameters.battle;
  // Tracking and garden input stay off for as long as these members hold them; Deactivate releases
  // both.
  _cameraHold = CameraController::DisableTracking();
  _inputHold = GardenManager::DisableInput();
  // The camera moves to the battle ground behind the clouds.
  CameraController::SetCameraMode(SceneType::Battle);
  _cloud = UIManager::CreateContent<TitleCloud>(CloudParent());
  const BattleStageMB& stage = GetMasterOf<BattleStageMB>().Require(_battle.battleStageId);
  _battleGroundProperty = BattleStage::CreateBattleGround(stage.battleAreaId);
  // The canvas is taken out of the parameters and kept by the lambda, which destroys it when its
  // fade ends. Activate does not wait for that fade.
  if (const auto canvas = std::exchange(_battle.canvas, nullptr)) {
    canvas->PlayFadeOutAnimationObservable().Subscribe([canvas] { canvas->widget().Destroy(); });
  }
  co_return {};
}

// The id lists are built once and sent unchanged with each battle of the run, so the formation
// cannot change between stages.
void BattleGameController::OnLoadComplete() {
  // The server knows the formation by the kinds of its objes, of which the player holds one record each.
  _objeIdList = Map(_battle.objeSetList, &ObjeSetMI::objeId);
  _secretObjeIdList = Map(_battle.secretObjeSetList, &ObjeSetMI::objeId);
  const auto self = std::static_pointer_cast<BattleGameController>(shared_from_this());
  self->PlayObservable().Subscribe();
}

Observable<Unit> BattleGameController::PlayObservable() {
  // The coroutine is suspended across requests and animations, so it holds its own reference to
  // keep the controller alive until the end.
  const auto self = std::static_pointer_cast<BattleGameController>(shared_from_this());
  // However the chain ends, a failed request included, the garden comes back.
  const Hold leave([self] { self->Leave(); });
  co_await InitObservable();
  // The cloud stays until InitObservable has finished, hiding a half-built stage. Taking it out of
  // the member keeps Leave from destroying it a second time.
  if (const auto cloud = std::exchange(_cloud, nullptr)) {
    co_await cloud->PlayFadeOutAnimationObservable();
    cloud->widget().Destroy();
  }
  _effect->ShowSkipButton(true);
  _effect->ShowChangeSpeedPanel(true);
  const auto effect = _effect;
  // Whichever comes first decides: the end of the fade-in gives false, a tap on skip gives true.
  const bool isSkip = co_await Merge(effect->PlayObjeFadeInAnimationObservable().Select([](Unit) { return false; }),
                                     effect->OnClickSkipButtonObservable().Select([](Unit) { return true; }))
                          .First();
  // A skipped battle never passes through PlayStartEffect, so its controls are put away here.
  if (isSkip) {
    effect->ShowSkipButton(false);
    effect->ShowChangeSpeedPanel(false);
  }
  BattleResultInfo result = co_await BattleExecuteObservable(isSkip);
  // If the dialog answers Continue with stage 12, stage 12 is stored, shown and then challenged. A
  // skip counts for the first battle only, as later ones have no fade-in to race against.
  while (result.actionType == AfterBattleActionType::Continue) {
    _battle.battleStageId = result.battleStageId;
    co_await ChangeStageWithMusicObservable(effect, _battle.battleStageId);
    result = co_await BattleExecuteObservable(false);
  }
  // Reached only when the chain succeeds. After a failure the type stays None, and that is what
  // the callback receives.
  _actionType = result.actionType;
  co_return {};
}

// Completes when the slower of the two is done, so the next battle is not requested while the
// panel is still being reset.
Observable<Unit> BattleGameController::ChangeStageWithMusicObservable(std::shared_ptr<BattleMainEffect> effect,
                                                                      int64_t battleStageId) {
  co_await WhenAll(SwitchBattleMusicObservable(BattleUtil::GetBattleBgmPath(CurrentPlayer(), battleStageId)),
                   effect->ChangeStageObservable(battleStageId));
  co_return {};
}

Observable<Unit> BattleGameController::SwitchBattleMusicObservable(std::string music) {
  // The volume needs no care here, since PlayEndEffect has already faded it back to 1.
  if (SoundManager::SubBgm().IsSameClipPlaying(music)) co_return {};
  co_await SoundManager::SubBgm().FadeObservable(0, kBgmFadeTime);
  SoundManager::SubBgm().Play(music, 1);
  co_return {};
}

Observable<Unit> BattleGameController::InitObservable() {
  const BattleStageMB& stage = GetMasterOf<BattleStageMB>().Require(_battle.battleStageId);
  const auto& data = ApplicationContext::UserData();
  const bool isFemale = data.userDetail && data.userDetail->gender == GenderType::Female;
  // The opponent is of the other gender: a female player meets the male deck, and everyone else, a
  // player without details included, the female one. An id of 0 or less falls back to the common
  // deck, so ids 0 and 7 give deck 7.
  int64_t deckId = isFemale ? stage.battleMaleAvatarDeckId : stage.battleFemaleAvatarDeckId;
  if (deckId <= 0) deckId = stage.battleAvatarDeckId;
  UserAvatarInfo enemyAvatar;
  if (const BattleAvatarDeckMB* deck = GetMasterOf<BattleAvatarDeckMB>().Get(deckId))
    enemyAvatar = UserAvatarInfo::Create(*deck);
  const UserAvatarInfo myAvatar = data.userAvatar.value_or(UserAvatarInfo{});
  const auto ground = _battleGroundProperty;
  // The results keep the order of the list: index 0 is the player's avatar, index 1 the enemy's.
  const auto players =
      co_await WhenAll(std::vector{BattleStage::CreateBattleAvatarObservable(ground, myAvatar, true),
                                   BattleStage::CreateBattleAvatarObservable(ground, enemyAvatar, false)});
  // Stored before its setup is awaited, so that Leave can release it even if the setup fails
  // halfway.
  _effect = std::make_shared<BattleMainEffect>();
  co_await _effect->InitObservable(_battle.battleStageId, ground, _battle.objeSetList, _battle.secretObjeSetList,
                                   players[0], players[1]);
  co_return {};
}

Observable<BattleResultInfo> BattleGameController::BattleExecuteObservable(bool isSkip) {
  const auto effect = _effect;
  // The answer already holds both sides' results and the winner, so skipping the show cannot
  // change the outcome.
  const auto fought = co_await APIConnection::BattleChallenge(_battle.battleStageId, _objeIdList, _secretObjeIdList,
                                                              _battle.enemyUserId);
  // Saved before the show begins, so the count stands even if the show breaks off.
  LocalPrefsUtil::Battle::ChallengedNum.Set(fought.dailyChallengeNum);
  co_return co_await effect->PlayEffectObservable(fought.userBattleCropResultList, fought.enemyUserBattleCropResultList,
                                                  fought.isWin, isSkip);
}

// Leaves the scene once, whichever way the battle ended.
void BattleGameController::Leave() {
  if (std::exchange(_isLeaving, true)) return;
  Time::SetScale(1);
  // Release is called outright because another owner may still hold the effect, and resetting the
  // member alone would then destroy nothing.
  if (_effect) _effect->Release();
  _effect.reset();
  // A cloud is still here only if the chain ended before its fade-out began, for example when the
  // setup failed.
  if (const auto cloud = std::exchange(_cloud, nullptr)) cloud->widget().Destroy();
  SoundManager::SubBgm().Stop(kBgmFadeTime);
  SoundManager::Bgm().Play("Sound/BGM/BGM", 1, kBgmFadeTime);
  // If another controller has become the loaded one, the unload is not this one's to ask for.
  if (SceneLoader::loadedController().get() != this) return;
  SceneLoader::UnLoadAdditiveSceneAsObservable(SceneType::Battle).Subscribe([] {
    PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb);
  });
}

Observable<Unit> BattleGameController::Deactivate() {
  // The unload and a change of scene that replaces everything may both ask.
  if (std::exchange(_isDeactivated, true)) co_return {};
  Log("バトルシーンが破棄されました");
  const auto self = std::static_pointer_cast<BattleGameController>(shared_from_this());
  const auto canvas = UIManager::CreateContent<DummyBattleCanvas>(UIManager::WindowParent());
  Time::SetScale(1);
  co_await GardenManager::ReloadFarmObservable();
  co_await canvas->PlayFadeInAnimationObservable();
  // The canvas now covers the screen, so the camera can jump back and the ground vanish unseen.
  // Tracking resumes only after the camera has been moved.
  CameraController::MoveToInitialPosition(true);
  _cameraHold.Release();
  if (const auto ground = std::exchange(_battleGroundProperty, nullptr)) ground->object().Destroy();
  GardenManager::ShowOnPanels();
  GardenManager::ShowOnFooter();
  _inputHold.Release();
  co_await canvas->PlayFadeOutAnimationObservable();
  canvas->widget().Destroy();
  UIManager::CloseAllWindow(false, WindowAnimationType::None);
  // Only the stage selection that follows a finish holds them on; every other end lets them show.
  if (_actionType != AfterBattleActionType::Finish) {
    ToastManager::SetReadyToShowToast(true);
    GardenManager::SetReadyToShowStackDialog(true);
  }
  // Called last, after the windows have been closed, so that a window it opens is not closed along
  // with them.
  if (auto callback = std::exchange(_battle.callback, nullptr)) callback(_actionType);
  co_return {};
}

}  // namespace velmora
