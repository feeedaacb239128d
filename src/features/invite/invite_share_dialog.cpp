/*
 * Shows the share dialog for one invitation event and closes with an empty response. `Create`
 * hands the request to `ShowDialog`, and `Init` ties the buttons to `InviteUtil`.
 */
#include "features/invite/invite_share_dialog.h"

#include "services/core/links/invite_util.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class InviteShareDialogUIScript : public GenericDialogBase<InviteShareDialogRequest, InviteShareDialogResponse> {
 public:
  static constexpr auto kTemplate = "invite_share_dialog";

  void Init() override {
    // With a null event the copy and share buttons get no handler, while closing still works. The
    // handlers keep the bare pointer, so the event must outlive the dialog.
    const InviteEventMB* event = param().inviteEvent;
    if (event != nullptr) {
      OnTap(_copyButton, [event] { InviteUtil::CopyShareText(*event); });
      OnTap(_shareButton, [event] { InviteUtil::ShareInvitation(*event); });
    }
    OnTap(_closeButton, [this] { CloseAndAnswer({}); });
  }

 private:
  Button _copyButton{this, "copyButton"};
  Button _shareButton{this, "shareButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<InviteShareDialogResponse> InviteShareDialogFactory::Create(InviteShareDialogRequest request) {
  return ShowDialog<InviteShareDialogUIScript>(std::move(request));
}

}  // namespace velmora
