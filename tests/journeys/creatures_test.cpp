#include <gtest/gtest.h>

#include "base/lists.h"
#include "records/endpoints/animal.h"
#include "rules/game_calendar.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

// Builds the obje that brings up material.
constexpr int64_t kMineTaskId = 10030012;
// Builds the feeding place of the shared garden.
constexpr auto kFirstPairButton = "#gardenUIScriptPair1Button";

// Drags the garden until the target can be tapped near the middle of the screen, and taps it: the animal and the avatar
// walk about the garden, and either may stand in front of the target for a moment.
void TapOnceInReach(Player& player, const std::string& target) {
  for (int tries = 0; tries < 8; ++tries) {
    const Sighting seen = player.Look(target).at(0);
    if (seen.isReachable && Distance(seen.rect.Center(), Vec2{540, 1000}) < 500) break;
    DragToTheMiddle(player, target);
    player.Advance(0.5);
  }
  player.Tap(target);
}

const UserAnimalInfo* Visitor(const UserDataInfo& data) {
  return FindIf(data.userAnimalList, [](const UserAnimalInfo& visit) { return visit.animalId > 0; });
}

class Creatures : public testing::Test {
 protected:
  Creatures() {
    const PairIds pair = PairUp(server, mio, "Mio", nullptr, "Ren", {.tasks = {kMineTaskId}});
    userId = pair.firstId;
    sharedGardenId = pair.gardenId;
    BringAnimal(server, userId, sharedGardenId);
  }

  void Restart() {
    mio.Restart();
    EnterGarden(mio);
  }

  // What the app was last told about the shared garden.
  AnimalUpdateApiResponse AskAboutAnimals() {
    AnimalUpdateApiRequest update;
    update.userGardenId = sharedGardenId;
    return server.CallAs(userId, update);
  }

  void AdmireTheFind() {
    mio.WaitFor("new_item_get_panel/okButton");
    mio.Tap("new_item_get_panel/okButton");
    mio.Advance(2);
  }

  // Of every material.
  int64_t Materials() {
    int64_t count = 0;
    for (const UserMaterialInfo& material : server.UserData(userId).userMaterialList) count += material.num;
    return count;
  }

  DevServer server;
  Player mio{server};
  int64_t userId = 0;
  int64_t sharedGardenId = 0;
};

TEST_F(Creatures, ACaughtAnimalAndAPickedMaterialAreKeptOverARestart) {
  Restart();
  mio.Tap(kFirstPairButton);
  mio.WaitUntilGone("dummy_garden_canvas");
  DismissNotices(mio);

  // The server tells of the visit and of the feed in one answer, and the visitor is not caught yet.
  const AnimalUpdateApiResponse told = AskAboutAnimals();
  ASSERT_TRUE(told.userData && told.userData->userAnimalList.IsPresent() && told.userData->userFeedList.IsPresent());
  const UserAnimalInfo* visitor = Visitor(*told.userData);
  ASSERT_TRUE(visitor);
  EXPECT_EQ(visitor->captureTime, QenEnv::Epoch());
  const int64_t visitId = visitor->id;

  mio.WaitFor("animal");
  // From higher than a first visit's height, where the animal, the mine and the avatar stand clear of the buttons.
  mio.Wheel(At(Vec2{540, 1000}), -3);
  TapOnceInReach(mio, "animal");
  mio.Shot("journey_animal_visiting");
  AdmireTheFind();
  mio.Shot("journey_animal_caught");
  const UserDataInfo stored = server.UserData(userId, sharedGardenId);
  const UserAnimalInfo* caught = FindBy(stored.userAnimalList, &UserAnimalInfo::id, visitId);
  ASSERT_TRUE(caught);
  EXPECT_TRUE(DateTimeUtil::IsSet(caught->captureTime));

  const size_t minesShown = mio.Look("mine").size();
  const int64_t materialsBefore = Materials();
  TapOnceInReach(mio, "mine");
  AdmireTheFind();
  mio.Shot("journey_mine_picked");
  EXPECT_EQ(Materials(), materialsBefore + 1);

  Restart();
  mio.Shot("journey_creatures_after_restart");
  EXPECT_EQ(mio.Look("mine").size(), minesShown - 1);
  const UserDataInfo kept = mio.UserData();
  const UserAnimalInfo* stillCaught = FindBy(kept.userAnimalList, &UserAnimalInfo::id, visitId);
  ASSERT_TRUE(stillCaught);
  EXPECT_TRUE(DateTimeUtil::IsSet(stillCaught->captureTime));

  // A caught animal only turns round.
  server.ClearRequests();
  TapOnceInReach(mio, "animal");
  mio.Advance(2);
  EXPECT_TRUE(server.Requests("animal/capture").empty());
  EXPECT_FALSE(mio.Sees("new_item_get_panel"));
}

}  // namespace
}  // namespace velmora
