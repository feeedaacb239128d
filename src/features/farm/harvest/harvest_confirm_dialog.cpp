/*
 * Asks for a yes or no before a harvest and remembers whether to skip the question. The toggle
 * only changes a member; both buttons go through Leave, which saves that member and then answers.
 */
#include "features/farm/harvest/harvest_confirm_dialog.h"

#include "prefs/config.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class HarvestConfirmDialogUIScript
    : public GenericDialogBase<HarvestConfirmDialogRequest, HarvestConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "harvest_confirm_dialog";

  void Init() override {
    _messageText.SetText(Text(param().isSingleHarvest ? "[HARVEST_CONFIRM_CONTENT_1]" : "[HARVEST_CONFIRM_CONTENT_2]"));
    OnToggle(_skipToggle, [this](bool isOn) { _isSkipDialog = isOn; });
    OnTapOnce(_okButton, [this] { Leave(CommonDialogResultType::Yes); });
    OnTapOnce(_closeButton, [this] { Leave(CommonDialogResultType::No); });
  }

 private:
  void Leave(CommonDialogResultType result) {
    // Saved for either answer: ticking the box and then tapping the close button still stores
    // true. Leaving it unticked stores false over any earlier value.
    LocalPrefsUtil::Config::SkipHarvestConfirmDialog.Set(_isSkipDialog);
    CloseAndAnswer({result});
  }

  // Starts at false whatever the saved preference says.
  bool _isSkipDialog = false;
  Label _messageText{this, "messageText"};
  Toggle _skipToggle{this, "skipToggle"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<HarvestConfirmDialogResponse> HarvestConfirmDialogFactory::Create(HarvestConfirmDialogRequest request) {
  return ShowDialog<HarvestConfirmDialogUIScript>(std::move(request));
}

}  // namespace velmora
