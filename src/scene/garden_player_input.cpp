/*
 * Translates touch gestures into taps on field objects, camera movement and farm strokes. Each
 * gesture has a handler and a hold counter, and is subscribed only while nobody holds it off. A
 * tap is offered to the objects under the finger in order until one takes it. A drag becomes
 * either a farm stroke, run by a tracker, or a pan that keeps the grabbed ground under the finger;
 * the speed of a pan feeds the fling that Fling carries on after release. The start of a touch
 * ends both the fling and any unfinished drag.
 */
#include "scene/garden_player_input.h"

#include "avatar/garden_player.h"
#include "base/lists.h"
#include "platform/app.h"
#include "platform/input.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_avatars.h"
#include "scene/garden_ground.h"
#include "scene/scene_hooks.h"
#include "scene/tap_guide_field.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_hooks.h"
#include "ui/items/harvest_basket_item.h"

namespace velmora {
namespace {

constexpr size_t kMaxRaycastHitCount = 5;
constexpr float kMaxRaycastDistance = 150;
constexpr float kDoubleTapReach = 0.75f;

// The fling goes on at the speed of the last half second, unless the finger rested for the last tenth.
constexpr size_t kMaxMovementCount = 100;
constexpr float kSpeedSpan = 0.5f;
constexpr float kRestSpan = 0.1f;
// Applied once per update, not per second: after ten updates about 48 percent of the speed is
// left.
constexpr float kDecayRate = 0.93f;
constexpr float kMovementAdjustedValue = 18;
// Compared with the squared length, so the fling ends at a speed of about 0.22.
constexpr float kMinDecayValue = 0.05f;

template <class Kind>
std::shared_ptr<Kind> As(const FieldHit& hit) {
  return std::dynamic_pointer_cast<Kind>(hit.fieldObject);
}

bool IsFirstTouchOverUi() { return !Input::Touches().empty() && Input::Touches().front().isOverUi; }

// The nearest five within reach, for a tap and for the ground that a drag holds on to alike.
std::vector<RaycastHit> Pick(Vec2 position) {
  std::vector<RaycastHit> hits = Filter(World::Raycast(CameraController::GetMainCamera().RayThrough(position)),
                                        [](const RaycastHit& hit) { return hit.distance <= kMaxRaycastDistance; });
  // The minimum makes this shrink only; a plain resize to five would pad a short list with empty
  // hits.
  hits.resize(std::min(hits.size(), kMaxRaycastHitCount));
  return hits;
}

// Objects in front of the ground are passed over, but the ground must be among the hits that Pick
// keeps.
std::optional<Vec3> GroundAt(Vec2 position) {
  for (const RaycastHit& hit : Pick(position)) {
    if (hit.object.Name() == GardenGroundProperty::kName) return hit.point;
  }
  return std::nullopt;
}

bool IsOpenToTaps(const FieldObject& object) { return !UIHooks().isPlayingTutorial() || object.IsTutorialTarget(); }

Observable<Unit> Warp(std::shared_ptr<GardenPlayer> player, Vec3 point, std::shared_ptr<GardenAreaProperty> area) {
  // Lives in the coroutine's frame, so taps stay blocked until the awaited animation has ended.
  const Hold blocker = UIManager::ShowTapBlocker();
  const Vec3 target = GardenPlayer::SampleWarpPosition(point);
  // The partner is told the sampled target, the same one the own avatar warps to, not the raw
  // point touched.
  player->TellWarp(target, area->isLoveArea());
  co_return co_await player->WarpWithAnimationObservable(target, area->isLoveArea(), area->object().Parent());
}

}  // namespace

void GardenPlayerInput::Awake() {
  _harvestBasket = UIManager::CreateContent<HarvestBasketItem>();
  Listen(InputSourceType::TapStart, &GardenPlayerInput::OnTapStarted);
  Listen(InputSourceType::Tap, &GardenPlayerInput::OnTaped);
  Listen(InputSourceType::LongTap, &GardenPlayerInput::OnLongTapped);
  Listen(InputSourceType::Drag, &GardenPlayerInput::OnDragged);
  Listen(InputSourceType::Pinch, &GardenPlayerInput::OnPinch);
  Listen(InputSourceType::TapOut, &GardenPlayerInput::OnTapOuted);
  Platform::On(Platform::DeviceEvent::Pause).Subscribe([this] { OnPaused(); }).AddTo(*this);
  OnUpdate([this] { Fling(); });
}

void GardenPlayerInput::OnDestroy() {
  // Holds given back later find nothing to listen for.
  for (Gesture& gesture : _gestures) {
    gesture.listening.Dispose();
    gesture.handler = nullptr;
  }
  // The tracker is let go without a call to OnDragEnd or OnPause.
  _tapTracker.reset();
  _previousTap = {};
  _harvestBasket->widget().Destroy();
}

// The handler is stored first because SetListening does nothing without one. If the gesture is
// already held off, the subscription waits until the hold is given back.
void GardenPlayerInput::Listen(InputSourceType type, void (GardenPlayerInput::*handler)(const TouchInfo&)) {
  _gestures[static_cast<size_t>(type)].handler = handler;
  SetListening(type, !_disables[static_cast<size_t>(type)].IsHeld());
}

void GardenPlayerInput::SetListening(InputSourceType type, bool isOn) {
  Gesture& gesture = _gestures[static_cast<size_t>(type)];
  if (!isOn) return gesture.listening.Dispose();
  // A second subscription would run the handler twice for one gesture.
  if (!gesture.handler || gesture.listening.IsActive()) return;
  gesture.listening =
      InputSource::On(type)
          .Subscribe([this, handler = gesture.handler](const TouchInfo& info) { (this->*handler)(info); })
          .AddTo(*this);
}

std::shared_ptr<GardenPlayer> GardenPlayerInput::player() const { return object().Get<GardenPlayer>(); }

Hold GardenPlayerInput::DisableInput(InputSourceType type) { return _disables[static_cast<size_t>(type)].Acquire(); }

// One hold stands for all the gestures: giving it back clears the vector and with it every single
// hold.
Hold GardenPlayerInput::DisableInput() {
  const auto holds = std::make_shared<std::vector<Hold>>();
  for (HoldCounter& gesture : _disables) holds->push_back(gesture.Acquire());
  return Hold([holds] { holds->clear(); });
}

std::vector<FieldHit> GardenPlayerInput::GetFieldObjectAll(Vec2 position) {
  if (IsFirstTouchOverUi()) return {};
  std::vector<FieldHit> hits =
      Map(Pick(position), [](const RaycastHit& hit) { return FieldHit{hit.point, hit.object.Get<FieldObject>()}; });
  return OrderBy(std::move(hits), [](const FieldHit& hit) {
    // A collider without a field object still takes part in the order, with the default priority.
    return hit.fieldObject ? hit.fieldObject->GetTapPriority() : TapPriority::Default;
  });
}

std::vector<std::shared_ptr<GardenFarmProperty>> GardenPlayerInput::GetTappedFarmList(Vec2 position) {
  // The cast gives null for whatever is not a farm, so the null test must come first in the
  // filter.
  return Filter(Map(GetFieldObjectAll(position), &As<GardenFarmProperty>),
                [](const auto& farm) { return farm && IsOpenToTaps(*farm) && farm->HasCropObject(); });
}

void GardenPlayerInput::OnTapStarted(const TouchInfo&) {
  StopInertialMovementMode();
  // The last drag may have ended while input was switched off.
  EndDrag();
}

void GardenPlayerInput::OnTaped(const TouchInfo& info) {
  StopInertialMovementMode();
  const std::vector<FieldHit> hits = GetFieldObjectAll(info.basePosition);
  if (hits.empty()) return;
  if (info.isDoubleTap) {
    OnDoubleTapped(hits.front());
  } else {
    // A tap guide aimed at something other than the avatars makes the dispatch ignore the avatar
    // for the whole tap, wherever the guide lies among the hits.
    const bool isIgnoreGardenAvatar = std::ranges::any_of(hits, [](const FieldHit& hit) {
      const auto guide = As<TapGuideField>(hit);
      return guide && guide->targetName != GardenAvatars::kPlayerContainerTag;
    });
    for (const FieldHit& hit : hits) {
      if (CheckTappedSymbolType(hit, info.basePosition, isIgnoreGardenAvatar)) break;
    }
  }
  // Stored last, so that OnDoubleTapped still compares with the tap before this one.
  _previousTap = hits.front();
}

// A hit without a field object takes the tap and so shields what comes after it.
bool GardenPlayerInput::CheckTappedSymbolType(const FieldHit& hit, Vec2 trackPosition, bool isIgnoreGardenAvatar) {
  if (!hit.fieldObject) return true;
  // A tutorial target's own click clears the marks of all targets; the tap still counts for the one tapped.
  const bool isOpenToTaps = IsOpenToTaps(*hit.fieldObject);
  hit.fieldObject->OnClick();
  // An object closed by the tutorial gets its click but no dispatch, and still ends the search.
  if (!isOpenToTaps) return true;
  // A guide lets the tap through to the next hit.
  if (As<TapGuideField>(hit)) return false;
  return SceneHooks().dispatchTap(*this, hit, trackPosition, isIgnoreGardenAvatar);
}

// Stands in for a tap made by code: it goes straight to the dispatch, without OnClick or the
// tutorial check, and never ignores the avatar.
void GardenPlayerInput::OnClickGardenElement(const WorldObject& element) {
  const FieldHit hit{element.Position(), element.Get<FieldObject>()};
  if (hit.fieldObject) SceneHooks().dispatchTap(*this, hit, CameraController::GetOnUIPosition(hit.point), false);
}

// Both taps must have hit an area first, at points no more than 0.75 apart: 0.5 zooms, 1.0 does
// not.
void GardenPlayerInput::OnDoubleTapped(const FieldHit& hit) {
  if (!_isDoubleTapEnabled || !As<GardenAreaProperty>(hit) || !As<GardenAreaProperty>(_previousTap)) return;
  if (Distance(hit.point, _previousTap.point) > kDoubleTapReach) return;
  player()->DisposeDelayMove();
  CameraController::PlayDoubleTapZoomAnimationObservable().Subscribe();
}

void GardenPlayerInput::OnLongTapped(const TouchInfo& info) {
  _isInertialMovementMode = false;
  const std::vector<FieldHit> hits = GetFieldObjectAll(info.basePosition);
  // Only the first hit counts, so an area behind another object starts no warp.
  if (const auto area = hits.empty() ? nullptr : As<GardenAreaProperty>(hits.front())) {
    Warp(player(), hits.front().point, area).Subscribe();
  }
}

void GardenPlayerInput::OnPinch(const TouchInfo& info) {
  _isInertialMovementMode = false;
  const Vec3 position = CameraController::Position();
  const float descent =
      CameraController::ClampDeltaMag(info.deltaMag, position.y) * CameraController::kZoomAdjustedValue;
  // Height and depth change by the same amount, so the camera slides along a 45 degree line: a
  // descent of 2 moves it by (0, -2, 2).
  CameraController::GlideTo(position + Vec3{0, -descent, descent});
}

void GardenPlayerInput::OnDragged(const TouchInfo& info) {
  _isInertialMovementMode = false;
  // A farm stroke can start only while no ground has been grabbed; after that the drag stays a pan
  // until EndDrag. Screenshot mode starts no stroke, and one already running gets no further
  // steps.
  if (!_basePosition && !_tapTracker && !_isScreenShotMode)
    _tapTracker = SceneHooks().startFarmDrag(*this, info.basePosition);
  if (!_tapTracker) {
    MoveCamera(info.trackPosition);
  } else if (!_isScreenShotMode) {
    _tapTracker->OnDrag(info.trackPosition);
  }
}

void GardenPlayerInput::MoveCamera(Vec2 trackPosition) {
  const std::optional<Vec3> ground = GroundAt(trackPosition);
  if (!ground) return;
  // The first step only grabs the ground; the camera moves from the second step on.
  if (!_basePosition) {
    StopInertialMovementMode();
    _basePosition = ground;
    return;
  }
  // How far the grabbed point lags behind the finger, as the camera sees it now; its changes over the last half second
  // are the fling's speed.
  const Vec3 diff = *ground - *_basePosition;
  // If x = 2 was grabbed and the finger is now over x = 1.5, diff is -0.5 and the camera moves by
  // +0.5, bringing the grabbed point back under the finger.
  CameraController::GlideTo(CameraController::Position() - diff);
  // Trims one old step before each push, so the list never exceeds 101.
  if (_movementList.size() > kMaxMovementCount) _movementList.erase(_movementList.begin() + kMaxMovementCount);
  _movementList.push_front({Time::RealDelta(), diff - _previousDiff});
  _movement = RecentSpeed();
  // A lag that shrank, as the finger slowed down or rested, would fling the camera back against the stroke.
  if (Dot(_movement, diff) <= 0) _movement = {};
  _previousDiff = diff;
}

Vec3 GardenPlayerInput::RecentSpeed() const {
  DragStep total;
  for (const DragStep& step : _movementList) {
    if (total.seconds >= kSpeedSpan || (total.seconds >= kRestSpan && total.offset == Vec3{})) break;
    total = {total.seconds + step.seconds, total.offset + step.offset};
  }
  return total.seconds > 0 ? total.offset / total.seconds : Vec3{};
}

void GardenPlayerInput::OnTapOuted(const TouchInfo&) {
  // After a plain tap the movement is zero, so the next Fling ends this mode at once.
  _isInertialMovementMode = true;
  EndDrag();
}

void GardenPlayerInput::EndDrag() {
  _basePosition.reset();
  _previousDiff = {};
  // The member is emptied before the call, so a repeated EndDrag finds no tracker and the end step
  // runs once.
  if (const std::shared_ptr<TapTracker> tracker = std::exchange(_tapTracker, nullptr)) tracker->OnDragEnd();
}

// A stroke that the app's pause cuts short sends nothing; the rest of the drag, after the return, is a drag of its own.
void GardenPlayerInput::OnPaused() {
  // A farm stroke never sets _basePosition, so once the tracker is gone the next drag step can ask
  // for a new one.
  if (const std::shared_ptr<TapTracker> tracker = std::exchange(_tapTracker, nullptr)) tracker->OnPause();
}

void GardenPlayerInput::Fling() {
  if (!_isInertialMovementMode) return;
  _movement = _movement * kDecayRate;
  // A starting speed of 1 passes this limit on the 21st update.
  if (_movement.SqrLength() <= kMinDecayValue) return StopInertialMovementMode();
  // Subtracted like diff in MoveCamera, so the fling continues in the direction of the pan. The
  // frame time keeps the distance in step with real time.
  CameraController::GlideTo(CameraController::Position() - _movement * (Time::RealDelta() * kMovementAdjustedValue));
}

void GardenPlayerInput::StopInertialMovementMode() {
  _isInertialMovementMode = false;
  _movement = {};
  // Old steps must go too, or the next drag's speed would include them.
  _movementList.clear();
}

void GardenPlayerInput::CreateTappedIconItem(ItemType itemType, int64_t itemId, Vec2 position) {
  _harvestBasket->FlyInObservable(itemType, itemId, position).Subscribe();
}

}  // namespace velmora
