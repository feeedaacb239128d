/*
 * Fills a panel with one icon for each iOS vibration id except None, and plays the id whose icon
 * is tapped. All icons write to the one item from TestItem, which lives outside the dialog and
 * keeps the last id played.
 */
#include "shell/debug/tools/vibration_ios_test_dialog.h"

#include "base/enum.h"
#include "base/format.h"
#include "base/process_state.h"
#include "services/core/vibration/vibration.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

VibrationConfigItem& TestItem() {
  static Resettable<VibrationConfigItem> item{VibrationConfigItem{"iOS VibrationTest", 0, IosVibrationType::None}};
  return *item;
}

class VibrationIOSTestDialogUIScript
    : public GenericDialogBase<VibrationIOSTestDialogRequest, VibrationIOSTestDialogResponse> {
 public:
  static constexpr auto kTemplate = "vibration_ios_test_dialog";

  void Init() override {
    OnTapOnce(_okButton, [this] { CloseAndAnswer(); });
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    for (const IosVibrationType id : EnumValues<IosVibrationType>()) {
      // None is the id that the test item starts with, so it gets no icon.
      if (id == IosVibrationType::None) continue;
      const auto icon = UIManager::CreateContent<TestIconItem>(_panel);
      icon->SetMainText(Format("ID:{0}", static_cast<int32_t>(id)));
      // The id is captured by value, since the loop variable is gone by the time of a tap. It must
      // be stored before Vibrate, which is handed the shared item.
      icon->SetOnClickAction([id] {
        TestItem().iosId = id;
        VibrationManager::Vibrate(TestItem());
      });
    }
  }

 private:
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
  Widget _panel{this, "panel"};
};

}  // namespace

Observable<VibrationIOSTestDialogResponse> VibrationIOSTestDialogFactory::Create(
    VibrationIOSTestDialogRequest request) {
  return ShowDialog<VibrationIOSTestDialogUIScript>(std::move(request));
}

}  // namespace velmora
