/*
 * Turns one master row into what the player sees and may tap, and finishes when that step is done.
 * PlayTutorialObservable blocks all taps, runs the coroutine for the step's type, together with a
 * camera move if the row has one, and then stores the row as played; the manager awaits one step
 * after another. The blockers, the message panel and the highlight outlive a step, so the next one
 * starts from what it finds and changes what it needs. Steps that mark garden objects or show a
 * finger clean up through Hold guards, which also act when a step is broken off.
 */
#include "features/tutorial/tutorial_screen.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "base/string_util.h"
#include "base/strings.h"
#include "features/account/birthday_dialog.h"
#include "features/tutorial/tutorial_manager.h"
#include "platform/graphics/pictures.h"
#include "platform/tween/tween.h"
#include "prefs/tutorial.h"
#include "records/qen_env.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_farm_property.h"
#include "scene/field/garden_mine_manager.h"
#include "scene/garden_manager.h"
#include "scene/tap_guide_field.h"
#include "server/api/endpoints/gps.h"
#include "server/api/endpoints/settings.h"
#include "server/api/endpoints/tutorial.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/core/location/gps_manager.h"
#include "services/core/other_users.h"
#include "services/util/extensions/button_extension.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_sprite_dialog.h"
#include "ui/dialogs/residence_dialog.h"

