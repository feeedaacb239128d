// Two partners, both of proven age, talk through the chat over the real broker: texts and stamps arrive once and in
// order, badges and previews follow, pages of old messages come in, drafts stay, reads are marked and pairs end.
#include "base/lists.h"
#include "master/constants/matching.h"
#include "records/endpoints/account.h"
#include "records/endpoints/buddy.h"
#include "records/endpoints/couple.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/timeline.h"
#include "rules/heartplot.h"
#include "tests/journeys/two_players.h"

#include <numeric>

namespace velmora {
namespace {

constexpr int64_t kFirstStampId = 101;

class Chat : public testing::Test, protected TwoPlayers {
 protected:
  Chat() {
    // Where age verification is asked for, so that the chat shows only what the pair's proven age allows.
    PairUp({.country = "=JAPAN", .ageProven = true, .backInGardens = true});
  }

  // The pages that the chat asked for.
  std::vector<TimelineGetApiRequest> ChatPages() {
    std::vector<TimelineGetApiRequest> pages;
    for (const LoggedRequest& logged : server.Requests("timeline/get")) {
      const auto request = FromJson<TimelineGetApiRequest>(logged.body);
      if (request.targetUserGardenId == gardenId) pages.push_back(request);
    }
    return pages;
  }

  // What the server holds of the pair's chat, oldest first.
  std::vector<UserTimelineInfo> Stored() {
    auto entries =
        server
            .CallAs(mioId, TimelineGetApiRequest{.targetUserGardenId = gardenId,
                                                 .count = 100,
                                                 .timelineTypeList = {{TimelineType::Message, TimelineType::Stamp}}})
            .userTimelineList;
    std::ranges::reverse(entries);
    return entries;
  }

  void PostAs(int64_t from, int64_t to, const std::string& message) {
    server.CallAs(
        from,
        TimelinePostApiRequest{
            .timelineType = TimelineType::Message, .toUserId = to, .toUserGardenId = gardenId, .message = message});
  }

  static void Send(Player& player, const std::string& text) {
    player.Type("inputField", text);
    player.Tap("sendButton");
    player.Advance(1);
  }

