// The camera rig: the main camera glides towards a target inside the garden, and plays moves on request.
//
// A position's y is its height, and so its zoom. Zooming keeps y + z, which is the z of the ground in mid-screen.
#pragma once

#include <initializer_list>

#include "base/hold.h"
#include "base/observable.h"
#include "platform/tween/tween.h"
#include "platform/world/world.h"
#include "services/util/layer_mask.h"
#include "ui/framework/ui_config.h"

namespace velmora {

enum class SceneType;

namespace CameraController {

// The glide and the fling fade by a share in every tick, whatever the frame rate.
inline constexpr float kTickSeconds = 1.0f / 60;

// A garden never zoomed starts at the lowest height, which frames the avatar's start and the first row of plots
// between the buttons; it is the nearer height of a double tap too, just below the height at which that turns.
inline constexpr float kMinZoomPosition = 32;
inline constexpr float kMaxZoomPosition = 85;
// The height that one unit of pinch takes off.
inline constexpr float kZoomAdjustedValue = 50;

// Offsets from the object to be framed.
Vec3 objeFocusPosition();
Vec3 objeGradeUpFirstFocusPosition();
Vec3 objeGradeUpSecondFocusPosition();
Vec3 avatarFocusPosition();
Vec3 avatarFaceFocusPosition();
Vec3 avatarPoseFocusPosition();
Vec3 avatarPetFocusPosition();
Vec3 avatarScreenShotFocusPosition();
Vec3 hideBackgroundAvatarScreenShotFocusPosition();
Vec3 taskCompletedFocusPosition();
// Camera positions.
Vec3 feedSpaceFocusPosition();
Vec3 houseFocusPosition();
Vec3 battlePropertyFocusPosition();
Vec3 shopPropertyFocusPosition();
Vec3 luskenCollaborationPropertyFocusPosition();
// Backs a position away, so that a view taller than 16:9 shows the same ground.
Vec3 adjustFocusPosition(Vec3 position, Vec2 screen = kCanvasSize, float fieldOfView = Camera{}.fieldOfView);

// Once the platform has started.
void Init();
// The part of the ground, in (x, z), that the view stays inside.
void SetBounds(Rect bounds);
// Puts the camera where that scene begins.
void SetCameraMode(SceneType type);
// Over the avatar's start, at the height that the player last left it. The height is clamped into the zoom range
// before it is looked at, so a device that never stored one starts at the lowest zoom.
Vec3 GardenStartPosition();
// The same for the simulated garden.
Vec3 SimulatedGardenStartPosition();

inline Camera GetMainCamera() { return World::MainCamera(); }
inline Vec3 Position() { return World::MainCameraObject().Position(); }
bool IsMainCameraInLoveArea();
// The point of the canvas that lies over a point of the garden.
inline Vec2 GetOnUIPosition(Vec3 worldPosition) { return GetMainCamera().WorldToCanvas(worldPosition); }

// The target of the glide, and the rest position that windows return to.
Vec3 newPosition();
Vec3 initialPosition();
void SetNewPosition(Vec3 position);
void SetInitialPosition(Vec3 position);
// Sets both.
void GlideTo(Vec3 position);
void ResetInitialPosition();
void MoveToInitialPosition(bool isImmediately);
// Stops the glide, for whoever moves World::MainCameraObject() by other means.
Hold DisableTracking();

Vec3 ClampPosition(Vec3 position);
float ClampDeltaMag(float deltaMag, float y);

// Each of these blocks taps while it plays, and leaves its end as the target.
Observable<Unit> PlayAnimationObservable(float movingTime, Vec3 position, bool isResetInitialPosition, Ease ease);
Observable<Unit> PlayAnimationObservable(Tween sequence, Vec3 position, bool isResetInitialPosition);
Observable<Unit> PlayZoomAnimationObservable(float zoomValue, float animationTime);
Observable<Unit> PlayDoubleTapZoomAnimationObservable();

// Looks, from the present height, at a point of the garden or at what a camera there would see; and rests there.
Observable<Unit> FocusObservable(Vec3 position, float time = UIConfig::focusAnimationTime, Ease ease = Ease::OutCubic);
Observable<Unit> FocusOnFarmPropertyObservable(const WorldScript& farm);
Observable<Unit> FocusOnAnimalObservable(const WorldScript& animal);
Observable<Unit> FocusOnAvatarObservable(const WorldScript& player, bool isTaskCleared = false, float positionY = 0);
Observable<Unit> FocusOnBattlePropertyObservable(bool isImmediately);
Observable<Unit> FocusOnShopPropertyObservable();
Observable<Unit> FocusOnLuskenCollaborationPropertyObservable();
Observable<Unit> FocusOnOshamasPropertyObservable();

// What the main camera draws.
void SwitchLayer(bool visible, std::initializer_list<LayerMaskType> layers);
void ResetLayer();
void SetCameraActive(bool isActive);

// The camera for World::Capture of an avatar's picture. It draws only the PlayerOther layer, on a transparent ground.
Camera GetScreenShotCamera();
void SetScreenShotCameraToAvatar(const WorldObject& avatar, bool isHideBackground);

}  // namespace CameraController
}  // namespace velmora
