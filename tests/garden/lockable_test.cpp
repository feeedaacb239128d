// Which of the garden's objects that come and go stand there now, and the record of a visit to an outside page.
#include "master/constants/event.h"
#include "master/tables/avatar.h"
#include "master/tables/event.h"
#include "master/tables/task.h"
#include "platform/device/journal.h"
#include "prefs/battle.h"
#include "prefs/tutorial.h"
#include "records/endpoints/gacha.h"
#include "records/records_hooks.h"
#include "scene/lockable_util.h"
#include "server/context/velmora_logger.h"
#include "services/core/links/web_util.h"
#include "services/util/collection_event_prefs.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using enum LockTriggerType;
using MasterRecord::SetMasterOf;

// The periods in these tests are laid around this moment, which the fixture also returns as the
// server's time.
const DateTime kNow{2030, 1, 5};
constexpr int64_t kOwnGarden = 1;
constexpr int64_t kPartnerGarden = 2;
// Neither the garden list nor the task records mention this garden, so making it the current one
// leaves no heartplot progress to find.
constexpr int64_t kOtherPartnerGarden = 3;

// Heartplot tasks 500 and 510 and garden tasks 100 and 110: the player completed 110 in the own garden and 510 in the
// first partner's.
class Lockables : public InterfaceTest {
 protected:
  Lockables() {
    // Pins the server's time, so that the edges of a period can be tested to the tick.
    RecordsHooks().serverNow = [] { return kNow; };
    SetMasterOf<TaskMB>({{.id = 100}, {.id = 110}, {.id = 500, .isLove = true}, {.id = 510, .isLove = true}});
    ApplicationContext::SetUserGardenId(kOwnGarden);
    ApplicationContext::SetCurrentUserGardenId(kPartnerGarden);
    UserDataInfo& data = ApplicationContext::UserData();
    data.user = {.id = 7};
    data.userDetail.emplace();
    // The garden with a shareUserId is the partner's. It stays last in the list, because a test
    // takes the partner away with pop_back.
    data.userGardenList = {{.id = kOwnGarden}, {.id = kPartnerGarden, .shareUserId = 8}};
    // Task 100 has a record, but its completion time is the epoch, which stands for not completed.
    // Only 110 and 510 count as progress.
    data.userTaskList = {{.userGardenId = kOwnGarden, .taskId = 100, .completeTime = QenEnv::Epoch()},
                         {.userGardenId = kOwnGarden, .taskId = 110, .completeTime = kNow},
                         {.userGardenId = kPartnerGarden, .taskId = 510, .completeTime = kNow}};
    // The ranges in the tests are set around these two values: tutorial 150 and battle score 20.
    LocalPrefsUtil::Tutorial::PlayedTutorialId.Set(150);
    LocalPrefsUtil::Battle::MaxProgressScore.Set(20);
  }

  // Sets only the trigger and its range, so the result depends on these and on the player's state
  // from the fixture.
  static bool IsOpen(LockTriggerType trigger, int64_t from, int64_t to) {
    return LockableUtil::ValidateLockStatus({.triggerType = trigger, .fromValue = from, .toValue = to});
  }
};

// A range holds its start but not its end, and progress past the end closes the object again. With
// score 20, [10, 21) is open and [10, 20) is closed. An end of 0 means no range only when the
// start is not above 0 either: (-3, 0) is open, while (100, 0) is closed.
TEST_F(Lockables, AnObjectIsOpenWhileItsTriggersProgressIsInRange) {
  struct Case {
    LockTriggerType trigger;
    int64_t from, to;
    bool isOpen;
    const char* why;
  };
  for (const Case& c : {
           Case{Tutorial, 0, 0, true, "no range is set"},
           Case{Battle, -3, 0, true, "no range is set"},
           Case{Tutorial, 100, 200, true, "tutorial 150 is in [100, 200)"},
           Case{Tutorial, 150, 151, true, "the range includes its start"},
           Case{Tutorial, 100, 150, false, "the range excludes its end"},
           Case{Tutorial, 100, 0, false, "a range without an end is empty"},
           Case{Battle, 10, 21, true, "score 20 is in [10, 21)"},
           Case{Battle, 10, 20, false, "score 20 is past [10, 20)"},
           Case{Task, 500, 520, true, "heartplot task 510 was completed in the garden shown"},
           Case{Task, 500, 510, false, "heartplot task 510 is past [500, 510)"},
           Case{Task, 100, 111, true, "garden task 110 was completed in the own garden"},
           Case{Task, 100, 110, false, "garden task 100 was never completed"},
           Case{Matching, 5, 6, true, "the player has a partner, whatever the range"},
           Case{None, 5, 6, true, "no trigger"},
       }) {
    EXPECT_EQ(IsOpen(c.trigger, c.from, c.to), c.isOpen) << c.why;
  }

  // Task 510 was completed in garden 2. With garden 3 current its record no longer counts, so the
  // range 500 to 520 that was open above is now closed.
  ApplicationContext::SetCurrentUserGardenId(kOtherPartnerGarden);
  EXPECT_FALSE(IsOpen(Task, 500, 520)) << "no heartplot task was completed in this garden";
  // Removes the partner's garden, the last entry. Only the own garden is left, and with it goes
  // what the Matching trigger looks for.
  ApplicationContext::UserData().userGardenList.pop_back();
  EXPECT_FALSE(IsOpen(Matching, 5, 6)) << "without a partner";
}

