// Chooses the decoration of a garden element.
#pragma once

#include <functional>
#include <vector>

#include "records/user/garden.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct DecorationMB;

struct ElementUIRequest : GenericWindowParamBase {
  UserElementInfo userElement;
  std::vector<const DecorationMB*> selectableDecorationList;
  bool isFree = false;
  std::function<void(int64_t decorationId)> onClickChangeDecorationAction;  // Previews a choice.
};

struct ElementUIResponse : CommonDialogResponse {
  int selectedTabValue = 0;  // Of the footer tab by which it was left, else 0.
};

namespace ElementUIFactory {
Observable<ElementUIResponse> Create(ElementUIRequest request);
}

}  // namespace velmora
