// What newcomers met when a partner went for good or a game was killed in the middle of a call: a partner who deletes
// the account, a couple answer whose own answer never came back, and a chat line sent just before a kill.
#include <algorithm>

#include <gmock/gmock.h>

#include "base/format.h"
#include "records/endpoints/account.h"
#include "records/endpoints/couple.h"
#include "records/endpoints/timeline.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

constexpr int64_t kCoaxOpenTaskId = 20030017;
constexpr int64_t kCoupleOfferableTaskId = 20040018;

// A newcomer in her own garden, paired on the server with a man who plays through it alone.
struct NewcomerAndPartner {
  NewcomerAndPartner(const std::string& language, const std::string& name, const std::string& partnerName)
      : player(server, {.language = language}) {
    pair = PairUp(server, player, name, nullptr, partnerName);
    for (const int64_t userId : {pair.firstId, pair.secondId}) {
      server.CompleteTask(userId, kCoaxOpenTaskId, pair.gardenId);
      server.CompleteTask(userId, kCoupleOfferableTaskId, pair.gardenId);
    }
  }

  // He asks her to be a couple.
  void Offer(const std::string& message) {
    CoupleOfferApiRequest offer{.shareUserId = pair.firstId, .message = message};
    offer.userGardenId = pair.gardenId;
    server.CallAs(pair.secondId, offer);
  }

  bool IsCouple() {
    const auto gardens = server.UserData(pair.firstId).userGardenList;
    const auto shared = std::ranges::find(gardens, pair.secondId, &UserGardenInfo::shareUserId);
    return shared != gardens.end() && shared->isCouple;
  }

  // The lines of hers that he can read.
  int LinesReceived(const std::string& line) {
    TimelineGetApiRequest request{
        .targetUserGardenId = pair.gardenId, .count = 100, .timelineTypeList = {{TimelineType::Message}}};
    const auto entries = server.CallAs(pair.secondId, request).userTimelineList;
    return static_cast<int>(std::ranges::count(entries, line, &UserTimelineInfo::message));
  }

  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player player;
  PairIds pair;
};

// Waits through the belts of a couple scene.
void WatchTheScene(Player& player, const std::string& shot) {
  player.WaitFor("play_animation_black_belt", 30);
  player.Advance(3);
  player.Shot(shot);
  for (int step = 0; step < 120 && player.Sees("play_animation_black_belt"); ++step) player.Advance(0.5);
}

}  // namespace

// 健太 deletes his account while 小雯, in traditional Chinese, reads her chat with him, her couple partner: the chat
// stays as she reads it, and once she has left it her garden tells her that the pair has ended, in no language but
// hers, and neither her list of pairs nor the game started again knows him as her partner.
TEST(FirstHour, APartnerWhoDeletesTheAccountIsToldToTheOtherInTheGarden) {
  NewcomerAndPartner two("zh-TW", "小雯", "健太");
  Player& xiaowen = two.player;
  two.Offer("和我在一起吧");
  CoupleAcceptApiRequest accept{.shareUserId = two.pair.secondId, .message = "好"};
  accept.userGardenId = two.pair.gardenId;
  two.server.CallAs(two.pair.firstId, accept);
  xiaowen.Restart();
  EnterGarden(xiaowen);
  OpenChat(xiaowen, "健太");

  two.server.CallAs(two.pair.secondId, AccountDeleteApiRequest{.accountDeleteReasonId = 3});
  for (int look = 0; look < 16; ++look) xiaowen.Advance(0.5);
  EXPECT_TRUE(xiaowen.Sees("chat_window")) << "the chat closed under 小雯 as she read it";
  xiaowen.PressKey("escape");
  xiaowen.WaitUntilGone("chat_window");
  if (xiaowen.Sees("timeline_window")) xiaowen.PressKey("escape");
  const bool isTold = SeesWithin(xiaowen, "pair_withdraw_dialog", 20);
  xiaowen.Advance(0.5);
  xiaowen.Shot("first_hour/deleted_partner_told");
  ASSERT_TRUE(isTold) << "nothing tells 小雯 that her partner has gone";
  // By the name he had as the pair ended, or else as a deleted player in her language.
  EXPECT_TRUE(xiaowen.Sees("pair_withdraw_dialog/~健太") || xiaowen.Sees("pair_withdraw_dialog/~已刪除的使用者"));
  EXPECT_FALSE(xiaowen.Sees("~削除済み")) << "he is named in Japanese";
  DismissNotices(xiaowen);
  OpenTimeline(xiaowen);
  xiaowen.Shot("first_hour/deleted_partner_list");
  EXPECT_FALSE(xiaowen.Sees("=健太")) << "the list of pairs still names him";

  // The garden that she was in is gone, which the start tells her on the way to her own.
  xiaowen.Restart();
  xiaowen.WaitFor("[LOGIN_TO_MY_GARDEN]", 120);
  xiaowen.Tap("common_dialog/okButton");
  EnterGarden(xiaowen);
  const auto gardens = xiaowen.UserData().userGardenList;
  EXPECT_EQ(std::ranges::count(gardens, two.pair.secondId, &UserGardenInfo::shareUserId), 0)
      << "after a restart he is still her partner";
  OpenTimeline(xiaowen);
  xiaowen.Shot("first_hour/deleted_partner_list_after_restart");
  EXPECT_TRUE(xiaowen.Sees("[MOVE_TO_MATCHING]")) << "the slot he held is not free";
}

