#include "features/rush_event/rush_event_dialog.h"

#include "features/rush_event/rush_event_flows.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

constexpr auto kNoticeKey = "RushEventDialogUIScript";

}  // namespace

Observable<RushEventDialogResponse> RushEventDialogFactory::Create(RushEventDialogRequest) {
  return ViewNotBuiltYet("RushEventDialogUIScript");
}

Observable<Unit> RushEventDialogFactory::PushResult(int64_t groupId) {
  const Observable<Unit> flow = RushEventUtil::OpenDialogObservable(groupId, false).AsUnit();
  return StackableDialogManager::Push(flow, NoticePriority::RushEventResult, kNoticeKey);
}

bool RushEventDialogFactory::IsStacked() { return StackableDialogManager::IsStacked(kNoticeKey); }

}  // namespace velmora
