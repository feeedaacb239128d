/*
 * Shows a picture just taken and lets the player retry, save or share it. The panel works on its
 * own copy, which is stamped if needed and then used for display, saving and sharing alike. Saving
 * and sharing leave the panel open, while a retry closes it and so ends the wait of whoever opened
 * it.
 */
#include "base/files.h"
#include "master/constants/system.h"
#include "ui/framework/factory.h"
#include "ui/screenshot/camera_roll.h"
#include "ui/screenshot/screen_shot_panels.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

class ScreenShotConfirmPanelUIScript
    : public GenericScreenShotPanelBase<ScreenShotConfirmPanelRequest, ScreenShotConfirmPanelResponse> {
 public:
  static constexpr auto kTemplate = "screen_shot_confirm_panel";

  void Init() override {
    _picture = param().texture;
    // An avatar picture already carries its mark, drawn in the scene while it was taken. Stamping
    // must precede ShowPicture, which registers the picture for display.
    if (!param().isAvatarScreenShot) StampCopyright();
    ShowPicture();
    OnTapOnce(_retryButton, [this] { Retry(); });
    OnTap(_saveButton, [this] { return Save(); });
    OnTap(_shareButton, [this] { return CameraRollUtil::ShareImageObservable(_picture); });
  }

 private:
  void StampCopyright() {
    const Sprite mark[] = {
        {.address = ConstScreenShot::IsEnabledNewCopyrightImage() >= 1 ? "Title/copyright" : "Title/copyright_old",
         .pivot = {0, 0}}};
    const Vec2 size = Pictures::SizeOf(mark->address);
    // Rendered at the sprite's own size, one pixel to a unit, since the overlay is copied without
    // scaling.
    CameraRollUtil::OverlayCopyrightImage(
        _picture, Bitmap::Render(mark, {0, 0, size.x, size.y}, static_cast<int>(size.x), static_cast<int>(size.y)));
  }

  void ShowPicture() {
    static int shotCount = 0;
    // A fresh number for each panel keeps a new picture from sharing an address with an earlier
    // one.
    const std::string address = Format("ScreenShot/{0}", ++shotCount);
    Pictures::Register(address, _picture);
    // The registration ends with the panel, so pictures do not pile up over many shots.
    lifetime().Add([address] { Pictures::Unregister(address); });
    _image.SetPicture(address);
  }

  void Retry() {
    // The rejected photo may have been shared already, which leaves a file behind.
    RemovePath(CameraRollUtil::GetScreenShotPath());
    CloseAndAnswer();
  }

  Observable<Unit> Save() {
    using enum CameraRollUtil::LoadOrSaveResultType;
    const auto result = co_await CameraRollUtil::SaveImageObservable(_picture);
    if (result == Succeeded) {
      ToastManager::Add(ToastInfo{.message = Text("[SAVE_SCREENSHOT_MESSAGE]"), .type = ToastType::ScreenShot});
      ToastManager::SetReadyToShowToast(true);
    } else if (result == PermissionDenied) {
      co_await ScreenShotCommonPanelFactory::Create({Text("[CONFIRM]"), Text("[IMAGE_SAVE_FAILURE_REASON_2]")});
    } else {
      co_await ScreenShotCommonPanelFactory::Create({Text("[ERROR]"), Text("[SCREENSHOT_ERROR_MESSAGE_2]")});
    }
    co_return {};
  }

  Bitmap _picture;
  Image _image{this, "image"};
  Button _retryButton{this, "retryButton"};
  Button _saveButton{this, "saveButton"};
  Button _shareButton{this, "shareButton"};
};

}  // namespace

Observable<ScreenShotConfirmPanelResponse> ScreenShotConfirmPanelFactory::Create(
    ScreenShotConfirmPanelRequest request) {
  return ShowScreenShotPanel<ScreenShotConfirmPanelUIScript>(std::move(request));
}

}  // namespace velmora
