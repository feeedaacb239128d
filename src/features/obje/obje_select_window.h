// Chooses the obje that stands on a site.
#pragma once

#include <functional>
#include <vector>

#include "records/user/garden.h"
#include "records/user/item.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct ObjeSelectUIRequest : GenericWindowParamBase {
  UserObjeInfo userObje;
  bool isLoveArea = false;
  std::vector<UserAreaInfo> userAreaList;
  std::function<void(int64_t objeId)> changeObjeAction;  // Previews a choice; 0 is an empty site.
};

struct ObjeSelectUIResponse : CommonDialogResponse {
  int selectedTabValue = 0;  // Of the footer tab by which it was left, else 0.
};

namespace ObjeSelectUIFactory {
Observable<ObjeSelectUIResponse> Create(ObjeSelectUIRequest request);
}

}  // namespace velmora
