
/*
 * Plays the garden's tasks and login bonuses through the app's own screens, against a DevServer
 * that each test creates for itself. A test typically registers a player, prepares the rest on the
 * server, lets the app learn of it by a restart or by a pause and resume, then taps through the
 * result. Expectations compare what the screen shows with what the server stores, so the order of
 * clock moves, grants and restarts is part of what is tested. A final parameterised journey takes
 * a pair's shared garden as far as its house, in two languages.
 */
#include "records/endpoints/quest.h"
#include "rules/garden_progress.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

// The flower bed is an element id, matched against `elementId`, while the sky one is a decoration
// id, matched against `decorationId`. The two tasks are completed on the server so that the one
// after them is next in the app.
constexpr int64_t kFlowerBed = 100101;
constexpr int64_t kSkyFlowerBed = 1001012;
constexpr int64_t kFirstTask = 10010001;
constexpr int64_t kTaskBeforeTheMailbox = 10010004;

// Takes the first sighting's centre; `at(0)` throws when nothing matches, so the target must be on
// screen.
Vec2 PlaceOf(Player& player, const std::string& target) { return player.Look(target).at(0).rect.Center(); }

// Plays a task from the task button to the end of its notices, taking the decoration that is offered first.
void CompleteNextTask(Player& player, const std::string& shotName) {
  player.Tap("taskButton");
  player.Tap("[TASK_DO]");
  // The returning task button ends the sequence. A decoration may be offered between two runs of
  // notices, so both are handled in every round, and the limit of 20 keeps a stuck screen from
  // looping forever.
  for (int step = 0; step < 20 && !player.Sees("taskButton"); ++step) {
    DismissNotices(player, Format("{0}_{1}", shotName, step));
    if (player.Sees("changeElementButton")) player.Tap("changeElementButton");
  }
  // Catches notices that come up when the task button is already visible, which the loop above
  // would leave open.
  DismissNotices(player, shotName + "_end");
}

constexpr int64_t kFirstHeartplotTaskId = 20010001;
constexpr int64_t kHouseTaskId = 20010014;
constexpr int kMailboxFarmSlot = 105;

// Gives the id of the player's own row for a task, which is what TaskCompleteApiRequest takes, not
// the task id itself. The garden has to match as well as the task. Gives 0 when there is no such
// row.
int64_t UserTaskId(DevServer& server, int64_t userId, int64_t userGardenId, int64_t taskId) {
  const auto tasks = server.UserData(userId, userGardenId).userTaskList;
  const auto task = std::ranges::find_if(
      tasks, [&](const UserTaskInfo& row) { return row.taskId == taskId && row.userGardenId == userGardenId; });
  return task == tasks.end() ? 0 : task->id;
}

// Runs the garden's frames until a dialog from the login is on screen, and tells how many answers it took to clear.
int LoginBonusesUntilClear(Player& player) {
  int count = 0;
  // Time passes before each look, so a bonus that follows the one just closed is met too. With a
  // single dialog waiting, it is closed, three seconds pass, the count becomes 1 and the loop
  // ends.
  for (player.Advance(3); player.Sees("login_bonus_dialog"); player.Advance(3), ++count) {
    player.Tap("login_bonus_dialog/closeButton");
  }
  return count;
}

// The two bonuses of a new day, the special one first. One answered before a kill stays answered; the other returns.
TEST(Tasks, ANewDaysBonusLeftOpenAtAKillReturnsAndAnAnsweredOneDoesNot) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  // Forgets the requests of registering, so that the count below holds only those of the new day.
  server.ClearRequests();
  server.MoveClock(TimeSpan::FromHours(24));
  mio.Raise("pause");
  mio.Raise("resume");
  mio.WaitFor("login_bonus_dialog");
  mio.Advance(3);
  EXPECT_EQ(server.Requests("user/data").size(), 1) << "one refresh for the new day";
  mio.Shot("day_switch_bonus");
  // Closes the first bonus only. The wait then finds the second under the same dialog name, and it
  // is left unanswered for the restart.
  mio.Tap("login_bonus_dialog/closeButton");
  mio.WaitFor("login_bonus_dialog");
  mio.SaveSettings();

  // Stops short of EnterGarden, whose DismissNotices could answer the bonuses before they are
  // counted. It raises no pause before the restart either, so the tests' steps save the settings
  // explicitly beforehand.
  const auto killAndStart = [&mio] {
    mio.Restart();
    mio.WaitFor("[TAP_TO_START]", 120);
    mio.Tap("[TAP_TO_START]");
    mio.WaitUntilGone("dummy_title_canvas");
  };
  killAndStart();
  EXPECT_EQ(LoginBonusesUntilClear(mio), 1) << "only the bonus left open comes back";
  mio.SaveSettings();
  killAndStart();
  EXPECT_EQ(LoginBonusesUntilClear(mio), 0);
}

