/*
 * Plays the scene that follows a completed task and gives the garden's panels and the player's
 * taps back at its end. A task with an animation row gets a Presentation, which runs a short form
 * if animations are skipped and otherwise a full form with camera moves, music, effects and fading
 * clouds. Both forms stop on the way for the player to choose a decoration if the changed element
 * has any. What must be undone is kept in Hold objects, released in a set order on the normal path
 * and by destruction if a step fails.
 */
#include "features/task/task_presentation.h"

#include "avatar/garden_player.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "features/decoration/element_window.h"
#include "features/task/task_animation.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "prefs/garden.h"
#include "rules/garden_progress.h"
#include "scene/background_loader.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_element_property.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/element.h"
#include "server/context/application_context.h"
#include "services/core/analytics/milestones.h"
#include "services/core/sound/sound_manager.h"
#include "services/core/vibration/vibration.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/layers.h"
#include "ui/framework/overlays.h"
#include "ui/widgets/stage_parts.h"

namespace velmora::TaskFlow {
namespace {

using GardenAnimalManager::Element;

constexpr float kCameraSeconds = 2;
constexpr float kMusicFadeSeconds = 2;
constexpr float kPauseAfterElement = 2;
constexpr float kPauseBeforeClouds = 1.5f;
constexpr float kAreaEffectSeconds = 5;
constexpr float kCloudFadeSeconds = 1;
constexpr float kCloudSpreadSeconds = 2;

// Runs the steps at the same time and finishes with the last of them; without steps it finishes at
// once.
Observable<Unit> Together(const std::vector<Observable<Unit>>& steps) {
  return steps.empty() ? Observable<Unit>::Return() : WhenAll(steps).AsUnit();
}

// The music plays as long as the returned hold lives, and fades out on release. A caller that
// drops the result stops the music at once.
Hold PlayTaskBgm() {
  SoundManager::SubBgm().Play("Sound/BGM/TaskBGM", 1, kMusicFadeSeconds);
  return Hold([] { SoundManager::SubBgm().Stop(kMusicFadeSeconds); });
}

Observable<Unit> MoveCamera(Vec3 position) {
  return CameraController::PlayAnimationObservable(kCameraSeconds, position, false, Ease::InOutSine);
}

Vec3 TargetOf(const CameraWorkMI& work) { return {work.targetPositionX, work.targetPositionY, work.targetPositionZ}; }

// The wait comes first: with playTime 3 and movingTime 2 the camera moves from second 3 to second
// 5. All works of a task are started together, so playTime counts from their common start and not
// from the end of the work before.
Observable<Unit> PlayCameraWork(const CameraWorkMI& work) {
  const WorldObject camera = World::MainCameraObject();
  const Tween sequence = Tween::Sequence(camera)
                             .AppendInterval(work.playTime)
                             .Append(Tween::Move(camera, TargetOf(work), work.movingTime).SetEase(Ease::InOutSine));
  return CameraController::PlayAnimationObservable(sequence, TargetOf(work), false);
}

// Takes both arguments by value, as the coroutine goes on after the caller's loop variable is
// gone. The pause is part of the step, so the scene rests on the element before it moves on.
Observable<Unit> PlayElementChange(Element element, TaskAnimationTargetElementMI timing) {
  co_await element->PlayTaskCompleteAnimationObservable(timing.playTime, timing.partsDuration);
  co_return co_await Delay(kPauseAfterElement);
}

Observable<Unit> FadeClouds(const WorldObject& cloudBase) {
  const auto panel = FindPlaced<GardenGrayOutPanelProperty>(cloudBase);
  if (!panel) return Observable<Unit>::Return();
  const std::vector<WorldObject>& clouds = panel->cloudList();
  const Tween sequence = Tween::Sequence(cloudBase);
  for (size_t i = 0; i < clouds.size(); ++i) {
    // Spreads the starts evenly over kCloudSpreadSeconds: 4 clouds start at 0, 0.5, 1 and 1.5
    // seconds, and the last is gone at 2.5. Without clouds the loop does not run, so there is no
    // division by zero.
    const float start = kCloudSpreadSeconds * static_cast<float>(i) / static_cast<float>(clouds.size());
    sequence.Insert(start, Tween::Fade(clouds[i], 0, kCloudFadeSeconds));
  }
  // Also finishes when the sequence is killed, so the presentation does not wait for ever on
  // clouds that were removed.
  return sequence.FinishedOrKilled();
}

// The effects play in the garden's own picture, beneath the belts and every window, also once the panels are back.
SceneObject EffectParent() { return UIManager::FieldParent(); }

Observable<Unit> PlayTaskClearEffectObservable() {
  const auto player = GardenManager::GetPlayer();
  player->StopMove();
  // The avatar is stopped first, because the target is worked out once from its position and would
  // not follow it.
  co_await MoveCamera(player->object().Position() + CameraController::taskCompletedFocusPosition());
  EffectUtil::PlayTaskClearedEffect(EffectParent());
  const bool isFemale = ApplicationContext::UserData().userDetail.value().gender == GenderType::Female;
  co_await player->PlayeTaskClearActionObservable(isFemale);
  co_return {};
}

// Must be owned by a shared_ptr that lives until Play has finished, since its coroutines use the
// members across awaits.
class Presentation : public std::enable_shared_from_this<Presentation> {
 public:
  Presentation(const UserTaskInfo& userTask, const TaskAnimationMB& animation, Hold tapBlocker, Hold panelsBack)
      : _userTask(userTask),
        _animation(animation),
        _area(GetMasterOf<AreaMB>().Require(GetMasterOf<TaskMB>().Require(userTask.taskId).targetAreaId)),
        _tapBlocker(std::move(tapBlocker)),
        _panelsBack(std::move(panelsBack)) {
    // Collects the garden's elements that the animation names. PlayCameraAndElements dereferences
    // TimingOf without a check and relies on this filter.
    for (const Element& element : GardenAnimalManager::gardenElementPropertyList()) {
      if (TimingOf(element)) _elements.push_back(element);
    }
  }

