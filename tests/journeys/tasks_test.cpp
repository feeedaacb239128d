#include "rules/garden_progress.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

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

}  // namespace
}  // namespace velmora
