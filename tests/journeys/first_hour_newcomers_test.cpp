// What newcomers met in their first hour, each in their own language: the garden that a task skip opens while a notice
// waits, the love house that a skip raises where the pair stands, a couple offer's long message, an offer that comes
// while matching is open, a couple offer that waits over a restart or whose news comes as the game goes back to the
// title, a partner who went back to the title, and a garden come back to in another language, with the notice that
// waited behind the switch.
#include <map>
#include <set>

#include "base/format.h"
#include "base/strings.h"
#include "records/endpoints/account.h"
#include "records/endpoints/couple.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/tutorial.h"
#include "rules/item.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

constexpr int64_t kTaskBeforeTheMailbox = 10010004;  // The mailbox's task, next, opens a field.
constexpr int64_t kCoaxOpenTaskId = 20030017;
constexpr int64_t kCoupleOfferableTaskId = 20040018;
constexpr auto kOwnAvatar = "playerContainer";
constexpr auto kLoveHouse = "house";

void BothPlay(Player& first, Player& second, double seconds) {
  for (double played = 0; played < seconds; played += 0.5) {
    first.Advance(0.5);
    second.Advance(0.5);
  }
}

bool IsOnScreen(const Sighting& seen) { return Rect{0, 0, kCanvasSize.x, kCanvasSize.y}.Contains(seen.rect.Center()); }

bool SeesDrawn(Player& player, const std::string& avatar) {
  const std::vector<Sighting> sightings = player.Look(avatar);
  return std::ranges::any_of(sightings, [](const Sighting& seen) { return seen.isDrawn && IsOnScreen(seen); });
}

// Mio plays the mailbox's task by hand, and keeps the notice of the field that it opens on screen while she skips to
// the task that opens matching: once the notice is closed, the garden shows all that the skip opened, as without it.
TEST(FirstHour, ATaskSkipOverTheNoticeOfANewFieldOpensTheGardenAsWithoutIt) {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio(server, {.language = "ja"});
  Register(mio, "美緒", "");
  const int64_t mioId = mio.UserData().user->id;
  server.CompleteTask(mioId, kTaskBeforeTheMailbox);
  server.Grant(mioId,
               {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Clover), .num = 100}});
  mio.Restart();
  EnterGarden(mio);

  mio.Tap("taskButton");
  mio.Tap("[TASK_DO]");
  for (int step = 0; step < 80 && !mio.Sees("[NEW_FARM_OPENED]"); ++step) {
    if (mio.Sees("changeElementButton")) {
      mio.Tap("changeElementButton");
    } else if (mio.Sees("common_receive_dialog/okButton")) {
      mio.Tap("common_receive_dialog/okButton");
    } else {
      mio.Advance(0.5);
    }
  }
  ASSERT_TRUE(mio.Sees("[NEW_FARM_OPENED]")) << "the mailbox's task did not open its field";
  SkipTasks(mio, kMatchingTaskId);
  DismissNotices(mio);
  mio.Advance(2);
  mio.Shot("first_hour/skip_over_the_field_notice");

  EXPECT_FALSE(mio.Sees("~マッチング解放まで")) << "the countdown to matching, which the skip opened";
  for (const char* button : {"shopButton", "calendarEventButton", "newsButton", "presentBoxButton"}) {
    EXPECT_TRUE(mio.Sees(button)) << button << ", which the skip opened, is gone";
  }
  mio.Tap("chatTab");
  mio.Advance(2);
  EXPECT_TRUE(mio.Sees("timeline_window")) << "the chat tab stays locked";
}

// Where the house stands, seen from the landmark.
Rect HouseSeenFromTheLandmark(Player& player) {
  const Rect house = player.Look(kLoveHouse).at(0).rect;
  const Vec2 landmark = player.Look(kLandmark).at(0).rect.Center();
  return {house.x - landmark.x, house.y - landmark.y, house.width, house.height};
}

// Where the avatar's feet touch the ground, seen from the landmark.
Vec2 FeetSeenFromTheLandmark(Player& player, const std::string& avatar) {
  const Rect seen = player.Look(avatar).at(0).rect;
  return Vec2{seen.x + seen.width / 2, seen.y + seen.height} - player.Look(kLandmark).at(0).rect.Center();
}

Vec2 CentreOf(Player& player, const std::string& target) { return player.Look(target).at(0).rect.Center(); }