TEST(Tasks, TheLoginBonusComesOnceADay) {
  DevServer server;
  Player mio(server);
  // Does the part of EnterGarden that is needed here, but keeps the count of notices, which
  // EnterGarden drops.
  const auto noticesAtStart = [&mio] {
    mio.Raise("pause");
    mio.Restart();
    mio.Tap("[TAP_TO_START]");
    mio.WaitUntilGone("dummy_title_canvas");
    return DismissNotices(mio, "notice_login");
  };
  Register(mio, "Mio");
  // Register has already dismissed the notices of the first day, so a second start on that day
  // brings none.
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
  // Waits for the bonus without answering it; the next call restarts the app while it is still
  // open.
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
  // Time passes with no pause or resume, to show that the clock's move alone makes the app ask for
  // nothing.
  mio.Advance(1);
  EXPECT_TRUE(server.Requests("risingPurchase/getHistory").empty()) << "the app has not asked yet";
  mio.Raise("pause");
  mio.Raise("resume");
  DismissNotices(mio, "day_switch");
  // Leaves room for a second refresh to arrive, which the count of exactly one would then catch.
  mio.Advance(10);
  EXPECT_EQ(server.Requests("risingPurchase/getHistory").size(), 1u);
  EXPECT_TRUE(mio.Sees("taskButton"));
}

// The new day's refresh belongs to the garden screen, which the failure's notice closes with every window: the notice's
// OK still leads to the title, and from there into the garden with its buttons.
TEST(Tasks, ADaySwitchWhoseTablesFailToDownloadStartsAgainAtTheTitle) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  mio.Advance(5);
  server.MoveClock(TimeSpan::FromHours(24));
  mio.AllowError("velmora::DownloadException: ");
  server.Inject({.path = "master-data/*", .status = WebApiStatusCode::Error, .error = {.errorCode = 503}});
  mio.Raise("pause");
  mio.Raise("resume");
  mio.WaitFor("[DATA_DOWNLOAD_FAILED]", 30);
  mio.Shot("journey_day_switch_download_failed");
  mio.Tap("common_dialog/[OK]");
  mio.WaitFor("[TAP_TO_START]", 60);
  EnterGarden(mio);
  EXPECT_TRUE(mio.Sees("taskButton")) << "the garden's buttons";
}

