/*
 * Shows a notice with a single way on: the link button when the request has a page, the close
 * button when it has none. The link answers Yes and the close button No, so whoever awaits the
 * dialog can tell the two apart.
 */
#include "ui/dialogs/update_announcement_dialog.h"

#include "services/core/links/web_util.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class UpdateAnnounceDialogUIScript : public GenericDialogBase<UpdateAnnouncementDialogRequest, CommonDialogResponse> {
 public:
  static constexpr auto kTemplate = "update_announcement_dialog";

  void Init() override {
    // Both tests read the same url, so exactly one of the two buttons is active.
    _linkButton.SetActive(!param().url.empty());
    _closeButton.SetActive(param().url.empty());
    OnTapOnce(_linkButton, [this] { return FollowLink(); });
    CloseOnTap(_closeButton, {.result = CommonDialogResultType::No});
  }

 private:
  Observable<Unit> FollowLink() {
    co_await CloseObservable();
    WebUtil::OpenWebOrStoreLink(param().url);
    Answer({.result = CommonDialogResultType::Yes});
    co_return {};
  }

  Button _linkButton{this, "linkButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<CommonDialogResponse> UpdateAnnouncementDialogFactory::Create(UpdateAnnouncementDialogRequest request) {
  return ShowDialog<UpdateAnnounceDialogUIScript>(std::move(request));
}

}  // namespace velmora