namespace velmora {
namespace {

namespace Played = LocalPrefsUtil::Tutorial;

constexpr float kFingerDelay = 0.3f;
constexpr float kFingerBob = 18;
// One way of the bob. The Yoyo loop takes as long to come back, so a full cycle lasts 0.9.
constexpr float kFingerBobTime = 0.45f;
constexpr float kCameraGrayoutFadeTime = 0.2f;
constexpr float kScrollTime = 1;
constexpr float kUnmaskMargin = 28;
// Near the front of a plot, so that a tap anywhere on the guide goes on to the plot behind it; above all else.
constexpr Vec3 kGuideFieldPlace{0, 0.1f, 0.3f};
constexpr int kGuideFieldLayer = 20;
// Both are scene tags and, at the same time, the target names for which GetTargetFarmPropertyList
// knows farms.
constexpr std::string_view kFirstFarmTag = "firstFarm";
constexpr std::string_view kAllFarmTag = "allFarm";

std::string TapGuideFieldAddress(std::string_view targetName) {
  return Format("Tutorial/TapGuideField/{0}", targetName);
}
std::string UnmaskAddress(std::string_view targetName) { return Format("Tutorial/Unmask/{0}", targetName); }
std::string DialogImageAddress(std::string_view targetName) { return Format("Image/System/Tutorial/{0}", targetName); }

WorldObject TaggedWorldObject(std::string_view tag) { return WorldObject(SceneObject::FindByTag(tag)); }
Widget TaggedWidget(std::string_view tag) { return Widget(SceneObject::FindByTag(tag)); }

// The element itself when it takes taps, else the first of its parts that does; none when nothing does.
Button PressablePart(const Widget& element) {
  if (element.Has("interactable")) return Button(element);
  // Depth first: a part deep inside the first child wins over the second child itself.
  for (const Widget& part : element.Children()) {
    if (const Button button = PressablePart(part)) return button;
  }
  return Button();
}

// What takes the taps of a guided element.
Button ButtonOf(const Widget& element) {
  const Button part = PressablePart(element);
  // Falls back to the element itself, so that an element without a pressable part can still be
  // observed and clicked.
  return part ? part : Button(element);
}

// Every component of the kind on the object and below it.
template <class T>
void CollectBelow(const WorldObject& object, std::vector<std::shared_ptr<T>>& found) {
  // Ends the recursion for an empty object, so a tag that finds nothing gives an empty list
  // instead of an error.
  if (!object) return;
  if (auto component = object.Get<T>()) found.push_back(std::move(component));
  for (const WorldObject& child : object.Children()) CollectBelow(child, found);
}

template <class T>
std::vector<std::shared_ptr<T>> Below(const WorldObject& object) {
  std::vector<std::shared_ptr<T>> found;
  CollectBelow(object, found);
  return found;
}

// A plot without a record and one in state None both count as empty, so a harvest step does not
// wait for a plot that was not planted.
bool IsEmpty(const GardenFarmProperty& farm) {
  return !farm.userFarm || farm.userFarm->currentState == UserFarmCurrentStateType::None;
}

std::vector<std::shared_ptr<FieldObject>> AsFieldObjects(
    const std::vector<std::shared_ptr<GardenFarmProperty>>& farms) {
  // Copied one by one, since a vector of pointers to a derived class does not convert to a vector
  // of pointers to its base.
  return {farms.begin(), farms.end()};
}

// The partner of the garden on show, 0 in the player's own.
int64_t CurrentShareUserId() {
  const auto& gardens = ApplicationContext::UserData().userGardenList;
  const auto garden = std::ranges::find(gardens, ApplicationContext::currentUserGardenId(), &UserGardenInfo::id);
  return garden == gardens.end() ? 0 : garden->shareUserId;
}

// A marker that the garden offers every tap first, standing on what it points at.
std::shared_ptr<TapGuideField> PlaceTapGuideField(const WorldObject& target, const std::string& targetName) {
  const WorldObject marker = target.CreateChild("tapGuideField", kGuideFieldPlace);
  ShowTappablePicture(marker, TapGuideFieldAddress(targetName));
  marker.SetDrawOrder({kGuideFieldLayer});
  const auto guide = marker.Add<TapGuideField>();
  guide->targetName = targetName;
  guide->SetIsTutorialTarget(true);
  // Bobs between the heights 0.1 and 0.25 above the target's origin.
  Tween::MoveLocal(marker, kGuideFieldPlace + Vec3{0, 0.15f, 0}, kFingerBobTime)
      .SetEase(Ease::InOutCubic)
      .SetLoops(kLoopForever, LoopType::Yoyo);
  return guide;
}

}  // namespace

// The key must be the one that the manager's ProgressKey reads. The id is set without a
// comparison, so a replay can lower it: resumed at 11 after 12 was stored, the progress is 11
// again once that step ends.
void StorePlayedTutorial(const TutorialMB& tutorial) {
  if (!tutorial.isSpot) {
    Played::PlayedTutorialId.Set(tutorial.id);
  } else if (tutorial.isLove) {
    Played::PlayedHeartplotTutorialId(tutorial.categoryNumber).Set(tutorial.id);
  } else {
    Played::PlayedSpotTutorialId(tutorial.categoryNumber).Set(tutorial.id);
  }
}

std::vector<std::shared_ptr<GardenFarmProperty>> GetTargetFarmPropertyList(const std::string& targetName) {
  if (targetName == kFirstFarmTag) {
    if (auto farm = TaggedWorldObject(kFirstFarmTag).Get<GardenFarmProperty>()) return {farm};
    return {};
  }
  if (targetName == kAllFarmTag) return Below<GardenFarmProperty>(TaggedWorldObject(kAllFarmTag));
  // Other names give no farms. The steps that wait for farms then end at once, as all_of holds for
  // an empty list.
  return {};
}

// Marks the objects as one group: a tap on any of them takes the mark and the click action off all
// of them. Objects that are gone by then are skipped.
void SetTutorialTarget(const std::vector<std::shared_ptr<FieldObject>>& fieldObjectList) {
  // Weak, so that the objects do not keep each other through their callbacks.
  std::vector<std::weak_ptr<FieldObject>> targets(fieldObjectList.begin(), fieldObjectList.end());
  const auto onClick = [targets] {
    for (const auto& weak : targets) {
      if (const auto target = weak.lock()) {
        target->SetIsTutorialTarget(false);
        target->ClearOnClickAction();
      }
    }
  };
  for (const auto& target : fieldObjectList) {
    target->SetIsTutorialTarget(true);
    target->SetOnClickAction(onClick);
  }
}

void ClearTutorialTarget(const std::vector<std::shared_ptr<FieldObject>>& fieldObjectList) {
  for (const auto& target : fieldObjectList) {
    target->SetIsTutorialTarget(false);
    target->ClearOnClickAction();
  }
}

void TutorialUIScript::Awake() {
  _dummyButton.SetActive(false);
  _tapGuide.SetActive(false);
}

// Sets all five blockers on each call, so a mode replaces the one before and nothing adds up.
// HomeUI covers the header and footer as well as the upper and lower parts, while All relies on
// the single full blocker.
void TutorialUIScript::SetTapBlocker(TapBlockType blockType) {
  _tapBlocker.SetActive(blockType == TapBlockType::All);
  const bool blocksEdges = blockType == TapBlockType::FooterAndHeader || blockType == TapBlockType::HomeUI;
  _footerBlocker.SetActive(blocksEdges);
  _headerBlocker.SetActive(blocksEdges);
  _upperUIBlocker.SetActive(blockType == TapBlockType::HomeUI);
  _lowerUIBlocker.SetActive(blockType == TapBlockType::HomeUI);
}

void TutorialUIScript::MoveBlocker(const Widget& blocker, float endValue, float duration) const {
  // A slide still under way is stopped first, or two tweens would pull the blocker to different
  // places. Only the horizontal offset varies; the vertical one goes to 0.
  Tween::KillAll(blocker);
  Tween::Shift(blocker, {endValue, 0}, duration).SetEase(Ease::InOutCubic);
}

void TutorialUIScript::MoveHeaderRightBlocker(float endValue, float duration) {
  MoveBlocker(_headerRightUIBlockerRect, endValue, duration);
}
void TutorialUIScript::MoveHeaderLeftBlocker(float endValue, float duration) {
  MoveBlocker(_headerLeftUIBlockerRect, endValue, duration);
}
void TutorialUIScript::MoveBottomRightBlocker(float endValue, float duration) {
  MoveBlocker(_bottomRightUIBlockerRect, endValue, duration);
}
void TutorialUIScript::MoveBottomLeftBlocker(float endValue, float duration) {
  MoveBlocker(_bottomLeftUIBlockerRect, endValue, duration);
}

Observable<Unit> TutorialUIScript::PlayTutorialObservable(TutorialMB tutorial) {
  // Keeps the screen alive while the coroutine is suspended, as the manager may drop its own
  // pointer in the meantime. The other coroutines here do the same, and take the row by value for
  // the same reason.
  const auto self = shared_from_this();
  Log(Format("tutorialId:{0}", tutorial.id));
  // Nothing can be tapped until the step itself loosens the blockers.
  SetTapBlocker(TapBlockType::All);
  const bool keepsUnmask =
      tutorial.type == TutorialType::SentenceWithUnmask && _unmaskTargetName == tutorial.targetName;
  // A highlight survives only into a sentence about the same target, where SetUnmask then leaves
  // it in place. Any other step removes it before it begins.
  if (!keepsUnmask) ReleaseUnmask();
  if (tutorial.cameraWork) {
    // The step counts as finished only when both the camera and the step itself are done.
    co_await WhenAll(StepObservable(tutorial), CameraWorkObservable(tutorial));
  } else {
    co_await StepObservable(tutorial);
  }
  // Stored only after the step has finished. If it is broken off earlier, the previous id stays,
  // and Execute works out the resume point from that one.
  StorePlayedTutorial(tutorial);
  GardenManager::UpdateLockStateUIByTutorialId();
  PropertyManager::UpdateLockStateUIByTutorialId();
  co_return {};
}

// Called only for a row with a camera work, which is read here without a check.
Observable<Unit> TutorialUIScript::CameraWorkObservable(TutorialMB tutorial) {
  const auto self = shared_from_this();
  const CameraWorkMI& work = *tutorial.cameraWork;
  // playTime is the wait before the camera sets off; movingTime is how long it travels.
  co_await Delay(work.playTime);
  // Not awaited, so the veil fades while the camera already moves. The panel stays active at alpha
  // 0, and the next opening of the message panel fades it in again.
  if (_grayoutPanelCanvas.IsActive()) Tween::Fade(_grayoutPanelCanvas, 0, kCameraGrayoutFadeTime);
  const Vec3 target{work.targetPositionX, work.targetPositionY, work.targetPositionZ};
  co_await CameraController::PlayAnimationObservable(work.movingTime, target, true, Ease::OutCubic);
  co_return {};
}

Observable<Unit> TutorialUIScript::StepObservable(TutorialMB tutorial) {
  const auto self = shared_from_this();
  // During the wait the panel is hidden without a fade and noted as closed, so a sentence after it
  // opens the panel anew. The taps stay blocked throughout.
  if (tutorial.startTime > 0) {
    _messagePanelCanvas.SetActive(false);
    _grayoutPanelCanvas.SetActive(false);
    _isShowingMessagePanel = false;
    co_await Delay(tutorial.startTime);
  }
  // The message panel is settled first and the blockers are opened after that, so a tap cannot get
  // through during the fade. Types that set no blocker here either keep everything covered or
  // loosen it in their own coroutine.
  switch (tutorial.type) {
    case TutorialType::TapGuideUILower:
    case TutorialType::TapGuideUIUpper:
      co_await SetMessagePanelObservable(false, tutorial);
      co_await ShowTapGuideUIObservable(tutorial);
      co_return {};
    case TutorialType::TapGuideField:
      co_await SetMessagePanelObservable(false, tutorial);
      co_await ShowTapGuideFieldObservable(tutorial);
      co_return {};
    case TutorialType::Sentence:
    case TutorialType::SentenceWithUnmask:
      co_await SetMessagePanelObservable(true, tutorial);
      SetTapBlocker(TapBlockType::None);
      co_await ShowMessageObservable(tutorial);
      co_return {};
    case TutorialType::Dialog:
      co_await SetMessagePanelObservable(false, tutorial);
      SetTapBlocker(TapBlockType::None);
      co_await ShowDialogObservable(tutorial);
      co_return {};
    case TutorialType::WaitButtonClick:
      co_await SetMessagePanelObservable(false, tutorial);
      co_await WaitButtonClickObservable(tutorial);
      co_return {};
    case TutorialType::WaitCropGrowth:
      co_await SetMessagePanelObservable(false, tutorial);
      // Leaves taps outside the header, footer and home blockers free, since the player may have
      // to act in the garden while the step waits.
      SetTapBlocker(TapBlockType::HomeUI);
      co_await WaitCropGrowthObservable(tutorial);
      co_return {};
    case TutorialType::WaitHarvestAll:
      co_await SetMessagePanelObservable(false, tutorial);
      SetTapBlocker(TapBlockType::HomeUI);
      co_await WaitHarvestAllObservable();
      co_return {};
    case TutorialType::Save:
      co_await SetMessagePanelObservable(false, tutorial);
      co_await SaveObservable(tutorial.categoryNumber);
      co_return {};
    case TutorialType::WaitHarvestWithTapGuideField:
      co_await SetMessagePanelObservable(false, tutorial);
      SetTapBlocker(TapBlockType::HomeUI);
      co_await WaitHarvestWithTapGuideField(tutorial);
      co_return {};
    case TutorialType::MoveScroll:
      co_await SetMessagePanelObservable(false, tutorial);
      // Only starts the scroll. The step ends at once, and the next one may begin while the list
      // is still moving.
      ScrollObservable(tutorial.targetName);
      co_return {};
    case TutorialType::ResisterResidence:
      co_await SetMessagePanelObservable(false, tutorial);
      SetTapBlocker(TapBlockType::None);
      co_await RegisterResidenceObservable();
      co_return {};
    case TutorialType::ResisterBirthDay:
      co_await SetMessagePanelObservable(false, tutorial);
      SetTapBlocker(TapBlockType::None);
      co_await RegisterBirthdayObservable();
      co_return {};
    case TutorialType::MineGenerate:
      co_await SetMessagePanelObservable(false, tutorial);
      co_await MineGenerateObservable();
      co_return {};
    // The one working type that leaves the message panel as the previous step had it.
    case TutorialType::GPSRegister: co_await GPSRegisterObservable(); co_return {};
    // Nothing to do, yet the row is stored as played like the others, so the chain moves past it.
    case TutorialType::None:
    case TutorialType::Other: co_return {};
  }
  co_return {};
}

// Compares the wanted state with the last one and has four outcomes: open with a fade, stay open
// and only move the balloon, close with a fade, or make sure that both panels are off.
Observable<Unit> TutorialUIScript::SetMessagePanelObservable(bool isOn, TutorialMB tutorial) {
  const auto self = shared_from_this();
  const bool wasShowing = _isShowingMessagePanel;
  _isShowingMessagePanel = isOn;
  if (isOn && !wasShowing) {
    // Made transparent and emptied before they are activated, so that neither a full veil nor the
    // previous sentence flashes up ahead of the fade.
    _messagePanelCanvas.SetAlpha(0);
    _grayoutPanelCanvas.SetAlpha(0);
    _tutorialBalloon->SetMessage("");
    _grayoutPanelCanvas.SetActive(true);
    _messagePanelCanvas.SetActive(true);
    MoveBalloon(tutorial.sentencePosition);
    co_await Tween::Sequence(widget())
        .Append(Tween::Fade(_messagePanelCanvas, 1, FADE_TIME))
        .Join(Tween::Fade(_grayoutPanelCanvas, 1, FADE_TIME))
        .Finished();
  } else if (isOn) {
    MoveBalloon(tutorial.sentencePosition);
  } else if (wasShowing) {
    // The message disappears at once, so only the veil is seen fading. The veil is switched off
    // after its fade, as an inactive one would not show it.
    _messagePanelCanvas.SetActive(false);
    co_await Tween::Sequence(widget())
        .Append(Tween::Fade(_grayoutPanelCanvas, 0, FADE_TIME))
        .Join(Tween::Fade(_messagePanelCanvas, 0, FADE_TIME))
        .Finished();
    _grayoutPanelCanvas.SetActive(false);
  } else {
    _messagePanelCanvas.SetActive(false);
    _grayoutPanelCanvas.SetActive(false);
  }
  co_return {};
}

void TutorialUIScript::MoveBalloon(int sentencePosition) {
  // With an empty list the upper bound below would be -1, under the lower bound, which std::clamp
  // does not allow.
  if (_balloonParentList.empty()) return;
  // Out of range positions take the nearest slot: with three slots, 5 becomes 2 and -1 becomes 0.
  const auto index = static_cast<size_t>(std::clamp<int>(sentencePosition, 0, std::ssize(_balloonParentList) - 1));
  // The panel may have been activated a moment ago, so its layout is settled before a position is
  // read from it.
  _messagePanelCanvas.ResolveLayout();
  _balloonSlot.SetCanvasPosition(_balloonParentList[index].CanvasPosition());
}

Observable<Unit> TutorialUIScript::ShowMessageObservable(TutorialMB tutorial) {
  const auto self = shared_from_this();
  std::string sentence = tutorial.sentence();
  // A row without text is over at once and asks for no tap.
  if (sentence.empty()) co_return {};
  sentence = co_await ReplaceDefinedWordAsObservable(std::move(sentence), CurrentShareUserId());
  // Set only after the names are filled in, which may have waited for the server, so the highlight
  // comes up together with its text.
  if (tutorial.type == TutorialType::SentenceWithUnmask) SetUnmask(tutorial);
  co_await TypeMessageObservable(std::move(sentence));
  co_return {};
}

Observable<std::string> TutorialUIScript::ReplaceDefinedWordAsObservable(std::string sentence, int64_t shareUserId) {
  const auto self = shared_from_this();
  static constexpr std::string_view kPairUserName = "<pairUserName>";
  const auto& detail = ApplicationContext::UserData().userDetail;
  sentence = StringUtil::ReplaceDefinedWord(sentence, detail ? detail->name : std::string());
  // The partner's data is fetched only for sentences that name the partner; others go on without
  // waiting.
  if (sentence.find(kPairUserName) == std::string::npos) co_return sentence;
  // In the player's own garden the partner is user 0: the server knows nobody by that id, and the name goes empty.
  std::string pairName;
  const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, shareUserId);
  if (partner && partner->userDetail) pairName = partner->userDetail->name;
  co_return Replace(sentence, kPairUserName, pairName);
}