  // Drags the list down, towards its oldest lines.
  static void Pull(Player& player) {
    player.Drag({"@540,1500", "@540,500"});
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

  // Back in the list, the pair's row reads the latest line on both sides, not the stamp before it. A line heard live
  // while Mio looks at the list only lights the chat's badges; the list shows it from the server, once it reads again.
  for (Player* player : {&ren, &mio}) {
    player->Tap("chat_window/closeButton");
    player->WaitUntilGone("chat_window");
    player->WaitFor("=Yes!", 5);
  }
  OpenChat(ren, "Mio");
  Send(ren, "See you soon");
  mio.Advance(3);
  EXPECT_TRUE(mio.Sees("=Yes!"));
  EXPECT_FALSE(mio.Sees("=See you soon"));
  mio.Tap("timeline_window/closeButton");
  mio.WaitUntilGone("timeline_window");
  OpenTimeline(mio);
  mio.WaitFor("=See you soon", 10);
  mio.Shot("timeline_latest_line");
  EXPECT_FALSE(mio.Sees("~sent a stamp") || mio.Sees("[SENT_STAMP]"));
}

TEST_F(Chat, TwoPullsBringFortyFiveMessagesInOrderAndADraftStaysWithItsGarden) {
  for (int index = 1; index <= 45; ++index) {
    const bool isMio = index % 2 == 0;
    PostAs(isMio ? mioId : renId, isMio ? renId : mioId, Format("Line {0}", index));
  }
  server.ClearRequests();
  OpenChat(mio, "Ren");
  mio.WaitFor("=Line 45", 5);
  EXPECT_FALSE(mio.Sees("=Line 25"));
  mio.Shot("chat_page_one");
  for (int drag = 0; drag < 8 && ChatPages().size() < 3; ++drag) {
    Pull(mio);
  }
  const auto requests = ChatPages();
  ASSERT_EQ(requests.size(), 3u);
  const auto stored = Stored();
  ASSERT_EQ(stored.size(), 45u);
  EXPECT_EQ(requests[0].sinceUserTimelineId, 0);
  EXPECT_EQ(requests[1].sinceUserTimelineId, stored[25].id);
  EXPECT_EQ(requests[2].sinceUserTimelineId, stored[5].id);
  // Up to the oldest, each line once and in order.
  for (int drag = 0; drag < 6; ++drag) Pull(mio);
  mio.Advance(1);
  // A pull past the oldest asks from there again, and finds nothing.
  for (const auto& page : ChatPages() | std::views::drop(3)) EXPECT_EQ(page.sinceUserTimelineId, stored[0].id);
  std::vector<int> seen;
  for (int step = 0; step < 30 && !Contains(seen, 45); ++step) {
    std::vector<std::pair<float, int>> shown;
    for (const Sighting& sighting : mio.Look("~Line ")) {
      if (sighting.view.starts_with("chat_")) shown.emplace_back(sighting.rect.y, std::stoi(sighting.text.substr(5)));
    }
    // The canvas counts upwards.
    std::ranges::sort(shown, std::greater{});
    for (const auto& [y, line] : shown) {
      if (seen.empty() || line > seen.back())
        seen.push_back(line);
      else
        EXPECT_TRUE(Contains(seen, line)) << "line " << line << " out of order";
    }
    mio.Drag({"@540,800", "@540,1400"});
  }
  std::vector<int> all(45);
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(seen, all);
  mio.Shot("chat_paged");

  // What is typed and not sent stays for that garden, across a restart.
  mio.Type("inputField", "Half a thought");
  mio.Raise("pause");
  mio.Restart();
  EnterGarden(mio);
  OpenChat(mio, "Ren");
  EXPECT_EQ(mio.TextOf("inputField"), "Half a thought");
  ApiUser aoi = server.NewUser("Aoi");
  server.Pair(aoi.id(), mioId);
  mio.Tap("closeButton");
  mio.Raise("pause");
  mio.Restart();
  EnterGarden(mio);
  OpenChat(mio, "Aoi");
  EXPECT_NE(mio.TextOf("inputField"), "Half a thought");
}

TEST_F(Chat, AReadTicketShowsWhatThePartnerHasRead) {
  server.Grant(mioId, {{.itemType = ItemType::Property,
                        .itemId = static_cast<int64_t>(PropertyType::MessageReadCheckTicket),
                        .num = 1}});
  OpenChat(mio, "Ren");
  Send(mio, "Did you read this?");
  EXPECT_FALSE(mio.Sees("[MESSAGE_READ]"));
  mio.Tap("menuButton");
  mio.Advance(1);
  mio.Shot("chat_menu");
  mio.Tap("readCheckTicketButton");
  mio.WaitFor("item_detail_confirm_dialog");
  // Each of the two requests fails once on the way, and goes through when tried again.
  server.Inject({.path = "timeline/useMessageReadCheckTicket"});
  mio.AllowError("timeline/useMessageReadCheckTicket");
  mio.Tap("item_detail_confirm_dialog/useButton");
  mio.WaitFor("common_dialog", 10);
  mio.Tap("common_dialog/okButton");
  mio.Advance(2);
  mio.Shot("chat_read_ticket");
  mio.Tap("item_detail_confirm_dialog/closeButton");
  mio.Advance(1);
  const UserDataInfo mioData = server.UserData(mioId);
  const UserGardenInfo* mioSide = GardenUtil::FindGardenSharedWith(mioData, renId);
  ASSERT_NE(mioSide, nullptr);
  EXPECT_GT(mioSide->messageReadCheckExpirationTime, server.MoveClock({}));

  // Ren reads: Mio's open chat marks the message at once.
  server.Inject({.path = "timeline/put"});
  ren.AllowError("timeline/put");
  OpenChat(ren, "Mio");
  ren.WaitFor("common_dialog", 10);
  ren.Tap("common_dialog/okButton");
  mio.WaitFor("[MESSAGE_READ]", 5);
  mio.Shot("chat_read_marks");
  Send(mio, "And this one?");
  EXPECT_EQ(mio.Look("[MESSAGE_READ]").size(), 1u);
  Send(ren, "Read it");
  mio.WaitFor("=Read it", 5);
  mio.Advance(1);
  EXPECT_EQ(mio.Look("[MESSAGE_READ]").size(), 2u);
  for (const UserTimelineInfo& entry : Stored()) {
    if (entry.fromUserId == mioId) EXPECT_TRUE(entry.readFlag) << entry.message;
  }
}

TEST_F(Chat, ABuddyOfferAcceptedInThePanelIsNoLongerPending) {
  constexpr int64_t kBuddyOfferTaskId = 20040018;
  for (const int64_t userId : {mioId, renId}) server.CompleteTask(userId, kBuddyOfferTaskId, gardenId);
  server.CallAs(mioId, BuddyOfferApiRequest{.shareUserId = renId});
  // The garden tells of the offer first, as Ren's game fetches the news at once.
  ren.WaitFor("buddy_notification_dialog", 10);
  ren.Tap("buddy_notification_dialog/okButton");
  OpenChat(ren, "Mio");
  ren.WaitFor("[CHAT_OFFER_ACCEPT]", 5);
  ren.Shot("chat_buddy_offer");
  ren.Tap("[CHAT_OFFER_ACCEPT]");
  ren.Tap("[YES]");
  ren.WaitFor("~buddies", 5);
  ren.Tap("[OK]");
  ren.Advance(1);
  EXPECT_FALSE(ren.Sees("[CHAT_OFFER_ACCEPT]"));
  ren.Tap("menuButton");
  ren.Advance(1);
  ren.Shot("chat_after_buddy");
  // The answered offer is gone: nothing holds the couple offer back, and the buddies need no buddy offer.
  EXPECT_FALSE(ren.Sees("coupleOfferGrayOut"));
  EXPECT_FALSE(ren.Sees("buddyOfferButton"));
}

// A couple's menu offers buddies as well; the offer reaches the partner rather than an error.
TEST_F(Chat, ACoupleMayStillAskToBeBuddies) {
  for (const int64_t userId : {mioId, renId})
    server.CompleteTask(userId, ConstPair::OfferableTaskIdOfCouple(), gardenId);
  server.CallAs(renId, CoupleOfferApiRequest{.shareUserId = mioId, .message = "Will you?"});
  server.CallAs(mioId, CoupleAcceptApiRequest{.shareUserId = renId, .message = "Yes"});
  OpenChat(mio, "Ren");
  mio.Tap("menuButton");
  mio.Advance(1);
  ASSERT_TRUE(mio.Sees("replayCoupleEffectButton"));
  EXPECT_FALSE(mio.Sees("buddyOfferGrayOut"));
  mio.Tap("buddyOfferButton");
  mio.Tap("buddy_offer_dialog/okButton");
  mio.WaitFor("[BUDDY_OFFERED]", 5);
  mio.Shot("chat_couple_buddy_offered");
  ren.WaitFor("buddy_notification_dialog", 10);
  EXPECT_TRUE(ren.Sees("=Mio has asked you to be buddies."));
}

// Mio takes a new name while Ren reads the chat: the next answer of the server brings the news, from when on his list
// and his chat read her new name, though the notice of it waits until he is back over the garden.
TEST_F(Chat, APartnersNewNameShowsFromTheNextOpening) {
  OpenChat(ren, "Mio");
  server.Grant(mioId, {{.itemType = ItemType::Currency, .num = 600}});
  server.CallAs(mioId, AccountChangeNameApiRequest{.name = "Mia"});
  Send(ren, "Hello");
  ren.Tap("chat_window/closeButton");
  ren.WaitUntilGone("chat_window");
  ren.Advance(1);
  EXPECT_FALSE(ren.Sees("[CHANGE_USER_NAME]")) << "the notice is shown over the list";
  OpenChat(ren, "Mia");
  EXPECT_EQ(ren.TextOf("chat_window/titleText"), "Mia");
  ren.Tap("chat_window/closeButton");
  ren.WaitUntilGone("chat_window");
  ren.Tap("timeline_window/closeButton");
  ren.WaitUntilGone("timeline_window");
  ren.WaitFor("[CHANGE_USER_NAME]", 10);
  EXPECT_TRUE(ren.Sees("=Mio now goes by Mia."));
  ren.Tap("notification_with_thumbnail_dialog/okButton");
  ren.WaitUntilGone("notification_with_thumbnail_dialog");
}

TEST_F(Chat, TheMenuStandsStillWhileItOpens) {
  OpenChat(mio, "Ren");
  // Most of the way through the opening, as a quick finger sees it: the lower row of actions is uncovered already.
  mio.Do("tap", {{"target", "menuButton"}, {"settle", 0.22}});
  const auto opening = mio.Look("chat_window/buddyOfferButton");
  ASSERT_EQ(opening.size(), 1u) << "the lower row is still out of sight";
  mio.Advance(1);
  const Rect open = mio.Look("chat_window/buddyOfferButton").at(0).rect;
  EXPECT_NEAR(opening[0].rect.y, open.y, 1);
  EXPECT_NEAR(opening[0].rect.x, open.x, 1);
}

TEST_F(Chat, EachRequestFailingOnceLeavesTheChatUsable) {
  PostAs(renId, mioId, "First words");
  // The app says so and offers to try again.
  for (const char* path : {"couple/getOfferList", "buddy/getOfferList", "timeline/get"}) {
    FailOnce(server, mio, path);
    mio.Tap("chatTab");
    RetryAfterError(mio);
    mio.WaitFor("=First words", 10);
    mio.Tap("timeline_window/closeButton");
    mio.Advance(1);
  }
  OpenTimeline(mio);
  FailOnce(server, mio, "user/get");
  mio.Tap("=Ren");
  RetryAfterError(mio);
  mio.WaitFor("chat_window");
  mio.Tap("closeButton");
  mio.Advance(2);
  FailOnce(server, mio, "timeline/get");
  mio.Tap("=Ren");
  RetryAfterError(mio);
  mio.WaitFor("=First words", 10);
  FailOnce(server, mio, "timeline/post");
  Send(mio, "Once only");
  RetryAfterError(mio);
  FailOnce(server, mio, "timeline/post");
  mio.Tap("stampButton");
  mio.Advance(1);
  mio.Tap("icon_item/iconButton");
  RetryAfterError(mio);
  mio.Tap("stampCloseButton");
  mio.Advance(1);
  Send(mio, "Sent after all");
  mio.WaitFor("=Sent after all", 5);
  mio.Shot("chat_after_faults");

  std::vector<std::string> texts;
  int stamps = 0;
  for (const UserTimelineInfo& entry : Stored()) {
    texts.push_back(entry.message);
    stamps += entry.timelineType == TimelineType::Stamp ? 1 : 0;
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"First words", "Once only", "", "Sent after all"}));
  EXPECT_EQ(stamps, 1);
  for (const char* text : {"First words", "Once only", "Sent after all"}) EXPECT_EQ(Count(mio, text), 1) << text;
  EXPECT_EQ(mio.Look("chat_right_stamp_scroll_item/messageButton").size(), 1u);
}

TEST_F(Chat, InJapaneseTheTimelineAndTheChatReadWell) {
  Player hana{server, {.language = "ja"}};
  Register(hana, "はな", "");
  const int64_t hanaId = hana.UserData().user->id;
  server.CompleteTask(hanaId, kMatchingTaskId);
  server.SetCertImageStatus(hanaId);
  const int64_t shared = server.Pair(hanaId, renId);
  server.CompleteTask(renId, 20020012, shared);
  server.CallAs(renId, TimelinePostApiRequest{.timelineType = TimelineType::Message,
                                              .toUserId = hanaId,
                                              .toUserGardenId = shared,
                                              .message = "こんにちは、はなさん"});
  server.CallAs(renId, TimelinePostApiRequest{.timelineType = TimelineType::Stamp,
                                              .timelineValue = kFirstStampId,
                                              .toUserId = hanaId,
                                              .toUserGardenId = shared});
  hana.Restart();
  EnterGarden(hana);
  OpenTimeline(hana);
  hana.Shot("timeline_messages_ja");
  hana.Tap("[TIMELINE_TAB_TIMELINE]");
  hana.Advance(1);
  hana.Shot("timeline_actions_ja");
  EXPECT_FALSE(hana.Sees("[NO_TIMELINE_MESSAGE]"));
  hana.Tap("[TIMELINE_TAB_MESSAGE]");
  hana.Advance(1);
  hana.Tap("=Ren");
  hana.WaitFor("chat_window");
  hana.Advance(1);
  Send(hana, "はじめまして！");
  hana.Shot("chat_ja");
  hana.Tap("menuButton");
  hana.Advance(1);
  hana.Shot("chat_menu_ja");
  hana.Tap("stampButton");
  hana.Advance(1);
  hana.Shot("chat_stamps_ja");
  EXPECT_TRUE(hana.ClippedTexts().empty()) << hana.ClippedTexts().front();
}

TEST_F(Chat, AVerifiedPlayerAsksTheUnverifiedPartnerWithASetMessage) {
  server.SetCertImageStatus(renId, CertImageStatusType::Default);
  // What the app knew of Ren is gone with a new start.
  mio.Restart();
  EnterGarden(mio);
  OpenChat(mio, "Ren");
  mio.WaitFor("[AGE_VERIFICATION_CONFIRM_CONTENT_1]", 5);
  mio.Tap("[OK]");
  mio.WaitFor("send_fixed_message_dialog", 5);
  mio.Shot("send_fixed_message_dialog");
  mio.Tap("send_fixed_message_dialog/sendFixedMessageButton");
  mio.Advance(2);
  // Wrapped to the chat's line length.
  EXPECT_EQ(mio.Look("chat_right_scroll_item/~Could you verify").size(), 1u);
  mio.Shot("chat_fixed_message");
  const auto stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].timelineValue, static_cast<int64_t>(FixedMessageType::RequestAgeVerification));
  // Once a day: the chat opened again offers nothing.
  mio.Tap("closeButton");
  mio.Advance(1);
  mio.Tap("=Ren");
  mio.WaitFor("chat_window");
  mio.Advance(2);
  EXPECT_TRUE(mio.Sees("[AGE_VERIFICATION_CONFIRM_CONTENT_1]"));
  mio.Tap("[OK]");
  mio.Advance(2);
  EXPECT_FALSE(mio.Sees("send_fixed_message_dialog"));
}

