/*
 * Runs calendar requests against a DevServer for two paired players, with a third outside their
 * garden to provoke refusals. The tests post, register, change or delete events as one partner,
 * then fetch both partners' lists and compare them. A shared event has one id in both lists, while
 * its shareUserId differs by viewer, so records are matched by id. The clock is not moved in these
 * tests; dates are offsets from the server's current day.
 */
#include "records/endpoints/calendar_event.h"

#include <gmock/gmock.h>

#include "records/endpoints/couple.h"
#include "records/endpoints/shop.h"
#include "records/endpoints/user.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int64_t kBirthday = 1;
constexpr int64_t kDayWeMet = 2;
constexpr int64_t kFirstDate = 3;  // Special and shared, with a basket as its first present.
constexpr int64_t kAnniversaryBasket = 5103;
constexpr int64_t kMonthsTogether = 5;  // The couple's anniversary, monthly.

// Returns a pointer into the caller's vector, or null when no event has the id. The vector has to
// outlive the pointer, so callers that read fields first store the list in a local; passing a
// temporary is fine only for a null check in the same expression.
const UserCalendarEventInfo* Find(const std::vector<UserCalendarEventInfo>& events, int64_t id) {
  const auto found = std::ranges::find(events, id, &UserCalendarEventInfo::id);
  return found == events.end() ? nullptr : &*found;
}

bool HasEvent(const std::vector<UserNotificationInfo>& notices, NotificationNoticeEventType event, int64_t value) {
  return std::ranges::any_of(notices, [&](const UserNotificationInfo& notice) {
    return notice.notificationNoticeEventType == event && notice.notificationValue == value;
  });
}

// googletest builds a new fixture for each test, so events, coins and the garden never carry over
// from one test to the next.
class Calendar : public testing::Test {
 protected:
  // The members are already built when this body runs, so the users have ids to pair. Kai is left
  // out of the garden on purpose: sharing with him is what the refusal cases rely on.
  Calendar() {
    UseShippedMaster();
    gardenId = server.Pair(mio.id(), ren.id());
    mio.currentGardenId = ren.currentGardenId = gardenId;
  }

  static std::vector<UserCalendarEventInfo> Events(ApiUser& user) {
    return user.Call(UserGetApiRequest{.isUserCalendarEventList = true}).targetUserData.userCalendarEventList;
  }

  // A shareUserId of 0 makes a private event. The date lies three days ahead, so an entry's next
  // occurrence is still the event date itself.
  CalendarEventPostApiRequest Entry(std::string title, int64_t shareUserId) {
    return {.shareUserId = shareUserId, .title = std::move(title), .eventDate = server.Now().Date().AddDays(3)};
  }

  // Has to stay above the users: members are initialised in declaration order, and each user is
  // created through the server.
  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  ApiUser kai = server.NewUser("Kai", GenderType::Male);
  int64_t gardenId = 0;
};