  Observable<Unit> Play() {
    if (_isAreaCompleted) Milestones::CompleteArea(_area.id);
    // Held before the first step and released at the end of either form, so that the garden is not
    // rebuilt while its elements are being animated.
    _reloads = GardenManager::HoldReloads();
    co_await (_isSkipped ? PlayShortForm() : PlayFullForm());
    _tapBlocker.Release();
    co_return {};
  }

 private:
  // Points into the master row's list, or is null for an element the animation does not name.
  const TaskAnimationTargetElementMI* TimingOf(const Element& element) const {
    const auto& targets = _animation.targetElementList;
    const auto target =
        std::ranges::find(targets, element->userElement.elementId, &TaskAnimationTargetElementMI::elementId);
    return target == targets.end() ? nullptr : &*target;
  }

  Observable<Unit> PlayShortForm() {
    GardenManager::ShowOnPanels();
    std::vector<Observable<Unit>> changes;
    for (const Element& element : _elements) {
      // The element still carries its old phase here, so the phase to show is one higher: an
      // element in phase 2 goes to 3. ChangeDecorationObservable counts the same way, which is why
      // the reload of the elements comes after both.
      changes.push_back(element->SetAnimationObservable(0, element->userElement.phaseNumber + 1, true));
    }
    co_await Together(changes);
    co_await ChangeDecorationObservable();
    _panelsBack.Release();
    CameraController::MoveToInitialPosition(false);
    co_await GardenManager::ReloadObjeObservable();
    co_await GardenManager::ReloadElementObservable();
    co_await GardenManager::ReloadCloudObservable();
    _reloads.Release();
    co_return {};
  }