TEST(Tasks, AreDoneOneAfterAnotherUntilAnAreaIsComplete) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = mio.UserData().user->id;
  // Counts on the server, so a task counts only once its completion is stored there.
  const auto completed = [&] {
    return std::ranges::count_if(server.UserData(userId).userTaskList, TaskUtil::IsCompleted);
  };
  mio.Tap("taskButton");
  mio.Advance(1);
  mio.Shot("task_list");
  mio.Tap("[TASK_DO]");
  EXPECT_EQ(completed(), 1) << "the welcome's task, and no clover for the next";

  // Granted behind the app's back, hence the restart before the clovers can be spent.
  server.Grant(userId,
               {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Clover), .num = 500}});
  mio.Restart();
  EnterGarden(mio);
  for (int task = 2; task <= 8; ++task) {
    mio.Tap("taskButton");
    mio.Tap("[TASK_DO]");
    for (int step = 0; step < 20 && !mio.Sees("taskButton"); ++step) {
      DismissNotices(mio, Format("task_{0}_{1}", task, step));
      if (!mio.Sees("changeElementButton")) continue;
      mio.Shot("task_decoration");
      mio.Tap("changeElementButton");
    }
    DismissNotices(mio, Format("task_{0}_end", task));
    // Checked in every round and fatal: if task 3 did not complete, the count would stay at 2 and
    // the later rounds would only repeat the failure.
    ASSERT_EQ(completed(), task);
  }
  mio.Restart();
  EnterGarden(mio);
  mio.Shot("task_garden");
  // Less is left than was granted, so the tasks have been paid for.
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
  // Returns a copy of the row, as the data it is found in ends with the lambda. The row must
  // exist, since the result of the search is dereferenced unchecked.
  const auto flowerBed = [&] {
    const UserDataInfo data = server.UserData(userId);
    return *std::ranges::find(data.userElementList, kFlowerBed, &UserElementInfo::elementId);
  };
  mio.Restart();
  EnterGarden(mio);
  const int cloversBefore = clovers();
  const int phaseBefore = flowerBed().phaseNumber;
  // Taken before the task starts, as the reference for how far the camera moves.
  const Vec2 resting = PlaceOf(mio, Format("element{0}", kFlowerBed));

  mio.Tap("taskButton");
  mio.Tap("[TASK_DO]");
  mio.WaitFor("changeElementButton", 60);
  mio.Shot("task_choice");
  // The price is taken and the phase raised while the choice is still open, before any decoration
  // is confirmed.
  EXPECT_EQ(clovers(), cloversBefore - 2) << "the task's price";
  EXPECT_EQ(flowerBed().phaseNumber, phaseBefore + 1);
  const Vec2 visited = PlaceOf(mio, Format("element{0}", kFlowerBed));
  EXPECT_GT(std::hypot(visited.x - resting.x, visited.y - resting.y), 100) << "the camera has come to the flower bed";
  // 540 is the middle of the screen's width, so the flower bed may stand anywhere from 340 to 740.
  EXPECT_NEAR(visited.x, 540, 200);

  EXPECT_TRUE(mio.Sees(Format("&IconImage/Decoration/{0}", kSkyFlowerBed)));
  mio.Tap(Format("&IconImage/Decoration/{0}", kSkyFlowerBed));
  mio.Tap("changeElementButton");
  for (int step = 0; step < 10 && !mio.Sees("taskButton"); ++step) DismissNotices(mio, Format("task_chosen_{0}", step));
  // Follows the element to its decoration row by `userDecorationId`, then compares that row's
  // `decorationId`. It takes the data as an argument so that the server's copy and the app's can
  // both be checked.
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
  // After a fresh start the app should hold as many task rows as the server.
  EXPECT_EQ(mio.UserData().userTaskList.size(), server.UserData(userId).userTaskList.size());
  mio.Shot("task_kept");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The tasks of the pair's first area, from a task the partner cleared to the house. Each window on the way is looked
// at in the language of the run.
class HeartplotTasks : public testing::TestWithParam<std::string> {
 protected:
  // Also fails on a text that does not fit its place.
  void Shot(const std::string& name) {
    mio.Shot(Format("house_{0}_{1}", GetParam(), name));
    EXPECT_THAT(mio.ClippedTexts(), testing::IsEmpty()) << name;
  }

  // Declared before the player, which is constructed with it: members are built in this order and
  // destroyed in reverse, so the server outlives the player.
  DevServer server;
  Player mio{server, {.language = GetParam()}};
};

