// The chat and timeline of pairs on the development server: pages, stamps, reads, read tickets, garden actions and
// the quests that count messages.
#include <gmock/gmock.h>

#include "master/enums/api_function_code.h"
#include "records/endpoints/timeline.h"
#include "records/endpoints/user.h"
#include "rules/game_calendar.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

// Can be posted without being granted, unlike the paid stamp, which has to be held first.
constexpr int64_t kFreeStampId = 101;
constexpr int64_t kPaidStampId = 201;

// Mio is paired with both Ren and Aoi, so a test can tell what belongs to one garden from what
// belongs to the other. The server is declared before the users because their initializers call
// it, and the garden ids are filled in last, once both partners of a pair exist.
class ServerTimeline : public testing::Test {
 protected:
  ServerTimeline() {
    UseShippedMaster();
    gardenWithRen = server.Pair(mio.id(), ren.id());
    gardenWithAoi = server.Pair(mio.id(), aoi.id());
  }

  // Returns the entry as the server stored it, mostly for its id. The sender is taken by reference
  // because a call moves its one-time token on; after a call through a copy, the caller's own
  // would be stale.
  UserTimelineInfo Say(ApiUser& from, int64_t to, int64_t gardenId, const std::string& message) {
    return from
        .Call(TimelinePostApiRequest{
            .timelineType = TimelineType::Message, .toUserId = to, .toUserGardenId = gardenId, .message = message})
        .userTimeline;
  }

  // Reads as Mio and keeps the server's order, so comparing the result also checks how the entries
  // are sorted.
  std::vector<int64_t> Ids(TimelineGetApiRequest request) {
    std::vector<int64_t> ids;
    for (const auto& entry : mio.Call(request).userTimelineList) ids.push_back(entry.id);
    return ids;
  }

  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  ApiUser aoi = server.NewUser("Aoi");
  int64_t gardenWithRen = 0;
  int64_t gardenWithAoi = 0;
};

TEST_F(ServerTimeline, GardenZeroReadsEveryPairNewestFirstAndPagesGoToOlderEntries) {
  const int64_t first = Say(ren, mio.id(), gardenWithRen, "1").id;
  const int64_t second = Say(aoi, mio.id(), gardenWithAoi, "2").id;
  const int64_t third = Say(mio, ren.id(), gardenWithRen, "3").id;
  // Limits the reads to messages, so that entries of other types cannot get into the expected ids.
  const std::vector<TimelineType> messages{TimelineType::Message};
  EXPECT_EQ(Ids({.timelineTypeList = messages}), (std::vector<int64_t>{third, second, first}));
  // The given entry is itself left out and the page runs towards older ones: starting from the
  // third leaves the second and the first.
  EXPECT_EQ(Ids({.sinceUserTimelineId = third, .timelineTypeList = messages}), (std::vector<int64_t>{second, first}));
  EXPECT_EQ(Ids({.targetUserGardenId = gardenWithRen, .count = 1, .timelineTypeList = messages}),
            (std::vector<int64_t>{third}));
  // Nothing in this garden is older than its first message, so the page is empty, not an error.
  EXPECT_EQ(Ids({.targetUserGardenId = gardenWithRen, .sinceUserTimelineId = first}), (std::vector<int64_t>{}));
  // Nobody reads another pair's chat.
  EXPECT_THAT(ren.RefusalOf(TimelineGetApiRequest{.targetUserGardenId = gardenWithAoi}),
              testing::Not(testing::IsEmpty()));
}

// A player takes back what they wrote, for both of the pair, and nothing that the partner wrote.
TEST_F(ServerTimeline, ADeleteTakesBackOnlyTheWritersOwnEntry) {
  const int64_t mine = Say(mio, ren.id(), gardenWithRen, "mine").id;
  const int64_t theirs = Say(ren, mio.id(), gardenWithRen, "theirs").id;
  const TimelineGetApiRequest chat{.targetUserGardenId = gardenWithRen,
                                   .timelineTypeList = std::vector{TimelineType::Message}};

  mio.Call(TimelineDeleteApiRequest{.userTimelineId = mine});
  EXPECT_EQ(Ids(chat), (std::vector<int64_t>{theirs}));
  // Ren's view is read as well, since the entry has to vanish for both partners and not just for
  // its writer.
  const auto rens = ren.Call(chat).userTimelineList;
  ASSERT_EQ(rens.size(), 1u);
  EXPECT_EQ(rens[0].id, theirs);

  // Mio can see Ren's entry but did not write it, which gives a refusal of its own. An entry
  // already deleted and one in a garden that Aoi does not share are both answered as not found.
  EXPECT_EQ(mio.RefusalOf(TimelineDeleteApiRequest{.userTimelineId = theirs}), "Illegal userTimelineId");
  EXPECT_EQ(mio.RefusalOf(TimelineDeleteApiRequest{.userTimelineId = mine}), "UserTimeline not found");
  EXPECT_EQ(aoi.RefusalOf(TimelineDeleteApiRequest{.userTimelineId = theirs}), "UserTimeline not found");
  EXPECT_EQ(Ids(chat), (std::vector<int64_t>{theirs}));
}