  Observable<Unit> PlayFullForm() {
    // Read before any camera work, as it is the height the camera returns to at the very end.
    const float height = CameraController::Position().y;
    _blackBelt = UIManager::CreateContent<PlayAnimationBlackBelt>();
    // Removes the belt on every way out, also when a step throws. It is released by hand below,
    // after the belt has slid away in Leave.
    Hold belt([this] { _blackBelt->widget().Destroy(); });
    PropertyManager::SetPropertyGroup(PropertyGroupType::None);
    Hold panelsHidden = GardenManager::HidePanelsForTaskAnimation();
    Hold tracking = CameraController::DisableTracking();
    co_await _blackBelt->ShowBlackBeltObservable(true);

    Hold music = PlayTaskBgm();
    co_await PlayCameraAndElements();
    co_await ChangeDecorationObservable();
    // Ends the music before the effects, which play without it; the clouds then start it anew.
    music.Release();

    if (_isAreaCompleted) {
      co_await PlayAreaCompleteEffectObservable();
      // The completed area has its music again, also where it opens no area to clear the clouds of.
      music = PlayTaskBgm();
      co_await PlayCloudAnimationObservable();
      music.Release();
      co_await Leave(CameraController::PlayZoomAnimationObservable(height, kCameraSeconds));
    } else {
      co_await PlayTaskClearEffectObservable();
      // Checked here as well as in PlayCloudAnimationObservable, so that a task that opens no area
      // gets neither the pause nor a brief start of the music.
      if (!NextAreas().empty()) {
        co_await Delay(kPauseBeforeClouds);
        music = PlayTaskBgm();
        co_await PlayCloudAnimationObservable();
        music.Release();
      }
      co_await Leave(CameraController::FocusOnAvatarObservable(*GardenManager::GetPlayer(), true, height));
    }
    belt.Release();
    tracking.Release();
    panelsHidden.Release();
    _panelsBack.Release();
    _reloads.Release();
    // Recorded at the end of the full form alone; the short form, or a full one that breaks off,
    // does not mark the task as played.
    LocalPrefsUtil::Garden::AnimationPlayedTaskIdList.Add(_animation.taskId);
    co_return {};
  }

  Observable<Unit> PlayCameraAndElements() const {
    std::vector<Observable<Unit>> steps;
    for (const CameraWorkMI& work : _animation.cameraWorkList) steps.push_back(PlayCameraWork(work));
    for (const Element& element : _elements) steps.push_back(PlayElementChange(element, *TimingOf(element)));
    return Together(steps);
  }

  // The camera's way back and the belt's exit run together, and the longer one sets the length.
  Observable<Unit> Leave(Observable<Unit> cameraMove) const {
    return Together({cameraMove, _blackBelt->ShowBlackBeltObservable(false)});
  }

  // For the first element that has any in its new phase.
  Observable<Unit> ChangeDecorationObservable() {
    for (const Element& element : _elements) {
      const auto decorations = GetMasterOf<DecorationMB>().FindAll([&](const DecorationMB& row) {
        return row.elementId == element->userElement.elementId &&
               row.phaseNumber == element->userElement.phaseNumber + 1;
      });
      if (!decorations.empty()) return ChooseDecoration(element, decorations);
    }
    return Observable<Unit>::Return();
  }

  Observable<Unit> ChooseDecoration(Element element, std::vector<const DecorationMB*> decorations) {
    // Shared between the preview callback and this coroutine, so the last previewed decoration is
    // the one bought. It starts with the first of the list, which is what a player gets who closes
    // the window without a choice.
    const auto chosen = std::make_shared<int64_t>(decorations.front()->id);
    const auto preview = [element, chosen](int64_t decorationId) {
      // A second tap on the decoration already chosen neither vibrates nor changes it again.
      if (std::exchange(*chosen, decorationId) == decorationId) return;
      VibrationManager::Vibrate(VibrationConfig::decorationChange);
      element->ChangeDecoration(decorationId, true);
    };
    // Taps were blocked up to here, by the tap blocker and in the full form by the belt's panel
    // too. Both must give way for the window and are put back below before the presentation goes
    // on.
    _tapBlocker.Release();
    if (_blackBelt) _blackBelt->ShowBlockPanel(false);
    // The short form has played no camera work, so the camera is still elsewhere; it goes straight
    // to where the last work would have ended.
    if (_isSkipped && !_animation.cameraWorkList.empty()) {
      co_await CameraController::PlayAnimationObservable(
          UIConfig::focusAnimationTime, TargetOf(_animation.cameraWorkList.back()), false, Ease::OutCubic);
    }
    co_await ElementUIFactory::Create({.userElement = element->userElement,
                                       .selectableDecorationList = decorations,
                                       .isFree = true,
                                       .onClickChangeDecorationAction = preview});
    GardenManager::ShowOffPanels(false);
    const auto bought = co_await APIConnection::BuyDecoration(*chosen, true);
    // Needs the id that the purchase returns, so the two requests cannot run side by side.
    co_await APIConnection::ChangeDecoration(element->userElement.id, bought.userDecoration.id);
    if (_blackBelt) _blackBelt->ShowBlockPanel(true);
    _tapBlocker = UIManager::ShowTapBlocker();
    co_return {};
  }

