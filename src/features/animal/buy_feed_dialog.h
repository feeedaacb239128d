// Asks whether to buy a feed.
#pragma once

#include <optional>

#include "records/user/garden.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct FeedMB;

struct BuyFeedDialogRequest : GenericDialogParamBase {
  const FeedMB* feed = nullptr;
  std::optional<UserFeedInfo> userFeed;  // What is laid out now.
};

using BuyFeedDialogResponse = CommonDialogResponse;

namespace BuyFeedDialogFactory {
Observable<BuyFeedDialogResponse> Create(BuyFeedDialogRequest request);
}

}  // namespace velmora
