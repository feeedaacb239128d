// How the chat keeps a pair's entries when they come from pages, posts and the real-time channel at once.
#include "features/chat/chat_timeline.h"

#include <gtest/gtest.h>

#include "features/chat/timeline_rows.h"
#include "master/master_record.h"
#include "master/tables/couple.h"

namespace velmora {
namespace {

constexpr int64_t kMio = 1;
constexpr int64_t kRen = 2;
const DateTime kMorning{2024, 5, 10, 9, 0};

// Its time is counted in minutes from kMorning, so a larger number is later and a negative one
// earlier. An id of 0 makes it an entry heard live.
UserTimelineInfo Said(int64_t id, int64_t from, std::string message, int minutes) {
  return {.id = id,
          .timelineType = TimelineType::Message,
          .fromUserId = from,
          .toUserId = from == kMio ? kRen : kMio,
          .message = std::move(message),
          .createAt = kMorning.AddMinutes(minutes)};
}

UserTimelineInfo Stamped(int64_t id, int64_t from, int64_t stampId, int minutes) {
  return {.id = id,
          .timelineType = TimelineType::Stamp,
          .timelineValue = stampId,
          .fromUserId = from,
          .toUserId = from == kMio ? kRen : kMio,
          .createAt = kMorning.AddMinutes(minutes)};
}

std::vector<int64_t> Ids(const std::vector<UserTimelineInfo>& list) {
  std::vector<int64_t> ids;
  for (const UserTimelineInfo& entry : list) ids.push_back(entry.id);
  return ids;
}

TEST(ChatTimeline, WhatIsHeardLiveIsReplacedByWhatTheServerStoredAndARecordTwiceIsTwoEntries) {
  std::vector<UserTimelineInfo> list;
  ChatTimeline::Merge(list, {Said(10, kRen, "Hi", 0), Said(11, kMio, "Hello", 1)});
  // Heard live: no id yet, and the sender's own clock.
  ChatTimeline::Merge(list, {Said(0, kRen, "Lunch?", 3)});
  // Two live entries now wait in the list, both with id 0, so the id cannot tell which one a
  // stored record replaces.
  ChatTimeline::Merge(list, {Stamped(0, kRen, 101, 4)});
  // The stored ones come with the next answer, a little earlier by the server's clock.
  ChatTimeline::Merge(list, {Said(12, kRen, "Lunch?", 2)});
  ChatTimeline::Merge(list, {Stamped(13, kRen, 101, 4)});
  // No 0 is left: 12 took the place of the live words although its time is minute 2 and not 3, and
  // 13 that of the live stamp.
  EXPECT_EQ(Ids(list), (std::vector<int64_t>{10, 11, 12, 13}));
  // Records that come again are entries of their own, each after those of its moment.
  ChatTimeline::Merge(list, {Said(12, kRen, "Lunch?", 2), Said(11, kMio, "Hello", 1)});
  // A repeated id is not dropped. The second 11, of minute 1, goes before 12 of minute 2, and the
  // second 12 before 13 of minute 4, though 12 was handed over first.
  EXPECT_EQ(Ids(list), (std::vector<int64_t>{10, 11, 11, 12, 12, 13}));

  // Words of another sender, or other words, are not the same entry.
  ChatTimeline::Merge(list, {Said(0, kRen, "Sushi?", 5)});
  ChatTimeline::Merge(list, {Said(14, kMio, "Sushi?", 6)});
  // The live words are kRen's and 14 is kMio's, so the 0 of minute 5 stays, ahead of 14 at minute
  // 6.
  EXPECT_EQ(Ids(list), (std::vector<int64_t>{10, 11, 11, 12, 12, 13, 0, 14}));
}

TEST(ChatTimeline, PagesGoOnFromTheOldestStoredEntryEvenWhenALiveOneIsOlder) {
  std::vector<UserTimelineInfo> list;
  EXPECT_EQ(ChatTimeline::OldestStoredId(list), 0);
  // By time the list becomes 0, 39, 40. The id of its front would be 0, which is also the answer
  // for an empty list.
  ChatTimeline::Merge(list, {Said(0, kRen, "Live", -5), Said(40, kMio, "B", 2), Said(39, kRen, "A", 1)});
  EXPECT_EQ(list.front().id, 0);
  EXPECT_EQ(ChatTimeline::OldestStoredId(list), 39);
}

TEST(ChatTimeline, ReadUpToThePartnersLatestEntryOrTheLatestReadOne) {
  std::vector<UserTimelineInfo> list;
  EXPECT_EQ(ChatTimeline::LastReadTime(list, kMio), QenEnv::Epoch());
  UserTimelineInfo read = Said(1, kMio, "Read", 0);
  read.readFlag = true;
  list = {read, Said(2, kRen, "Answer", 5), Said(3, kMio, "Not yet", 9)};
  // The own entry that was read is of minute 0 and the partner's answer of minute 5: the later one
  // counts. The own entry of minute 9 is still unread and adds nothing.
  EXPECT_EQ(ChatTimeline::LastReadTime(list, kMio), kMorning.AddMinutes(5));
  list[2].readFlag = true;
  EXPECT_EQ(ChatTimeline::LastReadTime(list, kMio), kMorning.AddMinutes(9));
}

TEST(ChatTimeline, TheRowOfAnEntryFollowsItsSenderAndThePairsAgeCheck) {
  using enum ChatTimeline::RowKind;
  struct Case {
    UserTimelineInfo entry;
    bool isAgeChecked;
    ChatTimeline::RowKind kind;
  };
  UserTimelineInfo notice{.timelineType = TimelineType::NotificationOnChat, .timelineValue = 31, .fromUserId = kRen};
  // The two notices differ in their value alone: 31 gets a Center row, 72 a Present one.
  UserTimelineInfo coax = notice;
  coax.timelineValue = 72;
  // Without the age check the partner's stamp falls back to a Left row, while one's own stamp
  // keeps RightStamp.
  const Case cases[] = {
      {Said(1, kMio, "x", 0), true, Right},
      {Said(1, kRen, "x", 0), false, Left},
      {Stamped(1, kMio, 101, 0), false, RightStamp},
      {Stamped(1, kRen, 101, 0), true, LeftStamp},
      {Stamped(1, kRen, 101, 0), false, Left},
      {notice, true, Center},
      {coax, true, Present},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ChatTimeline::RowKindOf(test.entry, kMio, test.isAgeChecked), test.kind)
        << static_cast<int>(test.entry.timelineType) << " from " << test.entry.fromUserId;
  }
}

TEST(ChatTimeline, ThePreviewIsTheLatestChatEntryOfThatPairWhereverItLies) {
  // The server's newest first, then an entry added live at the end.
  const std::vector<UserTimelineInfo> list{Said(9, kRen, "Newest stored", 9), Said(8, kMio, "Older", 8),
                                           Said(0, kRen, "Just now", 12)};
  // The front entry is of minute 9 and the live one at the back of minute 12, so time decides.
  EXPECT_EQ(ChatTimeline::LatestChatEntry(list, kRen)->message, "Just now");
  EXPECT_EQ(ChatTimeline::LatestChatEntry(list, 77), nullptr);
}

TEST(ClosenessBand, TheFirstBandThatReachesTheClosenessWithItsShareOfTheBar) {
  MasterRecord::SetMasterOf<ClosenessMB>(
      {{.id = 1, .rangeMin = 0, .rangeMax = 50}, {.id = 2, .rangeMin = 51, .rangeMax = 200}});
  struct Case {
    int closeness;
    int64_t band;
    float width;
  };
  // 73 is the full bar. 50 ends the first band and fills it, and 51 starts the second one empty.
  // 900 lies past the last band and stays there with a full bar; -5 is held at the empty start of
  // the first.
  for (const Case& test :
       {Case{0, 1, 0}, Case{50, 1, 73}, Case{51, 2, 0}, Case{200, 2, 73}, Case{900, 2, 73}, Case{-5, 1, 0}}) {
    const auto band = TimelineRows::BandOf(test.closeness);
    ASSERT_NE(band.band, nullptr);
    EXPECT_EQ(band.band->id, test.band) << test.closeness;
    EXPECT_FLOAT_EQ(band.barWidth, test.width) << test.closeness;
  }
}

}  // namespace
}  // namespace velmora
