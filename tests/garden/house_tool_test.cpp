#include "scene/background_loader.h"
#include "shell/debug/actions/action_sets.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

using HouseTool = GardenTest;

// The developer's house entry puts the first house under the garden's house base also where no task has built one
// yet, and the house of the user data is not what it shows.
TEST_F(HouseTool, TheHouseEntryPlacesTheFirstHouseUnderTheHouseBase) {
  EnterGarden();
  ASSERT_FALSE(Object("house"));
  for (const auto& entry : DebugActionSets::LoveHouse()->GetActionDataSetList()) {
    if (entry->key == "ラブハウス生成") entry->action();
  }
  Advance(1);
  const WorldObject placed = loader()->GetGardenHouseBase().Find("house_1");
  ASSERT_TRUE(placed);
  EXPECT_FALSE(placed.Sprites().empty());
  EXPECT_FALSE(Object("house"));
}

}  // namespace
}  // namespace velmora
