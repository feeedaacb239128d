/*
 * Hosts the shared grant buttons in a dialog of their own: Init wires the close button and has
 * ItemGrantPresets fill the panel once, after which each tap is handled by the button's own action
 * without passing through this class.
 */
#include "shell/debug/tools/item_increase_dialog.h"

#include "shell/debug/tools/item_grant_presets.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class ItemIncreaseDialogUIScript : public GenericDialogBase<ItemIncreaseDialogRequest, ItemIncreaseDialogResponse> {
 public:
  static constexpr auto kTemplate = "item_increase_dialog";

  void Init() override {
    OnTap(_closeButton, [this] { CloseAndAnswer(); });
    ItemGrantPresets::Create(_panel);
  }

 private:
  Button _closeButton{this, "closeButton"};
  Widget _panel{this, "panel"};
};

}  // namespace

Observable<ItemIncreaseDialogResponse> ItemIncreaseDialogFactory::Create(ItemIncreaseDialogRequest request) {
  return ShowDialog<ItemIncreaseDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

}  // namespace velmora
