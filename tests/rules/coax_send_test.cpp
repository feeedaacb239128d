/*
 * Checks CanSendCoax with one set of gardens and varied boxes, current gardens and finished tasks.
 * It returns whether sending is allowed and writes the message key of the refusal into its output
 * argument.
 */
#include <gtest/gtest.h>

#include "master/constants/shop.h"
#include "records/endpoints/gacha.h"
#include "records/user/garden.h"
#include "rules/coax_unit.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

TEST(CoaxSending, TheFirstFailingCheckNamesTheReason) {
  UseShippedMaster();
  const DateTime now{2026, 6, 1, 12, 0};
  UserGardenInfo own;
  own.id = 1;
  UserGardenInfo shared;
  shared.id = 2;
  shared.shareUserId = 20;
  const std::vector<UserGardenInfo> gardens = {own, shared};
  UserTaskInfo opened;
  opened.taskId = ConstCoax::OpenTaskId();
  opened.completeTime = now.AddDays(-1);
  GachaBoxInfo box;
  box.isPermittedCoax = true;
  GachaBoxInfo closed = box;
  // The end date equals the current time, so the box already counts as closed at that very moment.
  closed.openingCondition.endDate = now;
  GachaBoxInfo endless = box;
  GachaBoxInfo forbidden = box;
  forbidden.isPermittedCoax = false;

  const struct {
    const GachaBoxInfo* box;
    int64_t currentGardenId;
    std::vector<UserTaskInfo> tasks;
    const char* key;
  } cases[] = {
      {&box, 1, {}, "[COAX_SEND_FAILURE_CONTENT_3]"},  // Without a partner, before anything else.
      {&box, 2, {}, "[COAX_SEND_FAILURE_CONTENT_2]"},
      {&forbidden, 2, {opened}, "[COAX_SEND_FAILURE_CONTENT_4]"},
      {&closed, 2, {opened}, "[COAX_SEND_FAILURE_CONTENT]"},
      {&endless, 2, {opened}, ""},
      {&box, 99, {opened}, ""},  // A garden that is not the user's does not refuse.
  };
  for (const auto& c : cases) {
    // The key starts with a value that no case expects, so an allowed sending has to empty it and
    // cannot just leave it alone.
    std::string key = "unset";
    EXPECT_EQ(CoaxUtil::CanSendCoax(*c.box, gardens, c.currentGardenId, c.tasks, key, now), *c.key == '\0');
    EXPECT_EQ(key, c.key);
  }
}

}  // namespace
}  // namespace velmora
