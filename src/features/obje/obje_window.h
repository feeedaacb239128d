// What can be done with the obje that was tapped.
#pragma once

#include <vector>

#include "records/user/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class ObjeUIResultType { SelectedCancel, SelectedChange, SelectedStrong };

struct ObjeUIRequest : GenericWindowParamBase {
  UserObjeInfo userObje;
  std::vector<UserPropertyInfo> userPropertyList;
};

struct ObjeUIResponse {
  ObjeUIResultType result{};
};

namespace ObjeUIfactory {
Observable<ObjeUIResponse> Create(ObjeUIRequest request);
}

}  // namespace velmora
