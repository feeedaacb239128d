// The master tables of the app as a whole: constants, store review and account deletion.
#pragma once

#include <string>

#include "base/describe.h"
#include "master/enums/display.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

struct AccountDeleteReasonMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/accountDeleteReason"};

  int64_t id = 0;
  // A single column, shown as it stands in every language.
  std::string name;
  VELMORA_FIELDS(id, name)
};

// An app version that is under store review.
struct AppleInReviewVersionMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/appleInReviewVersion"};

  int64_t id = 0;
  std::string version;
  VELMORA_FIELDS(id, version)
};

// The store-review prompt that follows a task.
struct AppReviewMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/appReview"};

  int64_t id = 0;
  int64_t taskIdToOpen = 0;
  LocalizedText enqueteTitle;
  LocalizedText enqueteBody;
  LocalizedText enqueteDecide;
  LocalizedText enqueteCancel;
  LocalizedText reviewRequestTitle;
  LocalizedText reviewRequestBody;
  LocalizedText reviewRequestDecide;
  LocalizedText reviewRequestCancel;
  LocalizedText toFormDialogTitle;
  LocalizedText toFormDialogBody;
  LocalizedText toFormDialogDecide;
  LocalizedText toFormDialogCancel;
  VELMORA_FIELDS(id, taskIdToOpen, enqueteTitle, enqueteBody, enqueteDecide, enqueteCancel, reviewRequestTitle,
                 reviewRequestBody, reviewRequestDecide, reviewRequestCancel, toFormDialogTitle, toFormDialogBody,
                 toFormDialogDecide, toFormDialogCancel)
};

// One named constant; read through master/constants.
struct ConstMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/const"};

  int64_t id = 0;
  std::string name;
  std::string description;
  std::string value;
  VELMORA_FIELDS(id, name, description, value)
};

struct DialogMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/dialog", .isServerTarget = false};

  int64_t id = 0;
  DialogType dialogType{};
  std::string title;
  std::string message;
  int32_t taskIdToOpen = 0;
  DialogPopUpType popUpType{};
  int32_t propetyGroupType = 0;
  VELMORA_FIELDS(id, dialogType, title, message, taskIdToOpen, popUpType, propetyGroupType)
};

}  // namespace velmora
