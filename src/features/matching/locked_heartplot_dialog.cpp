/*
 * Explains a locked slot and answers with the button that was tapped, which tells the caller
 * whether to go on to the shop.
 */
#include "features/matching/locked_heartplot_dialog.h"

#include "master/constants/matching.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class LockedHeartplotDialogUIScript
    : public GenericDialogBase<LockedHeartplotDialogRequest, LockedHeartplotDialogResponse> {
 public:
  static constexpr auto kTemplate = "locked_heartplot_dialog";

  void Init() override {
    // The level in the text comes from the constants; `lockType` in the request does not change
    // what is shown here.
    _contentText.SetText(Text("[LOCKED_HEARTPLOT_CONTENT]", ConstVip::RequiredLevelToOpenAdditionalHeartplot()));
    CloseOnTap(_okButton, {.result = LockedHeartplotDialogResultType::OK});
    CloseOnTap(_shopButton, {.result = LockedHeartplotDialogResultType::Shop});
    // The panel is switched on for each request, so the way to the shop is offered whatever the
    // lock type.
    _shopPanel.SetActive(true);
  }

 private:
  Label _contentText{this, "contentText"};
  Widget _shopPanel{this, "shopPanel"};
  Button _shopButton{this, "shopButton"};
  Button _okButton{this, "okButton"};
};

}  // namespace

Observable<LockedHeartplotDialogResponse> LockedHeartplotDialogFactory::Create(LockedHeartplotDialogRequest request) {
  return ShowDialog<LockedHeartplotDialogUIScript>(std::move(request));
}

}  // namespace velmora
