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
    // The thumbnail is the service's to make and keep, also when the dialog has gone before it came; only its
    // picture is dropped then.
    AvatarThumbnailManager::CreateUserThumbnailSpriteObservable(*avatar, false, "default", 0, 0, true)
        .Subscribe([weak = weak_from_this()](const std::string& address) {
          const auto self = std::static_pointer_cast<ThumbnailTestDialogUIScript>(weak.lock());
          if (self && self->widget()) self->_thumbnailImage.SetPicture(address);
        });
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
