// The view of the dialog whose request the matching screens declare, as its callers are the pair rows of rankings and
// events and the chat.
#include "features/profile/fashion_check_dialog.h"

#include "avatar/avatar_animation_asset.h"
#include "avatar/avatar_thumbnail_manager.h"
#include "base/files.h"
#include "master/constants/system.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/screenshot/camera_roll.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using CameraRollUtil::LoadOrSaveResultType;

// Shows two users' avatars on their cards, left and right, and lets the player save or share a
// picture of them. The sides fill in as their data arrives, while the buttons work on a single
// bitmap that is drawn at the first save or share.
class FashionCheckDialogUIScript : public GenericDialogBase<FashionCheckDialogRequest, FashionCheckDialogResponse> {
 public:
  static constexpr auto kTemplate = "fashion_check_dialog";

  void Init() override {
    const bool isNewCopyright = ConstScreenShot::IsEnabledNewCopyrightImage() > 0;
    _oldCopyrightPanel.SetActive(!isNewCopyright);
    _copyrightPanel.SetActive(isNewCopyright);
    OnTapOnce(_closeButton, [this] {
      // A file at the screenshot path does not outlast the dialog. It is looked for first, since
      // the player may close without one having been made.
      const std::string shared = CameraRollUtil::GetScreenShotPath();
      if (FileExists(shared)) RemovePath(shared);
      CloseAndAnswer();
    });
    OnTap(_saveButton, [this] { return Save(); });
    OnTap(_shareButton, [this] { return Share(); });
    // The two sides load independently, so neither waits for the other, and a user who cannot be
    // fetched leaves the other side unaffected.
    SetPanel(param().leftUserId, true).Subscribe().AddTo(bindings());
    SetPanel(param().rightUserId, false).Subscribe().AddTo(bindings());
  }

 private:
  // The card is drawn once: later saves and shares reuse it.
  const std::optional<Bitmap>& ScreenShot() {
    // A drawing that yields nothing leaves the member empty, so the next call tries again instead
    // of keeping the failure.
    if (!_screenShotTexture) _screenShotTexture = CameraRollUtil::TakePairFashionScreenShot(_screenShotTarget);
    return _screenShotTexture;
  }

  Observable<Unit> Save() {
    // A card that could not be drawn is reported in the same way as a failed save, and
    // SaveImageObservable() is not called, as there is no bitmap to dereference.
    if (!ScreenShot()) co_return co_await OnClickSaveButtonObservable(LoadOrSaveResultType::Failed);
    const LoadOrSaveResultType result = co_await CameraRollUtil::SaveImageObservable(*ScreenShot());
    co_return co_await OnClickSaveButtonObservable(result);
  }

  Observable<Unit> Share() {
    // Without a card, sharing ends with no message. The check also guards the dereference, and the
    // second call returns the bitmap that the first one stored.
    if (ScreenShot()) co_await CameraRollUtil::ShareImageObservable(*ScreenShot());
    co_return {};
  }

  // Fills one side in two steps: the card background as soon as the user's data is there, then the
  // avatar once its sprite has been created. A missing user or one without an avatar leaves that
  // side as it was.
  Observable<Unit> SetPanel(int64_t userId, bool isLeft) {
    const auto user = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, userId);
    if (!user || !user->userAvatar) co_return {};
    const UserAvatarInfo avatar = *user->userAvatar;
    (isLeft ? _leftAvatarCardImage : _rightAvatarCardImage).SetPicture(AvatarCardAddress(avatar.backgroundId));
    const std::string sprite = co_await AvatarThumbnailManager::CreateUserThumbnailSpriteObservable(avatar, false);
    (isLeft ? _leftAvatarImage : _rightAvatarImage).SetPicture(sprite);
    co_return {};
  }

  // Turns a save result into its message: a toast on success, a dialog under a confirm title for a
  // refused permission, and one under an error title for other failures. The dialogs are awaited,
  // so Save() finishes only after the player is done with them.
  static Observable<Unit> OnClickSaveButtonObservable(LoadOrSaveResultType result) {
    switch (result) {
      case LoadOrSaveResultType::Succeeded:
        ToastManager::Add({.message = Text("[SAVE_SCREENSHOT_MESSAGE]"), .type = ToastType::ScreenShot});
        ToastManager::SetReadyToShowToast(true);
        co_return {};
      case LoadOrSaveResultType::PermissionDenied:
        co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"),
                                                                Text("[IMAGE_SAVE_FAILURE_REASON_2]"));
        co_return {};
      case LoadOrSaveResultType::Failed:
        co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ERROR]"), Text("[SCREENSHOT_ERROR_MESSAGE_2]"));
        co_return {};
    }
    // Each case above returns, so this is reached only by a value outside the three handled.
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  Button _saveButton{this, "saveButton"};
  Button _shareButton{this, "shareButton"};
  Image _leftAvatarCardImage{this, "leftAvatarCardImage"};
  Image _leftAvatarImage{this, "leftAvatarImage"};
  Image _rightAvatarCardImage{this, "rightAvatarCardImage"};
  Image _rightAvatarImage{this, "rightAvatarImage"};
  Widget _screenShotTarget{this, "screenShotTarget"};
  Widget _oldCopyrightPanel{this, "oldCopyrightPanel"};
  Widget _copyrightPanel{this, "copyrightPanel"};
  // Empty until the first save or share. Use ScreenShot() rather than reading it directly, as that
  // is what draws it.
  std::optional<Bitmap> _screenShotTexture;
};

}  // namespace

Observable<FashionCheckDialogResponse> FashionCheckDialogFactory::Create(FashionCheckDialogRequest request) {
  return ShowDialog<FashionCheckDialogUIScript>(std::move(request));
}

}  // namespace velmora
