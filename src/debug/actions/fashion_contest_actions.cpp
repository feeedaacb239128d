// The developer tools of the fashion contests.
#include "debug/actions/action_sets.h"
#include "debug/tools/avatar_contest_resource_check_dialog.h"

namespace velmora::DebugActionSets {
namespace {

EntryList Entries() {
  return {MakeEntry(DebugCategory::FashionContest, "ファッションコンテスト素材確認", [] {
    AvatarContestResourceCheckDialogFactory::Create(
        {.dialogType = AvatarContestResourceCheckDialogType::FashionContest})
        .Subscribe();
  })};
}

}  // namespace

std::unique_ptr<ITestAction> FashionContest() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