// A point of the ground by its place in the garden's units from the landmark, east and north, as the plots beside it
// measure them on the screen: the plots of a row stand 2.55 apart, and the rows 2.9.
std::string GroundFromTheLandmark(Player& player, Vec2 eastNorth) {
  const float acrossARow = (CentreOf(player, "farm103").x - CentreOf(player, "farm101").x) / (2 * 2.55F);
  const float downTheRows = (CentreOf(player, "farm105").y - CentreOf(player, kLandmark).y) / 2.9F;
  return Lawn(player, {eastNorth.x * acrossARow, -eastNorth.y * downTheRows});
}

// Mio, in Korean, and Ren, in English, meet on the shared lawn where the way from the bridge comes onto it, a few
// steps above the path, when Mio's debug skip raises the love house: on both screens it stands off the spot where they
// met, and neither stood behind it. Her reload puts her back on her own side, where she is told the way to Ren again.
TEST(FirstHour, TheLoveHouseThatASkipRaisesLeavesThePairInSightAndTheOneWhoSkippedIsToldTheWayBack) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player mio(server, {.language = "ko"});
  Player ren(server, {.language = "en"});
  const PairIds pair = PairUp(server, mio, "Mio", &ren, "Ren");
  server.SetDebugUser(pair.firstId);
  for (Player* player : {&mio, &ren}) StartInSharedGarden(*player);
  BothPlay(mio, ren, 3);
  ASSERT_TRUE(ren.Look(kLoveHouse).empty()) << "the love house stands before its task";
  // Onto the lawn by the plots, and from there to a few steps above where the path from the bridge comes onto it, side
  // by side. From the lowest height, where a garden never zoomed starts, each zooms out until the lawn and the way
  // onto it are in one view.
  for (auto [player, x] : {std::pair{&mio, -200.0F}, {&ren, -60.0F}}) {
    player->Wheel("@540,1000", -6);
    DragToTheMiddle(*player, kLandmark);
    player->Tap(Lawn(*player, {x, 260}));
  }
  BothPlay(mio, ren, 8);
  for (auto [player, east] : {std::pair{&mio, -5.4F}, {&ren, -3.6F}}) {
    DragToTheMiddle(*player, kOwnAvatar);
    player->Tap(GroundFromTheLandmark(*player, {east, 7.3F}));
  }
  BothPlay(mio, ren, 8);
  mio.Shot("first_hour/love_house_pair_met_mio");
  struct Spots {
    Vec2 own;
    Vec2 partner;
  };
  std::map<Player*, Spots> stood;
  for (Player* player : {&mio, &ren}) {
    ASSERT_TRUE(SeesDrawn(*player, kPartnersAvatar)) << "the partner is not seen on the lawn";
    stood[player] = {FeetSeenFromTheLandmark(*player, kOwnAvatar), FeetSeenFromTheLandmark(*player, kPartnersAvatar)};
  }

  SkipTasks(mio, kCoupleOfferableTaskId);
  for (int look = 0; look < 60 && !mio.Sees("~다리를 건너 하트 잔디밭으로"); ++look) BothPlay(mio, ren, 0.5);
  mio.Shot("first_hour/love_house_skip_tells_the_way");
  EXPECT_TRUE(mio.Sees("~다리를 건너 하트 잔디밭으로")) << "the reload put Mio back on her side without a word";
  DismissNotices(mio);
  for (int look = 0; look < 20 && ren.Look(kLoveHouse).empty(); ++look) BothPlay(mio, ren, 0.5);
  ASSERT_FALSE(ren.Look(kLoveHouse).empty()) << "the love house that Mio's skip raised is not on Ren's screen";
  DragToTheMiddle(mio, kLandmark);
  for (Player* player : {&mio, &ren}) {
    SCOPED_TRACE(player == &mio ? "Mio's screen" : "Ren's screen");
    const Rect house = HouseSeenFromTheLandmark(*player);
    const Spots& spots = stood[player];
    player->Shot(player == &mio ? "first_hour/love_house_raised_mio" : "first_hour/love_house_raised_ren");
    EXPECT_FALSE(house.Contains(spots.own)) << "the house stands on the player's spot";
    EXPECT_FALSE(house.Contains(spots.partner)) << "the house stands on the partner's spot";
    EXPECT_FALSE(house.Contains((spots.own + spots.partner) * 0.5F)) << "the house stands where they met";
  }
}

// Both partners in the shared garden, grown far enough for a couple offer, with their chats open.
struct CoupleInTheirChats {
  explicit CoupleInTheirChats(const std::string& language) : two(language) {
    two.PairUp();
    for (const int64_t userId : {two.mioId, two.renId}) {
      two.server.CompleteTask(userId, kCoaxOpenTaskId, two.gardenId);
      two.server.CompleteTask(userId, kCoupleOfferableTaskId, two.gardenId);
    }
    StartInSharedGarden(two.ren);
    StartInSharedGarden(two.mio);
    two.BothPlay(3);
    OpenChat(two.ren, "Mio");
    OpenChat(two.mio, "Ren");
  }

