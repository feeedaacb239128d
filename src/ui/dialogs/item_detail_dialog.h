// One item: what it is, how many the player holds and when they expire.
#pragma once

#include <functional>

#include "master/enums/garden.h"
#include "master/enums/item.h"
#include "records/qen_env.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct ItemDetailDialogRequest : GenericDialogParamBase {
  ItemType itemType{};
  int64_t itemId = 0;
  // For a heart; None takes that of the garden it belongs to.
  GardenColorType gardenColorType{};
};

namespace ItemDetailDialogFactory {
Observable<Unit> Create(ItemDetailDialogRequest request);
}

// The same with a button to use the item.
struct ItemDetailConfirmDialogRequest : ItemDetailDialogRequest {
  // The dialog stays open and answers Yes for every use, so subscribe instead of awaiting.
  bool isRepeatable = false;
  bool isShowLimitTimePanel = false;
  // When the running effect ends.
  DateTime limitTime = QenEnv::Epoch();
  // The hours that fill the bar.
  float maxValue = 1;
};

struct ItemDetailConfirmDialogResponse : CommonDialogResponse {
  // After a repeatable use: shows the count anew, and the effect's new end.
  std::function<void(DateTime limitTime)> refreshAction;
};

namespace ItemDetailConfirmDialogFactory {
Observable<ItemDetailConfirmDialogResponse> Create(ItemDetailConfirmDialogRequest request);
}

}  // namespace velmora
