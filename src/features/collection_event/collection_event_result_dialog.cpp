#include "features/collection_event/collection_event_result_dialog.h"

#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

constexpr auto kNoticeKey = "CollectionEventResultDialogUIScript";

}  // namespace

Observable<CollectionEventResultDialogResponse> CollectionEventResultDialogFactory::Create(
    CollectionEventResultDialogRequest) {
  return ViewNotBuiltYet("CollectionEventResultDialogUIScript");
}

Observable<CollectionEventResultDialogResponse> CollectionEventResultDialogFactory::Push(
    CollectionEventResultDialogRequest request) {
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::CollectionEventResult, kNoticeKey);
}

bool CollectionEventResultDialogFactory::IsStacked() { return StackableDialogManager::IsStacked(kNoticeKey); }

}  // namespace velmora