Observable<Unit> TutorialUIScript::TypeMessageObservable(std::string sentence) {
  return _tutorialBalloon->TypeMessageObservable(std::move(sentence));
}

void TutorialUIScript::SetUnmask(const TutorialMB& tutorial) {
  if (_unmask && _unmaskTargetName == tutorial.targetName) return;
  const std::string address = UnmaskAddress(tutorial.targetName);
  // Without its picture the highlight is left out, and the sentence is shown all the same.
  if (!Pictures::Exists(address)) {
    LogError("Not found prefab:" + tutorial.targetName);
    return;
  }
  ReleaseUnmask();
  _unmask = Widget::Instantiate("tutorial_unmask", _unmaskParent);
  _unmask.Set("address", address);
  _unmask.SendToBack();
  _unmaskTargetName = tutorial.targetName;
  // The grey-out opens over what is highlighted, wherever it stands at the moment.
  const Widget target = TaggedWidget(tutorial.targetName);
  // ReleaseUnmask has shrunk the hole to nothing, so without a target on screen the veil stays
  // closed.
  if (!target) return;
  PlaceOver(_veilHole, target);
  // The hole matches the target exactly and the picture reaches beyond it on each side: over a
  // target of 100 by 40 it measures 156 by 96.
  PlaceOver(_unmask, target, kUnmaskMargin);
}

