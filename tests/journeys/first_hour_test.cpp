// A newcomer's first hour as the README tells it: registration in a debug run, the debug menu's task skip, and the way
// on from there to an offer, to a birthday and matching, to a player found by id; an obje box that lets go of the
// garden; and a partner's present, from the chat to the lists of what came.
#include <cctype>
#include <cmath>

#include "base/format.h"
#include "records/endpoints/couple.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/tutorial.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"
#include "tests/support/broker.h"

namespace velmora {
namespace {

constexpr int64_t kBattleTaskId = 10060001;
constexpr int64_t kTwinBuns = 1007;  // Hair that may be given, for 300 coins.

// From the title through the form into the garden, where the first-crop tutorial greets; there, before any of its steps
// is played, the tasks are skipped.
void RegisterAndSkipInTheTutorial(Player& player, const std::string& name, int64_t taskId) {
  FillInRegistration(player, name);
  player.Tap("user_registration_dialog/okButton");
  player.WaitFor("[TAP_TO_START]", 120);
  player.Tap("[TAP_TO_START]");
  player.WaitUntilGone("dummy_title_canvas");
  player.WaitFor("tutorial_screen/tutorialBalloon", 30);
  SkipTasks(player, taskId);
}

// Another player, made on the server, with matching open and an age to be proposed at.
int64_t ReadyPartner(DevServer& server, const std::string& name) {
  const int64_t userId = server.NewUser(name, GenderType::Male).id();
  server.CompleteTask(userId, kMatchingTaskId);
  server.CallAs(userId, TutorialRegisterBirthdayApiRequest{.birthday = server.Now().AddYears(-29)});
  return userId;
}

TEST(FirstHour, AfterTheTaskSkipTheOffersButtonLeadsBackToAnOfferOnceItsNoticeIsClosed) {
  TestBroker broker;
  DevServer server{{.broker = &broker, .everyoneIsDebugUser = true}};
  Player mio(server);
  mio.AllowError("PairingDialogUIScript");
  Register(mio, "Mio");
  SkipTasks(mio, kMatchingTaskId);
  DismissNotices(mio);
  const int64_t mioId = mio.UserData().user->id;

  const int64_t renId = ReadyPartner(server, "Ren");
  server.CallAs(renId, PairOfferApiRequest{.shareUserId = mioId, .message = "Hello!"});
  // However the offer is told, its notice is closed and gone.
  ComeBackToTheApp(mio);
  if (mio.Sees("transition_to_matching_dialog")) mio.Tap("transition_to_matching_dialog/closeButton");
  mio.WaitUntilGone("transition_to_matching_dialog");
  mio.Advance(1);
  mio.Shot("first_hour/offers_button");
  mio.Tap("receivedPairOfferButton");
  mio.WaitFor("matching_received_pair_offer_dialog/acceptButton");
  mio.Advance(1);
  mio.Shot("first_hour/offers_received");
  EXPECT_TRUE(mio.Sees("=Ren"));
}

TEST(FirstHour, ATaskSkipDuringTheFirstCropTutorialEndsItAndTheGardenAnswers) {
  DevServer server{{.everyoneIsDebugUser = true}};
  // The two skips of the README, each by a newcomer of their own.
  for (const int64_t taskId : {kMatchingTaskId, kBattleTaskId}) {
    Player mio(server);
    RegisterAndSkipInTheTutorial(mio, "Mio", taskId);
    // It would point at the first task, which is done, past a button that the next task greys out.
    mio.WaitUntilGone("tutorial_screen", 10);
    DismissNotices(mio);
    mio.Shot(Format("first_hour/after_the_skip_to_{0}", taskId));

    // The task that the tutorial would have pointed at is done; the window shows what is next, and closes.
    mio.Tap("taskButton");
    mio.WaitFor("task_dialog/closeButton");
    mio.Shot(Format("first_hour/tasks_after_the_skip_to_{0}", taskId));
    mio.Tap("task_dialog/closeButton");
    mio.WaitUntilGone("task_dialog");
    EXPECT_FALSE(mio.Sees("tutorial_screen")) << taskId;
  }
}

TEST(FirstHour, APlayerWhoSkippedTheTutorialsBirthdayIsAskedForItOnTheWayToMatching) {
  DevServer server{{.everyoneIsDebugUser = true}};
  ReadyPartner(server, "Ren");
  Player mio(server);
  RegisterAndSkipInTheTutorial(mio, "Mio", kBattleTaskId);
  mio.WaitUntilGone("tutorial_screen", 10);
  DismissNotices(mio);
  const int64_t mioId = mio.UserData().user->id;
  // The tutorial asks for it after its first task, which the skip did.
  EXPECT_TRUE(DateTimeExtends::IsDefaultBirthday(server.UserData(mioId).userDetail->birthday));
  // Both registered as women, whom the first filter would not show each other.
  server.CallAs(mioId, PairUpdateMatchingFilterApiRequest{});

  TapFirstPairHeart(mio);
  mio.WaitFor("birthday_dialog/okButton", 20);
  mio.Shot("first_hour/birthday_before_matching");
  mio.Tap("birthday_dialog/okButton");
  mio.Tap("[YES]");
  mio.WaitFor("matching_swipe_item", 20);
  mio.WaitFor("dragArea");
  mio.Advance(1);
  mio.Shot("first_hour/matching_after_the_birthday");
  EXPECT_EQ(mio.TextOf("matching_swipe_item/nameText"), "Ren");
  EXPECT_FALSE(DateTimeExtends::IsDefaultBirthday(server.UserData(mioId).userDetail->birthday));
}

TEST(FirstHour, TwoPlayersWhoFinishedTheTutorialFindEachOtherById) {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio(server);
  Player ren(server);
  for (auto [player, name] : {std::pair{&mio, "Mio"}, {&ren, "Ren"}}) {
    Register(*player, name);
    SkipTasks(*player, kMatchingTaskId);
    DismissNotices(*player);
  }
  const std::string mioPlayerId = mio.UserData().user->playerId;

  TapFirstPairHeart(ren);
  ren.WaitFor("matching_dialog");
  ren.Tap("[MATCHING_TAB_ID_SEARCH]");
  ren.Type("inputField", mioPlayerId);
  ren.Tap("matching_dialog/okButton");
  ren.WaitFor("id_search_confirm_dialog/okButton", 20);
  ren.Advance(1);
  ren.Shot("first_hour/found_by_id");
  EXPECT_TRUE(ren.Sees("id_search_confirm_dialog/=Mio"));
}

// Mio and Ren, newcomers past the task skip, both looking through matching.
struct BothInMatching {
  TestBroker broker;
  DevServer server{{.broker = &broker, .everyoneIsDebugUser = true}};
  Player mio{server, {.language = kLanguage}};
  Player ren{server, {.language = kLanguage}};

