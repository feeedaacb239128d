#include "ui/framework/stackable_dialog_manager.h"

#include <utility>

namespace velmora::StackableDialogManager {
namespace {

struct StackDialogInfo {
  int64_t id;
  NoticePriority priority;
  std::string type;
  Observer<std::shared_ptr<Hold>> waiter;
};

// Never destroyed, as dropping a waiter runs code of the flow that waits.
std::vector<StackDialogInfo>& stackList = *new std::vector<StackDialogInfo>;
int64_t lastId = 0;
std::optional<int64_t> calledId;
HoldCounter noticeHolds;
// The holds that end when the next view opens.
std::vector<std::shared_ptr<Hold>>& untilShown = *new std::vector<std::shared_ptr<Hold>>;

// The entries are dropped only once the list is sound again, for the same reason.
void RemoveIf(const std::function<bool(const StackDialogInfo&)>& matches) {
  const std::vector<StackDialogInfo> before = stackList;
  std::erase_if(stackList, matches);
}

void RemoveEntry(int64_t id) {
  RemoveIf([id](const StackDialogInfo& entry) { return entry.id == id; });
}

}  // namespace

Observable<std::shared_ptr<Hold>> WaitForTurn(NoticePriority priority, std::string type) {
  return Observable<std::shared_ptr<Hold>>::Create([priority, type](const Observer<std::shared_ptr<Hold>>& waiter) {
    const int64_t id = ++lastId;
    stackList.push_back({id, priority, type, waiter});
    waiter.lifetime().Add([id] {
      if (calledId != id) RemoveEntry(id);
    });
  });
}

void Call() {
  if (!Validate()) return;
  const StackDialogInfo entry = *std::ranges::min_element(stackList, {}, &StackDialogInfo::priority);
  calledId = entry.id;
  entry.waiter.Finish(std::make_shared<Hold>([id = entry.id] {
    // A turn of an earlier run may end late; it is no longer the one being shown.
    if (calledId == id) calledId.reset();
    RemoveEntry(id);
  }));
}

bool Validate() { return !IsCalling() && !IsHeld() && !stackList.empty(); }

bool IsCalling() { return calledId.has_value(); }

Hold HoldNotices() { return noticeHolds.Acquire(); }

Hold HoldNoticesUntilShown() {
  auto hold = std::make_shared<Hold>(noticeHolds.Acquire());
  untilShown.push_back(hold);
  return Hold([hold] {
    hold->Release();
    std::erase(untilShown, hold);
  });
}

void ViewShown() {
  for (const std::shared_ptr<Hold>& hold : std::exchange(untilShown, {})) hold->Release();
}

bool IsHeld() { return noticeHolds.IsHeld(); }

bool IsStacked(std::string_view type) {
  return std::ranges::find(stackList, type, &StackDialogInfo::type) != stackList.end();
}

void Remove(std::string_view type) {
  RemoveIf([type](const StackDialogInfo& entry) { return entry.type == type; });
}

void Clear() {
  calledId.reset();
  // Dropping the waiters unwinds their flows, which may ask the queue; it is empty by then.
  const std::vector<StackDialogInfo> before = std::exchange(stackList, {});
}

}  // namespace velmora::StackableDialogManager
