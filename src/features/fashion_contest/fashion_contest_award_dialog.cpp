// The award page of a contest, with a way to the whole awards page in the browser.

#include "features/fashion_contest/fashion_contest_award_dialog.h"

#include "platform/device/sharing.h"
#include "services/core/config_data.h"
#include "ui/dialogs/web_view_dialog_base.h"

namespace velmora {
namespace {

class FashionContestAwardDialogUIScript
    : public WebViewDialogUIScriptBase<FashionContestAwardDialogRequest, FashionContestAwardDialogResponse> {
 public:
  static constexpr auto kTemplate = "fashion_contest_award_dialog";

  void Init() override {
    WebViewDialogUIScriptBase::Init();
    OnTap(_awardsPageButton, [] { SystemLinks::OpenUrl(ConfigData::Instance().velmoraFashionContestAwardsURL); });
  }

 private:
  Button _awardsPageButton{this, "awardsPageButton"};
};

}  // namespace

Observable<FashionContestAwardDialogResponse> FashionContestAwardDialogFactory::Create(
    FashionContestAwardDialogRequest request) {
  return ShowDialog<FashionContestAwardDialogUIScript>(std::move(request));
}

}  // namespace velmora
