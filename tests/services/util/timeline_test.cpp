// The lines of the timeline and of the chat's notices, worded from their codes.
#include "base/json.h"
#include "master/tables/avatar.h"
#include "master/tables/matching.h"
#include "server/context/locale/text.h"
#include "services/util/timeline_util.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

constexpr int64_t kMe = 7;
constexpr int64_t kPartner = 8;
constexpr char kStored[] = "as stored";

// Mio (7) shares a garden with Ren (8), who was called Rei until day 5.
class Timeline : public InterfaceTest {
 protected:
  Timeline() {
    ActionMB wave{.id = 1};
    wave.name.forms[0] = "Wave";
    MasterRecord::SetMasterOf<ActionMB>({wave});
    PrivateQuestionMB question{.id = 1};
    question.title.forms[0] = "Which {name}?";
    question.questionList.forms[0] = {{1, "Where did {name} grow up?"}, {2, "What does {name} love?"}};
    MasterRecord::SetMasterOf<PrivateQuestionMB>({question});
    UserDataInfo& data = ApplicationContext::UserData();
    data.user = {.id = kMe};
    data.userDetail = {.name = "Mio"};
    data.userGardenList = {{.id = 1}, {.id = 2, .shareUserId = kPartner, .purposeTypeId = 2}};
    ApplicationContext::SetUserId(kMe);
    partner.userDetail = {.name = "Ren", .beforeName = "Rei", .renameTime = {2030, 1, 5}};
  }

  static UserTimelineInfo Entry(TimelineType type, int64_t value, int64_t optionalValue = 0, int64_t from = kPartner,
                                DateTime at = {2030, 1, 6}) {
    return {.timelineType = type,
            .timelineValue = value,
            .timelineOptionalValue = optionalValue,
            .fromUserId = from,
            .toUserId = from == kMe ? kPartner : kMe,
            .message = kStored,
            .createAt = at};
  }

  UserDataInfo partner;
};

TEST_F(Timeline, ActionsAreWordedWithTheActorsNameOfTheTime) {
  using enum TimelineType;
  const std::string orb = ToJson(ItemMI{.itemType = ItemType::Currency, .itemId = 1, .num = 3});
  struct Case {
    UserTimelineInfo entry;
    bool hasActor;
    std::string expected;
  };
  const Case cases[] = {
      {Entry(AvatarAction, 1, 0, kPartner, {2030, 1, 4}), true, Text("[TIMELINE_AVATAR_ACTION]", "Rei", "Wave")},
      {Entry(AvatarAction, 1, 0, kPartner, {2030, 1, 5}), true, Text("[TIMELINE_AVATAR_ACTION]", "Ren", "Wave")},
      {Entry(ApiAction, 301, 999), true, Text("[TIMELINE_API_ACTION_FARM_HARVEST]", "Ren", "")},
      {Entry(ApiAction, 65536 + 301, 999), true, Text("[TIMELINE_API_ACTION_FARM_HARVEST]", "Ren", "")},
      {Entry(ApiAction, 304), false, Text("[TIMELINE_API_ACTION_FARM_SPRINKLE_WATER]", "")},
      {Entry(ApiAction, 17), true, Text("[TIMELINE_API_ACTION_CHANGE_NAME]", "Rei", "Ren")},
      {Entry(ApiAction, 17), false, Text("[TIMELINE_API_ACTION_CHANGE_NAME]", "", "")},
      {Entry(ApiAction, 302), true, kStored},
      {Entry(ApiAction, 504), true, kStored},
      {Entry(ApiAction, 16, 0), true, kStored},
      {Entry(ApiAction, 1402, 1), true,
       Text("[TIMELINE_API_ACTION_PRIVATE_QUESTION_PUT]", "Ren", "What does Mio love?")},
      {Entry(ApiAction, 1402, 1, 99), true, kStored},
      {Entry(Message, 301), true, kStored},
  };
  for (const Case& c : cases) {
    UserTimelineInfo entry = c.entry;
    TimelineUtil::ComplementActionMessage(entry, c.hasActor ? &partner : nullptr);
    EXPECT_EQ(entry.message, c.expected) << EnumName(entry.timelineType) << " " << entry.timelineValue;
  }

  UserTimelineInfo present = Entry(ApiAction, 16, 1);
  present.message = orb;
  TimelineUtil::ComplementActionMessage(present, &partner);
  EXPECT_EQ(present.message, Text("[TIMELINE_API_ACTION_PRESENT_SEND]", "Ren", Text("[ORB]")));
}

TEST_F(Timeline, CoaxNoticesNameTheSenderFirstAndShowTheItem) {
  using enum TimelineType;
  struct Case {
    UserTimelineInfo entry;
    std::string expected;
    bool showsIcon;
  };
  const Case cases[] = {
      {Entry(NotificationOnChat, 72, 0, kMe), Text("[TIMELINE_NOTIFICATION_COAX_PRESENT_AVATAR]", "Mio", "Ren", ""),
       true},
      {Entry(NotificationOnChat, 75, 0, kPartner),
       Text("[TIMELINE_NOTIFICATION_COAX_WEAR_COMPLETED]", "Ren", "Mio", ""), true},
      {Entry(NotificationOnChat, 256 + 74, 0, kPartner), Text("[TIMELINE_NOTIFICATION_COAX_WEAR]", "Ren", "Mio", ""),
       true},
      {Entry(NotificationOnChat, 31, 999), Text("[TIMELINE_NOTIFICATION_PROFILE_OPENED]", ""), false},
      {Entry(NotificationOnChat, 32, 1, kMe),
       Text("[TIMELINE_NOTIFICATION_PRIVATE_QUESTION_OPENED]", "What does Mio love?"), false},
      {Entry(NotificationOnChat, 32, 1, 99), kStored, false},
      {Entry(NotificationOnChat, 11), kStored, false},
      {Entry(ApiAction, 72), kStored, false},
  };
  for (const Case& c : cases) {
    UserTimelineInfo entry = c.entry;
    TimelineUtil::ComplementNotificationMessage(entry, &partner);
    EXPECT_EQ(entry.message, c.expected) << entry.timelineValue;
    EXPECT_EQ(TimelineUtil::IsShowItemIcon(entry), c.showsIcon) << entry.timelineValue;
  }
}

}  // namespace
}  // namespace velmora
