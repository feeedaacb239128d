/*
 * Extends the common dialog with a left, a centre and a right picture, and can queue that dialog
 * as a notice. Init lets the base set up the common part, then resolves each path to an address,
 * from which both the picture and its way of scaling follow. The stacked variant uses one fixed
 * key to push and to ask.
 */
#include "ui/dialogs/common_sprite_dialog.h"

#include "platform/graphics/pictures.h"
#include "platform/world/world_object.h"
#include "server/context/locale/addressable_asset_util.h"
#include "ui/dialogs/common_dialog_base.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

constexpr auto kLuskenCollaborationOpenedKey = "CommonSpriteDialogUIScript_LuskenCollaborationOpened";

// A picture under four by six world units keeps its own size; any other one is fitted into the image's frame, its
// aspect kept.
bool KeepsOwnSize(const std::string& address) {
  const Vec2 size = Pictures::SizeOf(address);
  // Both sides must be under their limit: three by five world units keeps its size, while three by
  // seven, or exactly four wide, is fitted.
  return size.x < 4 * kPictureUnitsPerWorldUnit && size.y < 6 * kPictureUnitsPerWorldUnit;
}

void AttachImage(const Image& image, const std::string& path) {
  // An empty path leaves the image widget untouched, so it stays as the template has it.
  if (path.empty()) return;
  const std::string address = AddressableAssetUtil::GetSpriteAddress(path);
  image.Set("keepsOwnSize", KeepsOwnSize(address));
  image.SetPicture(address);
}

class CommonSpriteDialogUIScript : public CommonDialogUIScriptBase<CommonSpriteDialogRequest> {
 public:
  static constexpr auto kTemplate = "common_sprite_dialog";

  void Init() override {
    CommonDialogUIScriptBase::Init();
    AttachImage(_leftImage, param().leftImagePath);
    AttachImage(_centerImage, param().centerImagePath);
    AttachImage(_rightImage, param().rightImagePath);
  }

 private:
  Image _leftImage{this, "leftImage"};
  Image _centerImage{this, "centerImage"};
  Image _rightImage{this, "rightImage"};
};

}  // namespace

Observable<CommonSpriteDialogResponse> CommonSpriteDialogFactory::Create(CommonSpriteDialogRequest request) {
  return ShowDialog<CommonSpriteDialogUIScript>(std::move(request));
}

namespace CommonSpriteStackableDialogFactory {

Observable<CommonSpriteDialogResponse> PushLuskenCollaborationOpened(CommonSpriteDialogRequest request) {
  // The key does not depend on the request, so IsStackedLuskenCollaborationOpened tells that such
  // a notice is queued, not which pictures or texts it has.
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::LuskenCollaborationOpened,
                                      kLuskenCollaborationOpenedKey);
}

bool IsStackedLuskenCollaborationOpened() { return StackableDialogManager::IsStacked(kLuskenCollaborationOpenedKey); }

}  // namespace CommonSpriteStackableDialogFactory
}  // namespace velmora