  TwoPlayers two;
};

// Types the text as a player does, one character after the other, into the focused field.
void TypeByHand(Player& player, const std::string& field, const std::string& text) {
  player.Type(field, "");
  for (const char32_t code : ToCodePoints(text)) {
    player.Do("type", {{"text", FromCodePoints(std::u32string(1, code))}, {"insert", true}});
  }
}

// Waits through a couple scene until its belts are gone, and tells which of the targets showed in it meanwhile, each
// pictured as it first showed under a name that begins with `shots`.
std::set<std::string> SeenInTheScene(Player& player, const std::vector<std::string>& targets,
                                     const std::string& shots = "") {
  player.WaitFor("play_animation_black_belt", 15);
  std::set<std::string> seen;
  for (int step = 0; step < 120 && player.Sees("play_animation_black_belt"); ++step) {
    player.Advance(0.5);
    for (const std::string& target : targets) {
      if (seen.contains(target) || !player.Sees(target)) continue;
      seen.insert(target);
      player.Shot(Format("{0}_{1}", shots, seen.size()));
    }
  }
  return seen;
}

// Mio asks Ren, in Korean, with a message of 160 characters typed by hand: it is sent whole, and Ren reads it whole in
// his answer's dialog. In the scene of his yes on her screen she reads her line, then his, then the narration.
TEST(FirstHour, ACoupleOfferWithALongMessageIsSentWholeAndBothLinesPlayInTheAnswersScene) {
  CoupleInTheirChats couple("ko");
  Player& mio = couple.two.mio;
  Player& ren = couple.two.ren;
  const std::string message =
      "처음 만난 날부터 오늘까지 정원에서 함께한 모든 순간이 정말 소중했어요. 아침마다 인사를 나누고 저녁이면 같이 "
      "꽃을 "
      "가꾸던 시간이 제일 행복했어요. 앞으로도 당신 곁에서 계속 웃고 싶어요. 우리 커플이 되어 줄래요? 오늘 밤에도 하트 "
      "잔디밭에서 기다릴게요. 다정한 대답 꼭 들려주세요!!";
  ASSERT_EQ(Utf16Length(message), 160);
  const std::string reply = "좋아요, 기꺼이!";

  TapMenuItem(mio, "coupleOfferButton");
  mio.Tap("couple_dialog/okButton");
  mio.WaitFor("couple_offer_message_dialog/inputField");
  TypeByHand(mio, "couple_offer_message_dialog/inputField", message);
  mio.Advance(0.5);
  mio.Shot("first_hour/couple_offer_long_message_typed");
  mio.Tap("couple_offer_message_dialog/okButton");
  mio.WaitUntilGone("couple_offer_message_dialog", 20);
  const auto sent = couple.two.server.CallAs(couple.two.renId, CoupleGetOfferListApiRequest{});
  ASSERT_EQ(sent.receivedUserCoupleOfferList.size(), 1u);
  EXPECT_EQ(sent.receivedUserCoupleOfferList.front().message, message) << "the message was cut without a word";
  SeenInTheScene(mio, {});
  mio.WaitFor("common_dialog/okButton", 60);
  mio.Tap("common_dialog/okButton");
  mio.WaitUntilGone("chat_window");

  ren.WaitFor("couple_offer_panel/okButton", 10);
  ren.Tap("couple_offer_panel/okButton");
  ren.WaitFor("couple_offer_message_dialog/okButton");
  ren.Advance(0.5);
  ren.Shot("first_hour/couple_answer_reads_the_long_message");
  EXPECT_EQ(ren.TextOf("couple_offer_message_dialog/shareUserMessageText"), message);
  ren.Type("couple_offer_message_dialog/inputField", reply);
  ren.Tap("couple_offer_message_dialog/okButton");
  SeenInTheScene(ren, {});

  mio.WaitFor("couple_offer_effect_dialog/okButton", 20);
  mio.Advance(0.5);
  mio.Tap("couple_offer_effect_dialog/okButton");
  // The narration is its one Japanese line, in a Korean game too.
  const std::string narration = "~\nこれから2人だけの時間が始まります";
  const std::set<std::string> seen =
      SeenInTheScene(mio, {"=" + message, "=" + reply, narration}, "first_hour/couple_answer_scene_mio");
  EXPECT_TRUE(seen.contains("=" + message)) << "Mio's own line is not in the scene of the answer";
  EXPECT_TRUE(seen.contains("=" + reply)) << "Ren's answer is not in the scene of the answer on Mio's screen";
  EXPECT_TRUE(seen.contains(narration)) << "the couple's narration is not in the scene";
}

