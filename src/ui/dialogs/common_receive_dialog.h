// The list of what was just received, or is about to be.
#pragma once

#include "records/user/item.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

// An empty title or content reads as the usual one for the dialog's type.
struct CommonReceiveDialogRequest : CommonDialogRequest {
  std::vector<UserItemPtr> userItemList;
  bool isHideNumText = false;
  // Coins show as a plain and a bonus half.
  bool isDoublePrice = false;
};

using CommonReceiveDialogResponse = CommonDialogResponse;

namespace CommonReceiveDialogFactory {

Observable<CommonReceiveDialogResponse> Create(CommonReceiveDialogRequest request);
// The plain receipt.
Observable<CommonReceiveDialogResponse> Create(const std::vector<ItemMI>& rewardItemList, std::string title = {},
                                               std::string content = {});

}  // namespace CommonReceiveDialogFactory
}  // namespace velmora
