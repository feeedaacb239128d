/*
 * Takes pictures of the garden or of single widgets, stores and shares them, and reads in images
 * that the player picks. The capture functions return at once, with an empty result when there is
 * nothing to capture. The others are coroutines that take their image or path by value, so that it
 * outlives each wait. Saving and picking both ask for the images permission first, and saving
 * reports its outcome as a result value, which SaveScreenShotObservable reduces to a picture or
 * nothing.
 */
#include "ui/screenshot/camera_roll.h"

#include <algorithm>
#include <cmath>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "master/constants/system.h"
#include "master/constants/user.h"
#include "platform/app.h"
#include "platform/device/permissions.h"
#include "platform/device/sharing.h"
#include "platform/ui/widget.h"
#include "records/qen_env.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/ui_hooks.h"
#include "ui/toast/toast_manager.h"

namespace velmora::CameraRollUtil {
namespace {

constexpr int kPairFashionYOffset = 42;

}  // namespace

Bitmap AroundCenter(const Bitmap& picture, int width, int height, int xOffset, int yOffset) {
  // A 400 by 200 cut from a picture of 1000 by 800 with offsets 0 and 50 starts at x 300 and y
  // 350.
  return picture.Cropped((picture.width() - width) / 2 + xOffset, (picture.height() - height) / 2 + yOffset, width,
                         height);
}

std::optional<Bitmap> TakeScreenShot(bool isAvatarScreenShot, bool isHideBackground) {
  return UIHooks().takeGardenScreenShot(isAvatarScreenShot, isHideBackground);
}

std::optional<Bitmap> TakeUIScreenShot(const Widget& target, int width, int height, int xOffset, int yOffset) {
  if (!target) return std::nullopt;
  return AroundCenter(target.Capture(), width, height, xOffset, yOffset);
}

std::optional<Bitmap> TakePairFashionScreenShot(const Widget& target) {
  return TakeUIScreenShot(target, PAIR_FASHION_SCREEN_SHOT_WIDTH, PAIR_FASHION_SCREEN_SHOT_HEIGHT, 0,
                          kPairFashionYOffset);
}

Bitmap TakeGachaResultScreenShot(const Widget& targetParent) {
  if (!targetParent) return {};
  // The area as the player sees it: the rewards over what their window draws behind them, but nothing of the screen
  // around it, such as the garden below the window.
  // The canvas itself, below the window's root, is drawn in canvas units.
  Widget whole = targetParent;
  while (whole.Parent() && whole.Parent().Parent()) whole = whole.Parent();
  const Bitmap screen = whole.Capture();
  const Rect area = targetParent.CanvasRect(), all = whole.CanvasRect();
  // Also guards the division below against a canvas without width.
  if (screen.empty() || all.width <= 0) return {};
  // Pixels to one canvas unit: a capture 1920 pixels wide of a root 960 units wide gives 2, so an
  // area 100 units in starts at pixel 200.
  const float scale = static_cast<float>(screen.width()) / all.width;
  const auto pixels = [scale](float units) { return static_cast<int>(std::lround(units * scale)); };
  return screen.Cropped(pixels(area.x - all.x), pixels(area.y - all.y), pixels(area.width), pixels(area.height));
}

void OverlayCopyrightImage(Bitmap& target, const Bitmap& overlay) {
  for (int y = 0; y < std::min(target.height(), overlay.height()); ++y) {
    for (int x = 0; x < std::min(target.width(), overlay.width()); ++x) {
      // Pixels are replaced, not blended, and whatever reaches beyond the smaller of the two
      // pictures is left out.
      if (const Color color = overlay.Pixel(x, y); color.a >= 0.5f) target.SetPixel(x, y, color);
    }
  }
}

Observable<LoadOrSaveResultType> SaveImageObservable(Bitmap image) {
  const PermissionState permission = co_await Permissions::Request(Permissions::kImages);
  Log(Format("Permission result: {0}", permission));
  if (permission == PermissionState::Denied) co_return LoadOrSaveResultType::PermissionDenied;
  // Denied has a result of its own so that callers can explain it; any other state short of
  // Granted is a plain failure.
  if (permission != PermissionState::Granted) co_return LoadOrSaveResultType::Failed;
  const std::string path =
      co_await Gallery::SaveImage("velmora", Format("{0:yyyyMMddHHmmss}.png", QenEnv::Now()), image.Encode());
  // An empty path is how the gallery's failure shows here.
  if (path.empty()) {
    LogError("イメージの保存に失敗しました。");
    co_return LoadOrSaveResultType::Failed;
  }
  Log("イメージの保存に成功しました。path:" + path);
  co_return LoadOrSaveResultType::Succeeded;
}

Observable<std::optional<Bitmap>> SaveScreenShotObservable() {
  co_await NextFrame();
  std::optional<Bitmap> picture = TakeScreenShot(false, false);
  if (!picture) co_return std::nullopt;
  // A failed save gives nothing, just like a failed capture, so the caller cannot tell the two
  // apart.
  if (co_await SaveImageObservable(*picture) != LoadOrSaveResultType::Succeeded) co_return std::nullopt;
  co_return picture;
}

// One fixed name, so each share replaces the photo before it, and the confirm panel can remove it
// on a retry.
std::string GetScreenShotPath() { return Platform::ProfileFolder() + "/ScreenShot.png"; }

Observable<Unit> ShareImageObservable(Bitmap image) {
  const std::string path = GetScreenShotPath();
  // The photo shared before goes a frame ahead of the new one, and the sheet opens once that is written.
  if (FileExists(path)) {
    RemovePath(path);
    co_await NextFrame();
  }
  WriteFileAtomically(path, image.Encode());
  co_await NextFrame();
  ShareSheet::Open(ConstScreenShot::ShareMessage(), "", path);
  // The desktop has no share sheet: the player learns where the photo is instead.
  ToastManager::Add(
      {.message = Text("[SHARE_SHEET_STAND_IN]", path), .type = ToastType::ScreenShot, .answersTap = true});
  co_return {};
}

Observable<std::string> PickImage() {
  const PermissionState permission = co_await Permissions::Request(Permissions::kImages);
  Log(Format("Permission result: {0}", permission));
  // Only a denial ends here; any other state goes on to the picker.
  if (permission == PermissionState::Denied) {
    ShowPermissionConfirmDialog();
    co_return std::string();
  }
  std::string path = co_await Gallery::PickImage();
  Log("Image path: " + path);
  co_return path;
}

void ShowPermissionConfirmDialog() {
  // Not waited for: PickImage gives its empty path while the dialog may still be open.
  CommonDialogFactory::CreateInformation(Text("[ANDROID_PERMISSION_CONFIRM]")).Subscribe();
}

Observable<std::optional<std::string>> GetShrinkedImageByteArray(std::string imagePath) {
  std::optional<std::string> bytes = TryReadFile(imagePath);
  // A file already below the limit is returned byte for byte. Otherwise each pass quarters the
  // pixels, 4000 by 3000 becoming 2000 by 1500, and the new encoding is measured again. A missing
  // file skips the loop.
  while (bytes && std::ssize(*bytes) >= ConstAgeVerification::MaxUplodableImageSizeByte()) {
    const std::optional<Bitmap> image = Bitmap::Decode(*bytes);
    // Halving a side of 1 would give 0, so an image that small, or one that cannot be decoded,
    // ends in an exception and not in an empty result.
    if (!image || image->width() < 2 || image->height() < 2) throw FileError("The image cannot be made smaller.");
    // The leading bytes, not the file's name, decide the format: PNG stays PNG, and anything else
    // becomes JPEG.
    bytes =
        image->Scaled(image->width() / 2, image->height() / 2).Encode(bytes->starts_with("\x89PNG") ? "png" : "jpg");
  }
  co_return bytes;
}

}  // namespace velmora::CameraRollUtil
