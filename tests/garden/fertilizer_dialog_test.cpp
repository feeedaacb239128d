// The fertilizer dialog's list: when its rows come in and where it stands after it is built again.
#include <algorithm>

#include "base/format.h"
#include "base/lists.h"
#include "features/farm/farm_flows.h"
#include "features/farm/fertilizer/fertilizer_dialog.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

constexpr int64_t kTomatoSeed = 10130001;

class FertilizerDialog : public GardenTest {
 protected:
  FertilizerDialog() {
    server.Grant(ApplicationContext::userId(), {{.itemType = ItemType::Seed, .itemId = kTomatoSeed, .num = 1}});
    EnterGarden();
    const auto& user = ApplicationContext::UserData();
    const UserFarmInfo* free = FindIf(user.userFarmList, [](const UserFarmInfo& farm) {
      return farm.userGardenId == ApplicationContext::userGardenId() &&
             farm.currentState == UserFarmCurrentStateType::None;
    });
    const UserSeedInfo* seed = FindBy(user.userSeedList, &UserSeedInfo::seedId, kTomatoSeed);
    if (!free || !seed) throw std::runtime_error("no free plot or no seed");
    const int64_t plotId = free->id;
    Run(FarmUtil::PlantSeedObservable({seed->id}, {*free}, false));
    plot = *FindBy(user.userFarmList, &UserFarmInfo::id, plotId);
  }

  UserFarmInfo plot;
};

// The rows slide in when the dialog opens and on a change of tab; a change of the all-plots toggle lays them out again
// where they stand, with no entry. Each time the list is built again it stands at its start.
TEST_F(FertilizerDialog, RowsComeInOnOpeningAndOnATabButNotWhenTheScopeChanges) {
  FertilizerDialogFactory::Create({.userFarm = plot}).Subscribe();
  Advance(2.0 / 60);
  const Sighting entering = Look("fertilizer_dialog/itemName").at(0);
  Advance(2);
  const Sighting atRest = Look("fertilizer_dialog/itemName").at(0);
  // Out of sight once the list has scrolled far enough.
  const auto firstRow = [&] {
    const std::vector<Sighting> rows = Look("fertilizer_dialog/=" + atRest.text);
    return rows.empty() ? Rect{.x = -1, .y = -1} : rows.front().rect;
  };
  EXPECT_NE(entering.rect.x, atRest.rect.x) << "the rows did not slide in";

  Wheel("singleList", -6);
  Advance(1);
  ASSERT_NE(firstRow().y, atRest.rect.y) << "the list did not scroll";
  Do("tap", {{"target", "useAllToggle"}, {"settle", 0}});
  for (int frame = 0; frame < 30; ++frame) {
    Advance(1.0 / 60);
    ASSERT_EQ(firstRow().x, atRest.rect.x) << "frame " << frame;
  }
  Advance(1);
  EXPECT_EQ(firstRow().y, atRest.rect.y) << "the list kept its scroll";
  Shot("fertilizer_dialog_all_plots");

  Tap("[FERTILIZER_TAB_MY_SET]");
  Do("tap", {{"target", "[FERTILIZER_TAB_SINGLE]"}, {"settle", 0}});
  Advance(4.0 / 60);
  EXPECT_NE(firstRow().x, atRest.rect.x) << "the rows did not slide in on the tab";
}

// A row's count stands on its icon, as many as are held, and not beside its name.
TEST_F(FertilizerDialog, ARowsCountStandsOnItsIcon) {
  FertilizerDialogFactory::Create({.userFarm = plot}).Subscribe();
  Advance(2);
  Shot("fertilizer_dialog_counts");
  const std::vector<Sighting> names = Look("fertilizer_dialog/itemName");
  const std::vector<Sighting> counts = Look("fertilizer_dialog/iconNumText");
  ASSERT_FALSE(names.empty());
  EXPECT_FALSE(Sees("fertilizer_dialog/itemNum"));
  ASSERT_FALSE(counts.empty());
  // The two shipped fertilizers that a new player holds three of.
  const std::vector<Sighting> threes = Look("fertilizer_dialog/=x3");
  ASSERT_EQ(threes.size(), 2u);
  for (const Sighting& three : threes) {
    EXPECT_TRUE(std::ranges::any_of(counts, [&](const Sighting& count) {
      return count.rect.Contains(three.rect.Center());
    })) << "a count beside a name";
  }
}

}  // namespace
}  // namespace velmora
