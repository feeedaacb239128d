/*
 * Renders the garden into a bitmap through one of two cameras: the main camera at canvas size, or
 * the screenshot camera aimed at the avatar, whose picture is then cut down around its centre. For
 * an avatar picture the player and pet change layers and the gray-out panel goes off just for the
 * capture.
 */
#include "scene/garden_screen_shot.h"

#include "avatar/garden_player.h"
#include "master/constants/system.h"
#include "platform/ui/canvas.h"
#include "platform/world/world.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "services/util/layer_mask.h"
#include "ui/screenshot/camera_roll.h"

namespace velmora::GardenScreenShot {
namespace {

using namespace CameraRollUtil;

constexpr int kCanvasWidth = static_cast<int>(kCanvasSize.x);
constexpr int kCanvasHeight = static_cast<int>(kCanvasSize.y);
constexpr int kSquareCaptureSize = 2048;

Bitmap CaptureAvatar(const GardenPlayer& player, bool isHideBackground) {
  const auto moveTo = [&player](LayerMaskType layer) {
    LayerMaskUtil::ChangeLayersRecursively(player.GetMeshRenderer(), layer);
    // The pet is optional; when there is one it must change layers with its owner, or the two
    // would be captured differently.
    if (const auto pet = player.GetGardenPetProperty()) LayerMaskUtil::ChangeLayersRecursively(pet->object(), layer);
  };
  moveTo(LayerMaskType::PlayerOther);
  player.ShowGrayOutPanel(false);
  // Declared before the capture, so that it runs after the returned bitmap has been made. It sets
  // fixed values, the Default layer and a shown panel, rather than remembered ones.
  const Hold restore([&] {
    moveTo(LayerMaskType::Default);
    player.ShowGrayOutPanel(true);
  });
  CameraController::SetScreenShotCameraToAvatar(player.object(), isHideBackground);
  const Camera camera = CameraController::GetScreenShotCamera();
  if (isHideBackground) {
    constexpr int kSize = HIDE_BACKGROUND_AVATAR_SCREEN_SHOT_SIZE;
    return AroundCenter(World::Capture(camera, kSquareCaptureSize, kSquareCaptureSize), kSize, kSize, 0,
                        AVATAR_SCREEN_SHOT_RECT_Y_OFFSET);
  }
  return AroundCenter(World::Capture(camera, kCanvasWidth, kCanvasHeight), AVATAR_SCREEN_SHOT_WIDTH,
                      AVATAR_SCREEN_SHOT_HEIGHT, 0, AVATAR_SCREEN_SHOT_RECT_Y_OFFSET);
}

}  // namespace

std::optional<Bitmap> Take(bool isAvatarScreenShot, bool isHideBackground) {
  const auto player = GardenManager::GetPlayer();
  // Tested before the kind of picture is looked at, so a picture of the whole garden also needs an
  // avatar.
  if (!player) return std::nullopt;
  if (isAvatarScreenShot) return CaptureAvatar(*player, isHideBackground);
  return World::Capture(World::MainCamera(), kCanvasWidth, kCanvasHeight);
}

}  // namespace velmora::GardenScreenShot
