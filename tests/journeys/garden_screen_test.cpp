#include <gtest/gtest.h>

#include "tests/journeys/steps.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

constexpr int64_t kBattleTaskId = 10060001;
constexpr auto kFirstPairButton = "#gardenUIScriptPair1Button";

Vec2 PlaceOf(Player& player, const std::string& target) { return player.Look(target).at(0).rect.Center(); }

// The pair button of the shared garden on show stands out from the row.
bool ShowsSharedGarden(Player& player) {
  const float width = player.Look(kFirstPairButton).at(0).rect.width;
  const std::vector<Sighting> row = player.Look("thumbnailButton");
  return std::ranges::all_of(row, [&](const Sighting& button) { return button.rect.width <= width; }) &&
         std::ranges::any_of(row, [&](const Sighting& button) { return button.rect.width < width * 0.9f; });
}

TEST(GardenScreenJourney, ButtonsOpenWithProgressAndAPairButtonLeadsToTheSharedGarden) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  mio.Advance(2);
  EXPECT_TRUE(mio.Sees("taskButton"));
  EXPECT_TRUE(mio.Sees("countdownText"));
  EXPECT_FALSE(mio.Sees("shopButton"));
  mio.Shot("home_new");

  const int64_t userId = server.UserIds().front();
  for (const int64_t taskId : {kMatchingTaskId, kBattleTaskId}) server.CompleteTask(userId, taskId);
  server.Pair(userId, server.NewUser("Ren", GenderType::Male).id());
  mio.Restart();
  EnterGarden(mio);
  mio.Advance(2);
  EXPECT_TRUE(mio.Sees("shopButton") && mio.Sees("battleButton"));
  EXPECT_FALSE(mio.Sees("countdownText"));
  EXPECT_FALSE(ShowsSharedGarden(mio));
  mio.Shot("home_open");

  server.ClearRequests();
  mio.Tap(kFirstPairButton);
  mio.WaitUntilGone("dummy_garden_canvas");
  EXPECT_FALSE(server.Requests("mq/tellConnection").empty());
  EXPECT_TRUE(ShowsSharedGarden(mio));

  // Only a start in a shared garden greets the partner.
  server.ClearRequests();
  mio.Restart();
  EnterGarden(mio);
  EXPECT_FALSE(server.Requests("mq/tellConnection").empty());
  EXPECT_TRUE(ShowsSharedGarden(mio));
  mio.Shot("home_shared");
}

TEST(GardenScreenJourney, FooterTabsLeadAwayAndTheHomeTabBringsTheCameraBack) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  server.CompleteTask(server.UserIds().front(), kMatchingTaskId);
  mio.Restart();
  EnterGarden(mio);
  mio.Advance(2);

  // The garden opens with no tab chosen yet: the first tap on the home tab leaves the garden where it was dragged, the
  // next one looks for the avatar.
  const Vec2 avatar = PlaceOf(mio, "AvatarBackground");
  const auto dragTheGardenAndTapHome = [&] {
    mio.Drag({"@540,1100", "@540,700"});
    mio.Advance(1);
    EXPECT_GT(std::abs(PlaceOf(mio, "AvatarBackground").y - avatar.y), 100) << "the garden was dragged";
    mio.Tap("homeTab");
    mio.Advance(3);
  };
  dragTheGardenAndTapHome();
  EXPECT_GT(std::abs(PlaceOf(mio, "AvatarBackground").y - avatar.y), 100) << "the first tap of the home tab";
  mio.Tap("homeTab");
  mio.Advance(3);
  EXPECT_LT(std::abs(PlaceOf(mio, "AvatarBackground").y - avatar.y), 60) << "the second tap of the home tab";

  // The obje box is left by the footer's home tab, which lies over it.
  mio.Tap("objeBoxTab");
  mio.WaitFor("obje_box_window/objeList");
  mio.Tap("@108,90");
  mio.WaitUntilGone("obje_box_window");
  EXPECT_TRUE(mio.Sees("taskButton"));
  // The gacha's window takes the screen, and the home tab brings the garden back.
  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  mio.Tap("gacha_window/footerDummyLeaveButton", "homeTab");
  mio.WaitUntilGone("gacha_window");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("taskButton"));
  // The chat tab opens the timeline, which leads back to the garden.
  mio.Tap("chatTab");
  mio.WaitFor("timeline_window");
  mio.Tap("timeline_window/closeButton");
  mio.WaitUntilGone("timeline_window");
  EXPECT_TRUE(mio.Sees("taskButton"));

  // Tapping the tab that is already on again looks for the avatar.
  dragTheGardenAndTapHome();
  EXPECT_LT(std::abs(PlaceOf(mio, "AvatarBackground").y - avatar.y), 60);
  EXPECT_TRUE(mio.Sees("taskButton"));
  mio.Shot("home_after_tabs");
}

class HomeScreen : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(HomeScreen, FitsEveryCaption) {
  const auto [language, unitedStates] = GetParam();
  DevServer server;
  Player mio(server, {.language = language});
  Register(mio, "Mio", unitedStates);
  server.CompleteTask(server.UserIds().front(), kBattleTaskId);
  mio.Restart();
  EnterGarden(mio);
  mio.Advance(2);
  mio.Shot(Format("home_{0}", language));
  EXPECT_EQ(mio.ClippedTexts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, HomeScreen,
                         testing::Values(std::pair("ja", ""), std::pair("en", "=USA"), std::pair("ko", "=USA"),
                                         std::pair("zh-TW", "=USA")),
                         [](const auto& info) {
                           return std::string(info.param.first == std::string("zh-TW") ? "zhTW" : info.param.first);
                         });

}  // namespace
}  // namespace velmora
