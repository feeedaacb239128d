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

namespace OptionSettingsDialogFactory {
Observable<OptionSettingsDialogResponse> Create(OptionSettingsDialogRequest request);
}

}  // namespace velmora
