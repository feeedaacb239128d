#include "base/lists.h"
#include "rules/garden_progress.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

TEST(Tasks, TheLoginBonusComesOnceADay) {
  DevServer server;
  Player mio(server);
  const auto noticesAtStart = [&mio] {
    mio.Restart();
    mio.Tap("[TAP_TO_START]");
    mio.WaitUntilGone("dummy_title_canvas");
    return DismissNotices(mio, "notice_login");
  };
  Register(mio, "Mio");
  EXPECT_EQ(noticesAtStart(), 0);
  server.MoveClock(TimeSpan::FromHours(24));
  EXPECT_GT(noticesAtStart(), 0);
}

TEST(Tasks, AreDoneOneAfterAnotherUntilAnAreaIsComplete) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = mio.UserData().user->id;
  const auto completed = [&] { return std::ranges::count_if(server.UserData(userId).userTaskList, TaskUtil::IsCompleted); };
  mio.Tap("taskButton");
  mio.Shot("task_list");
  mio.Tap("[TASK_DO]");
  DismissNotices(mio, "task_short");
  EXPECT_EQ(completed(), 0) << "without a clover";

  server.Grant(userId, {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Clover), .num = 500}});
  mio.Restart();
  EnterGarden(mio);
  for (int task = 1; task <= 8; ++task) {
    mio.Tap("taskButton");
    mio.Tap("[TASK_DO]");
    mio.Advance(1.5);
    mio.Shot(Format("task_{0}", task));
    for (int step = 0; step < 20 && !mio.Sees("taskButton"); ++step) {
      DismissNotices(mio, Format("task_{0}_{1}", task, step));
    }
    DismissNotices(mio, Format("task_{0}_end", task));
    ASSERT_EQ(completed(), task);
  }
}

}  // namespace
}  // namespace velmora
