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

}  // namespace

// 健太 deletes his account while 小雯, in traditional Chinese, reads her chat with him, her couple partner: her chat
// closes within seconds, her garden tells her that the pair has ended, in no language but hers, and neither her list
// of pairs nor the game started again knows him as her partner.
TEST(FirstHour, APartnerWhoDeletesTheAccountIsToldToTheOtherAtOnce) {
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
  const bool isTold = SeesWithin(xiaowen, "pair_withdraw_dialog", 8);
  xiaowen.Advance(0.5);
  xiaowen.Shot("first_hour/deleted_partner_told");
  ASSERT_TRUE(isTold) << "nothing tells 小雯 that her partner has gone";
  EXPECT_FALSE(xiaowen.Sees("chat_window")) << "the chat with a partner who has gone stays open";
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

}  // namespace velmora
