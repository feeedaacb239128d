// The rows of the option settings dialog that hold the switches themselves. Each stores a device setting the moment a
// choice is made; what lives on the server is sent by the dialog when it closes.
#pragma once

#include <functional>
#include <vector>

#include "prefs/keys.h"
#include "records/user/account.h"
#include "ui/framework/ui_script.h"

namespace velmora {

// A row of switches: groups of toggles named alike, of which exactly one is on, each toggle carrying a `value`.
class SettingsRowBase : public UIScript {
 protected:
  // An on/off group: the toggle at index 0 is off, at index 1 on.
  void BindFlag(std::string_view group, const LocalPrefsUtil::FlagKey& key);
  // A group whose toggles carry the stored number.
  template <class T>
  void BindChoice(std::string_view group, const LocalPrefsUtil::IntegerKey<T>& key) {
    BindValues(group, static_cast<int>(key.Get()), [key](int value) { key.Set(static_cast<T>(value)); });
  }
  // Turns on the toggle whose value is `current`, and hands on each value switched on.
  void BindValues(std::string_view group, int current, std::function<void(int)> store);
};

// The notices the player wants: harvest, mine, offers, timeline, presents and quiet at night.
class NotificationSettingScrollItem : public SettingsRowBase {
 public:
  static constexpr auto kTemplate = "notification_setting_scroll_item";

  void SetItem();
  void Dispose();
};

// The size of chat messages: small, medium or large, each choice drawn in its own size.
class ChatSettingScrollItem : public SettingsRowBase {
 public:
  static constexpr auto kTemplate = "chat_setting_scroll_item";

  void SetItem();
};

// Skips, the speed-up fertilizer's question, sound, vibration and the chat's font size.
class SystemSettingScrollItem : public SettingsRowBase {
 public:
  static constexpr auto kTemplate = "system_setting_scroll_item";

  void SetItem();

  static bool IsFertilizerConfirmationShown();
  static bool IsVibrationPanelShown();

 private:
  void SetGraphicPanel();
  void SetSoundPanel();
  void SetVibrationPanel(bool isShow);

  Widget _confirmedMachFertilizerUsePanel{this, "confirmedMachFertilizerUsePanel"};
  Slider _confirmedMachFertilizerUseSlider{this, "confirmedMachFertilizerUseSlider"};
  Label _confirmedMachFertilizerUseContentText{this, "confirmedMachFertilizerUseContentText"};
  Slider _bgmSlider{this, "bgmSlider"};
  Slider _seSlider{this, "seSlider"};
  Widget _vibrationSettingPanel{this, "vibrationSettingPanel"};
  Child<ChatSettingScrollItem> _chatPanel{this, "chatPanel"};
};

// Hiding one's age and distance from others, and matching within one's country only. Edits the session's option
// settings in place and reports them after every change, and once for each option when bound.
class MatchingSettingScrollItem : public SettingsRowBase {
 public:
  static constexpr auto kTemplate = "matching_setting_scroll_item";

  void SetItem(std::function<void(const UserOptionSettingsInfo&)> action);

 private:
  Widget _unpublishDistanceModePanel{this, "unpublishDistanceModePanel"};
  Widget _domesticModePanel{this, "domesticModePanel"};
};

}  // namespace velmora
