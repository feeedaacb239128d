// Asks how many of an item to give. When it is closed, the stream ends without a value.
#pragma once

#include "records/user/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct SendPresentDialogRequest : GenericDialogParamBase {
  UserItemPtr userItem;
  int64_t shareUserId = 0;
  int sentCount = 0;
  bool isObje = false;
};

struct SendPresentDialogResponse {
  int num = 0;
};

namespace SendPresentDialogFactory {
Observable<SendPresentDialogResponse> Create(SendPresentDialogRequest request);
}

}  // namespace velmora