// Also called when there is no highlight. The cleared name matters, as the next step compares its
// target with it to decide whether to keep the highlight.
void TutorialUIScript::ReleaseUnmask() {
  _unmask.Destroy();
  _unmask = {};
  _unmaskTargetName.clear();
  _veilHole.SetSize({0, 0});
}

void TutorialUIScript::PlaceOver(const Widget& hole, const Widget& target, float margin) const {
  const Rect rect = target.CanvasRect();
  hole.SetSize({rect.width + 2 * margin, rect.height + 2 * margin});
  hole.SetCanvasPosition(rect.Center());
}

Observable<Unit> TutorialUIScript::ShowTapGuideUIObservable(TutorialMB tutorial) {
  const auto self = shared_from_this();
  // The element may belong to a screen that is still opening. Until its tag is found, the step
  // waits with everything covered.
  co_await WaitUntil([name = tutorial.targetName] { return static_cast<bool>(TaggedWidget(name)); });
  const Button target = ButtonOf(TaggedWidget(tutorial.targetName));
  const Widget finger = tutorial.type == TutorialType::TapGuideUIUpper ? _tapGuideFingerUpper : _tapGuideFingerLower;
  // The finger points at the element as soon as it is there; everything stays covered, and after a moment the dummy
  // over the element takes its tap.
  _tapGuide.SetActive(true);
  PlaceOver(_dummyButton, target);
  // Follows the element in each frame, as it may still slide or scroll after the finger has
  // appeared.
  const Subscription follow =
      EveryFrame().Subscribe([this, target] { PlaceOver(_dummyButton, target); }).AddTo(bindings());
  // Runs after the tap and also when the step is broken off. The tween is stopped before the
  // offset is reset, or the bob would shift the finger again.
  const Hold guide([this, finger, follow] {
    follow.Dispose();
    Tween::KillAll(finger);
    finger.SetOffset({0, 0});
    finger.SetActive(false);
    _dummyButton.SetActive(false);
    _tapGuide.SetActive(false);
  });
  finger.SetActive(true);
  // The upper finger moves by +18 and the lower one by -18, so the two bob in opposite directions.
  const float bob = tutorial.type == TutorialType::TapGuideUIUpper ? kFingerBob : -kFingerBob;
  Tween::Shift(finger, {0, bob}, kFingerBobTime).SetEase(Ease::InOutCubic).SetLoops(kLoopForever, LoopType::Yoyo);
  co_await Delay(kFingerDelay);
  _dummyButton.SetActive(true);
  // The dummy's first tap, after its press and without a sound of its own, goes on to the element: a click of its
  // button, or a toggle switched on.
  co_await ButtonExtension::OnClickIntentAsObservable(Button(_dummyButton), ButtonClickIntent::IntervalTap,
                                                      {.isPlaySE = false})
      .First();
  // A toggle is set rather than clicked, so one that is already on stays on instead of being
  // switched off.
  if (target.Has("isOn")) {
    Toggle(target).SetOn(true);
  } else {
    target.Click();
  }
  co_return {};
}