void OpenMatching(Player& player) {
  TapFirstPairHeart(player);
  player.WaitFor("matching_dialog");
}

// 怡君 and 志明, newcomers in traditional Chinese on one server, each with matching open.
struct NewcomersInMatching {
  NewcomersInMatching() {
    for (auto [player, name] : {std::pair{&yijun, "怡君"}, {&zhiming, "志明"}}) {
      Register(*player, name);
      SkipTasks(*player, kMatchingTaskId);
      DismissNotices(*player);
      OpenMatching(*player);
    }
  }

  TestBroker broker;
  DevServer server{{.broker = &broker, .everyoneIsDebugUser = true}};
  Player yijun{server, {.language = "zh-TW"}};
  Player zhiming{server, {.language = "zh-TW"}};
};

// On the id tab of the player's open matching: finds the other by their player id and likes them; the notice that the
// like was sent stays open.
void LikeById(Player& player, Player& liked) {
  player.Tap("[MATCHING_TAB_ID_SEARCH]");
  player.Type("inputField", liked.UserData().user->playerId);
  player.Tap("matching_dialog/okButton");
  player.WaitFor("id_search_confirm_dialog/okButton", 20);
  player.Tap("id_search_confirm_dialog/okButton");
  player.WaitFor("[PAIR_OFFERED]", 20);
}

// Whether the open matching tells of the like within a few seconds, pictured as it then stands.
bool IsToldOfTheLike(Player& player, const std::string& shot) {
  for (int look = 0; look < 10 && !player.Sees("[LIKE_RECEIVED_IN_MATCHING]"); ++look) player.Advance(0.5);
  player.Shot(shot);
  return player.Sees("[LIKE_RECEIVED_IN_MATCHING]");
}

// Closes matching; the like of the partner named waits among the offers, which the garden marks.
void ExpectTheLikeAmongTheOffers(Player& player, const std::string& likedBy) {
  player.Tap("matching_dialog/closeButton");
  player.WaitUntilGone("matching_dialog");
  player.Advance(2);
  EXPECT_TRUE(HasBadge(player, "receivedPairOfferButton"));
  player.Tap("receivedPairOfferButton");
  player.WaitFor("matching_received_pair_offer_dialog/acceptButton", 20);
  EXPECT_TRUE(player.Sees("=" + likedBy));
}

// 怡君 looks at her own id on the id tab of her matching when 志明 finds her by it and likes her: she is told at once,
// and his like waits among her offers once she has closed matching.
TEST(FirstHour, AnOfferByIdThatComesWhileThePlayerLooksAtHerOwnIdIsToldAtOnce) {
  NewcomersInMatching two;
  two.yijun.Tap("[MATCHING_TAB_ID_SEARCH]");
  two.yijun.Advance(1);
  LikeById(two.zhiming, two.yijun);
  EXPECT_TRUE(IsToldOfTheLike(two.yijun, "first_hour/like_told_over_the_own_id"))
      << "the like is not told in the open matching";
  ExpectTheLikeAmongTheOffers(two.yijun, "志明");
}

// 怡君 starts her game again and opens matching at once, before anything else: its second opening brings the notice of
// badges over it, and 志明's like by her id comes while that notice is open. Matching, under the notice, does not take
// it: once she has closed the notice and matching, the like's own notice asks her to see it, and leads to it.
TEST(FirstHour, AnOfferByIdThatComesOverTheNoticeOfMatchingOpenedAtOnceAfterARestartWaitsForItsNotice) {
  NewcomersInMatching two;
  Player& yijun = two.yijun;
  yijun.Restart();
  yijun.WaitFor("[TAP_TO_START]", 120);
  yijun.Tap("[TAP_TO_START]");
  yijun.WaitUntilGone("dummy_title_canvas");
  yijun.Advance(1);
  OpenMatching(yijun);
  yijun.WaitFor("emblem_promotion_dialog/closeButton", 10);
  LikeById(two.zhiming, yijun);
  EXPECT_FALSE(IsToldOfTheLike(yijun, "first_hour/like_over_the_badge_notice"))
      << "matching under the notice told of the like";
  yijun.Tap("emblem_promotion_dialog/closeButton");
  yijun.WaitUntilGone("emblem_promotion_dialog");
  yijun.Advance(1);
  EXPECT_FALSE(yijun.Sees("[LIKE_RECEIVED_IN_MATCHING]")) << "the like was told twice";
  yijun.Tap("matching_dialog/closeButton");
  yijun.WaitUntilGone("matching_dialog");
  yijun.WaitFor("transition_to_matching_dialog/okButton", 20);
  yijun.Advance(0.5);
  yijun.Shot("first_hour/like_notice_after_matching");
  yijun.Tap("transition_to_matching_dialog/okButton");
  yijun.WaitFor("matching_received_pair_offer_dialog/acceptButton", 20);
  EXPECT_TRUE(yijun.Sees("=志明"));
}