// The period holds its start and excludes its end: a row starting at kNow stands, one starting a
// tick later does not yet, and one ending at kNow no longer does. A row without an end date does
// not stand either. The trigger must hold as well: tutorial 150 is short of the range from 200 to
// 300.
TEST_F(Lockables, AnObjectStandsInItsPeriodWhenItsConditionHolds) {
  struct Case {
    LockableFieldObjectMB row;
    bool isValid;
  };
  for (const auto& [row, isValid] : {
           Case{{.startDate = kNow, .endDate = kNow.AddDays(1)}, true},
           Case{{.startDate = kNow.AddTicks(1), .endDate = kNow.AddDays(1)}, false},
           Case{{.startDate = kNow.AddDays(-1), .endDate = kNow}, false},
           Case{{.startDate = kNow.AddDays(-1)}, false},
           Case{{.triggerType = Tutorial, .fromValue = 200, .toValue = 300, .endDate = kNow.AddDays(1)}, false},
           Case{{.conditionId = 987'654'321, .endDate = kNow.AddDays(1)}, false},
       }) {
    EXPECT_EQ(LockableUtil::IsValidLockableFieldObject(row), isValid) << row.startDate.ToString();
  }
}

TEST_F(Lockables, TheCollectionEventsObjectWaitsForPointsOrTheOpeningTask) {
  // The opening task is recorded for the own garden further down, so that garden is made the
  // current one too.
  ApplicationContext::SetCurrentUserGardenId(kOwnGarden);
  // The event starts at kNow and runs for nine days, so it is under way in the checks up to where
  // its row is removed.
  SetMasterOf<CollectionEventMB>({{.id = 1, .startDate = kNow, .expireDate = kNow.AddDays(9)}});
  const LockableFieldObjectMB object{.targetName = "GardenCollectionEventProperty"};
  EXPECT_FALSE(LockableUtil::IsValidLockableFieldObjectByTargetName(object));
  LocalPrefsUtil::CollectionEvent::EventPoint().Set(1);
  EXPECT_TRUE(LockableUtil::IsValidLockableFieldObjectByTargetName(object));
  // The point is taken back so that the task alone has to open the object in the next check.
  LocalPrefsUtil::CollectionEvent::EventPoint().Set(0);
  ApplicationContext::UserData().userTaskList.push_back(
      {.userGardenId = kOwnGarden, .taskId = ConstCollectionEvent::OpenTaskId(), .completeTime = kNow});
  EXPECT_TRUE(LockableUtil::IsValidLockableFieldObjectByTargetName(object));

  // The opening task stays completed, so the object now closes only for want of an event. An
  // object with another target name does not depend on the event and stays valid.
  SetMasterOf<CollectionEventMB>({});
  EXPECT_FALSE(LockableUtil::IsValidLockableFieldObjectByTargetName(object));
  EXPECT_TRUE(LockableUtil::IsValidLockableFieldObjectByTargetName({.targetName = "GardenFountain"}));
}

TEST_F(Lockables, AVisitToAnOutsidePageIsRecordedEvenWhenItCannotOpen) {
  // The log is shared by the whole process, so lines from before would upset the count and the
  // indexes below.
  VelmoraLogger::Clear();
  WebUtil::OpenAvatarEquipmentExternalLink({.id = 42, .url = "https://shop.example/42"});
  WebUtil::OpenGachaBoxExternalLink({.id = 9, .url = ""});
  const std::vector<ClientLog> log = VelmoraLogger::GetLog();
  ASSERT_EQ(log.size(), 2);
  // One record form serves both kinds of link: the id of the kind that was not opened is 0. The
  // user id 7 comes from the fixture.
  EXPECT_THAT(log[0].body,
              testing::AllOf(testing::HasSubstr(R"("userId":7)"), testing::HasSubstr(R"("avatarEquipmentId":42)"),
                             testing::HasSubstr(R"("gachaBoxId":0)")));
  EXPECT_THAT(log[1].body, testing::HasSubstr(R"("gachaBoxId":9)"));
  // The journal gets an entry for each of the two calls, in the order they were made, apart from
  // the log read above.
  const auto visits = Journal::Read("links");
  ASSERT_EQ(visits.size(), 2);
  EXPECT_EQ(visits[0].details.at("url"), "https://shop.example/42");
}

}  // namespace
}  // namespace velmora