  // The language that both play in; another one shows the same screens in its words.
  static constexpr auto kLanguage = "en";

  BothInMatching() {
    for (auto [player, name] : {std::pair{&mio, "Mio"}, {&ren, "Ren"}}) {
      Register(*player, name);
      SkipTasks(*player, kMatchingTaskId);
      DismissNotices(*player);
      TapFirstPairHeart(*player);
      player->WaitFor("matching_dialog");
    }
  }
};

// On the id tab of the open matching: the other player's confirmation, found by their id.
void FindById(Player& player, Player& other) {
  player.Tap("[MATCHING_TAB_ID_SEARCH]");
  player.Type("inputField", other.UserData().user->playerId);
  player.Tap("matching_dialog/okButton");
  player.WaitFor("id_search_confirm_dialog/okButton", 20);
}

// Finds the other player by id and offers to pair; the notice that the offer was sent stays open.
void OfferById(Player& player, Player& other) {
  FindById(player, other);
  player.Tap("id_search_confirm_dialog/okButton");
  player.WaitFor("[PAIR_OFFERED]", 20);
}

// Mio closes her matching, finds Ren's offer among hers and says yes.
void AcceptFromTheOffers(Player& mio, const std::string& shots) {
  mio.Tap("matching_dialog/closeButton");
  mio.WaitUntilGone("matching_dialog");
  EXPECT_TRUE(HasBadge(mio, "receivedPairOfferButton"));
  mio.Tap("receivedPairOfferButton");
  mio.WaitFor("matching_received_pair_offer_dialog/acceptButton", 20);
  mio.Advance(1);
  mio.Shot(shots + "like_by_id_among_the_offers");
  EXPECT_TRUE(mio.Sees("=Ren"));
  mio.Tap("matching_received_pair_offer_dialog/acceptButton");
  mio.Tap("common_dialog/okButton");
  mio.WaitFor("pairing_dialog/closeButton", 30);
}

// Both close the notice of their new pair, and the gardens that it leads to settle.
void CloseThePairingNotices(BothInMatching& both) {
  for (Player* player : {&both.mio, &both.ren}) {
    player->Tap("pairing_dialog/closeButton");
    player->WaitUntilGone("pairing_dialog");
  }
  both.mio.Advance(3);
  both.ren.Advance(3);
}

constexpr auto kToast = "normal_toast_item/text";

// What stays readable of a toast, seen half a second ago: it is on screen for as long as the rest of the app's toasts.
void ExpectToastLasts(Player& player, const std::string& toast) {
  player.Advance(1.8);
  EXPECT_TRUE(player.Sees(toast)) << "the toast went before it could be read";
}

// Ren finds Mio by her id and offers to pair while both look through matching, as newcomers do: her matching tells her
// of the like at once. She says yes from her offers while his matching is still open, which tells him nothing: the
// pair's own notice waits for his garden.
TEST(FirstHour, AnOfferByIdIsToldAtOnceInTheOpenMatchingAndItsAcceptanceInTheGarden) {
  BothInMatching both;
  Player& mio = both.mio;
  Player& ren = both.ren;
  OfferById(ren, mio);
  ren.Tap("common_dialog/okButton");
  ren.WaitUntilGone("id_search_confirm_dialog");

  mio.WaitFor("[LIKE_RECEIVED_IN_MATCHING]", 5);
  mio.Advance(0.5);
  mio.Shot("first_hour/like_told_in_matching");
  ExpectToastLasts(mio, "[LIKE_RECEIVED_IN_MATCHING]");
  AcceptFromTheOffers(mio, "first_hour/");

  bool isToldInMatching = false;
  for (int look = 0; look < 10; ++look) {
    ren.Advance(0.5);
    isToldInMatching = isToldInMatching || ren.Sees(kToast);
  }
  ren.Shot("first_hour/pair_waits_behind_matching");
  EXPECT_FALSE(isToldInMatching) << "matching told of the new pair";
  EXPECT_FALSE(ren.Sees("pairing_dialog"));
  ren.Tap("matching_dialog/closeButton");
  ren.WaitFor("pairing_dialog/closeButton", 30);
  ren.Advance(1);
  ren.Shot("first_hour/pairing_after_matching");
  EXPECT_TRUE(ren.Sees("pairing_dialog/~Mio"));
  CloseThePairingNotices(both);
}

// Mio looks at Ren's card, found on the id tab of her matching, when his offer comes: matching, under the card, does
// not take it. Once she has closed the card and matching, its notice asks her to see it, and leads to it.
TEST(FirstHour, AnOfferThatComesOverTheIdTabsCardWaitsForItsNoticeAfterMatching) {
  BothInMatching both;
  Player& mio = both.mio;
  Player& ren = both.ren;
  FindById(mio, ren);
  OfferById(ren, mio);

  for (int look = 0; look < 10; ++look) mio.Advance(0.5);
  mio.Shot("first_hour/offer_over_the_id_search");
  EXPECT_FALSE(mio.Sees("[LIKE_RECEIVED_IN_MATCHING]")) << "matching under the card told of the offer";
  mio.Tap("id_search_confirm_dialog/closeButton");
  mio.WaitUntilGone("id_search_confirm_dialog");
  mio.Tap("matching_dialog/closeButton");
  mio.WaitUntilGone("matching_dialog");
  mio.WaitFor("transition_to_matching_dialog/okButton", 20);
  mio.Advance(0.5);
  mio.Shot("first_hour/offer_notice_after_matching");
  mio.Tap("transition_to_matching_dialog/okButton");
  mio.WaitFor("matching_received_pair_offer_dialog/acceptButton", 20);
  EXPECT_TRUE(mio.Sees("=Ren"));
}

// Mio, who skipped the tutorial before it asked for her birthday, and Ren, who has found her by id and was told that
// she cannot be matched: his game has kept her profile as it was then.
struct FoundBeforeHerBirthday {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio{server};
  Player ren{server};
  int64_t mioId = 0;