// Mio, in English, asks Ren, in traditional Chinese, to be a couple while he plays; he watches the scene of her offer
// and closes the game before he answers. When it starts again, the offer that waits for him is shown.
TEST(FirstHour, ACoupleOfferLeftUnansweredOverARestartIsShownAgain) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player mio(server, {.language = "en"});
  Player ren(server, {.language = "zh-TW"});
  const PairIds pair = PairUp(server, mio, "Mio", &ren, "Ren");
  for (const int64_t userId : {pair.firstId, pair.secondId}) {
    server.CompleteTask(userId, kCoaxOpenTaskId, pair.gardenId);
    server.CompleteTask(userId, kCoupleOfferableTaskId, pair.gardenId);
  }
  StartInSharedGarden(ren);
  CoupleOfferApiRequest offer{.shareUserId = pair.secondId, .message = "Will you be mine?"};
  offer.userGardenId = pair.gardenId;
  server.CallAs(pair.firstId, offer);
  // Back from a pause, the game learns of the offer.
  ren.Raise("pause");
  ren.Raise("resume");
  ren.WaitFor("couple_offer_effect_dialog/okButton", 20);
  ren.Advance(0.5);
  ren.Tap("couple_offer_effect_dialog/okButton");
  SeenInTheScene(ren, {});
  ren.WaitFor("common_dialog/okButton", 30);
  ren.Shot("first_hour/couple_offer_told_before_the_restart");
  ren.Tap("common_dialog/okButton");
  ren.WaitUntilGone("common_dialog");
  ren.SaveSettings();
  ren.Kill();

  ren.Start();
  EnterGarden(ren);
  ren.Advance(3);
  ren.Shot("first_hour/couple_offer_waiting_after_the_restart");
  OpenTimeline(ren);
  ren.Shot("first_hour/couple_offer_waiting_in_the_timeline");
  OpenChat(ren, "Mio");
  ren.WaitFor("couple_offer_panel/okButton", 10);
}

// Mio waits in the shared garden, on her own side, when Ren comes into it and soon goes back to the title from his
// settings: while his game waits there for his tap, with the garden made behind it, nothing tells her that he is in
// the garden; once he taps to start, she is told.
TEST(FirstHour, APartnerWhoWentBackToTheTitleIsNotToldToBeInTheGarden) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player mio(server, {.language = "en"});
  Player ren(server, {.language = "en"});
  PairUp(server, mio, "Mio", &ren, "Ren");
  StartInSharedGarden(mio);
  StartInSharedGarden(ren);
  constexpr auto kRenIsThere = "~Ren is in the garden too!";
  for (int look = 0; look < 20 && !mio.Sees(kRenIsThere); ++look) BothPlay(mio, ren, 0.5);
  ASSERT_TRUE(mio.Sees(kRenIsThere)) << "Ren's coming is not told";
  for (int look = 0; look < 40 && mio.Sees(kRenIsThere); ++look) BothPlay(mio, ren, 0.5);

  ren.Tap("optionSettingsButton");
  ren.Tap("returnToTitleButton");
  ren.WaitFor("[TAP_TO_START]", 60);
  for (int look = 0; look < 30; ++look) {
    BothPlay(mio, ren, 0.5);
    if (!mio.Sees(kRenIsThere)) continue;
    mio.Shot("first_hour/partner_gone_to_the_title");
    FAIL() << "Mio is told that Ren is in the garden " << look * 0.5 << " s after he went to the title";
  }

  ren.Tap("[TAP_TO_START]");
  ren.WaitUntilGone("dummy_title_canvas");
  for (int look = 0; look < 20 && !mio.Sees(kRenIsThere); ++look) BothPlay(mio, ren, 0.5);
  EXPECT_TRUE(mio.Sees(kRenIsThere)) << "Ren's coming back into the garden is not told";
}

