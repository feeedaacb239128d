// Two partners' calendars: a special day registered for today asks for a present, and what is bought for it waits in
// the partner's treasure box.
#include <algorithm>
#include <cmath>
#include <regex>

#include "base/format.h"
#include "records/endpoints/present.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

class CalendarJourney : public testing::Test, protected TwoPlayers {
 protected:
  CalendarJourney() {
    PairUp();
    server.Grant(mioId, {{.itemType = ItemType::Property, .itemId = 1, .num = 2000}});
    for (Player* player : {&mio, &ren}) StartInSharedGarden(*player);
  }

  int PresentsFrom(int64_t userId, int64_t senderId, ReceiveType type = ReceiveType::PurchasePresent) {
    const UserDataInfo data = server.UserData(userId);
    return static_cast<int>(std::ranges::count_if(data.userPresentBoxList, [&](const UserPresentBoxInfo& entry) {
      return entry.ownerUserId == senderId && !entry.isDeleted && entry.receiveType == type;
    }));
  }

  int Held(int64_t userId, int64_t avatarEquipmentId) {
    const UserDataInfo data = server.UserData(userId);
    const auto found =
        std::ranges::find(data.userAvatarEquipmentList, avatarEquipmentId, &UserAvatarEquipmentInfo::avatarEquipmentId);
    return found == data.userAvatarEquipmentList.end() ? 0 : found->num;
  }

  // Takes what the partner left in the treasure box of the shared garden.
  static void OpenTreasureBox(Player& player) {
    player.WaitFor("treasureBox");
    DragToTheMiddle(player, "treasureBox");
    player.Tap("treasureBox");
    player.WaitFor("present_receive_dialog");
  }
};

TEST_F(CalendarJourney, ASpecialDayTodayIsBadgedAndItsPresentReachesThePartnersTreasureBox) {
  mio.Tap("calendarEventButton");
  mio.WaitFor("calendar_event_box_dialog");
  mio.Tap("registerSpecialCalendarEventButton");
  mio.WaitFor("calendar_event_select_special_event_dialog");
  mio.Shot("calendar_special_days");
  AddTodayAsSpecialDay(mio, "First date");

  // The day is today: its row asks for a present.
  mio.WaitFor("~First date");
  EXPECT_TRUE(mio.Sees("calendar_event_box_scroll_item/badge"));
  mio.Shot("calendar_box_with_present");
  mio.Tap("~First date", "calendar_event_box_scroll_item/badge");
  mio.WaitFor("calendar_event_detail_dialog");
  mio.Tap("presentButton");
  mio.WaitFor("calendar_event_present_dialog");
  mio.Shot("calendar_present");
  mio.Tap("property_set_scroll_item/button");
  mio.WaitFor("buy_item_dialog");
  mio.Tap("buyButton");
  mio.WaitFor("[CALENDAR_EVENT_PRESENT_SENT]");
  mio.Tap("common_dialog/okButton");
  mio.WaitUntilGone("calendar_event_present_dialog");

  // Bought: no present is left for today, so the panel and the badge are gone.
  mio.Advance(1);
  EXPECT_FALSE(mio.Sees("presentButton"));
  mio.Tap("calendar_event_detail_dialog/closeButton");
  mio.WaitUntilGone("calendar_event_detail_dialog");
  EXPECT_FALSE(mio.Sees("calendar_event_box_scroll_item/badge"));
  EXPECT_EQ(PresentsFrom(renId, mioId), 2);

  // Ren is greeted on the day, and finds the present in the treasure box.
  ren.Restart();
  EnterGarden(ren);
  ren.WaitFor("calendar_event_detail_dialog");
  EXPECT_TRUE(ren.Sees("~First date"));
  EXPECT_TRUE(ren.Sees("editButtonGrayoutButton"));  // Mio's day, not Ren's to change.
  ren.Shot("calendar_day_notice");
  ren.Tap("calendar_event_detail_dialog/closeButton");
  ren.WaitUntilGone("calendar_event_detail_dialog");
  GoToSharedGarden(ren);
  OpenTreasureBox(ren);
  ren.Shot("calendar_present_received");
  ren.Tap("present_receive_dialog/okButton");
  ren.WaitUntilGone("present_receive_dialog");
  EXPECT_EQ(PresentsFrom(renId, mioId), 0);
  ren.Tap("calendarEventButton");
  ren.WaitFor("calendar_event_box_dialog");
  EXPECT_TRUE(ren.Sees("~First date"));
}

