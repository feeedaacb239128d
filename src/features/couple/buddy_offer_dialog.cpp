/*
 * Asks the player to confirm a buddy offer to a partner and answers Yes or No, without sending the
 * offer itself. Init binds the buttons before it looks up the partner's name, so they do not
 * depend on that lookup.
 */
#include "features/couple/buddy_offer_dialog.h"

#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/other_users.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

class BuddyOfferDialogUIScript : public GenericDialogBase<BuddyOfferDialogRequest, BuddyOfferDialogResponse> {
 public:
  static constexpr auto kTemplate = "buddy_offer_dialog";

  void Init() override {
    const int64_t partnerId = param().shareUserId;
    ShowPairThumbnails(*_myThumbnailIcon, *_shareUserThumbnailIcon, partnerId, {.isShowLoadingView = true});
    CloseOnTap(_cancelButton, {CommonDialogResultType::No});
    CloseOnTap(_okButton, {CommonDialogResultType::Yes});
    // Unlike the two buttons above, this one gives no answer: it opens a page of details and
    // leaves the choice to the player.
    OnTap(_accceptDetailButton, [] {
      return WebViewDialogFactory::CreatePage("[BUDDY_ACCEPT]", ConfigData::Instance().velmoraBuddyAcceptURL);
    });
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partnerId)
        .Subscribe([this](const std::optional<UserDataInfo>& partner) {
          // The question needs the partner's name, so it is set only once the lookup has found
          // them. Otherwise the label is left untouched and the buttons still answer.
          if (partner) _confirmText.SetText(Text("[BUDDY_OFFER_CONFIRM_CONTENT]", partner->userDetail.value().name));
        })
        .AddTo(bindings());
  }

 private:
  Button _accceptDetailButton{this, "accceptDetailButton"};
  Button _cancelButton{this, "cancelButton"};
  Button _okButton{this, "okButton"};
  Label _confirmText{this, "confirmText"};
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Child<ThumbnailIconButton> _shareUserThumbnailIcon{this, "shareUserThumbnailIcon"};
};

}  // namespace

Observable<BuddyOfferDialogResponse> BuddyOfferDialogFactory::Create(BuddyOfferDialogRequest request) {
  return ShowDialog<BuddyOfferDialogUIScript>(std::move(request));
}

}  // namespace velmora