// Emma and 建宏, a pair in their shared garden: she plays in English, he in traditional Chinese.
struct EmmaAndJianhong {
  EmmaAndJianhong() {
    pair = PairUp(server, emma, "Emma", &jianhong, "建宏");
    for (const int64_t userId : {pair.firstId, pair.secondId}) {
      server.CompleteTask(userId, kCoaxOpenTaskId, pair.gardenId);
      server.CompleteTask(userId, kCoupleOfferableTaskId, pair.gardenId);
    }
    StartInSharedGarden(jianhong);
    StartInSharedGarden(emma);
  }

  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player emma{server, {.language = "en"}};
  Player jianhong{server, {.language = "zh-TW"}};
  PairIds pair;
};

// Emma ends the pair from her chat with a parting word and a parting present while 建宏 reads his chat with her: the
// chat stays as he reads it, and once he has left it his garden tells him, with her word, and his list of pairs no
// longer names her. Her own list shows the slot that is free again with nobody's face or heart on it.
TEST(FirstHour, APartnerWhoEndsThePairIsToldToTheOtherInTheGarden) {
  EmmaAndJianhong two;
  Player& emma = two.emma;
  Player& jianhong = two.jianhong;
  two.server.Grant(two.pair.firstId,
                   {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 1000}});
  OpenChat(jianhong, "Emma");
  OpenChat(emma, "建宏");
  TapMenuItem(emma, "withdrawButton");
  emma.WaitFor("couple_dialog/confirmDetailToggle");
  emma.Tap("couple_dialog/confirmDetailToggle");
  emma.Tap("couple_dialog/okButton");
  emma.WaitFor("couple_offer_message_dialog");
  emma.Type("couple_offer_message_dialog/inputField", "Take care, 建宏");
  emma.Tap("couple_offer_message_dialog/okButton");
  emma.WaitFor("=Thank-you Parcel");
  emma.Tap("button", "=Thank-you Parcel");
  emma.WaitFor("couple_dialog/=Take care, 建宏");
  emma.Tap("couple_dialog/okButton");
  emma.WaitFor("[PAIR_WITHDRAWN]");

  for (int look = 0; look < 8; ++look) BothPlay(emma, jianhong, 0.5);
  jianhong.Shot("first_hour/pair_ended_while_the_partner_reads");
  EXPECT_TRUE(jianhong.Sees("chat_window")) << "the chat closed under 建宏 as he read it";
  EXPECT_FALSE(jianhong.Sees("pair_withdraw_dialog"));
  jianhong.PressKey("escape");
  jianhong.WaitUntilGone("chat_window");
  if (jianhong.Sees("timeline_window")) jianhong.PressKey("escape");
  for (int look = 0; look < 40 && !jianhong.Sees("pair_withdraw_dialog"); ++look) BothPlay(emma, jianhong, 0.5);
  jianhong.Shot("first_hour/pair_ended_told_to_the_partner");
  EXPECT_TRUE(jianhong.Sees("pair_withdraw_dialog/=Take care, 建宏")) << "nothing tells 建宏 that the pair ended";
  DismissNotices(jianhong);
  OpenTimeline(jianhong);
  jianhong.Shot("first_hour/pair_ended_partners_list");
  EXPECT_FALSE(jianhong.Sees("=Emma")) << "the list of pairs still names her";

  DismissNotices(emma);
  emma.WaitUntilGone("chat_window");
  emma.WaitFor("timeline_window");
  emma.Advance(1);
  emma.Shot("first_hour/pair_ended_own_list");
  EXPECT_TRUE(emma.Sees("[MOVE_TO_MATCHING]"));
  EXPECT_THAT(emma.Look("message_scroll_item/relationMarkImage"), testing::IsEmpty())
      << "the free slot keeps the heart of the pair that ended";
  for (const Sighting& face : emma.Look("message_scroll_item/avatarImage")) {
    EXPECT_EQ(face.picture, "") << "the free slot keeps the face of the partner who has gone";
  }
}