TEST_F(Calendar, ASharedEventIsInBothListsAndOnlyItsOwnerChangesOrDeletesIt) {
  const auto mine = mio.Call(Entry("Only mine", 0)).userCalendarEvent;
  const auto ours = mio.Call(Entry("Picnic", ren.id())).userCalendarEvent;
  EXPECT_EQ(ours.ownerUserId, mio.id());
  EXPECT_EQ(ours.nextEventDate, ours.eventDate);

  const auto rensEvents = Events(ren);
  EXPECT_EQ(Find(rensEvents, mine.id), nullptr);
  const UserCalendarEventInfo* rensCopy = Find(rensEvents, ours.id);
  ASSERT_NE(rensCopy, nullptr);
  // Each side sees the other as shareUserId: Mio posted with Ren's id, and Ren's copy carries
  // Mio's.
  EXPECT_EQ(rensCopy->shareUserId, mio.id());
  EXPECT_EQ(rensCopy->title, "Picnic");

  UserCalendarEventInfo changed = ours;
  changed.title = "Picnic by the lake";
  // Both dates are sent two days in the past with a seven-day repeat, so the server has to work
  // out the next date itself: -2 + 7 gives five days from today.
  changed.eventDate = changed.nextEventDate = server.Now().Date().AddDays(-2);
  changed.repeatIntervalType = IntervalType::Days;
  changed.repeatIntervalValue = 7;
  changed.firstShopItemPurchaseTime = server.Now();  // Not the app's to say.
  // Ren sends back his own copy unedited, so the refusal comes from who is asking and not from
  // what changed.
  EXPECT_THAT(ren.RefusalOf(CalendarEventUpdateApiRequest{.userCalendarEvent = *rensCopy}),
              testing::HasSubstr("owner"));
  mio.Call(CalendarEventUpdateApiRequest{.userCalendarEvent = changed});
  const auto rensUpdated = Events(ren);
  const UserCalendarEventInfo* updated = Find(rensUpdated, ours.id);
  ASSERT_NE(updated, nullptr);
  EXPECT_EQ(updated->title, "Picnic by the lake");
  EXPECT_EQ(updated->nextEventDate, server.Now().Date().AddDays(5));  // The next weekly day from today.
  EXPECT_FALSE(DateTimeUtil::IsSet(updated->firstShopItemPurchaseTime));

  // Ren's attempt has to precede Mio's delete; afterwards the event is gone for both and the
  // ownership rule could not be seen.
  EXPECT_THAT(ren.RefusalOf(CalendarEventDeleteApiRequest{.userCalendarEventId = ours.id}),
              testing::HasSubstr("owner"));
  mio.Call(CalendarEventDeleteApiRequest{.userCalendarEventId = ours.id});
  EXPECT_EQ(Find(Events(ren), ours.id), nullptr);
  EXPECT_EQ(Find(Events(mio), ours.id), nullptr);
  EXPECT_THAT(mio.RefusalOf(CalendarEventDeleteApiRequest{.userCalendarEventId = ours.id}),
              testing::StartsWith("userCalendarEvent has been deleted."));
  EXPECT_NE(Find(Events(mio), mine.id), nullptr);
}

TEST_F(Calendar, SpecialEventsAreRefusedWithTheMessagesTheAppKnows) {
  const DateTime today = server.Now().Date();
  // Dated today so that the recalculation further down has an event falling on the current day to
  // announce.
  const CalendarEventRegisterSpecialEventApiRequest firstDate{
      .calendarEventId = kFirstDate, .shareUserId = ren.id(), .eventDate = today};
  // Each row breaks one rule: the first names a user with no garden shared with Mio, the second
  // has the right partner but an event that players may not register.
  const struct {
    CalendarEventRegisterSpecialEventApiRequest request;
    std::string message;
  } refusals[] = {
      {{.calendarEventId = kFirstDate, .shareUserId = kai.id(), .eventDate = today}, "ShareUserGarden not found."},
      {{.calendarEventId = kDayWeMet, .shareUserId = ren.id(), .eventDate = today}, "Not a special event"},
  };
  for (const auto& refusal : refusals) EXPECT_EQ(mio.RefusalOf(refusal.request), refusal.message);
  EXPECT_THAT(mio.RefusalOf(CalendarEventPostApiRequest{.shareUserId = kai.id(), .title = "x", .eventDate = today}),
              testing::StartsWith("ShareUserGarden not found."));

  const auto registered = mio.Call(firstDate).userCalendarEvent;
  EXPECT_EQ(registered.calendarEventId, kFirstDate);
  EXPECT_EQ(mio.RefusalOf(firstDate), "UserCalendarEvent already registered.");
  mio.Call(CalendarEventRegisterSpecialEventApiRequest{
      .calendarEventId = kBirthday, .shareUserId = ren.id(), .eventDate = today});

  // The day it falls on is announced once.
  const auto recalculated = mio.Call(CalendarEventRecalculateDateApiRequest{});
  // The notice carries the id of the registered record, not the calendarEventId it was made from.
  EXPECT_TRUE(
      HasEvent(recalculated.userNotificationList, NotificationNoticeEventType::CalendarEventThatDay, registered.id));
  EXPECT_FALSE(HasEvent(mio.Call(CalendarEventRecalculateDateApiRequest{}).userNotificationList,
                        NotificationNoticeEventType::CalendarEventThatDay, registered.id));

  // The day the garden began is the server's own: both partners hold it, a year after.
  const auto events = Events(ren);
  // Find matches on the record's id, which is unknown here because no request of the test created
  // this event, so the search goes by calendarEventId.
  const auto met = std::ranges::find(events, kDayWeMet, &UserCalendarEventInfo::calendarEventId);
  ASSERT_NE(met, events.end());
  EXPECT_EQ(met->shareUserId, mio.id());
  EXPECT_GT(met->nextEventDate, today);
  // The id comes from Ren's list but Mio uses it, which works because both partners see the same
  // record id.
  EXPECT_THAT(mio.RefusalOf(CalendarEventDeleteApiRequest{.userCalendarEventId = met->id}),
              testing::HasSubstr("cannot be deleted"));
}