TEST_F(ServerTimeline, APostTellsThePartnerAndAStampMustBeFreeOrHeld) {
  // One request is reused with a changing stamp id, so the refusals and successes below differ in
  // the stamp alone.
  TimelinePostApiRequest stamp{.timelineType = TimelineType::Stamp,
                               .timelineValue = kPaidStampId,
                               .toUserId = ren.id(),
                               .toUserGardenId = gardenWithRen};
  EXPECT_EQ(mio.RefusalOf(stamp), "Stamp not owned");
  stamp.timelineValue = 999999;
  EXPECT_EQ(mio.RefusalOf(stamp), "Stamp not found");
  stamp.timelineValue = kFreeStampId;
  const UserTimelineInfo posted = mio.Call(stamp).userTimeline;
  mio.Call(stamp);
  // The first try with this stamp was refused for want of it; holding one is what makes the same
  // post succeed.
  server.Grant(mio.id(), {{.itemType = ItemType::Stamp, .itemId = kPaidStampId, .num = 1}});
  stamp.timelineValue = kPaidStampId;
  mio.Call(stamp);

  const auto stamps = mio.Data().userStampList;
  const auto free = std::ranges::find(stamps, kFreeStampId, &UserStampInfo::stampId);
  ASSERT_NE(free, stamps.end());
  // The free stamp was posted twice. The paid one was tried twice but accepted once, so its count
  // of 1 shows that a refused post is not counted.
  EXPECT_EQ(free->postedCount, 2);
  EXPECT_GT(free->lastPostedTime, QenEnv::Epoch());
  EXPECT_EQ(std::ranges::find(stamps, kPaidStampId, &UserStampInfo::stampId)->postedCount, 1);

  const auto notices = ren.Call(UserDataApiRequest{}).userNotificationList;
  // The notice carries the whole entry as JSON in its message. The type is compared first, so
  // messages of other kinds of notices are not parsed as timeline entries.
  const auto told = std::ranges::find_if(notices, [&](const UserNotificationInfo& notice) {
    return notice.notificationType == NotificationType::UpdateTimeline &&
           FromJson<UserTimelineInfo>(notice.message.value_or("")).id == posted.id;
  });
  ASSERT_NE(told, notices.end());
  EXPECT_EQ(told->notificationValue, gardenWithRen);
}

TEST_F(ServerTimeline, TheReaderMarksWhatThePartnerWroteToThemAndATicketOpensBothPeriods) {
  const UserTimelineInfo toRen = Say(mio, ren.id(), gardenWithRen, "For Ren");
  const UserTimelineInfo toMio = Say(ren, mio.id(), gardenWithRen, "For Mio");
  // Ren is the reader here and names Mio as the partner, so what Mio wrote becomes read, while
  // Ren's own message stays unread until Mio does the same.
  ren.Call(TimelinePutApiRequest{.shareUserId = mio.id()});
  std::map<int64_t, bool> read;
  for (const auto& entry : mio.Call(TimelineGetApiRequest{.targetUserGardenId = gardenWithRen}).userTimelineList) {
    read[entry.id] = entry.readFlag;
  }
  EXPECT_TRUE(read[toRen.id]);
  EXPECT_FALSE(read[toMio.id]);

  TimelineUseMessageReadCheckTicketApiRequest ticket{.targetUserGardenId = gardenWithRen};
  EXPECT_EQ(mio.RefusalOf(ticket), "No enough item");
  // Two are granted because the test uses a ticket twice.
  server.Grant(mio.id(), {{.itemType = ItemType::Property,
                           .itemId = static_cast<int64_t>(PropertyType::MessageReadCheckTicket),
                           .num = 2}});
  mio.Call(ticket);
  // Moving the clock by nothing gives the server's present time, against which both periods are
  // measured.
  const DateTime now = server.MoveClock({});
  // Fetches the user's data anew on each call and returns a copy, as the list it searches ends
  // with the lambda. The user must have this garden, since the result of the search is
  // dereferenced unchecked.
  const auto gardenOf = [&](ApiUser& user) {
    const auto gardens = user.Data().userGardenList;
    return *std::ranges::find(gardens, gardenWithRen, &UserGardenInfo::id);
  };
  const DateTime ownEnd = gardenOf(mio).messageReadCheckExpirationTime;
  // The tolerance of 0.01 days is about 14 minutes, ample for the time that passes between the
  // calls.
  EXPECT_NEAR((ownEnd - now).TotalDays(), 31, 0.01);
  // Mio's ticket shows on Ren's side in the field for the partner's period, with the same end.
  // Ren's own period stays unset.
  EXPECT_EQ(gardenOf(ren).shareMessageReadCheckExpirationTime, ownEnd);
  EXPECT_EQ(gardenOf(ren).messageReadCheckExpirationTime, QenEnv::Epoch());
  // A second ticket adds to the running period.
  mio.Call(ticket);
  // Measured from the same moment as before: 31 days and another 31 make 62, whereas a period
  // begun anew would give about 31 again.
  EXPECT_NEAR((gardenOf(mio).messageReadCheckExpirationTime - now).TotalDays(), 62, 0.01);
}

