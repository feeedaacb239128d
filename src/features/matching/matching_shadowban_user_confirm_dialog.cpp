/*
 * Shows a message with either a user's thumbnail or a shadow-ban icon, and answers Yes or No. The
 * request decides the layout once, in Init: the target id picks the picture, and isShowOKButton
 * picks between a yes/no pair and a lone close button. The close button answers No in both
 * layouts, so a caller gets Yes only from the OK button.
 */
#include "features/matching/matching_shadowban_user_confirm_dialog.h"

#include "ui/framework/factory.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

class MatchingShadowbanUserConfirmDialogUIScript
    : public GenericDialogBase<MatchingShadowbanUserConfirmDialogRequest, MatchingShadowbanUserConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "matching_shadowban_user_confirm_dialog";

  void Init() override {
    CloseOnTap(_closeButton, {CommonDialogResultType::No});
    if (param().isShowOKButton) CloseOnTap(_okButton, {CommonDialogResultType::Yes});
    SetContentPanel();
    SetButtonPanel();
  }

 private:
  void SetContentPanel() {
    _contentText.SetText(param().content);
    // Ids start at 1 here: the default 0, or a negative id, shows the shadow-ban icon and requests
    // no thumbnail.
    const bool hasUser = param().targetUserId > 0;
    _shareUserThumbnailIconBase.SetActive(hasUser);
    _shadowbanIconBase.SetActive(!hasUser);
    if (hasUser) _shareUserThumbnailIcon->SetThumbnail(param().targetUserId, {.isShowLoadingView = true});
  }

  void SetButtonPanel() {
    _okButtonBase.SetActive(param().isShowOKButton);
    // The close button is relabelled to fit: it reads as the refusal beside OK, and as a plain
    // close when alone.
    if (param().isShowOKButton) {
      _okButtonText.SetText(Text("[YES]"));
      _closeButtonText.SetText(Text("[NO]"));
    } else {
      _closeButtonText.SetText(Text("[CLOSE]"));
    }
  }

  Child<ThumbnailIconButton> _shareUserThumbnailIcon{this, "shareUserThumbnailIcon"};
  Widget _shareUserThumbnailIconBase{this, "shareUserThumbnailIconBase"};
  Widget _shadowbanIconBase{this, "shadowbanIconBase"};
  Label _contentText{this, "contentText"};
  Button _okButton{this, "okButton"};
  Label _okButtonText{this, "okButton"};
  Widget _okButtonBase{this, "okButtonBase"};
  Button _closeButton{this, "closeButton"};
  Label _closeButtonText{this, "closeButton"};
};

}  // namespace

Observable<MatchingShadowbanUserConfirmDialogResponse> MatchingShadowbanUserConfirmDialogFactory::Create(
    MatchingShadowbanUserConfirmDialogRequest request) {
  return ShowDialog<MatchingShadowbanUserConfirmDialogUIScript>(std::move(request));
}

}  // namespace velmora