TEST_P(HeartplotTasks, LeadToTheHouseWhileTheMailboxOpensAField) {
  // The Japanese edition asks for no country.
  Register(mio, GetParam() == "ja" ? "みお" : "Mio", GetParam() == "ja" ? "" : "=USA");
  const int64_t mioId = mio.UserData().user->id;
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  server.CompleteTask(mioId, kMatchingTaskId);
  const int64_t shared = server.Pair(mioId, ren.id());
  const ItemMI hearts{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Heart1), .num = 500};
  server.Grant(mioId, {hearts});
  server.Grant(ren.id(), {hearts});
  // Set before the call, as the task belongs to the shared garden and not to Ren's own.
  ren.currentGardenId = shared;
  ren.Call(TaskCompleteApiRequest{.userTaskId = UserTaskId(server, ren.id(), shared, kFirstHeartplotTaskId)});

  // Spelled out instead of calling EnterGarden, whose DismissNotices could close the clear dialog
  // before its shot.
  mio.Restart();
  mio.WaitFor("[TAP_TO_START]", 120);
  mio.Tap("[TAP_TO_START]");
  mio.WaitFor("task_clear_dialog");
  mio.Advance(2);
  Shot("task_clear");
  mio.Tap("task_clear_dialog/okButton");
  DismissNotices(mio);

  mio.Tap(Plot(mio, 1));
  mio.Tap("seed_dialog/button");
  mio.Advance(2);
  // The same tap as before, but with a crop growing the plot opens its window and not the seed
  // dialog.
  mio.Tap(Plot(mio, 1));
  mio.WaitFor("farm_window");
  mio.Advance(1);
  Shot("farm_window");
  mio.Advance(60);
  Shot("farm_window_ripe");
  // The countdown ends on its last second, still counting, which takes the fertilizer away.
  EXPECT_FALSE(mio.Sees("[HARVEST_WAITING]"));
  EXPECT_FALSE(mio.Sees("fertilizerButton")) << "nothing is left to speed up";
  mio.Tap("farm_window/screenButton");

  mio.Tap("#gardenUIScriptPair1Button");
  mio.WaitUntilGone("dummy_garden_canvas");
  DismissNotices(mio);
  mio.Tap("gpStatusShowButton");
  mio.Advance(1);
  Shot("status");
  mio.Tap("status_dialog/[TASK_TAB_HEARTPLOT]");
  EXPECT_EQ(mio.TextOf("gpTitleText"), "HGP");
  Shot("status_shared");
  mio.Tap("status_dialog/okButton");

  // Collected over all rounds, since each message is gone once it is answered.
  bool sawNewField = false, sawHouse = false;
  for (int task = 1; task <= 3; ++task) {
    mio.Tap("taskButton");
    mio.Tap("[TASK_TAB_HEARTPLOT]");
    mio.Advance(1);
    Shot(Format("task_list_{0}", task));
    mio.Tap("[TASK_DO]");
    // Answers one thing per round, with two seconds between rounds. The task button is looked for
    // last, so a round is idle only when nothing else waits. Two idle rounds, not necessarily in a
    // row, end the task, which gives a late notice time to appear.
    for (int step = 0, idle = 0; step < 30 && idle < 2; ++step, mio.Advance(2)) {
      sawNewField |= mio.Sees("[NEW_FARM_OPENED]");
      sawHouse |= mio.Sees("[NEW_HOUSE_OPENED]");
      if (mio.Sees("changeElementButton")) {
        Shot(Format("decoration_{0}", task));
        mio.Tap("changeElementButton");
      } else if (mio.Sees("private_question_dialog")) {
        // A task of the pair puts a question to both.
        Shot(Format("question_{0}", task));
        mio.Type("private_question_dialog/inputField", GetParam() == "ja" ? "はじめてのトマト" : "Our first tomatoes");
        mio.Tap("private_question_dialog/okButton");
      } else if (mio.Sees("[OK]")) {
        Shot(Format("task_{0}_{1}", task, step));
        mio.Tap("[OK]");
      } else if (mio.Sees("taskButton")) {
        ++idle;
      }
    }
  }
  EXPECT_TRUE(sawNewField) << "the mailbox opens a field";
  EXPECT_TRUE(sawHouse);
  // Read from the server for the shared garden, so the house and the field are known to be stored
  // and not merely announced.
  const UserDataInfo stored = server.UserData(mioId, shared);
  EXPECT_TRUE(TaskUtil::IsCompletedAnywhere(stored.userTaskList, kHouseTaskId));
  EXPECT_TRUE(std::ranges::any_of(stored.userFarmList, [&](const UserFarmInfo& farm) {
    return farm.userGardenId == shared && farm.slotNumber == kMailboxFarmSlot;
  }));
  Shot("house");
}

// The language becomes the test's name suffix, so each value must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, HeartplotTasks, testing::Values("en", "ja"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace velmora
