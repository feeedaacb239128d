// A tap reaches what is drawn under the finger, wherever the camera has been taken.
#include <algorithm>

#include "base/json.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

// Opens the farms, and gives something to plant.
constexpr int64_t kLaterTask = 10010004;
constexpr int64_t kTomatoSeed = 10130002;

class GardenTaps : public testing::Test {
 protected:
  GardenTaps() {
    Register(mio, "Mio");
    userId = mio.UserData().user->id;
  }

  // The first that a tap on its middle would reach.
  // Waits a little for what is still landing or fading in.
  Rect Drawn(const std::string& target) {
    std::vector<Sighting> seen;
    for (int tries = 20; tries > 0; --tries, mio.Advance(0.5)) {
      seen = mio.Look(target);
      for (const Sighting& sighting : seen) {
        if (sighting.isReachable) return sighting.rect;
      }
    }
    mio.Shot("taps_out_of_reach");
    std::string where;
    for (const Sighting& sighting : seen) where += " " + ToJson(sighting.rect);
    throw std::runtime_error(target + " is not in reach; seen at:" + (where.empty() ? " nowhere" : where));
  }
  // The middle of a plot's soil, above the middle of its box.
  Vec2 Soil(const std::string& plot) {
    const Rect drawn = Drawn(plot);
    return drawn.Center() + Vec2{0, drawn.height * 0.3f};
  }

  DevServer server;
  Player mio{server};
  int64_t userId = 0;
};

TEST_F(GardenTaps, AfterPanningAndZoomingATapNearACornerStillHitsThePlotDrawnThere) {
  server.CompleteTask(userId, kLaterTask);
  server.Grant(userId, {{.itemType = ItemType::Seed, .itemId = kTomatoSeed, .num = 1}});
  mio.Restart();
  EnterGarden(mio);
  // Out from the lowest height, where a garden never zoomed starts.
  mio.Wheel("@540,960", -3);
  // As near the corners as the buttons leave room, each drag starting where the last tap was.
  const std::pair<Vec2, const char*> corners[] = {
      {{150, 1540}, "farm1"}, {{200, 230}, "farm1"}, {{840, 230}, "farm3"}, {{900, 1540}, "farm3"}};
  for (const auto& [corner, plot] : corners) {
    mio.Drag({At(Soil(plot)), At(corner)});
    ASSERT_LT(Distance(Soil(plot), corner), 200) << plot << " cannot be brought to " << At(corner);
    mio.Tap(At(Soil(plot)));
    mio.WaitFor("seed_dialog");
    mio.Shot(Format("taps_corner_{0}_{1}", corner.x, corner.y));
    mio.Tap("seed_dialog/closeButton");
    mio.WaitUntilGone("seed_dialog");
  }
}

TEST_F(GardenTaps, AnAnimalThatHasJustComeIsTakenBeforeTheAvatarInFrontOfIt) {
  const ApiUser ren = server.NewUser("Ren", GenderType::Male);
  server.CompleteTask(userId, kMatchingTaskId);
  const int64_t gardenId = server.Pair(userId, ren.id());
  BringAnimal(server, userId, gardenId);
  mio.Restart();
  EnterGarden(mio);
  mio.Tap("#gardenUIScriptPair1Button");
  mio.WaitUntilGone("dummy_garden_canvas");
  DismissNotices(mio);
  // From higher than a first visit's height, so that the avatar and the animal stand clear of the buttons.
  mio.Wheel(At(Vec2{540, 1000}), -3);
  for (int stroke = 0; stroke < 2; ++stroke) mio.Drag({"@900,1300", "@300,1300"});
  // Whichever came, into the middle of the view.
  DragToTheMiddle(mio, "animal");

  // The avatar steps in front of the animal, and covers half of it. A hold warps it there, so it is held on open
  // ground beside the animal's top: where the animal wandered to, a plot or a fence may stand on one side of it.
  const Rect animal = Drawn("animal");
  const auto isOpen = [&](Vec2 spot) {
    for (const Sighting& thing : mio.Look()) {
      const bool isSmall = thing.rect.width * thing.rect.height < 1080 * 1920 / 4;
      if (thing.view.empty() && thing.takesTaps && isSmall && thing.name != "animal" && thing.rect.Contains(spot))
        return false;
    }
    return true;
  };
  const Vec2 sides[] = {{animal.x, animal.y - 40}, {animal.x + animal.width, animal.y - 40}};
  const auto open = std::ranges::find_if(sides, isOpen);
  ASSERT_NE(open, std::end(sides)) << "no open ground beside the animal";
  mio.LongPress(At(*open), 0.6);
  mio.Advance(3);
  const Rect avatar = Drawn("GardenAvatarProperty");
  ASSERT_LT(Distance(avatar.Center(), *open), 400) << "the hold brings the avatar to the animal";
  const float left = std::max(animal.x, avatar.x);
  const float right = std::min(animal.x + animal.width, avatar.x + avatar.width);
  const Vec2 both{(left + right) / 2, animal.Center().y};
  mio.Shot("taps_animal_behind_avatar");
  ASSERT_TRUE(avatar.Contains(both) && animal.Contains(both));
  // Nearest first, the avatar would open its actions.
  mio.Tap(At(both));
  mio.WaitFor("new_item_get_panel");
  EXPECT_FALSE(mio.Sees("avatar_action_window"));
}

}  // namespace
}  // namespace velmora