Observable<Unit> TutorialUIScript::ShowTapGuideFieldObservable(TutorialMB tutorial) {
  const auto self = shared_from_this();
  SetTapBlocker(TapBlockType::All);
  const WorldObject target = TaggedWorldObject(tutorial.targetName);
  const auto targets = Below<FieldObject>(target);
  // Marks the target together with the field objects below it, before the check that can still
  // pass the step over; that branch therefore has to take the marks off again.
  SetTutorialTarget(targets);
  if (!target || !Pictures::Exists(TapGuideFieldAddress(tutorial.targetName))) {
    // Without a guide to tap the step could never end; it is passed over.
    LogError("Not found TapGuideField prefab. targetName:" + tutorial.targetName);
    ClearTutorialTarget(targets);
    co_return {};
  }
  const auto guide = PlaceTapGuideField(target, tutorial.targetName);
  // Carries the tap from the guide's callback to the waiting coroutine, and tells the cleanup
  // whether the tap has come.
  const Completer<Unit> tapped;
  // A tap on the guide goes on to what lies under it, whose own click takes the marks down; a step that is broken
  // off takes them down itself.
  const Hold placed([guide, targets, tapped] {
    guide->object().Destroy();
    if (!tapped.IsDone()) ClearTutorialTarget(targets);
  });
  guide->SetOnClickAction([tapped] { tapped.Complete(); });
  // Opened only now that the guide has its click action, so the first tap that gets through can
  // already end the step.
  SetTapBlocker(TapBlockType::HomeUI);
  co_await tapped.AsObservable();
  co_return {};
}

