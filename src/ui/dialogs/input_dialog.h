// Asks for a text that others will read, and takes it only once it has passed the input check.
#pragma once

#include <optional>
#include <string>

#include "master/item.h"
#include "rules/text_bounds.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct InputDialogRequest : GenericDialogParamBase {
  std::string titleText;
  // For a first answer.
  std::optional<ItemMI> rewardItem;
  std::string placeHolder;
  std::string initialValueString;
  // 0 keeps the template's.
  int inputLineLimit = 0;
  PlayerText kind = PlayerText::Answer;
};

struct InputDialogResponse {
  // Absent when the dialog was closed.
  std::optional<std::string> answer;
};

namespace InputDialogFactory {
Observable<InputDialogResponse> Create(InputDialogRequest request);
}

}  // namespace velmora
