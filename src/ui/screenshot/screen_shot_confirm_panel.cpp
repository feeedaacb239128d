#include "base/files.h"
#include "master/constants/system.h"
#include "ui/framework/factory.h"
#include "ui/screenshot/screen_shot_panels.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

class ScreenShotConfirmPanelUIScript
    : public GenericScreenShotPanelBase<ScreenShotConfirmPanelRequest, ScreenShotConfirmPanelResponse> {
 public:
  static constexpr auto kTemplate = "screen_shot_confirm_panel";

  void Init() override {
    if (!param().isAvatarScreenShot) StampCopyright();
    ShowPicture();
    OnTapOnce(_retryButton, [this] { Retry(); });
    OnTap(_saveButton, [this] { return Save(); });
    OnTap(_shareButton, [this] { return Share(); });
  }

 private:
  void StampCopyright() { NotBuiltYet("CameraRollUtil::OverlayCopyrightImage", TellPlayer::No); }

  void ShowPicture() {
    static int shotCount = 0;
    const std::string address = Format("ScreenShot/{0}", ++shotCount);
    Pictures::Register(address, param().texture);
    lifetime().Add([address] { Pictures::Unregister(address); });
    _image.SetPicture(address);
  }

  void Retry() {
    NotBuiltYet("CameraRollUtil::GetScreenShotPath", TellPlayer::No);
    CloseAndAnswer();
  }

  Observable<Unit> Save() { return ViewNotBuiltYet("CameraRollUtil::SaveImageObservable"); }
  Observable<Unit> Share() { return ViewNotBuiltYet("CameraRollUtil::ShareImageObservable"); }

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
