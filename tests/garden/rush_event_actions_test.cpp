// The developer tools of the rush event, against a real server.

#include <gmock/gmock.h>

#include "master/master_record.h"
#include "master/tables/event.h"
#include "shell/debug/actions/action_sets.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class RushEventActions : public GardenTest {
 protected:
  static void Run(std::string_view key) {
    for (const auto& entry : DebugActionSets::RushEvent()->GetActionDataSetList()) {
      if (entry->key == key) return entry->action();
    }
    FAIL() << "no entry " << key;
  }
};

// The dump of an answer names every member, those that every answer has among them, also where they hold nothing.
TEST_F(RushEventActions, AnAnswerIsDumpedWithEveryMember) {
  MasterRecord::SetMasterOf<RushEventMB>(
      {{.id = 1, .startDate = DateTime(2000, 1, 1), .endDate = DateTime(2099, 1, 1)}});
  Run("RushEvent API通信テスト");
  WaitFor("=rushEvent/getStatus");
  Tap("scroll_item/=選択", "=rushEvent/getStatus");
  const std::string dump = TextOf("common_long_sentence_dialog/contentText");
  Shot("debug_rush_event_dump");
  EXPECT_THAT(dump, HasSubstr("\"groupId\": 0"));
  for (const char* member : {"\"userNotificationList\": []", "\"userData\": null", "\"questResultInfo\": null"}) {
    EXPECT_THAT(dump, HasSubstr(member));
  }
}

}  // namespace
}  // namespace velmora