  FoundBeforeHerBirthday() {
    RegisterAndSkipInTheTutorial(mio, "Mio", kMatchingTaskId);
    mio.WaitUntilGone("tutorial_screen", 10);
    DismissNotices(mio);
    mioId = mio.UserData().user->id;
    Register(ren, "Ren");
    SkipTasks(ren, kMatchingTaskId);
    DismissNotices(ren);
    TapFirstPairHeart(ren);
    ren.WaitFor("matching_dialog");
    ren.Tap("[MATCHING_TAB_ID_SEARCH]");
    ren.Type("inputField", mio.UserData().user->playerId);
    ren.Tap("matching_dialog/okButton");
    ren.WaitFor("[INVALID_USER]", 20);
    ren.Tap("common_dialog/okButton");
    ren.WaitUntilGone("common_dialog");
    server.CallAs(mioId, TutorialRegisterBirthdayApiRequest{.birthday = server.Now().AddYears(-29)});
  }
};

TEST(FirstHour, APlayerFoundByIdIsJudgedByTheBirthdayTheyHaveGivenSince) {
  FoundBeforeHerBirthday pair;
  Player& ren = pair.ren;
  ren.Tap("matching_dialog/okButton");
  ren.WaitFor("id_search_confirm_dialog/okButton", 20);
  EXPECT_TRUE(ren.Sees("id_search_confirm_dialog/=Mio"));
}

TEST(FirstHour, ANewPartnersCardShowsTheBirthdayTheyHaveGivenSinceTheyWereLastSeen) {
  FoundBeforeHerBirthday pair;
  Player& ren = pair.ren;
  pair.server.CallAs(pair.mioId, PairOfferApiRequest{.shareUserId = ren.UserData().user->id});
  ren.Tap("matching_dialog/closeButton");
  ren.WaitUntilGone("matching_dialog");
  ComeBackToTheApp(ren);
  AcceptTheOfferWaiting(ren);
  ren.Advance(1);
  ren.Shot("first_hour/pairing_after_her_birthday");
  // Her card reads her name, then her age range, which read "unset" before.
  const auto card = ren.Look("pairing_dialog/~Mio\n(");
  ASSERT_EQ(card.size(), 1u);
  const std::string profile = card.front().text.substr(std::string("Mio\n(").size());
  EXPECT_TRUE(!profile.empty() && std::isdigit(static_cast<unsigned char>(profile.front()))) << card.front().text;
}

TEST(FirstHour, TheObjeBoxOpenedFromTheFooterOverAnObjesDetailGoesBackByItsButtonAndByEscape) {
  constexpr int64_t kObjeBoxOpenTask = 10010004;
  constexpr int64_t kSprout = 300001;
  DevServer server;
  Player mio(server);
  const int64_t mioId = RegisterPastTask(server, mio, "Mio", kObjeBoxOpenTask);
  server.Grant(mioId, {{.itemType = ItemType::Obje, .itemId = kSprout, .num = 2}});
  ComeBackToTheApp(mio);
  const auto openDetail = [&] {
    mio.Tap("objeBoxTab");
    mio.WaitFor("obje_box_window/objeList");
    mio.Tap(Format("&IconImage/Obje/{0}/Card/first", kSprout));
    mio.WaitFor("obje_detail_window/levelUpButton");
    // The footer's obje tab, under the detail: the box comes back in its place.
    mio.Tap(At(mio.Look("objeBoxTab").front().rect.Center()));
    mio.WaitUntilGone("obje_detail_window");
    mio.WaitFor("obje_box_window/objeList");
  };
  for (const bool byEscape : {false, true}) {
    openDetail();
    mio.Advance(1);
    mio.Shot(Format("first_hour/obje_box_over_detail_{0}", byEscape ? "escape" : "back"));
    if (byEscape) {
      mio.PressKey("escape");
    } else {
      mio.Tap("obje_box_window/closeButton");
    }
    mio.WaitUntilGone("obje_box_window", 5);
    EXPECT_TRUE(mio.Look("homeTab").at(0).isReachable) << "the footer is back";
  }
}

TEST(FirstHour, APresentFromTheChatIsReceivedOnceFromTheTreasureBoxAndListedAmongWhatCame) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player mio(server);
  Player ren(server);
  const PairIds couple = PairUp(server, mio, "Mio", &ren, "Ren");
  server.Grant(couple.firstId, {{.itemType = ItemType::Property, .itemId = 1, .num = 2000},
                                {.itemType = ItemType::AvatarEquipment, .itemId = kTwinBuns, .num = 1}});
  StartInSharedGarden(mio);
  OpenChat(mio, "Ren");
  mio.Tap("menuButton");
  mio.Tap("presentButton");
  mio.Tap("button", "=Twin Buns");
  mio.Tap("send_present_dialog/okButton");
  mio.WaitFor("[SENT_PRESENT]");
  mio.Tap("common_dialog/okButton");
  // Back in the open chat, what the present's answer brought shows as the chat shows it when it loads: the note of the
  // present for the timeline is no row of the chat.
  mio.WaitUntilGone("common_dialog");
  mio.Tap("present_dialog/closeButton");
  mio.WaitUntilGone("present_dialog");
  mio.Advance(1);
  mio.Shot("first_hour/chat_after_present");
  EXPECT_TRUE(mio.Look("chat_left_scroll_item/messageButton").empty()) << "a row from Ren, who said nothing";

