#include "shell/debug/tools/native_camera_test_dialog.h"

#include <atomic>

#include "base/files.h"
#include "base/format.h"
#include "platform/graphics/pictures.h"
#include "ui/framework/factory.h"
#include "ui/screenshot/camera_roll.h"

namespace velmora {
namespace {

class NativeCameraTestDialogUIScript
    : public GenericDialogBase<NativeCameraTestDialogRequest, NativeCameraTestDialogResponse> {
 public:
  static constexpr auto kTemplate = "native_camera_test_dialog";

  ~NativeCameraTestDialogUIScript() override {
    if (!_address.empty()) Pictures::Unregister(_address);
  }

  void Init() override {
    static std::atomic<int> opened = 0;
    _address = Format("DebugCameraTest/{0}", ++opened);
    Pictures::Register(_address, param().texture);
    _image.SetPicture(_address);
    // The shared file goes with the dialog that wrote it, once the dialog has closed and before its caller hears so,
    // whether or not anyone still listens for the answer.
    OnTapOnce(_closeButton, [this] {
      CloseObservable().Subscribe(
          [self = std::static_pointer_cast<NativeCameraTestDialogUIScript>(shared_from_this())] {
            RemovePath(CameraRollUtil::GetScreenShotPath());
            self->Answer();
          });
    });
    OnTap(_shareButton, [this] { return CameraRollUtil::ShareImageObservable(param().texture); });
  }

 private:
  std::string _address;
  Image _image{this, "image"};
  Button _closeButton{this, "closeButton"};
  Button _shareButton{this, "shareButton"};
};

}  // namespace

Observable<NativeCameraTestDialogResponse> NativeCameraTestDialogFactory::Create(
    NativeCameraTestDialogRequest request) {
  return ShowDialog<NativeCameraTestDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

}  // namespace velmora
