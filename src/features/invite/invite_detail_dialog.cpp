/*
 * Adds the number of invitations left and an invite button to the web page dialog. The button only
 * answers Invite, and opening the share dialog is left to the caller.
 */
#include "features/invite/invite_detail_dialog.h"

#include "master/tables/campaign.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/web_view_dialog_base.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class InviteDetailDialogUIScript
    : public WebViewDialogUIScriptBase<InviteDetailDialogRequest, InviteDetailDialogResponse> {
 public:
  static constexpr auto kTemplate = "invite_detail_dialog";

  void Init() override {
    // This override replaces the base version, so the base setup has to be called by name.
    WebViewDialogUIScriptBase::Init();
    // Without an event the limit is 0, which shows 0 of 0 and greys the button.
    const int limit = param().inviteEvent ? param().inviteEvent->limitTimes : 0;
    // Clamped because the count may pass the limit: limit 5 with 2 invitations leaves 3, with 7 it
    // leaves 0.
    const int left = std::max(limit - param().inviteCount, 0);
    _inviteNumText.SetText(Text("[FRACTION]", left, limit));
    // Greyed, the button still answers: the server decides what another invitation brings.
    _inviteButtonGrayoutPanel.SetActive(left < 1);
    OnTap(_inviteButton, [this] { CloseAndAnswer({.result = InviteDetailDialogResultType::Invite}); });
  }

 private:
  Label _inviteNumText{this, "inviteNumText"};
  Button _inviteButton{this, "inviteButton"};
  Widget _inviteButtonGrayoutPanel{this, "inviteButtonGrayoutPanel"};
};

}  // namespace

Observable<InviteDetailDialogResponse> InviteDetailDialogFactory::Create(InviteDetailDialogRequest request) {
  return ShowDialog<InviteDetailDialogUIScript>(std::move(request));
}

}  // namespace velmora