  // A partner's present waits in the treasure box of the shared garden, and comes out of it once.
  StartInSharedGarden(ren);
  ren.WaitFor("treasureBox", 20);
  DragToTheMiddle(ren, "treasureBox");
  ren.Tap("treasureBox");
  ren.WaitFor("present_receive_dialog");
  EXPECT_TRUE(ren.Sees("~Twin Buns"));
  ren.Tap("present_receive_dialog/okButton");
  ren.WaitUntilGone("present_receive_dialog");
  ren.Advance(2);
  EXPECT_FALSE(ren.Sees("treasureBox"));

  // The present box holds what the game hands out, which this was not; its history lists what came, this too.
  ren.Tap("presentBoxButton");
  ren.WaitFor("present_box_dialog/receiveHistoryButton");
  EXPECT_TRUE(ren.Sees("[NO_PRESENT_BOX]"));
  ren.Tap("present_box_dialog/receiveHistoryButton");
  ren.WaitFor("present_history_dialog");
  ren.Advance(1);
  ren.Shot("first_hour/present_history");
  EXPECT_TRUE(ren.Sees("=Twin Buns"));
  EXPECT_FALSE(ren.Sees("[PRESENT_RECEIVE_HISTORY_EMPTY]"));
}

// Ren plays in the shared garden while Mio sends a present from the chat. Mio is told the price when she confirms,
// not in the list, and pays it; Ren is told where the present waits, and the chest stands there at once, without a
// restart.
TEST(FirstHour, APresentSentWhileThePartnerPlaysShowsItsPriceAndItsChestAtOnce) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player mio(server);
  Player ren(server);
  const PairIds couple = PairUp(server, mio, "Mio", &ren, "Ren");
  server.Grant(couple.firstId, {{.itemType = ItemType::Property, .itemId = 1, .num = 2000},
                                {.itemType = ItemType::AvatarEquipment, .itemId = kTwinBuns, .num = 1}});
  constexpr int price = 300;
  StartInSharedGarden(ren);
  StartInSharedGarden(mio);
  const int coinsBefore = ItemUtil::GetPossessionNum(server.UserData(couple.firstId), PropertyType::Coin);