// The player taps the real button here, not a dummy over it. The step only watches for the click,
// and the button does its own work.
Observable<Unit> TutorialUIScript::WaitButtonClickObservable(TutorialMB tutorial) {
  const auto self = shared_from_this();
  co_await WaitUntil([name = tutorial.targetName] { return static_cast<bool>(TaggedWidget(name)); });
  const Button button = ButtonOf(TaggedWidget(tutorial.targetName));
  SetTapBlocker(TapBlockType::FooterAndHeader);
  co_await ButtonExtension::OnClickIntentAsObservable(button, ButtonClickIntent::OnlyOneTap).First();
  co_return {};
}

Observable<Unit> TutorialUIScript::WaitCropGrowthObservable(TutorialMB tutorial) {
  const auto self = shared_from_this();
  const auto farms = GetTargetFarmPropertyList(tutorial.targetName);
  // Only marked, without a click action, so tapping a plot does not take the marks off; the guard
  // below does that when the wait ends.
  for (const auto& farm : farms) farm->SetIsTutorialTarget(true);
  const Hold marked([farms] { ClearTutorialTarget(AsFieldObjects(farms)); });
  // All farms have to be ready at the same moment, not merely one after another.
  co_await WaitUntil([farms] {
    return std::ranges::all_of(
        farms, [](const auto& farm) { return farm->IsIn(UserFarmCurrentStateType::WaitingForHarvest); });
  });
  co_return {};
}