// Mio leaves from the chat's menu with a parting word and a parting present: the pair's garden leaves both
// timelines, and Ren reads why and finds the present.
TEST_F(Chat, LeavingFromTheMenuEndsThePairOnBothSides) {
  server.Grant(mioId,
               {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 1000}});
  OpenChat(mio, "Ren");
  mio.Tap("menuButton");
  mio.Advance(1);
  mio.Tap("withdrawButton");
  mio.WaitFor("couple_dialog/confirmDetailToggle");
  mio.Shot("chat_withdraw_confirm");
  mio.Tap("couple_dialog/confirmDetailToggle");
  mio.Tap("couple_dialog/okButton");
  mio.WaitFor("couple_offer_message_dialog");
  mio.Type("couple_offer_message_dialog/inputField", "Take care, Ren");
  mio.Tap("couple_offer_message_dialog/okButton");
  mio.WaitFor("withdraw_present_dialog");
  mio.WaitFor("=Thank-you Parcel");
  mio.Shot("chat_withdraw_present");
  mio.Tap("button", "=Thank-you Parcel");
  mio.WaitFor("couple_dialog/=Take care, Ren");
  EXPECT_FALSE(mio.Sees("withdraw_present_dialog"));
  EXPECT_TRUE(mio.Sees("=Thank-you Parcel"));
  mio.Shot("chat_withdraw_with_present");
  mio.Tap("couple_dialog/okButton");
  mio.WaitFor("[PAIR_WITHDRAWN]");
  DismissNotices(mio, "chat_withdrawn");
  mio.WaitUntilGone("chat_window");
  for (const int64_t userId : {mioId, renId}) {
    const auto& gardens = server.UserData(userId).userGardenList;
    EXPECT_TRUE(std::ranges::none_of(gardens, [&](const UserGardenInfo& garden) { return garden.id == gardenId; }));
  }
  const auto presents = server.UserData(renId).userPresentBoxList;
  EXPECT_EQ(std::ranges::count_if(presents,
                                  [&](const UserPresentBoxInfo& entry) {
                                    return entry.ownerUserId == mioId &&
                                           entry.receiveType == ReceiveType::PairWithdrawPresent;
                                  }),
            1);
  // Back on the timeline, which has no row for the pair any more.
  mio.WaitFor("timeline_window");
  EXPECT_FALSE(mio.Sees("=Ren"));
  mio.Shot("chat_withdrawn_timeline");

  // Ren hears of it at once, and reads the parting word.
  ren.WaitFor("pair_withdraw_dialog/=Take care, Ren", 10);
  ren.Shot("chat_withdrawn_partner");
  DismissNotices(ren);
  OpenTimeline(ren);
  EXPECT_FALSE(ren.Sees("=Mio"));
}