  OpenChat(mio, "Ren");
  mio.Tap("menuButton");
  mio.Tap("presentButton");
  mio.WaitFor("present_dialog");
  EXPECT_FALSE(mio.Sees("present_select_scroll_item/cost")) << "a row of the list names a price";
  mio.Tap("button", "=Twin Buns");
  mio.WaitFor("send_present_dialog");
  EXPECT_EQ(mio.TextOf("send_present_dialog/costText"), std::to_string(price)) << "the price is not asked before";
  mio.Shot("first_hour/present_price_before_confirming");
  mio.Tap("send_present_dialog/okButton");
  mio.WaitFor("[SENT_PRESENT]");
  mio.Tap("common_dialog/okButton");
  EXPECT_EQ(ItemUtil::GetPossessionNum(server.UserData(couple.firstId), PropertyType::Coin), coinsBefore - price);

  // Over the garden, the notice says where the present waits, and the chest is there when it is closed.
  ren.WaitFor("notification_with_thumbnail_dialog/okButton", 15);
  ren.Advance(1);
  ren.Shot("first_hour/present_arrived_says_where");
  EXPECT_THAT(ren.TextOf("notification_with_thumbnail_dialog/contentText"), testing::HasSubstr("treasure chest"));
  ren.Tap("notification_with_thumbnail_dialog/okButton");
  ren.WaitFor("treasureBox", 10);
  DragToTheMiddle(ren, "treasureBox");
  ren.Shot("first_hour/present_chest_at_once");
  ren.Tap("treasureBox");
  ren.WaitFor("present_receive_dialog");
  EXPECT_TRUE(ren.Sees("~Twin Buns"));
  ren.Tap("present_receive_dialog/okButton");
  ren.WaitUntilGone("present_receive_dialog");
  ren.Advance(2);
  EXPECT_FALSE(ren.Sees("treasureBox"));
}