TEST_F(CalendarJourney, APresentSentFromTheChatMovesToThePartnersTreasureBox) {
  constexpr int64_t kTwinBuns = 1007;  // Hair that may be given, for 300 coins.
  server.Grant(mioId, {{.itemType = ItemType::AvatarEquipment, .itemId = kTwinBuns, .num = 2}});
  OpenChat(mio, "Ren");
  mio.Tap("menuButton");
  mio.Tap("presentButton");
  mio.WaitFor("present_dialog");
  mio.Shot("present_select");
  mio.Tap("button", "=Twin Buns");
  mio.WaitFor("send_present_dialog");
  mio.Shot("present_send_confirm");
  mio.Tap("send_present_dialog/okButton");
  mio.WaitFor("[SENT_PRESENT]");
  mio.Tap("common_dialog/okButton");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("present_select_scroll_item/sentBadge"));
  mio.Tap("present_dialog/closeButton");
  mio.WaitUntilGone("present_dialog");
  EXPECT_EQ(Held(mioId, kTwinBuns), 1);
  EXPECT_EQ(PresentsFrom(renId, mioId, ReceiveType::Present), 1);

  StartInSharedGarden(ren);
  OpenTreasureBox(ren);
  EXPECT_TRUE(ren.Sees("~Twin Buns"));
  ren.Tap("present_receive_dialog/okButton");
  ren.WaitUntilGone("present_receive_dialog");
  EXPECT_EQ(Held(renId, kTwinBuns), 1);
  EXPECT_EQ(PresentsFrom(renId, mioId, ReceiveType::Present), 0);
  const auto history = server.CallAs(mioId, PresentGetSentHistoryApiRequest{.targetUserGardenId = gardenId});
  ASSERT_EQ(history.sentUserPresentHistoryList.size(), 1u);
  EXPECT_EQ(history.sentUserPresentHistoryList[0].itemId, kTwinBuns);
  EXPECT_EQ(server.CallAs(renId, PresentGetSentHistoryApiRequest{.targetUserGardenId = gardenId})
                .gotUserPresentHistoryList.size(),
            1u);
}

// A device whose evening is still yesterday by the server's clock: two hours before the midnight of its own day, so
// that the journey ends well before that day does.
struct EveningAbroad {
  std::string timeZone;
  int dayShiftMinutes = 0;  // How much later the device's day starts than the server's.
  DateTime today;           // The device's date, at its midnight.
};

EveningAbroad FindEveningAbroad(DateTime serverNow) {
  constexpr int kServerHoursAheadOfUtc = 9;
  const int hoursBehindServer = serverNow.Hour() + 2;
  const int utcOffsetHours = kServerHoursAheadOfUtc - hoursBehindServer;
  const DateTime deviceNow = serverNow.AddHours(-hoursBehindServer);
  // POSIX counts the hours west of UTC.
  return {.timeZone = Format("AWY{0}", -utcOffsetHours),
          .dayShiftMinutes = hoursBehindServer * 60,
          .today = deviceNow.Date()};
}

bool ShowsDay(const std::string& dateText, int day) {
  return std::regex_search(dateText, std::regex(Format("(^|\\D){0}(\\D|$)", day)));
}

TEST(CalendarAbroad, ANewEntryOffersTheDevicesTodayAndStaysOnItWhenRepeatedYearly) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  const EveningAbroad abroad = FindEveningAbroad(server.Now());
  Player mio(server, {.timeZone = abroad.timeZone});
  Player ren(server);
  const int64_t mioId = PairUp(server, mio, "Mio", &ren, "Ren").firstId;
  EXPECT_EQ(server.UserData(mioId).user->dateSwitchReferenceMinute, abroad.dayShiftMinutes);
  StartInSharedGarden(mio);

  mio.Tap("calendarEventButton");
  mio.WaitFor("calendar_event_box_dialog");
  mio.Tap("registerCalendarEventButton");
  mio.WaitFor("calendar_event_register_dialog");
  const std::string offered = mio.TextOf("calendar_event_register_dialog/dateText");
  EXPECT_TRUE(ShowsDay(offered, abroad.today.Day()))
      << offered << " is not the device's day " << abroad.today.ToString();
  mio.Type("titleInputField", "Picnic");
  mio.Tap("repeatSettingToggle", "=Yearly");
  mio.Shot("calendar_new_entry_abroad");
  mio.Tap("calendar_event_register_dialog/okButton");
  mio.WaitUntilGone("calendar_event_register_dialog");

  // The server keeps it on the device's day, this year, and the box counts it as today.
  const UserDataInfo data = server.UserData(mioId);
  const auto picnic = std::ranges::find(data.userCalendarEventList, "Picnic", &UserCalendarEventInfo::title);
  ASSERT_NE(picnic, data.userCalendarEventList.end());
  const DateTime expected = abroad.today.AddMinutes(abroad.dayShiftMinutes);
  EXPECT_EQ(picnic->eventDate, expected);
  EXPECT_EQ(picnic->nextEventDate, expected);
  mio.WaitFor("~Picnic");
  const float rowMiddle = mio.Look("~Picnic").at(0).rect.Center().y;
  const std::vector<Sighting> countdowns = mio.Look("calendar_event_box_scroll_item/countdownText");
  const auto onItsRow = std::ranges::min_element(
      countdowns, {}, [&](const Sighting& countdown) { return std::abs(countdown.rect.Center().y - rowMiddle); });
  ASSERT_NE(onItsRow, countdowns.end());
  EXPECT_EQ(onItsRow->text, "Today");
  mio.Shot("calendar_box_abroad");
}

}  // namespace
}  // namespace velmora