TEST_F(Calendar, APresentForAnEventWaitsInThePartnersBoxAndMarksBothCopies) {
  server.Grant(mio.id(), {{.itemType = ItemType::Property, .itemId = 1, .num = 1000}});
  const auto event =
      mio.Call(CalendarEventRegisterSpecialEventApiRequest{
                   .calendarEventId = kFirstDate, .shareUserId = ren.id(), .eventDate = server.Now().Date()})
          .userCalendarEvent;
  // Read after the grant and the registration, so the later check concerns only the price: the
  // basket must take exactly 400, whatever the balance was.
  const int coins = ItemUtil::GetPossessionNum(mio.Data(), PropertyType::Coin);

  // The request names the garden and not the event; the checks on both copies below show that the
  // purchase was matched to the registered one.
  const auto bought =
      mio.Call(ShopBuyApiRequest{.shopItemId = kAnniversaryBasket, .num = 1, .targetUserGardenId = gardenId});
  // Nothing is handed to the buyer, since the contents go to the partner's present box.
  EXPECT_TRUE(bought.rewardItemList.empty());
  EXPECT_EQ(ItemUtil::GetPossessionNum(mio.Data(), PropertyType::Coin), coins - 400);

  const UserDataInfo rens = ren.Data();
  // Counts only undeleted purchases sent by Mio, so other entries in Ren's box cannot change the
  // result.
  const auto presents = std::ranges::count_if(rens.userPresentBoxList, [&](const UserPresentBoxInfo& entry) {
    return entry.receiveType == ReceiveType::PurchasePresent && entry.ownerUserId == mio.id() && !entry.isDeleted;
  });
  EXPECT_EQ(presents, 2);  // The basket holds fertilizer and coins.
  for (ApiUser* side : {&mio, &ren}) {
    const auto events = Events(*side);
    const UserCalendarEventInfo* copy = Find(events, event.id);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->firstShopItemId, kAnniversaryBasket);
    EXPECT_TRUE(DateTimeUtil::IsSet(copy->firstShopItemPurchaseTime));
    // After a single purchase the first and the latest purchase times have to be the same.
    EXPECT_EQ(copy->shopItemPurchaseTime, copy->firstShopItemPurchaseTime);
  }
  EXPECT_THAT(mio.RefusalOf(ShopBuyApiRequest{.shopItemId = kAnniversaryBasket, .num = 1, .targetUserGardenId = 999}),
              testing::Not(testing::IsEmpty()));
}

// The app counts a couple's months from the anniversary's date, up to its next day: a month on, it reads 1.
TEST_F(Calendar, ThePairsOwnDaysAreDatedOnTheDayTheyMarkAndFirstFallAnIntervalLater) {
  server.CompleteTask(mio.id(), 20040018, gardenId);  // The task that opens the couple offer.
  // The offer needs the task above completed, and the acceptance needs the offer, so these calls
  // cannot be reordered.
  mio.Call(CoupleOfferApiRequest{.shareUserId = ren.id(), .message = "Will you?"});
  ren.Call(CoupleAcceptApiRequest{.shareUserId = mio.id(), .message = "Yes!"});
  mio.Call(CalendarEventRecalculateDateApiRequest{});
  const DateTime today = server.Now().Date();
  for (ApiUser* side : {&mio, &ren}) {
    const auto events = Events(*side);
    // Pairs each event with its first occurrence: for a couple formed on 10 March, the monthly day
    // next falls on 10 April and the day they met on 10 March a year later.
    for (const auto [id, next] :
         {std::pair(kMonthsTogether, today.AddMonths(1)), std::pair(kDayWeMet, today.AddYears(1))}) {
      const auto day = std::ranges::find(events, id, &UserCalendarEventInfo::calendarEventId);
      ASSERT_NE(day, events.end()) << id;
      EXPECT_EQ(day->eventDate, today) << id;
      // Date() drops the time of day, so only the calendar day is compared.
      EXPECT_EQ(day->nextEventDate.Date(), next) << id;
    }
  }
}

}  // namespace
}  // namespace velmora