Observable<Unit> TutorialUIScript::WaitHarvestAllObservable() {
  const auto self = shared_from_this();
  // Goes by the fixed tag for all farms; the row's own target name plays no part.
  const auto farms = GetTargetFarmPropertyList(std::string(kAllFarmTag));
  for (const auto& farm : farms) farm->SetIsTutorialTarget(true);
  const Hold marked([farms] { ClearTutorialTarget(AsFieldObjects(farms)); });
  co_await WaitUntil([farms] { return std::ranges::all_of(farms, [](const auto& farm) { return IsEmpty(*farm); }); });
  co_return {};
}

Observable<Unit> TutorialUIScript::WaitHarvestWithTapGuideField(TutorialMB tutorial) {
  const auto self = shared_from_this();
  const WorldObject target = TaggedWorldObject(tutorial.targetName);
  // The plot must sit on the tagged object itself, whereas the marks also go to objects below it.
  const auto farm = target.Get<GardenFarmProperty>();
  const auto targets = Below<FieldObject>(target);
  SetTutorialTarget(targets);
  if (!farm || !Pictures::Exists(TapGuideFieldAddress(tutorial.targetName))) {
    LogError("Not found TapGuideField prefab. targetName:" + tutorial.targetName);
    ClearTutorialTarget(targets);
    co_return {};
  }
  // The guide only shows where to tap; the harvest itself is the garden's.
  const auto guide = PlaceTapGuideField(target, tutorial.targetName);
  // Clears without asking whether a tap has done so already, since doing it twice sets the same
  // values again.
  const Hold placed([guide, targets] {
    guide->object().Destroy();
    ClearTutorialTarget(targets);
  });
  // Waits for the plot to become empty, not for the tap: a tap that harvests nothing leaves the
  // guide standing.
  co_await WaitUntil([farm] { return IsEmpty(*farm); });
  co_return {};
}

