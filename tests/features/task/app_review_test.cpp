/*
 * Takes the review prompt through three rounds of taps, from refusing at once to agreeing, and
 * counts how often the caller is told to go on. Each round first checks that no link was opened by
 * the rounds before it.
 */
#include "features/task/app_review_manager.h"
#include "master/tables/system.h"
#include "platform/device/journal.h"
#include "server/context/application_context.h"
#include "server/context/velmora_logger.h"
#include "tests/driver/ui_test.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using AppReview = UiTest;

TEST_F(AppReview, AsksAfterItsTaskUntilThePlayerAgreesToReview) {
  UseShippedMaster();
  ApplicationContext::UserData().userTaskList = {{.id = 1, .taskId = GetMasterOf<AppReviewMB>().begin()->taskIdToOpen}};
  int finished = 0;
  const auto completeTask = [&] { AppReviewManager::ShowDialogIfNeededObservable(1).Subscribe([&] { ++finished; }); };

  for (const auto& [satisfied, followUp] :
       {std::pair{"closeButton", "closeButton"}, {"okButton", "closeButton"}, {"okButton", "okButton"}}) {
    EXPECT_TRUE(Journal::Read("links").empty());
    completeTask();
    Tap(satisfied);
    Tap(followUp);
  }
  // No tap follows this time, so the fourth finish shows that the prompt no longer holds the
  // caller up after the player has agreed.
  completeTask();
  EXPECT_EQ(finished, 4);
  EXPECT_EQ(Journal::Read("links").size(), 1);
  EXPECT_EQ(VelmoraLogger::GetLog().size(), 2);
  ApplicationContext::ClearUserData();
}

}  // namespace
}  // namespace velmora
