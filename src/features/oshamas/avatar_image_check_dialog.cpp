// Shows an entered outfit, or the two of a pair, at full size.

#include "features/oshamas/avatar_image_check_dialog.h"

#include "avatar/ui/avatar_panel_scroll_item.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

// Fills one or two avatar panels from the request and waits for the close button, which sends back
// an empty response. The key that comes with each outfit decides whether its panel is filled. Both
// outfits go through the same helper, so a pair is presented alike.
class AvatarImageCheckDialogUIScript
    : public GenericDialogBase<AvatarImageCheckDialogRequest, AvatarImageCheckDialogResponse> {
 public:
  static constexpr auto kTemplate = "avatar_image_check_dialog";

  void Init() override {
    const auto& request = param();
    if (!request.userCasheKey.empty()) Fill(*_userAvatarPanel, request.userAvatar, request.userCasheKey);
    const bool hasShare = !request.shareUserCasheKey.empty();
    // The second panel is switched off as a whole for a single outfit, so no empty frame stands
    // beside it.
    _shareUserAvatarPanel->widget().SetActive(hasShare);
    if (hasShare) Fill(*_shareUserAvatarPanel, request.shareUserAvatar, request.shareUserCasheKey);
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
  }

 private:
  static void Fill(AvatarPanelScrollItem& panel, const UserAvatarInfo& outfit, const std::string& key) {
    panel.SetAvatarPanel(outfit, key, 0, 0, false, true);
    // The extras of the shared panel are switched off; the zeros and WinRate merely accompany the
    // false flags.
    panel.ShowVoteButton(false);
    panel.ShowScore(false, 0);
    panel.ShowAvatarTag(false, 0);
    panel.ShowExtraInfo(false, AvatarPanelExtraInfoType::WinRate, 0);
    panel.SetInfoText("");
  }

  Button _closeButton{this, "closeButton"};
  Child<AvatarPanelScrollItem> _userAvatarPanel{this, "userAvatarPanel"};
  Child<AvatarPanelScrollItem> _shareUserAvatarPanel{this, "shareUserAvatarPanel"};
};

}  // namespace

Observable<AvatarImageCheckDialogResponse> AvatarImageCheckDialogFactory::Create(
    AvatarImageCheckDialogRequest request) {
  return ShowDialog<AvatarImageCheckDialogUIScript>(std::move(request));
}

}  // namespace velmora