// 지은, in Korean, says yes to 민준's couple offer in her chat, and her game is killed a quarter of a second after the
// answer went, before it came back. The server made them a couple; when her game starts again she is in their
// couple's garden, and the scene of an answer that never came back is not played.
TEST(FirstHour, ACoupleAnswerKilledOnItsWayLeavesTheCoupleFormedAfterTheRestart) {
  NewcomerAndPartner two("ko", "지은", "민준");
  Player& jieun = two.player;
  // His silver emblem brings her matching cards as they become a couple.
  two.server.Grant(two.pair.secondId, {{.itemType = ItemType::Property, .itemId = 29, .num = 1}});
  StartInSharedGarden(jieun);
  two.Offer("나와 커플이 되어 줄래?");
  jieun.Raise("pause");
  jieun.Raise("resume");
  jieun.WaitFor("couple_offer_effect_dialog/okButton", 20);
  jieun.Advance(0.5);
  jieun.Tap("couple_offer_effect_dialog/okButton");
  WatchTheScene(jieun, "first_hour/couple_answer_offer_scene");
  jieun.WaitFor("common_dialog/okButton", 30);
  jieun.Tap("common_dialog/okButton");
  jieun.WaitUntilGone("common_dialog");

  OpenChat(jieun, "민준");
  jieun.WaitFor("couple_offer_panel/okButton", 10);
  jieun.Tap("couple_offer_panel/okButton");
  jieun.WaitFor("couple_offer_message_dialog/inputField");
  jieun.Type("couple_offer_message_dialog/inputField", "좋아!");
  two.server.Inject({.path = "couple/accept", .kind = FaultKind::LateAnswer});
  two.server.ClearRequests();
  jieun.Do("tap", {{"target", "couple_offer_message_dialog/okButton"}, {"settle", 0}});
  for (int step = 0; step < 200 && two.server.Requests("couple/accept").empty(); ++step) jieun.Advance(0.05);
  ASSERT_FALSE(two.server.Requests("couple/accept").empty()) << "the answer never went";
  jieun.Advance(0.25);
  jieun.Kill();
  two.server.ClearFaults();
  ASSERT_TRUE(two.IsCouple()) << "the answer did not land";

  // Into the garden past the couple's tutorial, but not past what greets there, which is the subject.
  jieun.Start();
  jieun.WaitFor("[TAP_TO_START]", 120);
  jieun.Tap("[TAP_TO_START]");
  jieun.WaitUntilGone("dummy_title_canvas");
  WalkThroughTutorial(jieun);
  DismissNotices(jieun);
  jieun.Advance(10);
  jieun.Shot("first_hour/couple_answer_garden_after_the_kill");
  EXPECT_FALSE(jieun.Sees("play_animation_black_belt")) << "a scene plays for an answer that never came back";
  const auto gardens = jieun.UserData().userGardenList;
  EXPECT_EQ(std::ranges::count(gardens, true, &UserGardenInfo::isCouple), 1) << "she is not in a couple's garden";
}

// 小雯, in traditional Chinese, sends 健太 a line in her chat and her game is killed as it goes: once while its answer
// is still held back, once just after it came. Each line reached him once, and when she opens the chat again her
// field no longer holds it, so that no tap sends it twice.
TEST(FirstHour, AChatLineSentJustBeforeAKillDoesNotComeBackAsADraft) {
  NewcomerAndPartner two("zh-TW", "小雯", "健太");
  Player& xiaowen = two.player;
  xiaowen.Restart();
  EnterGarden(xiaowen);
  const struct {
    const char* line;
    bool isAnswerHeld;
  } kCases[] = {{"晚上一起看星星吧", true}, {"明天見", false}};
  for (const auto& [line, isAnswerHeld] : kCases) {
    SCOPED_TRACE(line);
    if (!xiaowen.Sees("chat_window")) OpenChat(xiaowen, "健太");
    xiaowen.Type("inputField", line);
    if (isAnswerHeld) two.server.Inject({.path = "timeline/post", .kind = FaultKind::LateAnswer});
    two.server.ClearRequests();
    xiaowen.Do("tap", {{"target", "sendButton"}, {"settle", 0}});
    if (isAnswerHeld) {
      for (int step = 0; step < 200 && two.server.Requests("timeline/post").empty(); ++step) xiaowen.Advance(0.05);
      xiaowen.Advance(0.25);
    } else {
      // The field empties as the answer comes, and shows its placeholder.
      for (int step = 0; step < 200 && xiaowen.TextOf("inputField") == line; ++step) xiaowen.Advance(0.05);
      ASSERT_NE(xiaowen.TextOf("inputField"), line) << "the line's answer never came";
    }
    xiaowen.Kill();
    two.server.ClearFaults();
    ASSERT_EQ(two.LinesReceived(line), 1);

    xiaowen.Start();
    EnterGarden(xiaowen);
    OpenChat(xiaowen, "健太");
    xiaowen.Advance(1);
    xiaowen.Shot(Format("first_hour/chat_line_after_the_kill_{0}", isAnswerHeld ? "held" : "answered"));
    EXPECT_THAT(xiaowen.TextOf("inputField"), testing::Not(testing::HasSubstr(line)))
        << "the line sent comes back as a draft";
    EXPECT_EQ(xiaowen.Look(std::string("=") + line).size(), 1u) << "the line is not shown once";
    EXPECT_EQ(two.LinesReceived(line), 1);
  }
}

}  // namespace velmora
