/*
 * Fills the dialog that tells the player a partner has left, and lets callers show it through
 * Create or queue it through Push. Init sets the pictures, the message and the buttons from the
 * request straight away, while the sentence with the partner's name waits for that partner's user
 * data. Push and IsStacked have to agree on the notice's key, so both build it from the partner's
 * id with the same helper.
 */
#include "features/pair/pair_withdraw_dialog.h"

#include "features/pair/partner_name.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/other_users.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

class PairWithdrawDialogUIScript : public GenericDialogBase<PairWithdrawDialogRequest, PairWithdrawDialogResponse> {
 public:
  static constexpr auto kTemplate = "pair_withdraw_dialog";

  void Init() override {
    const PairWithdrawDialogRequest& request = param();
    const int64_t partnerId = request.shareUserId;
    CloseOnTap(_okButton);
    OnTap(_reportButton,
          [] { return WebViewDialogFactory::CreatePage("[CONTACT_US]", ConfigData::Instance().velmoraReportURL); });
    _myThumbnailIcon->SetThumbnail(ApplicationContext::userId(), {.isShowLoadingView = true});
    // The partner has two thumbnails, and both get the same picture and frame.
    for (ThumbnailIconButton* partner : {&*_shareUserThumbnailIcon, &*_messageShareUserThumbnailIcon}) {
      partner->SetThumbnail(partnerId, {.isShowLoadingView = true});
      partner->SetFrameImage(partnerId);
    }
    _myThumbnailIcon->SetFrameImage(partnerId);
    // An empty message hides the whole panel, so no blank frame is left for a partner who wrote
    // nothing.
    _messagePanel.SetActive(!request.message.empty());
    _messageText.SetText(request.message);
    // The withdrawal time is copied into the callback, which may run after Init has returned. The
    // subscription is added to the dialog's own bindings because the callback uses this.
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partnerId)
        .Subscribe([this, when = request.pairWithdrawnDateTime](const std::optional<UserDataInfo>& partner) {
          // Without user data the label keeps the text it had.
          if (partner)
            _contentText.SetText(
                Text("[PAIR_WITHDRAW_CONTENT]", PartnerName::AtWithdrawal(partner->userDetail.value(), when)));
        })
        .AddTo(bindings());
  }

 private:
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Child<ThumbnailIconButton> _shareUserThumbnailIcon{this, "shareUserThumbnailIcon"};
  Child<ThumbnailIconButton> _messageShareUserThumbnailIcon{this, "messageShareUserThumbnailIcon"};
  Button _okButton{this, "okButton"};
  Label _contentText{this, "contentText"};
  Label _messageText{this, "messageText"};
  Widget _messagePanel{this, "messagePanel"};
  Button _reportButton{this, "reportButton"};
};

// The class name in the key keeps this notice apart from others about the same partner, such as
// the reward notice.
std::string Key(int64_t shareUserId) { return NoticeKey("PairWithdrawDialogUIScript", shareUserId); }

}  // namespace

Observable<PairWithdrawDialogResponse> PairWithdrawDialogFactory::Create(PairWithdrawDialogRequest request) {
  return ShowDialog<PairWithdrawDialogUIScript>(std::move(request));
}

Observable<PairWithdrawDialogResponse> PairWithdrawDialogFactory::Push(PairWithdrawDialogRequest request) {
  // The request is copied into Create because the key is read from it in the same call.
  return StackableDialogManager::Push(Create(request), NoticePriority::PairWithdraw, Key(request.shareUserId));
}

bool PairWithdrawDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(shareUserId));
}

}  // namespace velmora