// A pair formed just now is not asked whether to part. After some days in which neither said a word, the timeline
// asks; Mio leaves through the chat's parting dialogs, and leaving a quiet pair bars no slot and brings an apology.
TEST_F(Chat, AQuietPairIsAskedWhetherToPartAndLeavesWithoutPenalty) {
  mio.Tap("chatTab");
  mio.WaitFor("=Ren");
  mio.Advance(2);
  EXPECT_FALSE(mio.Sees("pair_withdraw_confirm_dialog")) << "a new pair";
  mio.Tap("timeline_window/closeButton");
  mio.Advance(1);

  server.MoveClock(TimeSpan::FromDays(ConstPair::DaysToIgnoreWithdrawPenalty() + 1));
  server.Grant(mioId,
               {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 1000}});
  mio.Restart();
  EnterGarden(mio);
  CloseSurveyIfAsked(mio);
  mio.Tap("chatTab");
  mio.WaitFor("pair_withdraw_confirm_dialog/~quiet between you and Ren");
  mio.Shot("timeline_quiet_pair");
  mio.Tap("pair_withdraw_confirm_dialog/okButton");
  mio.WaitFor("couple_dialog/confirmDetailToggle");
  EXPECT_TRUE(mio.Sees("chat_window"));
  mio.Tap("couple_dialog/confirmDetailToggle");
  mio.Tap("couple_dialog/okButton");
  mio.WaitFor("couple_offer_message_dialog");
  mio.Type("couple_offer_message_dialog/inputField", "Take care, Ren");
  mio.Tap("couple_offer_message_dialog/okButton");
  mio.WaitFor("=Thank-you Parcel");
  mio.Tap("button", "=Thank-you Parcel");
  mio.WaitFor("couple_dialog/=Take care, Ren");
  mio.Tap("couple_dialog/okButton");
  mio.WaitFor("[PAIR_WITHDRAWN]");
  mio.Tap("common_dialog/okButton");
  // Having kept the slot, she is given the apology's items.
  mio.WaitFor("common_receive_dialog/[RECEIVING_RESULT_APOLOGY]");
  mio.Shot("chat_parting_apology");
  DismissNotices(mio);
  mio.WaitUntilGone("chat_window");
  const UserDataInfo left = server.UserData(mioId);
  EXPECT_TRUE(
      std::ranges::none_of(left.userGardenList, [&](const UserGardenInfo& garden) { return garden.id == gardenId; }));
  EXPECT_THAT(left.userPenaltyList, testing::IsEmpty());
}

