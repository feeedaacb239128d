// The developer tool of the GP ranking: its first three rows, as the server gives them.
#include "base/format.h"
#include "records/qen_env.h"
#include "server/api/endpoints/garden_point.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::DebugActionSets {
namespace {

// Shows a notice, then fetches the ranking and lists its first rows in a second dialog. The
// request goes out only once the notice has been answered, and the server's order is kept without
// sorting.
constexpr size_t kShownRows = 3;

Observable<Unit> ShowTopThree() {
  co_await CommonDialogFactory::CreateWithTitleAndContent("GPランキング取得", "GPランキングの取得を行います");
  const auto answer = co_await APIConnection::GardenPointGetGPWithIslandRanking(1, QenEnv::Now(), 1, 50, false);
  std::string content;
  // Stops at the shorter of the two: 50 rows give three lines, 2 rows give two, and an empty
  // ranking opens the dialog with no text.
  for (size_t i = 0; i < std::min(kShownRows, answer.gpRankingList.size()); ++i) {
    const GPRankingInfo& row = answer.gpRankingList[i];
    content += Format("rank: {0}, userId: {1}, gp: {2}\n", row.rank, row.userId, row.gp);
  }
  co_await CommonDialogFactory::CreateWithTitleAndContent("GPランキング取得", std::move(content));
  co_return {};
}

EntryList Entries() {
  return {MakeEntry(DebugCategory::GPRanking, "GPランキング取得動作テスト", [] { ShowTopThree().Subscribe(); })};
}

}  // namespace

std::unique_ptr<ITestAction> GardenPoint() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