  Observable<Unit> PlayAreaCompleteEffectObservable() {
    const WorldObject base = GardenManager::GetBackgroundLoader()->GetGardenEffectBase(_area);
    if (!base) co_return {};
    co_await MoveCamera(base.Position());
    EffectUtil::PlayAreaCompletedEffect(EffectParent());
    // The effect was started without being awaited, so this pause gives it time to play.
    co_return co_await Delay(kAreaEffectSeconds);
  }

  std::vector<const AreaMB*> NextAreas() const {
    return GardenManager::GetNextAreaList(_userTask.userGardenId, _userTask.taskId);
  }

  Observable<Unit> PlayCloudAnimationObservable() {
    const std::vector<const AreaMB*> areas = NextAreas();
    if (areas.empty()) co_return {};
    for (const AreaMB* area : areas) {
      const WorldObject base = GardenManager::GetBackgroundLoader()->GetGardenCloudBase(*area);
      // An area without a cloud base is passed over, and the others still get their turn.
      if (!base) continue;
      co_await MoveCamera(base.Position());
      co_await FadeClouds(base);
    }
    // Once for all areas, after the last fade. With no next area the method has returned before
    // this.
    co_return co_await GardenManager::ReloadCloudObservable();
  }

  const UserTaskInfo _userTask;
  const TaskAnimationMB& _animation;
  const AreaMB& _area;
  // Initialised from `_area`, as `_isSkipped` is from `_userTask`. Members are set up in the order
  // of declaration, so both must stay below the ones they read.
  const bool _isAreaCompleted = AreaUtil::IsAreaCompleted(ApplicationContext::UserData(), _area.id);
  const bool _isSkipped = TaskUtil::IsSkipAnimation(_userTask.taskId);
  std::vector<Element> _elements;
  std::shared_ptr<PlayAnimationBlackBelt> _blackBelt;
  Hold _tapBlocker;
  // The panels slide back in however the presentation ends, and the garden may be rebuilt again.
  Hold _panelsBack;
  Hold _reloads;
};

}  // namespace

// Takes over the tap blocker and finishes when the scene is over. A task without an animation row
// goes straight to the releases at the end.
Observable<Unit> TaskCompleteAnimationObservable(UserTaskInfo userTask, Hold tapBlocker) {
  Hold panelsBack(GardenManager::ShowOnPanels);
  const TaskAnimationMB* animation = GetMasterOf<TaskAnimationMB>().Find(&TaskAnimationMB::taskId, userTask.taskId);
  if (animation) {
    // The temporary shared_ptr lives until this whole await is done, which keeps the presentation
    // alive while it plays. The exchanges leave empty holds behind, so the presentation alone
    // decides when panels and taps come back.
    co_await std::make_shared<Presentation>(userTask, *animation, std::exchange(tapBlocker, {}),
                                            std::exchange(panelsBack, {}))
        ->Play();
  }
  panelsBack.Release();
  tapBlocker.Release();
  co_return {};
}

}  // namespace velmora::TaskFlow