// Leaving from the chat takes the parting dialogs of the pair features; here Ren leaves on the server as they would.
TEST_F(Chat, TheGardenOfAPartnerWhoLeftLeavesTheTimeline) {
  OpenTimeline(mio);
  EXPECT_TRUE(mio.Sees("=Ren"));
  mio.Tap("timeline_window/closeButton");
  mio.Advance(1);
  server.CallAs(renId, PairWithdrawApiRequest{.shareUserId = mioId, .message = "Take care, Mio"});
  // The news comes at once, and shows over the garden.
  mio.WaitFor("pair_withdraw_dialog/=Take care, Mio", 10);
  DismissNotices(mio);
  OpenTimeline(mio);
  EXPECT_FALSE(mio.Sees("=Ren"));
  mio.Shot("timeline_after_parting");
}

TEST_F(Chat, TheTimelineTabListsWhatThePartnerDid) {
  server.CompleteTask(renId, 20020012, gardenId);
  OpenTimeline(mio);
  mio.Tap("[TIMELINE_TAB_TIMELINE]");
  mio.Advance(1);
  mio.Shot("timeline_actions");
  EXPECT_FALSE(mio.Sees("[NO_TIMELINE_MESSAGE]"));
  EXPECT_TRUE(mio.Sees("timeline_scroll_item/nameText"));
}

}  // namespace
}  // namespace velmora
