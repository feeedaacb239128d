#include "shell/debug/tools/thumbnail_test_dialog.h"

#include "avatar/avatar_thumbnail_manager.h"
#include "server/context/application_context.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class ThumbnailTestDialogUIScript : public GenericDialogBase<ThumbnailTestDialogRequest, ThumbnailTestDialogResponse> {
 public:
  static constexpr auto kTemplate = "thumbnail_test_dialog";

  void Init() override {
    OnTap(_closeButton, [this] { CloseAndAnswer(); });
    const auto& avatar = ApplicationContext::UserData().userAvatar;
    if (!avatar) return;
    // A picture that comes after the dialog has gone is dropped with it.
    AvatarThumbnailManager::CreateUserThumbnailSpriteObservable(*avatar, false, "default", 0, 0, true)
        .Subscribe([this](const std::string& address) { _thumbnailImage.SetPicture(address); })
        .AddTo(bindings());
  }

 private:
  Button _closeButton{this, "closeButton"};
  Image _thumbnailImage{this, "thumbnailImage"};
};

}  // namespace

Observable<ThumbnailTestDialogResponse> ThumbnailTestDialogFactory::Create(ThumbnailTestDialogRequest request) {
  return ShowDialog<ThumbnailTestDialogUIScript>(std::move(request));
}

}  // namespace velmora
