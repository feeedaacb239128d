// What newcomers met with a partner in their first hour, each in their own language: a present of a piece told in the
// timeline, a pair's entry into the fashion contest, and the Animals button of a garden that a new pair starts afresh.
#include <cmath>

#include "base/format.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/present.h"
#include "tests/journeys/steps.h"
#include "tests/support/broker.h"

namespace velmora {
namespace {

constexpr int64_t kKnitCardigan = 2007;  // Tops that may be given.
constexpr int64_t kContestOpenTaskId = 10030012;
constexpr int64_t kNextPairContest = 3;

// 렌 gives 미오, in Korean, a knit cardigan: her timeline tells it in a line that names him and the piece, not in the
// record that the server keeps of it.
TEST(FirstHour, APartnersPresentOfAPieceReadsAsALineInTheTimeline) {
  DevServer server;
  Player mio(server, {.language = "ko"});
  const PairIds pair = PairUp(server, mio, "미오", nullptr, "렌");
  server.Grant(pair.secondId,
               {{.itemType = ItemType::AvatarEquipment, .itemId = kKnitCardigan, .num = 1},
                {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 1000}});
  server.CallAs(
      pair.secondId,
      PresentSendApiRequest{
          .targetUserId = pair.firstId, .itemType = ItemType::AvatarEquipment, .itemId = kKnitCardigan, .num = 1});
  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);
  OpenTimeline(mio);
  mio.Tap("[TIMELINE_TAB_TIMELINE]");
  mio.Advance(1);
  mio.Shot("first_hour/present_in_the_timeline");
  EXPECT_FALSE(mio.Sees("timeline_scroll_item/~itemType")) << "the timeline shows the present's record";
  EXPECT_TRUE(mio.Sees("timeline_scroll_item/~렌 님이 니트 카디건을(를) 선물했어요"));
}

// 怡君 enters the next pair contest from the dress-up of the garden she shares with 志明, both in traditional Chinese;
// the entry dialog shows them both. Once the contest runs, her card of the pair's entry shows both.
TEST(FirstHour, APairsContestEntryHoldsBothPartners) {
  DevServer server;
  Player yijun(server, {.language = "zh-TW"});
  PairUp(server, yijun, "怡君", nullptr, "志明", {.tasks = {kContestOpenTaskId}});
  StartInSharedGarden(yijun);
  DismissNotices(yijun);
  yijun.Tap("avatarTab");
  yijun.WaitFor("avatar_window/fashionContestEntryButton", 10);
  yijun.Tap("avatar_window/fashionContestEntryButton");
  yijun.WaitFor("fashion_contest_entry_dialog", 10);
  yijun.Advance(2);
  yijun.Shot("first_hour/pair_contest_entry_both");
  for (const char* side : {"leftAvatarImage", "rightAvatarImage"}) {
    const std::vector<Sighting> seen = yijun.Look(Format("fashion_contest_entry_dialog/{0}", side));
    ASSERT_FALSE(seen.empty() || seen.front().picture.empty()) << "the entry dialog leaves out " << side;
  }
  yijun.Tap("fashion_contest_entry_dialog/okButton");
  yijun.WaitFor("[ENTRY_FASHION_CONTEST_TEXT]", 30);
  yijun.Tap("common_dialog/okButton");
  yijun.WaitUntilGone("common_dialog");

  // The contest starts some days on, and the start after them may bring a survey.
  server.SetEventPhase("fashionContest", kNextPairContest, devserver::EventPhase::Running);
  yijun.Restart();
  EnterGarden(yijun);
  CloseSurveyIfAsked(yijun);
  DismissNotices(yijun);
  if (const Player::Gardens gardens = yijun.ShownGardens(); gardens.shown == gardens.own) GoToSharedGarden(yijun);
  yijun.Tap("fashionContestButton");
  yijun.WaitFor("contestButton", 20);
  yijun.Tap("contestButton");
  yijun.WaitFor("fashion_contest_dialog/myPointButton", 10);
  yijun.Tap("fashion_contest_dialog/myPointButton");
  yijun.WaitFor("fashion_contest_user_dialog/boostButton", 10);
  yijun.Advance(2);
  yijun.Shot("first_hour/pair_contest_card");
  // The pair's card stands by its centre in the panel of the entry's points; a partner left out shows a silhouette.
  const Vec2 card = yijun.Look("fashion_contest_user_dialog/avatarPanelParent").at(0).rect.Center();
  for (const Sighting& seen : yijun.Look("emptySprite")) {
    const Vec2 off = seen.rect.Center() - card;
    EXPECT_FALSE(std::abs(off.x) < 400 && std::abs(off.y) < 400) << "the card of the pair's entry shows one of them";
  }
}

// 미오 plays in Korean in the garden that she shared with 렌, where an animal has come, when he ends the pair; he asks
// her again and she takes it. The garden that the two start afresh has no animal, and no Animals button.
TEST(FirstHour, TheAnimalsButtonGoesWithTheAnimalsOfAPairThatEnded) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player mio(server, {.language = "ko"});
  const PairIds pair = PairUp(server, mio, "미오", nullptr, "렌", {.matchable = true});
  BringAnimal(server, pair.firstId, pair.gardenId);
  StartInSharedGarden(mio);
  mio.WaitFor("animalButton", 20);

  server.CallAs(pair.secondId, PairWithdrawApiRequest{.shareUserId = pair.firstId, .message = "잘 지내요"});
  mio.WaitFor("pair_withdraw_dialog", 20);
  DismissNotices(mio);
  server.CallAs(pair.secondId, PairOfferApiRequest{.shareUserId = pair.firstId, .message = "다시 만나요"});
  AcceptTheOfferWaiting(mio);
  mio.Tap("pairing_dialog/closeButton");
  mio.WaitUntilGone("pairing_dialog");
  DismissNotices(mio);
  if (const Player::Gardens gardens = mio.ShownGardens(); gardens.shown == gardens.own) GoToSharedGarden(mio);
  mio.Advance(3);
  // The like of the offer taken may still be told; it is closed, as nothing is left to open.
  if (mio.Sees("transition_to_matching_dialog")) mio.Tap("transition_to_matching_dialog/closeButton");
  mio.WaitUntilGone("transition_to_matching_dialog");
  mio.Shot("first_hour/new_pair_garden_without_animals");
  const Player::Gardens gardens = mio.ShownGardens();
  ASSERT_NE(gardens.shown, pair.gardenId) << "the pair is back in the garden that ended";
  ASSERT_NE(gardens.shown, gardens.own);
  EXPECT_FALSE(mio.Sees("animalButton")) << "the Animals button of the garden that ended stays";
}

}  // namespace
}  // namespace velmora
