/*
 * Checks when locked parts of a view open and that a locked part ignores taps. Master records tie
 * a part to a kind of progress and a value; the view reads them with the user's progress in Init,
 * and later calls to its update methods open parts as progress grows. Records, hooks and user data
 * are therefore set before Init.
 */
#include "ui/framework/locked_ui.h"

#include "base/format.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "prefs/battle.h"
#include "tests/support/interface_test.h"
#include "ui/framework/ui_hooks.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct LockedSample : GenericUIWithLockedUIBase {
  static constexpr auto kTemplate = "locked_sample";

  // Each direct child of the template must carry a LockableUIByValue, since the result of Get is
  // used without a check. Names come in child order, which the ordered expectations rely on.
  std::vector<std::string> LockedParts() const {
    std::vector<std::string> names;
    for (const Widget& part : widget().Children()) {
      if (part.Get<LockableUIByValue>()->IsLocked()) names.push_back(part.Name());
    }
    return names;
  }
};

using LockedUI = InterfaceTest;

TEST_F(LockedUI, PartsOpenAsTheirKindOfProgressPassesTheirRange) {
  // Task 9 is a love task, so finishing it does not count towards the range ending at 5, although
  // 9 is greater. Only task 4 counts at first, and 4 is short of 5.
  MasterRecord::SetMasterOf<TaskMB>({{.id = 4}, {.id = 5}, {.id = 9, .isLove = true}});
  MasterRecord::SetMasterOf<LockableUIMB>({
      {.id = 1, .targetUIName = "covered", .triggerType = LockTriggerType::Task, .toValue = 5},
      {.id = 2, .targetUIName = "hidden", .triggerType = LockTriggerType::Battle, .toValue = 100},
      {.id = 3, .targetUIName = "gardenUIScriptRushEventButton", .triggerType = LockTriggerType::Task, .toValue = 1},
  });
  UIHooks().isRushEventOpen = [] { return false; };
  for (const int64_t taskId : {4, 9}) {
    ApplicationContext::UserData().userTaskList.push_back({.taskId = taskId, .completeTime = QenEnv::Now()});
  }
  const auto view = UIManager::CreateContent<LockedSample>();
  view->Init();
  EXPECT_THAT(view->LockedParts(), ElementsAre("covered", "hidden", "rush"));
  // Three parts are locked but only one cover is found, and the part named hidden is itself out of
  // sight until it opens.
  EXPECT_EQ(Look("lockableUI").size(), 1u);
  EXPECT_FALSE(Sees("hidden"));

  view->UpdateLockStateUIByTaskId(9);
  EXPECT_THAT(view->LockedParts(), ElementsAre("covered", "hidden", "rush"));
  view->UpdateLockStateUIByTaskId(5);
  // Reaching the limit is enough: a score of 100 opens the part whose toValue is 100. The rush
  // part stays locked although task 5 is past its toValue of 1, because the hook says the event is
  // closed.
  LocalPrefsUtil::Battle::MaxProgressScore.Set(100);
  view->UpdateLockStateUIByBattle();
  EXPECT_THAT(view->LockedParts(), ElementsAre("rush"));
  EXPECT_TRUE(Sees("hidden"));

  // Unlocking everything outlasts later updates: task 4 is below the 5 that the covered part asks
  // for, yet nothing locks again.
  view->UnlockAllUI();
  view->UpdateLockStateUIByTaskId(4);
  EXPECT_THAT(view->LockedParts(), ElementsAre());
}

// The cover of a locked part takes its taps and answers none: nothing opens and nothing is told, whatever opens it.
TEST_F(LockedUI, TheCoverTakesTheTapsOfTheLockedPartSilently) {
  MasterRecord::SetMasterOf<TaskMB>({{.id = 5, .name = {{"Build the fence"}}}});
  MasterRecord::SetMasterOf<LockableUIMB>({
      {.id = 1, .targetUIName = "covered", .triggerType = LockTriggerType::Task, .toValue = 5},
      {.id = 2, .targetUIName = "free", .triggerType = LockTriggerType::Battle, .toValue = 100},
  });
  ToastManager::Init();
  ToastManager::SetReadyToShowToast(true);
  const auto view = UIManager::CreateContent<LockedSample>();
  view->Init();
  int taps = 0;
  // Listens to the covered part's own button, so a tap that got through the cover would raise the
  // count above 0.
  const Subscription counting = Button(view->widget().Find("covered")).OnClick().Subscribe([&] { ++taps; });

  for (const std::string part : {"covered", "free"}) {
    Tap("lockTap", part);
    Advance(0.5);
    Shot(Format("locked_part_tapped_{0}", part));
    EXPECT_FALSE(Sees("~Opens")) << part;
    // Both texts are looked for after either part is tapped, so a message meant for the other kind
    // of lock would fail the case too.
    for (const int64_t task : {0, 5}) EXPECT_FALSE(ToastManager::ExistsSameMessage(WhatOpensIt(task))) << part;
  }
  EXPECT_EQ(taps, 0);
}

}  // namespace
}  // namespace velmora
