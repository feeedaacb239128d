#include "rules/garden_progress.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

constexpr int64_t kFlowerBed = 100101;
constexpr int64_t kSkyFlowerBed = 1001012;
constexpr int64_t kFirstTask = 10010001;
constexpr int64_t kTaskBeforeTheMailbox = 10010004;

Vec2 PlaceOf(Player& player, const std::string& target) { return player.Look(target).at(0).rect.Center(); }

// Plays a task from the task button to the end of its notices, taking the decoration that is offered first.
void CompleteNextTask(Player& player, const std::string& shotName) {
  player.Tap("taskButton");
  player.Tap("[TASK_DO]");
  for (int step = 0; step < 20 && !player.Sees("taskButton"); ++step) {
    DismissNotices(player, Format("{0}_{1}", shotName, step));
    if (player.Sees("changeElementButton")) player.Tap("changeElementButton");
  }
  DismissNotices(player, shotName + "_end");
}

TEST(Tasks, TheLoginBonusComesOnceADay) {
  DevServer server;
  Player mio(server);
  const auto noticesAtStart = [&mio] {
    mio.Raise("pause");
    mio.Restart();
    mio.Tap("[TAP_TO_START]");
    mio.WaitUntilGone("dummy_title_canvas");
    return DismissNotices(mio, "notice_login");
  };
  Register(mio, "Mio");
  EXPECT_EQ(noticesAtStart(), 0);
  server.MoveClock(TimeSpan::FromHours(24));
  mio.Raise("pause");
  mio.Raise("resume");
  EXPECT_GT(DismissNotices(mio), 0);
  EXPECT_EQ(noticesAtStart(), 0);

  server.MoveClock(TimeSpan::FromHours(24));
  mio.Raise("pause");
  mio.Restart();
  mio.Tap("[TAP_TO_START]");
  mio.WaitFor("login_bonus_dialog");
  EXPECT_GT(noticesAtStart(), 0) << "an unanswered notice comes back";
  EXPECT_EQ(noticesAtStart(), 0);
}

TEST(Tasks, ADaySwitchRefreshesTheGardenOnce) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  mio.Advance(5);
  server.ClearRequests();
  server.MoveClock(TimeSpan::FromHours(24));
  mio.Advance(1);
  EXPECT_TRUE(server.Requests("risingPurchase/getHistory").empty()) << "the app has not asked yet";
  mio.Raise("pause");
  mio.Raise("resume");
  DismissNotices(mio, "day_switch");
  mio.Advance(10);
  EXPECT_EQ(server.Requests("risingPurchase/getHistory").size(), 1u);
  EXPECT_TRUE(mio.Sees("taskButton"));
}

TEST(Tasks, AreDoneOneAfterAnotherUntilAnAreaIsComplete) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = mio.UserData().user->id;
  const auto completed = [&] {
    return std::ranges::count_if(server.UserData(userId).userTaskList, TaskUtil::IsCompleted);
  };
  mio.Tap("taskButton");
  mio.Advance(1);
  mio.Shot("task_list");
  mio.Tap("[TASK_DO]");
  EXPECT_EQ(completed(), 0) << "without a clover";

  server.Grant(userId,
               {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Clover), .num = 500}});
  mio.Restart();
  EnterGarden(mio);
  for (int task = 1; task <= 8; ++task) {
    mio.Tap("taskButton");
    mio.Tap("[TASK_DO]");
    for (int step = 0; step < 20 && !mio.Sees("taskButton"); ++step) {
      DismissNotices(mio, Format("task_{0}_{1}", task, step));
      if (!mio.Sees("changeElementButton")) continue;
      mio.Shot("task_decoration");
      mio.Tap("changeElementButton");
    }
    DismissNotices(mio, Format("task_{0}_end", task));
    ASSERT_EQ(completed(), task);
  }
  mio.Restart();
  EnterGarden(mio);
  mio.Shot("task_garden");
  EXPECT_LT(ItemUtil::GetPossessionNum(mio.UserData(), PropertyType::Clover), 500);
  EXPECT_THAT(mio.UserData().userDecorationList, testing::Not(testing::IsEmpty()));
}

TEST(Tasks, ACompletedTaskIsShownAndItsDecorationChosenAndKept) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = mio.UserData().user->id;
  server.CompleteTask(userId, kFirstTask);
  server.Grant(userId,
               {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Clover), .num = 100}});
  const auto clovers = [&] { return ItemUtil::GetPossessionNum(server.UserData(userId), PropertyType::Clover); };
  const auto flowerBed = [&] {
    const UserDataInfo data = server.UserData(userId);
    return *std::ranges::find(data.userElementList, kFlowerBed, &UserElementInfo::elementId);
  };
  mio.Restart();
  EnterGarden(mio);
  const int cloversBefore = clovers();
  const int phaseBefore = flowerBed().phaseNumber;
  const Vec2 resting = PlaceOf(mio, Format("element{0}", kFlowerBed));

  mio.Tap("taskButton");
  mio.Tap("[TASK_DO]");
  mio.WaitFor("changeElementButton", 60);
  mio.Shot("task_choice");
  EXPECT_EQ(clovers(), cloversBefore - 2) << "the task's price";
  EXPECT_EQ(flowerBed().phaseNumber, phaseBefore + 1);
  const Vec2 visited = PlaceOf(mio, Format("element{0}", kFlowerBed));
  EXPECT_GT(std::hypot(visited.x - resting.x, visited.y - resting.y), 100) << "the camera has come to the flower bed";
  EXPECT_NEAR(visited.x, 540, 200);

  EXPECT_TRUE(mio.Sees(Format("&IconImage/Decoration/{0}", kSkyFlowerBed)));
  mio.Tap(Format("&IconImage/Decoration/{0}", kSkyFlowerBed));
  mio.Tap("changeElementButton");
  for (int step = 0; step < 10 && !mio.Sees("taskButton"); ++step) DismissNotices(mio, Format("task_chosen_{0}", step));
  const auto isSky = [&](const UserDataInfo& data) {
    const auto* element = &*std::ranges::find(data.userElementList, kFlowerBed, &UserElementInfo::elementId);
    const auto decoration =
        std::ranges::find(data.userDecorationList, element->userDecorationId, &UserDecorationInfo::id);
    return decoration != data.userDecorationList.end() && decoration->decorationId == kSkyFlowerBed;
  };
  EXPECT_TRUE(isSky(server.UserData(userId)));
  EXPECT_EQ(clovers(), cloversBefore - 2) << "a task's decoration is free";

  // The mailbox's task opens the news.
  server.CompleteTask(userId, kTaskBeforeTheMailbox);
  mio.Restart();
  EnterGarden(mio);
  EXPECT_FALSE(mio.Sees("newsButton"));
  CompleteNextTask(mio, "task_mailbox");
  EXPECT_TRUE(mio.Sees("newsButton")) << "without a restart";
  mio.Tap("newsButton");
  mio.WaitFor("web_view_dialog");
  mio.Tap("web_view_dialog/closeButton");
  mio.WaitUntilGone("web_view_dialog");
  mio.Tap("taskButton");
  mio.WaitFor("task_dialog");
  mio.Tap("task_dialog/closeButton");
  mio.WaitUntilGone("task_dialog");

  mio.Restart();
  EnterGarden(mio);
  EXPECT_TRUE(mio.Sees("newsButton"));
  EXPECT_TRUE(isSky(mio.UserData()));
  EXPECT_EQ(mio.UserData().userTaskList.size(), server.UserData(userId).userTaskList.size());
  mio.Shot("task_kept");
}

}  // namespace
}  // namespace velmora