// The news that a partner said yes comes with the next answer of the server, here the one that the shop waits for.
TEST(FirstHour, ACoupleAnswerThatComesWithTheShopWaitsUntilTheShopIsClosed) {
  constexpr int64_t kCoupleOfferableTask = 20040018;
  DevServer server;
  Player mio(server);
  mio.AllowError("PairingDialogUIScript");
  const int64_t mioId = RegisterPastTask(server, mio, "Mio", kBattleTaskId);
  const int64_t renId = server.NewUser("Ren", GenderType::Male).id();
  const int64_t shared = server.Pair(mioId, renId);
  server.CompleteTask(mioId, kCoupleOfferableTask, shared);
  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);
  CoupleOfferApiRequest offer{.shareUserId = renId, .message = "Be my couple?"};
  offer.userGardenId = shared;
  server.CallAs(mioId, offer);
  CoupleAcceptApiRequest accept{.shareUserId = mioId, .message = "Yes!"};
  accept.userGardenId = shared;
  server.CallAs(renId, accept);

  // Over the shop, the notice would start the couple scene behind it, and the shop would not answer until it ended.
  const int coins = ItemUtil::GetPossessionNum(server.UserData(mioId), PropertyType::Coin);
  mio.Tap("shopButton");
  mio.WaitFor("shop_dialog");
  mio.Advance(3);
  mio.Shot("first_hour/shop_with_news_waiting");
  EXPECT_FALSE(mio.Sees("couple_offer_effect_dialog"));
  mio.Tap("button", "=Coins");
  mio.Tap("buy_item_dialog/buyButton");
  mio.WaitFor("common_receive_dialog/okButton", 5);
  mio.Tap("common_receive_dialog/okButton");
  EXPECT_EQ(ItemUtil::GetPossessionNum(server.UserData(mioId), PropertyType::Coin), coins + 1000);

  mio.Tap("shop_dialog/closeButton");
  mio.WaitFor("couple_offer_effect_dialog/okButton", 20);
  mio.Shot("first_hour/couple_news_after_the_shop");
  mio.Tap("couple_offer_effect_dialog/okButton");
  mio.WaitFor("pairing_dialog/closeButton", 90);
}

}  // namespace
}  // namespace velmora
