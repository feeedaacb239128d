// The developer tool of the ranking dialog, opened with no rankings at all.
#include "features/ranking/ranking_dialog.h"
#include "shell/debug/actions/action_sets.h"

namespace velmora::DebugActionSets {
namespace {

EntryList Entries() {
  return {MakeEntry(DebugCategory::GPRanking, "GPランキングダイアログテスト",
                    [] { RankingDialogFactory::Create({.firstTabValue = 0}).Subscribe(); })};
}

}  // namespace

std::unique_ptr<ITestAction> GpRanking() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
