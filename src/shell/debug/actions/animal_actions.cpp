// The developer tools of animals: the feed window and the found dialog with made-up visits, and the coming visits.
#include <algorithm>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/random.h"
#include "features/animal/animal_discovery_dialog.h"
#include "features/animal/feed_window.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "scene/field/garden_animal_manager.h"
#include "server/api/endpoints/animal.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/actions/shared_flows.h"

namespace velmora::DebugActionSets {
namespace {

// An upper limit: with only four animals in the master data, the window gets four visits.
constexpr int kFeedTestAnimals = 6;

// Shuffles the animals and takes the first few, so each opening shows a different choice without
// showing a row twice.
void OpenFeedWindow() {
  // Copied on purpose, as the shuffle must not reorder the master data itself.
  std::vector<AnimalMB> rows = GetMasterOf<AnimalMB>().GetAll();
  Random::Shuffle(rows);
  FeedUIRequest request;
  for (int i = 0; i < std::min<int>(kFeedTestAnimals, static_cast<int>(rows.size())); ++i) {
    // An animal that comes for no decoration waits at none.
    const int64_t decorationId =
        rows[i].targetDecorationList.empty() ? 0 : rows[i].targetDecorationList.front().decorationId;
    // The index serves as the visit's id, which keeps the ids distinct within the request.
    request.userAnimalAppearanceHistoryList.push_back({.id = i, .animalId = rows[i].id, .decorationId = decorationId});
  }
  request.userFeed = UserFeedInfo{.id = 1, .num = 50};
  FeedUIFactory::Create(std::move(request)).Subscribe();
}

void OpenDiscoveryDialog() {
  const std::vector<AnimalMB>& rows = GetMasterOf<AnimalMB>().GetAll();
  // Without any animal there is none to pick, and no dialog opens.
  if (rows.empty()) return;
  AnimalDiscoveryDialogFactory::Create({.userAnimalList = {{.animalId = Random::Pick(rows).id}}}).Subscribe();
}

// Passes the fetched visits to the garden's animal manager before listing them, so the tool
// changes the garden as well as showing text.
Observable<Unit> ShowPrediction() {
  const AnimalGetPredictionApiResponse answer = co_await APIConnection::AnimalGetPrediction(0);
  // The list has to be set before Update, which would otherwise run on the earlier predictions.
  GardenAnimalManager::SetPredictionList(answer.addedAnimalAppearanceHistoryList);
  GardenAnimalManager::Update();
  std::string content;
  for (const UserAnimalAppearanceHistoryInfo& visit : answer.addedAnimalAppearanceHistoryList) {
    // Puts the line break between visits only, with none before the first or after the last.
    if (!content.empty()) content += "\n";
    // The leaving time is worked out from the stay in seconds: an animal that appears at 10:00:00
    // with a durationTime of 90 leaves at 10:01:30.
    content += Format("animalId : {0}\n出現時間 : {1}\n 退場時間 : {2}", visit.animalId, visit.appearTime.ToString(),
                      visit.appearTime.AddSeconds(static_cast<double>(visit.durationTime)).ToString());
  }
  co_await DebugActionFlows::ShowLongText("動物出現予測取得APIテスト", std::move(content));
  co_return {};
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Develop, "Feed Dialog Test", &OpenFeedWindow),
      MakeEntry(Dialog, "動物発見ダイアログ", &OpenDiscoveryDialog),
      MakeEntry(Develop, "動物出現予測取得APIテスト", [] { ShowPrediction().Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Animal() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
