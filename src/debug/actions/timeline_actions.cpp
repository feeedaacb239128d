// The developer tools of the timeline.
#include "base/random.h"
#include "context/application_context.h"
#include "debug/actions/action_sets.h"
#include "debug/tools/timeline_test_dialog.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::DebugActionSets {
namespace {

void OpenTimelineOfASharedGarden() {
  std::vector<int64_t> shared;
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.shareUserId != 0) shared.push_back(garden.id);
  }
  if (shared.empty()) {
    CommonDialogFactory::CreateWithTitleAndContent("お知らせ", "フレンドがいる状態でないとテストできません")
        .Subscribe();
    return;
  }
  TimelineTestDialogFactory::Create({.userGardenId = Random::Pick(shared)}).Subscribe();
}

EntryList Entries() { return {MakeEntry(DebugCategory::Timeline, "タイムライン表示", &OpenTimelineOfASharedGarden)}; }

}  // namespace

std::unique_ptr<ITestAction> Timeline() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
