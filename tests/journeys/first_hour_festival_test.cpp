// What a newcomer met of the harvest festival in the first hour: where its stand is, from the first harvest on.
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

constexpr int64_t kPastTheFestivalsTask = 10060001;
constexpr auto kStand = "GardenCollectionEventProperty";

// Whether the festival's stand is drawn on the screen where a tap reaches it, pictured under the name given.
bool IsStandInSight(Player& player, const std::string& shot) {
  player.Shot(shot);
  const Rect screen{0, 0, kCanvasSize.x, kCanvasSize.y};
  const std::vector<Sighting> stands = player.Look(kStand);
  return std::ranges::any_of(stands, [&](const Sighting& stand) {
    return stand.isDrawn && stand.isReachable && screen.Contains(stand.rect.Center());
  });
}

void OpenAndCloseTheFestival(Player& player) {
  player.Tap(kStand);
  player.WaitFor("collection_event_home_dialog", 20);
  player.Advance(1);
  player.Tap("collection_event_home_dialog/closeButton");
  player.WaitUntilGone("collection_event_home_dialog");
}

// 미오 signs up in Korean while the harvest festival runs. The first harvest of her tutorial has points in it, and the
// festival's stand is there to see where she plays, beside her, not under the clouds of a field still to open. After
// a task skip past the task that opens the festival the stand is still in sight, and no button over the garden calls
// itself the event while it opens the quest rush.
TEST(FirstHour, ANewcomerSeesTheFestivalsStandFromTheFirstHarvestOnAndAfterATaskSkip) {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio(server, {.language = "ko"});
  Register(mio, "미오");
  DismissNotices(mio);
  mio.Advance(2);
  ASSERT_TRUE(IsStandInSight(mio, "first_hour/festival_stand_after_sign_up"))
      << "the festival's stand is out of sight after the first harvest";
  OpenAndCloseTheFestival(mio);

  SkipTasks(mio, kPastTheFestivalsTask);
  DismissNotices(mio);
  mio.Advance(2);
  EXPECT_TRUE(IsStandInSight(mio, "first_hour/festival_stand_after_the_skip"))
      << "the festival's stand is out of sight after the task skip";
  EXPECT_FALSE(mio.Sees("=이벤트")) << "a button over the garden calls itself the event";
  OpenAndCloseTheFestival(mio);
}

}  // namespace
}  // namespace velmora
