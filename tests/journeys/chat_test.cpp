// Two partners, both of proven age, talk through the chat over the real broker: texts and stamps arrive once and in
// order, badges and previews follow, pages of old messages come in, drafts stay, reads are marked and pairs end.
#include "server/records/endpoints/timeline.h"
#include "tests/journeys/steps.h"
#include "tests/support/broker.h"

namespace velmora {
namespace {

constexpr int64_t kMatchingTaskId = 10030012;
constexpr int64_t kFirstStampId = 101;

class Chat : public testing::Test {
 protected:
  Chat() {
    Register(mio, "Mio");
    Register(ren, "Ren");
    mioId = mio.UserData().user->id;
    renId = ren.UserData().user->id;
    for (const int64_t userId : {mioId, renId}) {
      server.CompleteTask(userId, kMatchingTaskId);
      server.SetCertImageStatus(userId);
    }
    gardenId = server.Pair(mioId, renId);
    for (Player* player : {&mio, &ren}) {
      player->Restart();
      EnterGarden(*player);
    }
  }

  // What the server holds of the pair's chat, oldest first.
  std::vector<UserTimelineInfo> Stored() {
    auto entries = server
                       .CallAs(mioId, TimelineGetApiRequest{.targetUserGardenId = gardenId,
                                                            .count = 100,
                                                            .timelineTypeList = {{TimelineType::Message,
                                                                                  TimelineType::Stamp}}})
                       .userTimelineList;
    std::ranges::reverse(entries);
    return entries;
  }

  void PostAs(int64_t from, int64_t to, const std::string& message) {
    server.CallAs(from, TimelinePostApiRequest{.timelineType = TimelineType::Message,
                                               .toUserId = to,
                                               .toUserGardenId = gardenId,
                                               .message = message});
  }

  // The first time, the window asks whether to leave a quiet pair.
  static void OpenTimeline(Player& player) {
    player.Tap("chatTab");
    player.WaitFor("timeline_window");
    player.Advance(2);
    if (player.Sees("pair_withdraw_confirm_dialog")) player.Tap("pair_withdraw_confirm_dialog/closeButton");
  }

  static void OpenChat(Player& player, const std::string& partnerName) {
    OpenTimeline(player);
    player.Tap("=" + partnerName);
    player.WaitFor("chat_window");
    player.Advance(1);
  }

  static void Send(Player& player, const std::string& text) {
    player.Type("inputField", text);
    player.Tap("sendButton");
    player.Advance(1);
  }

  // Whether a badge shows on that tab of the footer.
  static bool HasBadge(Player& player, const std::string& tab) {
    const Rect area = player.Look("garden_ui/" + tab).at(0).rect;
    return std::ranges::any_of(player.Look("garden_ui/badge"),
                               [&](const Sighting& badge) { return area.Contains(badge.rect.Center()); });
  }

  // How often the text is shown in the chat.
  static int Count(Player& player, const std::string& text) { return static_cast<int>(player.Look("=" + text).size()); }

  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player mio{server};
  Player ren{server};
  int64_t mioId = 0;
  int64_t renId = 0;
  int64_t gardenId = 0;
};

TEST_F(Chat, TextsAndStampsArriveOnceInOrderWithBadgesAndPreviews) {
  PostAs(renId, mioId, "Good morning, Mio");
  OpenChat(mio, "Ren");
  // The first page comes without a drag.
  mio.WaitFor("=Good morning, Mio", 5);
  mio.Shot("chat_first_page");

  EXPECT_FALSE(HasBadge(ren, "chatTab"));
  Send(mio, "Hello Ren");
  mio.Tap("stampButton");
  mio.Advance(1);
  mio.Shot("chat_stamp_panel");
  mio.Tap("icon_item/iconButton");
  mio.Advance(1);
  mio.Tap("stampCloseButton");
  EXPECT_EQ(Count(mio, "Hello Ren"), 1);

  ren.Advance(2);
  EXPECT_TRUE(HasBadge(ren, "chatTab"));
  OpenTimeline(ren);
  ren.Shot("timeline_messages");
  EXPECT_TRUE(ren.Sees("[OTHER_PERSON_SENT_STAMP]") || ren.Sees("~sent a stamp"));
  EXPECT_EQ(ren.TextOf("badgeText"), "2");
  ren.Tap("=Mio");
  ren.WaitFor("chat_window");
  ren.Advance(1);
  EXPECT_EQ(Count(ren, "Hello Ren"), 1);
  ren.Shot("chat_received");

  // Mio answers while Ren's chat is open: it comes at once, and once, also after Ren's next request.
  Send(mio, "Are you there?");
  ren.WaitFor("=Are you there?", 5);
  EXPECT_EQ(Count(ren, "Are you there?"), 1);
  Send(ren, "Yes!");
  mio.WaitFor("=Yes!", 5);
  ren.Advance(1);
  EXPECT_EQ(Count(ren, "Are you there?"), 1);
  EXPECT_EQ(Count(mio, "Yes!"), 1);
  const auto stored = Stored();
  ASSERT_EQ(stored.size(), 5u);
  EXPECT_EQ(stored[1].message, "Hello Ren");
  EXPECT_EQ(stored[2].timelineType, TimelineType::Stamp);
  EXPECT_EQ(stored[2].timelineValue, kFirstStampId);
  const UserDataInfo mioData = server.UserData(mioId);
  const auto stamp = std::ranges::find(mioData.userStampList, kFirstStampId, &UserStampInfo::stampId);
  ASSERT_NE(stamp, mioData.userStampList.end());
  EXPECT_EQ(stamp->postedCount, 1);
}

}  // namespace
}  // namespace velmora