// 建宏 watches the scene of Emma's couple offer and starts his game again twice before he answers: the offer still
// waits in their chat. He types his answer, and his game is killed before he sends it: the answer waits in its dialog
// when he opens it again, and goes to Emma as he typed it.
TEST(FirstHour, ACoupleOfferWaitsOverTwoRestartsAndTheAnswerTypedOutlivesAKill) {
  EmmaAndJianhong two;
  Player& jianhong = two.jianhong;
  CoupleOfferApiRequest offer{.shareUserId = two.pair.secondId, .message = "Will you be mine?"};
  offer.userGardenId = two.pair.gardenId;
  two.server.CallAs(two.pair.firstId, offer);
  jianhong.Raise("pause");
  jianhong.Raise("resume");
  jianhong.WaitFor("couple_offer_effect_dialog/okButton", 20);
  jianhong.Advance(0.5);
  jianhong.Tap("couple_offer_effect_dialog/okButton");
  SeenInTheScene(jianhong, {});
  jianhong.WaitFor("common_dialog/okButton", 30);
  jianhong.Tap("common_dialog/okButton");
  jianhong.WaitUntilGone("common_dialog");
  // The timeline lists the offers that wait, which marks them.
  OpenTimeline(jianhong);
  jianhong.PressKey("escape");
  jianhong.WaitUntilGone("timeline_window");

  for (int start = 1; start <= 2; ++start) {
    jianhong.SaveSettings();
    jianhong.Kill();
    jianhong.Start();
    EnterGarden(jianhong);
    jianhong.Advance(3);
    jianhong.Shot(Format("first_hour/couple_offer_waiting_after_start_{0}", start));
  }

  const std::string answer = "我願意，Emma！";
  OpenChat(jianhong, "Emma");
  jianhong.WaitFor("couple_offer_panel/okButton", 10);
  jianhong.Tap("couple_offer_panel/okButton");
  jianhong.WaitFor("couple_offer_message_dialog/inputField");
  jianhong.Type("couple_offer_message_dialog/inputField", answer);
  jianhong.Advance(1);
  jianhong.SaveSettings();
  jianhong.Kill();
  jianhong.Start();
  EnterGarden(jianhong);
  OpenChat(jianhong, "Emma");
  jianhong.WaitFor("couple_offer_panel/okButton", 10);
  jianhong.Tap("couple_offer_panel/okButton");
  jianhong.WaitFor("couple_offer_message_dialog/inputField");
  jianhong.Advance(0.5);
  jianhong.Shot("first_hour/couple_answer_after_the_kill");
  EXPECT_EQ(jianhong.TextOf("couple_offer_message_dialog/inputField"), answer) << "the answer typed was lost";
  jianhong.Tap("couple_offer_message_dialog/okButton");
  SeenInTheScene(jianhong, {});
  const auto sent = two.server.CallAs(two.pair.firstId, CoupleGetOfferListApiRequest{});
  ASSERT_EQ(sent.sentUserCoupleOfferList.size(), 1u);
  EXPECT_EQ(sent.sentUserCoupleOfferList.front().acceptMessage, answer);
}

// 建宏 opens his chat tab as Emma asks him to be a couple, leaves it and goes back to the title from his settings while
// the list of offers that the tab asked for is still on its way: that answer, the one that brings the news of her
// offer, comes to a game that has left the garden. Once he taps to start again, the garden tells him of the offer, as
// a garden that the news reaches does.
TEST(FirstHour, ACoupleOfferWhoseNewsComesAsTheGameGoesBackToTheTitleIsToldInTheGardenAfterIt) {
  EmmaAndJianhong two;
  Player& jianhong = two.jianhong;
  jianhong.Advance(2);
  two.server.Inject({.path = std::string(CoupleGetOfferListApiRequest::kEndpoint),
                     .kind = FaultKind::LateAnswer,
                     .duration = TimeSpan::FromSeconds(4)});
  CoupleOfferApiRequest offer{.shareUserId = two.pair.secondId, .message = "Will you be mine?"};
  offer.userGardenId = two.pair.gardenId;
  two.server.CallAs(two.pair.firstId, offer);
  jianhong.Tap("chatTab");
  jianhong.WaitFor("timeline_window");
  jianhong.PressKey("escape");
  jianhong.WaitUntilGone("timeline_window");
  jianhong.Tap("optionSettingsButton");
  jianhong.Tap("returnToTitleButton");
  jianhong.WaitFor("[TAP_TO_START]", 60);
  jianhong.Tap("[TAP_TO_START]");
  jianhong.WaitUntilGone("dummy_title_canvas");

  const bool isTold = SeesWithin(jianhong, "couple_offer_effect_dialog/okButton", 10);
  jianhong.Shot("first_hour/couple_offer_told_after_the_title");
  EXPECT_TRUE(isTold) << "the offer whose news came as the game left the garden is not told";
  if (!isTold) return;
  jianhong.Tap("couple_offer_effect_dialog/okButton");
  SeenInTheScene(jianhong, {});
  jianhong.WaitFor("common_dialog/okButton", 30);
  jianhong.Advance(0.5);
  jianhong.Shot("first_hour/couple_offer_after_the_title_scene");
  jianhong.Tap("common_dialog/okButton");
  jianhong.WaitUntilGone("common_dialog");
}

