/*
 * Moves the main camera towards a target in each frame, and runs tweened moves and zooms that
 * write their end into that target once they finish. The shared `rig` holds the target, the rest
 * position, the ground bounds, the drawn layers and the place of the picture camera. Init must run
 * first and SetBounds after it, since Init clears the rig.
 */
#include "scene/camera_controller.h"

#include "base/scheduler.h"
#include "platform/motion.h"
#include "prefs/config.h"
#include "services/core/scenes/scene_type.h"
#include "ui/framework/overlays.h"

namespace velmora::CameraController {
namespace {

constexpr Vec3 kDefaultPosition{0, 62, -62};
constexpr Vec3 kGardenDefaultPosition{0, 54, -54};
constexpr Vec3 kBattleDefaultPosition{0, 48, -248};
constexpr float kLoveAreaMinX = 7.85f;

// A share of the remaining way, not a time: a gap of 8 units becomes 4, 2 and 1 in successive
// frames.
constexpr float kLerpTime = 0.5f;
constexpr float kMinDistanceValue = 0.0001f;

// For each unit of height: how far the view reaches to either side, and where its far and near edges lie.
constexpr float kZoomCorrectionValueX = kCanvasSize.x / kCanvasSize.y * 0.224f;
constexpr float kZoomCorrectionValueZMax = 1.376f;
constexpr float kZoomCorrectionValueZMin = 0.727f;

constexpr float kZoomReferencePoint = 32.5f;
constexpr float kMinDoubleTapZoomPosition = kMinZoomPosition;
constexpr float kMaxDoubleTapZoomPosition = 62;
constexpr float kDoubleTapZoomSpeed = 0.4f;

constexpr uint32_t kDefaultCullingMask = kAllLayers & ~LayerMaskUtil::GetMask(LayerMaskType::AvatarThumbnailCamera);

struct Rig {
  Vec3 newPosition = kDefaultPosition;
  Vec3 initialPosition = kDefaultPosition;
  Vec3 screenShotPosition = kDefaultPosition;
  std::optional<Rect> bounds;
  uint32_t cullingMask = kDefaultCullingMask;
  bool isActive = true;
};

Rig rig;
HoldCounter trackingDisables;

// An inactive camera draws no layer, but `rig.cullingMask` keeps the selection, so layers switched
// meanwhile take effect once it is active again.
void ApplyCullingMask() { World::SetCullingMask(rig.isActive ? rig.cullingMask : 0); }

void Glide() {
  if (trackingDisables.IsHeld()) return;
  // Written back, so that a target pushed past the edge keeps no surplus to be undone first.
  rig.newPosition = ClampPosition(rig.newPosition);
  const Vec3 position = Position();
  if (position == rig.newPosition) return;
  // Arriving for good lets the picture come to rest.
  constexpr float kArrived = 0.001f;
  // From 8 units the gap falls below 0.001 after 13 frames; the next frame then sets the target
  // itself, so that the equality test above can end the work.
  const bool isThere = Distance(position, rig.newPosition) < kArrived;
  // A fixed share of the way in each frame, however long the frame.
  World::MainCameraObject().SetPosition(isThere ? rig.newPosition : Lerp(position, rig.newPosition, kLerpTime));
  Platform::NoteMotion();
}

// Taps are blocked before the tween is created, and the blocker lives in the coroutine until the
// move has finished. Target and rest position change only then.
Observable<Unit> Play(std::function<Tween()> start, Vec3 position, bool isResetInitialPosition) {
  const Hold blocker = UIManager::ShowTapBlocker();
  co_await start().Finished();
  rig.newPosition = position;
  if (isResetInitialPosition) rig.initialPosition = position;
  co_return {};
}

}  // namespace

void Init() {
  rig = {};
  trackingDisables.Reset();
  ApplyCullingMask();
  EveryFrame().Subscribe(&Glide).AddTo(World::MainCameraObject());
}

void SetBounds(Rect bounds) { rig.bounds = bounds; }

namespace {

// Keeps the slope of the garden's default position, where z is minus y: a height of 40 gives {0,
// 40, -40}.
Vec3 AtHeight(float height) { return {0, height, height * kGardenDefaultPosition.z / kGardenDefaultPosition.y}; }

}  // namespace

Vec3 GardenStartPosition() {
  const float height = std::clamp(LocalPrefsUtil::Config::CameraHeight.Get(), kMinZoomPosition, kMaxZoomPosition);
  return height > 0 ? AtHeight(height) : kGardenDefaultPosition;
}

Vec3 SimulatedGardenStartPosition() { return GardenStartPosition(); }

void SetCameraMode(SceneType type) {
  switch (type) {
    case SceneType::Title: GlideTo(kDefaultPosition); break;
    // Sets the target alone; the rest position stays as it was.
    case SceneType::Battle: rig.newPosition = kBattleDefaultPosition; break;
    case SceneType::Garden: GlideTo(GardenStartPosition()); break;
    case SceneType::SimulatedGarden: GlideTo(SimulatedGardenStartPosition()); break;
    default: return;
  }
  // Jumps to the target just set; otherwise Glide would travel there from the previous scene's
  // position.
  World::MainCameraObject().SetPosition(rig.newPosition);
}

bool IsMainCameraInLoveArea() { return Position().x >= kLoveAreaMinX; }

Vec3 newPosition() { return rig.newPosition; }
Vec3 initialPosition() { return rig.initialPosition; }
void SetNewPosition(Vec3 position) { rig.newPosition = position; }
void SetInitialPosition(Vec3 position) { rig.initialPosition = position; }
void GlideTo(Vec3 position) { rig.newPosition = rig.initialPosition = position; }
void ResetInitialPosition() { rig.initialPosition = Position(); }
Hold DisableTracking() { return trackingDisables.Acquire(); }

// A move that is too short to play leaves the target alone, so the callback sets it as well. It
// reads the rest position again at the end, so one set during the move counts.
void MoveToInitialPosition(bool isImmediately) {
  PlayAnimationObservable(isImmediately ? 0.0f : *UIConfig::focusAnimationTime, rig.initialPosition, false,
                          Ease::OutCubic)
      .Subscribe([] { rig.newPosition = rig.initialPosition; });
}

// Keeps the height, and changes nothing until bounds are set. The camera stands at a smaller z
// than the ground it sees, so both z limits fall as it rises: with bounds from z 0 to 100 and a
// height of 50, z may run from -36.35 to 31.2.
Vec3 ClampPosition(Vec3 position) {
  if (!rig.bounds) return position;
  // Where the view is larger than the garden, the upper bound wins.
  const auto within = [](float value, float lowest, float highest) {
    return value > highest ? highest : std::max(value, lowest);
  };
  const Rect& bounds = *rig.bounds;
  const float y = position.y;
  return {within(position.x, bounds.x + y * kZoomCorrectionValueX, bounds.x + bounds.width - y * kZoomCorrectionValueX),
          y,
          within(position.z, bounds.y - y * kZoomCorrectionValueZMin,
                 bounds.y + bounds.height - y * kZoomCorrectionValueZMax)};
}

// Limits a pinch so that y - deltaMag * kZoomAdjustedValue stays within the zoom range. At a y of
// 60 it allows -0.5, which leads to 85, up to 0.56, which leads to 32.
float ClampDeltaMag(float deltaMag, float y) {
  return std::clamp(deltaMag, (y - kMaxZoomPosition) / kZoomAdjustedValue, (y - kMinZoomPosition) / kZoomAdjustedValue);
}

Observable<Unit> PlayAnimationObservable(float movingTime, Vec3 position, bool isResetInitialPosition, Ease ease) {
  // The limit is a squared length, so a move of up to 0.01 units ends here, without a tap blocker
  // or a new target.
  if ((Position() - position).SqrLength() <= kMinDistanceValue) co_return {};
  const auto move = [=] { return Tween::Move(World::MainCameraObject(), position, movingTime).SetEase(ease); };
  co_return co_await Play(move, position, isResetInitialPosition);
}

Observable<Unit> PlayAnimationObservable(Tween sequence, Vec3 position, bool isResetInitialPosition) {
  return Play([sequence] { return sequence; }, position, isResetInitialPosition);
}

// From {3, 62, -62} to a height of 32 it ends at {3, 32, -32}. Neither the zoom range nor the
// bounds are applied here.
Observable<Unit> PlayZoomAnimationObservable(float zoomValue, float animationTime) {
  const Vec3 from = Position();
  return PlayAnimationObservable(animationTime, {from.x, zoomValue, from.z + from.y - zoomValue}, true,
                                 Ease::InOutSine);
}

Observable<Unit> PlayDoubleTapZoomAnimationObservable() {
  // The turning point lies just above the lower height, so repeated double taps alternate: 32
  // leads to 62, and 62 or 40 to 32.
  const bool isClose = Position().y < kZoomReferencePoint;
  return PlayZoomAnimationObservable(isClose ? kMaxDoubleTapZoomPosition : kMinDoubleTapZoomPosition,
                                     kDoubleTapZoomSpeed);
}

void SwitchLayer(bool visible, std::initializer_list<LayerMaskType> layers) {
  for (const LayerMaskType layer : layers) {
    const uint32_t bit = LayerMaskUtil::GetMask(layer);
    rig.cullingMask = visible ? rig.cullingMask | bit : rig.cullingMask & ~bit;
  }
  ApplyCullingMask();
}

void ResetLayer() {
  rig.cullingMask = kDefaultCullingMask;
  ApplyCullingMask();
}

void SetCameraActive(bool isActive) {
  rig.isActive = isActive;
  ApplyCullingMask();
}

Camera GetScreenShotCamera() {
  return {.position = rig.screenShotPosition, .cullingMask = LayerMaskUtil::GetMask(LayerMaskType::PlayerOther)};
}

// Stores a position, not the avatar: call it before GetScreenShotCamera, and again if the avatar
// moves.
void SetScreenShotCameraToAvatar(const WorldObject& avatar, bool isHideBackground) {
  rig.screenShotPosition = avatar.Position() + (isHideBackground ? hideBackgroundAvatarScreenShotFocusPosition()
                                                                 : avatarScreenShotFocusPosition());
}

}  // namespace velmora::CameraController