void TutorialUIScript::ScrollObservable(const std::string& targetName) {
  const ScrollView scroll(TaggedWidget(targetName));
  if (!scroll) return;
  const Vec2 from = scroll.Scrolled();
  const float bottom = scroll.ScrollRange().y;
  // Scrolls down to the end and keeps the horizontal position. The view is captured by value,
  // because the tween goes on after this function has returned.
  Tween::Value(scroll, from.y, bottom, kScrollTime, [scroll, x = from.x](float y) { scroll.ScrollTo({x, y}); });
}

Observable<Unit> TutorialUIScript::ShowDialogObservable(TutorialMB tutorial) {
  const auto self = shared_from_this();
  CommonSpriteDialogRequest request;
  request.title = Text("[NOTICE]");
  request.content = tutorial.sentence();
  request.centerImagePath = DialogImageAddress(tutorial.targetName);
  // With Maybe, a dialog that closes without an answer still completes the step instead of ending
  // the whole chain.
  co_await CommonSpriteDialogFactory::Create(std::move(request)).Maybe();
  co_return {};
}

Observable<Unit> TutorialUIScript::RegisterResidenceObservable() {
  const auto self = shared_from_this();
  // Awaited without Maybe: the request below needs an answer, and without one the chain would end
  // here with the step not stored.
  const ResidenceDialogResponse answer = co_await ResidenceDialogFactory::Create();
  co_await APIConnection::TutorialRegisterResidence(answer.residenceId);
  co_return {};
}

Observable<Unit> TutorialUIScript::RegisterBirthdayObservable() {
  const auto self = shared_from_this();
  // Works on a copy, filled with defaults when the user has no settings yet.
  const UserOptionSettingsInfo settings =
      ApplicationContext::UserData().userOptionSettings.value_or(UserOptionSettingsInfo{});
  const BirthdayDialogResponse answer = co_await BirthdayDialogFactory::Create(
      {.userOptionSettings = settings, .isJapaneseVersion = AgeVerificationUtil::IsJapaneseVersion()});
  // The two requests run side by side, and the step is over only when both have succeeded.
  co_await WhenAll(APIConnection::TutorialRegisterBirthday(answer.birthday),
                   APIConnection::OptionSettingsUpdate(answer.userOptionSettings));
  co_return {};
}

Observable<Unit> TutorialUIScript::SaveObservable(TutorialCategoryType category) {
  const auto self = shared_from_this();
  SetTapBlocker(TapBlockType::None);
  // If the save is given up, the flow ends inside this call and the blockers are not restored; the
  // chain's completion guard then removes the whole screen.
  co_await TutorialManager::SaveObservable(category);
  SetTapBlocker(TapBlockType::All);
  co_return {};
}

Observable<Unit> TutorialUIScript::MineGenerateObservable() {
  const auto self = shared_from_this();
  SetTapBlocker(TapBlockType::None);
  const auto response = co_await APIConnection::TutorialMineGenerate();
  SetTapBlocker(TapBlockType::All);
  // The mines are brought in line with the server's answer before the step ends, so that a
  // following step can already point at them.
  co_await GardenMineManager::SyncMineObservable(response.userMineList);
  co_return {};
}

Observable<Unit> TutorialUIScript::GPSRegisterObservable() {
  const auto self = shared_from_this();
  const UserGpsInfo fix = co_await VelmoraGpsManager::GetGpsObservable();
  // A fix with the epoch as its time, or with both coordinates 0, counts as no position: nothing
  // is sent and the step still completes. Latitude 0 with longitude 12.5 is sent, as only the pair
  // of zeros is refused.
  if (fix.dateTime == QenEnv::Epoch() || (fix.latitude == 0 && fix.longitude == 0)) co_return {};
  SetTapBlocker(TapBlockType::None);
  co_await APIConnection::GpsRegister(fix, true);
  SetTapBlocker(TapBlockType::All);
  co_return {};
}

}  // namespace velmora
