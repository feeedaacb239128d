// The player's final rank in the collection event, and its rewards.
#pragma once

#include <optional>

#include "records/endpoints/collection_event.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora {

struct CollectionEventResultDialogRequest : CommonReceiveDialogRequest {
  std::optional<CollectionEventRankingInfo> collectionEventRanking;
  int64_t collectionEventId = 0;  // The event whose result this is, whatever garden is on display.
};

struct CollectionEventResultDialogResponse : CommonReceiveDialogResponse {};

namespace CollectionEventResultDialogFactory {
Observable<CollectionEventResultDialogResponse> Create(CollectionEventResultDialogRequest request);
Observable<CollectionEventResultDialogResponse> Push(CollectionEventResultDialogRequest request);
bool IsStacked();
}  // namespace CollectionEventResultDialogFactory

}  // namespace velmora
