// One group of settings.
#pragma once

#include <vector>

#include "ui/framework/view_params.h"

namespace velmora {

enum class OptionSettingsDialogType { System, Notification, AccountResister, Status, MatchingSetting };

// The kinds of row within a group.
enum class DisplayType {
  All,
  Graphic,
  Sound,
  Chat,
  ApplyFaceParts,
  Notification,
  AccountRegister,
  Currency,
  UserStatus,
  MatchingSetting
};

struct OptionSettingsDialogRequest : GenericDialogParamBase {
  OptionSettingsDialogType dialogType{};
  std::vector<DisplayType> displayTypeList;
};

struct OptionSettingsDialogResponse {};

// The heights of the rows that the dialog gives them, by what the master constants enable.
namespace OptionSettingsLayout {
inline constexpr float SYSTEM_SETTING_SCROLL_ITEM_HEIGHT_FOR_DEFAULT = 2286;
inline constexpr float SYSTEM_SETTING_SCROLL_ITEM_HEIGHT_FOR_WITHOUT_MACH_FERTILIZER = 2086;
inline constexpr float SYSTEM_SETTING_SCROLL_ITEM_OFFSET_FOR_WITHOUT_VIBRATION_SETTINGS = 324;
inline constexpr float MATCHING_SETTING_SCROLL_ITEM_SMALL_HEIGHT = 618;
inline constexpr float MATCHING_SETTING_SCROLL_ITEM_BIG_HEIGHT = 1082;

float GetSystemSettingScrollItemHeight();
float GetStatusScrollItemHeight();
// The Japanese edition hides the distance and the country options.
float GetMatchingSettingScrollItemHeight();
}  // namespace OptionSettingsLayout

namespace OptionSettingsDialogFactory {
Observable<OptionSettingsDialogResponse> Create(OptionSettingsDialogRequest request);
}

}  // namespace velmora