// 建宏 plays in traditional Chinese in the garden that he shares with Emma, where an animal has come, and switches to
// English in his settings, which starts his game again at the title. The garden that he comes back to shows the
// Animals button as before, and when Aoi takes the like that he sent her, he is told of the new pair at once, as the
// partner's lines are.
TEST(FirstHour, AfterALanguageSwitchTheGardenKeepsItsAnimalsAndTheNewsOfANewPairComesAtOnce) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player emma(server, {.language = "en"});
  Player jianhong(server, {.language = "zh-TW"});
  const PairIds pair = PairUp(server, emma, "Emma", &jianhong, "建宏", {.matchable = true});
  BringAnimal(server, pair.secondId, pair.gardenId);
  StartInSharedGarden(jianhong);
  jianhong.WaitFor("animalButton", 20);

  jianhong.Tap("optionSettingsButton");
  jianhong.WaitFor("option_settings_box_dialog/systemButton");
  ChooseLanguage(jianhong, "[IN_APP_LANGUAGE_CANADIAN_ENGLISH]");
  jianhong.Tap("[TAP_TO_START]");
  jianhong.WaitUntilGone("dummy_title_canvas");
  DismissNotices(jianhong);
  if (const Player::Gardens gardens = jianhong.ShownGardens(); gardens.shown == gardens.own) GoToSharedGarden(jianhong);
  jianhong.Advance(3);
  jianhong.Shot("first_hour/garden_after_the_language_switch");
  EXPECT_TRUE(jianhong.Sees("animalButton")) << "the Animals button is gone after the switch";

  const int64_t aoiId = server.NewUser("Aoi").id();
  server.CallAs(aoiId, TutorialRegisterBirthdayApiRequest{.birthday = server.Now().AddYears(-26)});
  server.CallAs(pair.secondId, PairOfferApiRequest{.shareUserId = aoiId, .message = "Hello!"});
  server.CallAs(aoiId, PairAcceptApiRequest{.shareUserId = pair.secondId});
  const bool isTold = SeesWithin(jianhong, "pairing_dialog", 10);
  jianhong.Shot("first_hour/new_pair_after_the_language_switch");
  EXPECT_TRUE(isTold) << "the new pair is not told within 10 s of the switch";
}

// Emma changes her name while 建宏 has his settings open, so that the notice of it waits behind them; he switches from
// traditional Chinese to English there, which starts his game again at the title. The garden that he comes back to
// tells him of her new name in English, as it tells of all it has to say.
TEST(FirstHour, ANoticeThatWaitedBehindTheLanguageSettingIsToldInTheLanguageChosen) {
  EmmaAndJianhong two;
  Player& jianhong = two.jianhong;
  jianhong.Advance(2);
  jianhong.Tap("optionSettingsButton");
  jianhong.WaitFor("option_settings_box_dialog/systemButton");
  two.server.Grant(two.pair.firstId, {{.itemType = ItemType::Currency, .itemId = 1, .num = 500}});
  two.server.CallAs(two.pair.firstId, AccountChangeNameApiRequest{.name = "Emmy"});
  // The news comes over the broker and waits behind the settings.
  jianhong.Advance(3);
  ASSERT_FALSE(jianhong.Sees("notification_with_thumbnail_dialog")) << "the notice did not wait behind the settings";

  ChooseLanguage(jianhong, "[IN_APP_LANGUAGE_CANADIAN_ENGLISH]");
  jianhong.Tap("[TAP_TO_START]");
  jianhong.WaitUntilGone("dummy_title_canvas");
  jianhong.WaitFor("notification_with_thumbnail_dialog", 20);
  jianhong.Advance(0.5);
  jianhong.Shot("first_hour/name_change_told_after_the_language_switch");
  EXPECT_TRUE(jianhong.Sees("notification_with_thumbnail_dialog/=Name Change"))
      << "the notice is titled in the language left";
  EXPECT_TRUE(jianhong.Sees("notification_with_thumbnail_dialog/~now goes by Emmy"));
  jianhong.Tap("notification_with_thumbnail_dialog/okButton");
  jianhong.WaitUntilGone("notification_with_thumbnail_dialog");
  jianhong.Advance(3);
  EXPECT_FALSE(jianhong.Sees("notification_with_thumbnail_dialog")) << "the new name is told twice";
}

}  // namespace
}  // namespace velmora