// The work of the server's queries grows with what was written since the reader last looked, never with the timeline.
TEST_F(ServerTimeline, MarkingWhatWasReadCostsTheSameHoweverLongTheTimeline) {
  // Ren writes the lines at once, Mio marks them read, Ren writes one more and Mio marks that one.
  const auto costOfReadingAfter = [&](int lines) {
    TimelinePostListApiRequest chat;
    for (int i = 0; i < lines; ++i) {
      chat.timelinePostSetList.push_back({.timelineType = TimelineType::Message,
                                          .toUserId = mio.id(),
                                          .toUserGardenId = gardenWithRen,
                                          .message = Format("Line {0}", i)});
    }
    ren.Call(chat);
    // Clears the backlog before measuring, so that a single unread message is left for the second
    // marking, however many lines were written.
    mio.Call(TimelinePutApiRequest{.shareUserId = ren.id()});
    Say(ren, mio.id(), gardenWithRen, "Another");
    // The counter keeps running across calls, so the cost of one marking is the difference taken
    // around it.
    const int64_t before = server.QueryWork();
    mio.Call(TimelinePutApiRequest{.shareUserId = ren.id()});
    return server.QueryWork() - before;
  };
  const int64_t onAShortTimeline = costOfReadingAfter(100);
  // The second run adds its 2,000 lines to the 101 entries of the first. A tenth is allowed on
  // top: if the short run cost 200, up to 220 passes, while work that grew with the timeline would
  // go far beyond.
  EXPECT_LE(costOfReadingAfter(2'000), onAShortTimeline + onAShortTimeline / 10);

  const auto entries = mio.Call(TimelineGetApiRequest{.targetUserGardenId = gardenWithRen, .count = 100});
  EXPECT_TRUE(std::ranges::all_of(entries.userTimelineList, &UserTimelineInfo::readFlag));
}

TEST_F(ServerTimeline, TheTimelineTellsThePartnerOfTasksDoneInTheSharedGarden) {
  const auto tasks = mio.Data().userTaskList;
  server.CompleteTask(mio.id(), 20020012, gardenWithRen);
  const auto entries = ren.Call(TimelineGetApiRequest{.targetUserGardenId = gardenWithRen,
                                                      .timelineTypeList = {{TimelineType::ApiAction}}})
                           .userTimelineList;
  // A check on each element also passes for an empty list, so the list has to be shown to hold
  // something first.
  ASSERT_THAT(entries, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(entries, testing::Each(testing::Field(&UserTimelineInfo::fromUserId, mio.id())));
  // For this type of entry the value holds the code of the function that caused it, here the
  // completion of a task.
  EXPECT_THAT(entries, testing::Contains(testing::Field(&UserTimelineInfo::timelineValue,
                                                        static_cast<int64_t>(ApiFunctionCode::TaskComplete))));
}

// Each written message counts for the pair's quest of messages sent, on both partners' records, and only in the
// garden where it was written; a stamp is no written message.
TEST_F(ServerTimeline, WrittenMessagesClearThePairsMessageQuest) {
  constexpr int64_t kSendThreeMessages = 20001;
  mio.Call(UserDataApiRequest{});
  // Looks for the garden as well as the quest, because each of Mio's pairs counts the same quest
  // separately. If no row matches, the failure is recorded and an empty quest is returned, so the
  // test goes on to its own comparisons.
  const auto quest = [&](ApiUser& user, int64_t gardenId) {
    for (const UserQuestInfo& row : server.UserData(user.id(), gardenId).userQuestList) {
      if (row.userGardenId == gardenId && row.questId == kSendThreeMessages) return row;
    }
    ADD_FAILURE() << "no message quest in garden " << gardenId;
    return UserQuestInfo{};
  };
  ASSERT_EQ(quest(mio, gardenWithRen).num, 0);

  mio.Call(TimelinePostApiRequest{.timelineType = TimelineType::Stamp,
                                  .timelineValue = kFreeStampId,
                                  .toUserId = ren.id(),
                                  .toUserGardenId = gardenWithRen});
  Say(mio, ren.id(), gardenWithRen, "Hello");
  Say(mio, ren.id(), gardenWithRen, "How was your day?");
  // One stamp and two messages have been posted; a count of 3 would mean that the stamp was
  // counted as well.
  EXPECT_EQ(quest(mio, gardenWithRen).num, 2);
  EXPECT_FALSE(DateTimeUtil::IsSet(quest(mio, gardenWithRen).completeTime));
  // Mio wrote these messages, but not in the garden shared with Aoi, so that pair's count has not
  // moved.
  EXPECT_EQ(quest(mio, gardenWithAoi).num, 0);

  Say(mio, ren.id(), gardenWithRen, "See you in the garden");
  // Ren has written nothing, yet the third message completes the quest on Ren's record as on
  // Mio's.
  for (ApiUser* side : {&mio, &ren}) {
    const UserQuestInfo cleared = quest(*side, gardenWithRen);
    EXPECT_EQ(cleared.num, 3);
    EXPECT_TRUE(DateTimeUtil::IsSet(cleared.completeTime));
  }
}

}  // namespace
}  // namespace velmora
