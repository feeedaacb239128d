/*
 * Lists the tunable vibration events, each in a panel of its own. The dialog only walks the table
 * and creates the panels; each panel reads and changes its event's entry in VibrationConfig
 * directly, so a new length is there for whoever reads that entry next, and closing the dialog
 * does not undo it.
 */
#include "shell/debug/tools/vibration_test_dialog.h"

#include "shell/debug/tools/vibration_test_panel.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

// The events that can be tuned, in the order shown.
Resettable<VibrationConfigItem>* const kTunedItems[] = {
    &VibrationConfig::titleScreen,
    &VibrationConfig::plantSeed,
    &VibrationConfig::harvestCrop,
    &VibrationConfig::minePick,
    &VibrationConfig::battleProgressIncrease,
    &VibrationConfig::battleEnd,
    &VibrationConfig::areaComplete,
    &VibrationConfig::matching,
    &VibrationConfig::coupleOffer,
    &VibrationConfig::coupleOfferMessage,
    &VibrationConfig::coupleReply,
    &VibrationConfig::coupleAccept,
    &VibrationConfig::buddyAccept,
    &VibrationConfig::gachaDraw1,
    &VibrationConfig::gachaDraw10,
    &VibrationConfig::elementChange,
    &VibrationConfig::decorationChange,
    &VibrationConfig::useFertilizer,
    &VibrationConfig::sprinkleWater,
    &VibrationConfig::objeChange,
    &VibrationConfig::objeLevelUp,
    &VibrationConfig::objeRankUp,
    &VibrationConfig::objeGradeUp,
    &VibrationConfig::objeBuildUp,
};

class VibrationTestDialogUIScript : public GenericDialogBase<VibrationTestDialogRequest, VibrationTestDialogResponse> {
 public:
  static constexpr auto kTemplate = "vibration_test_dialog";

  void Init() override {
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    for (Resettable<VibrationConfigItem>* item : kTunedItems) {
      // The item is passed by reference, not copied, which is what lets a panel change the shared
      // entry. The dialog's bindings go along so that the panel's edit subscription is tied to the
      // dialog's lifetime.
      UIManager::CreateContent<VibrationTestPanel>(_panels)->Init(*item, bindings());
    }
  }

 private:
  Button _closeButton{this, "closeButton"};
  Widget _panels{this, "panelsContent"};
};

}  // namespace

Observable<VibrationTestDialogResponse> VibrationTestDialogFactory::Create(VibrationTestDialogRequest request) {
  return ShowDialog<VibrationTestDialogUIScript>(std::move(request));
}

}  // namespace velmora
