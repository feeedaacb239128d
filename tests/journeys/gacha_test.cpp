/*
 * Plays the gacha through the app's own screens and checks each outcome against what the server
 * has stored. The fixture gives a registered player the tasks and orbs she needs, and the tests
 * then drive the app with taps while reading balances, items and points from the server. Three
 * tests follow draws, trades, tickets, tokens and a revival as they normally go, one kills the app
 * in the middle of a draw, and the last two have the server refuse requests once. Changes made
 * directly on the server are mostly followed by a restart of the app, so that it starts from them.
 */
#include "records/endpoints/gacha.h"
#include "master/constants/shop.h"
#include "records/endpoints/web_browser.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

// Complete the tasks that open the shop and the gacha tab.
constexpr int64_t kLaterTask = 10010004;
constexpr int64_t kShopTask = 10020002;
// The box that most draws here use, and the id of its ten-draw option. Tests that only need points
// pass both to the server directly instead of tapping through the reveal.
constexpr int64_t kCloverLane = 1, kCloverLaneTen = 12;
constexpr int64_t kSpringBreeze = 7;       // Ended, revivable, and drawn from with tickets too.
constexpr int64_t kTokensTask = 10030012;  // Opens the royal-token button.
constexpr int64_t kKnitCardigan = 2007;    // A pick-up of grade 2.
constexpr int64_t kSailorTop = 2010;       // Of grade 3, in the ended box.

// Each test gets a fresh server and player, so nothing drawn or spent in one reaches another. The
// helpers read the server's copy of the user data rather than the app's, which lets a test compare
// the two, as with the free orbs shown in the window.
class Gacha : public testing::Test {
 protected:
  void SetUp() override {
    // Names, prices and option captions are written out in the tests, such as 450 orbs for ten
    // draws, so they depend on this master data.
    UseShippedMaster();
    Register(mio, "Mio");
    userId = mio.UserData().user->id;
    server.CompleteTask(userId, kLaterTask);
    server.CompleteTask(userId, kShopTask);
    // Enough for the dearest course here: three ten-draws cost 3 * 450 = 1350 orbs.
    server.Grant(userId,
                 {{.itemType = ItemType::Currency, .itemId = 1, .num = 2000},
                  {.itemType = ItemType::Currency, .itemId = ItemUtil::OrbItemId(CurrencyType::Paid), .num = 100}});
    // With a fixed seed, the same draws in the same order bring the same items on every run.
    server.FixGachaSeed(20261229);
    // The tasks, orbs and seed were set behind the running app's back, so it starts anew before
    // the garden is entered.
    mio.Restart();
    EnterGarden(mio);
  }

  UserDataInfo Stored() { return server.UserData(userId); }
  // Adds up the amounts rather than counting entries, so an item drawn twice counts as two and a
  // ten-draw always adds ten.
  int HeldAvatarEquipment() {
    int held = 0;
    for (const UserAvatarEquipmentInfo& equipment : Stored().userAvatarEquipmentList) held += equipment.num;
    return held;
  }
  int Held(int64_t avatarEquipmentId) {
    return ItemUtil::GetPossessionNum(Stored(), ItemType::AvatarEquipment, avatarEquipmentId);
  }
  // Points are kept per box, and only those of kCloverLane are read. A player who has no entry for
  // that box yet has 0.
  int Points() {
    for (const UserGachaPointInfo& point : Stored().userGachaPointList) {
      if (point.gachaBoxId == kCloverLane) return point.num;
    }
    return 0;
  }
  // Declared before the player, which is built on it and must be destroyed first.
  DevServer server;
  Player mio{server};
  int64_t userId = 0;
};

TEST_F(Gacha, ATenDrawTwiceFillsTheBoxAndTheWindowComesBack) {
  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  mio.Advance(1);
  mio.Shot("gacha_journey_window");
  const int orbs = Stored().userCurrency->total();
  const int held = HeldAvatarEquipment();
  // From here on the record of requests holds only what this test's taps cause.
  server.ClearRequests();

  mio.Tap("=Draw 10");
  mio.WaitFor("[YES]");
  EXPECT_TRUE(mio.Sees("=Draw 10 times for 450 orbs?")) << "the confirmation names the price";
  mio.Shot("gacha_journey_confirm");
  mio.Tap("[YES]");
  // The reveal plays before its buttons come, hence the longer wait of 60.
  mio.WaitFor("reExecuteButton", 60);
  EXPECT_EQ(mio.Look("gachaRewardItem").size(), 10u);
  mio.Shot("gacha_journey_reveal");
  EXPECT_FALSE(mio.Sees("gachaTab"));
  // A picture of the result, and back to it.
  mio.Tap("gachaResultScreenShotButton");
  mio.WaitFor("screen_shot_confirm_panel");
  mio.Shot("gacha_journey_result_picture");
  mio.Tap("screen_shot_confirm_panel/retryButton");
  mio.WaitUntilGone("screen_shot_confirm_panel");

  // Draws again straight from the result screen, with no confirmation to answer this time.
  mio.Tap("reExecuteButton");
  mio.WaitFor("reExecuteButton", 60);
  mio.Tap("cancelButton");
  mio.WaitFor("framePanel");
  mio.Advance(2);
  mio.Shot("gacha_journey_back");

  // Two draws of ten at 450 orbs each: 900 orbs gone, 20 items more, and points for 20 single
  // draws.
  EXPECT_EQ(server.Requests("gacha/draw").size(), 2u);
  EXPECT_EQ(Stored().userCurrency->total(), orbs - 900);
  EXPECT_EQ(HeldAvatarEquipment(), held + 20);
  EXPECT_EQ(Points(), 2 * 10 * ConstGacha::GetGachaPointMultiplyValue());
  EXPECT_EQ(mio.TextOf("gacha_window/pointText"), std::to_string(Points()));
  EXPECT_EQ(mio.TextOf("gacha_window/freeCurrencyText"), std::to_string(Stored().userCurrency->free));
  EXPECT_TRUE(mio.Sees("gachaTab"));

  // The catalogue lists what the box's published rates list.
  mio.Tap("catalogButton");
  mio.WaitFor("gacha_catalog_dialog");
  const auto rates = server.CallAs(userId, WebBrowserGetGachaInformationApiRequest{.gachaBoxId = kCloverLane});
  size_t listed = 0;
  for (const GachaRarityTableInfo& table : rates.gachaRarityTableList) listed += table.gachaAppearanceRateList.size();
  // The slash before and the space after the number pin it down: with 12 items listed, neither
  // "/120 " nor "/112 " would pass.
  EXPECT_THAT(mio.TextOf("possesNumText"), testing::HasSubstr(Format("/{0} ", listed)));
  mio.Tap("gacha_catalog_dialog/closeButton");

  // The box's page lists each of its items with its chance.
  mio.Tap("itemDetailButton");
  mio.WaitFor("web_view_dialog");
  mio.Advance(1);
  mio.Shot("gacha_journey_lineup");
  EXPECT_TRUE(mio.Sees("~Items and rates"));
  EXPECT_TRUE(mio.Sees("~Butterfly Wings"));
  mio.Tap("web_view_dialog/closeButton");
}

// The app is killed while a ten-draw's tree still plays: the items are in the box, and the gacha opens again as it
// always does, with no list of what that draw brought.
TEST_F(Gacha, ADrawKilledBeforeItsRevealLeavesItsItemsInTheBoxAndNoListBehind) {
  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  const int held = HeldAvatarEquipment();
  server.ClearRequests();
  mio.Tap("=Draw 10");
  mio.WaitFor("[YES]");
  mio.Tap("[YES]");
  while (server.Requests("gacha/draw").empty()) mio.Advance(0.1);
  // The server has the request by now, and half a second more lets the reveal begin. The assertion
  // below makes sure that it has not finished, or the kill would prove nothing.
  mio.Advance(0.5);
  ASSERT_FALSE(mio.Sees("reExecuteButton")) << "the reveal was over before the kill";
  mio.SaveSettings();
  mio.Kill();
  // The server stores the items when it answers the draw, so they are there although the app never
  // showed them.
  EXPECT_EQ(HeldAvatarEquipment(), held + 10);

  mio.Restart();
  EnterGarden(mio);
  mio.Tap("gachaTab");
  mio.WaitFor("framePanel");
  mio.Advance(2);
  mio.Shot("gacha_journey_after_kill");
  EXPECT_FALSE(mio.Sees("common_receive_dialog"));
  // Still the one draw from before the kill: starting again and opening the gacha did not send it
  // a second time.
  EXPECT_EQ(server.Requests("gacha/draw").size(), 1u);
}

// The limit of this option is one draw. It has to grey out both the button that would repeat the
// draw on the result screen and the option's own button in the window, and the latter again after
// a restart, when the app has nothing left in memory to go by.
TEST_F(Gacha, ADailyOptionDrawnToItsLimitStaysGreyAfterARestart) {
  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  mio.Tap("=1 a day");
  mio.WaitFor("[YES]");
  mio.Tap("[YES]");
  mio.WaitFor("reExecuteButton", 60);
  EXPECT_TRUE(mio.Sees("reExecuteGrayoutPanel"));
  mio.Tap("cancelButton");
  mio.WaitFor("framePanel");
  EXPECT_TRUE(mio.Sees("gacha_execute_button/grayOutPanel"));

  mio.Restart();
  EnterGarden(mio);
  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("gacha_execute_button/grayOutPanel"));
  EXPECT_EQ(server.Requests("gacha/draw").size(), 1u);
}

TEST_F(Gacha, PointsAndTokensBuyItemsAndARevivedBoxIsDrawnWithAPartnersTicket) {
  server.CompleteTask(userId, kTokensTask);
  // Two ten-draws made without the app collect the points that the trade below spends.
  for (int draw = 0; draw < 2; ++draw) {
    server.CallAs(userId, GachaDrawApiRequest{.gachaBoxId = kCloverLane, .gachaBoxDetailId = kCloverLaneTen});
  }
  // Ren is only created, not paired with Mio; the ticket carries his id as its owner.
  const int64_t partnerId = server.NewUser("Ren").id();
  server.Grant(userId, {{.itemType = ItemType::Property, .itemId = 72, .num = 150},
                        {.itemType = ItemType::Property, .itemId = 67, .num = 1},
                        {.itemType = ItemType::GachaTicket, .ownerUserId = partnerId, .num = 2}});
  mio.Restart();
  EnterGarden(mio);

  // Points for a pick-up.
  const int points = Points();
  // Counted beforehand, because the draws above may already have brought a cardigan.
  const int cardigans = Held(kKnitCardigan);
  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  mio.Tap("tradeButton");
  mio.WaitFor("gacha_point_trade_dialog");
  mio.Shot("gacha_journey_point_trade");
  mio.Tap("gachaPointTradeButton", "=Knit Cardigan");
  mio.WaitFor("trade_item_dialog");
  mio.Tap("trade_item_dialog/tradeButton");
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  EXPECT_EQ(Held(kKnitCardigan), cardigans + 1);
  // The cardigan is of grade 2, so the price in points is the one for that grade.
  EXPECT_EQ(Points(), points - ConstGacha::RequiredGachaPoint(2));
  EXPECT_EQ(mio.TextOf("gachaPointText"), std::to_string(Points()));
  mio.Tap("gacha_point_trade_dialog/closeButton");

  // The revival tab: one revival item brings the ended box back.
  mio.Tap("[GACHA_TAB_REVIVAL]");
  mio.Tap("gachaRevivalButton");
  mio.WaitFor("gacha_revival_box_dialog");
  mio.Tap("gacha_revival_box_scroll_item/button");
  mio.WaitFor("gacha_revival_detail_dialog");
  mio.Tap("applyButton");
  mio.Tap("[YES]");
  mio.WaitUntilGone("gacha_revival_box_dialog");
  mio.Advance(1);
  // One revival item was granted and the revival spends it, which leaves 0.
  EXPECT_EQ(ItemUtil::GetPossessionNum(Stored(), PropertyType::GachaRevivalItem), 0);
  // The banner's image path ends in the box's id, so seeing it shows that the revived box is the
  // one on display.
  EXPECT_TRUE(mio.Sees("&Image/Banner/Gacha/Main/" + std::to_string(kSpringBreeze)));
  mio.Shot("gacha_journey_revived");

  // A draw with the partner's ticket.
  mio.Tap("gacha_execute_button/button",
          "=1");  // The option paid with one ticket.  // The third option, paid in tickets.
  mio.WaitFor("select_gacha_ticket_dialog");
  mio.Tap("select_gacha_ticket_dialog/okButton");
  mio.Tap("[YES]");
  mio.WaitFor("cancelButton", 60);
  mio.Tap("cancelButton");
  mio.WaitFor("framePanel");
  // Two tickets were granted and the draw took one.
  EXPECT_EQ(Stored().userGachaTicketList.at(0).num, 1);

  // Royal tokens for what an ended box held.
  const int tops = Held(kSailorTop);
  // The button for royal tokens is in the garden, so the gacha's window has to be left first.
  mio.Tap("footerDummyLeaveButton", "homeTab");
  mio.WaitUntilGone("gacha_window");
  mio.Tap("royalTokenButton");
  mio.WaitFor("royal_token_box_dialog");
  mio.Tap("gacha_revival_box_scroll_item/button", "=Spring Breeze Ribbons");
  mio.WaitFor("royal_token_detail_dialog");
  mio.Shot("gacha_journey_royal_tokens");
  mio.Tap("royal_token_detail_scroll_item/rowButton", "=Sailor Top");
  mio.WaitFor("trade_item_dialog");
  mio.Tap("trade_item_dialog/tradeButton");
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  EXPECT_EQ(Held(kSailorTop), tops + 1);
  // 150 tokens were granted, and the price is the one for grade 3, the grade of the Sailor Top.
  EXPECT_EQ(ItemUtil::GetPossessionNum(Stored(), PropertyType::RoyalToken3),
            150 - ConstRoyalToken::RequiredNum(3, false));
}

TEST_F(Gacha, RequestsThatFailOnceLeaveTheWindowUsableAndNothingChargedTwice) {
  mio.AllowError("Out of order");  // A refused call is logged with the server's words.
  // Refuses just the next request to the path, so the repeated one goes through. It has to be set
  // before the tap that sends the request.
  const auto failOnce = [this](std::string path) { server.RefuseNext(std::move(path), "Out of order"); };
  // Closes the error's dialog and leaves a second for the app to ask again. If no error is shown,
  // the wait fails the test.
  const auto dismiss = [this] {
    mio.WaitFor("common_dialog", 10);
    mio.Tap("common_dialog/okButton");
    mio.Advance(1);
  };
  for (int draw = 0; draw < 2; ++draw) {
    server.CallAs(userId, GachaDrawApiRequest{.gachaBoxId = kCloverLane, .gachaBoxDetailId = kCloverLaneTen});
  }

  // Opening the gacha tab sends both requests, and each is refused in a round of its own. After
  // the first round the window is left so that the tab can be tapped again; after the second it
  // stays open for the steps that follow.
  for (const char* path : {"gacha/getGachaBoxList", "coax/get"}) {
    failOnce(path);
    mio.Tap("gachaTab");
    dismiss();
    // Each is asked for again once the error has been seen.
    mio.WaitFor("gacha_window");
    // Compared as a string_view, since == on two char pointers would compare addresses, not text.
    if (std::string_view(path) == "gacha/getGachaBoxList") mio.Tap("footerDummyLeaveButton", "homeTab");
    mio.Advance(1);
  }

  failOnce("webBrowser/getGachaInformation");
  mio.Tap("catalogButton");
  dismiss();
  mio.WaitFor("gacha_catalog_dialog");
  mio.Tap("gacha_catalog_dialog/closeButton");

  const int orbsBeforeBonus = Stored().userCurrency->total();
  failOnce("spotBonus/receive");
  mio.Tap("loginBonusButton");
  dismiss();
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  // The bonus of 30 orbs is paid once, although the request was sent twice: the refused one and
  // its repetition.
  EXPECT_EQ(Stored().userCurrency->total(), orbsBeforeBonus + 30);
  EXPECT_EQ(server.Requests("spotBonus/receive").size(), 2u);

  // The app asks again once the error has been seen; the refused call charged nothing.
  const int orbs = Stored().userCurrency->total();
  server.ClearRequests();
  failOnce("gacha/draw");
  mio.Tap("=Draw 10");
  mio.Tap("[YES]");
  dismiss();
  mio.WaitFor("cancelButton", 60);
  mio.Tap("cancelButton");
  mio.WaitFor("framePanel");
  mio.Advance(2);
  // The refused request is recorded too, so two requests with a single charge of 450 show that
  // only the repetition was paid for.
  EXPECT_EQ(server.Requests("gacha/draw").size(), 2u);
  EXPECT_EQ(Stored().userCurrency->total(), orbs - 450);
  EXPECT_EQ(mio.TextOf("gacha_window/freeCurrencyText"), std::to_string(Stored().userCurrency->free));
  EXPECT_TRUE(mio.Sees("gachaTab"));

  // Read after the draw, whose own points would otherwise hide part of the trade's price.
  const int points = Points();
  mio.Tap("tradeButton");
  mio.WaitFor("gacha_point_trade_dialog");
  failOnce("gacha/exchangeGachaPoint");
  mio.Tap("gachaPointTradeButton", "=Knit Cardigan");
  mio.Tap("trade_item_dialog/tradeButton");
  dismiss();
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  EXPECT_EQ(Points(), points - ConstGacha::RequiredGachaPoint(2));
  EXPECT_EQ(mio.TextOf("gachaPointText"), std::to_string(Points()));
  EXPECT_EQ(server.Requests("gacha/exchangeGachaPoint").size(), 2u);
}

TEST_F(Gacha, TheRevivalAndTokenRequestsAndTheRefreshAfterADrawAreAskedAgainAfterFailingOnce) {
  mio.AllowError("Out of order");
  const auto failOnce = [this](std::string path) { server.RefuseNext(std::move(path), "Out of order"); };
  const auto dismiss = [this] {
    mio.WaitFor("common_dialog", 10);
    mio.Tap("common_dialog/okButton");
    mio.Advance(1);
  };
  server.CompleteTask(userId, kTokensTask);
  for (int draw = 0; draw < 2; ++draw) {
    server.CallAs(userId, GachaDrawApiRequest{.gachaBoxId = kCloverLane, .gachaBoxDetailId = kCloverLaneTen});
  }
  server.Grant(userId, {{.itemType = ItemType::Property, .itemId = 72, .num = 150},
                        {.itemType = ItemType::Property, .itemId = 67, .num = 1}});
  mio.Restart();
  EnterGarden(mio);

  // The user data that follows a draw.
  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  const int orbs = Stored().userCurrency->total();
  server.ClearRequests();
  // The draw itself succeeds here and only the fetch of user data after it is refused. The error
  // therefore comes up once the result is closed, and dismiss follows the tap on cancelButton
  // instead of the confirmation.
  failOnce("user/fetch");
  mio.Tap("=Draw 10");
  mio.Tap("[YES]");
  mio.WaitFor("cancelButton", 60);
  mio.Tap("cancelButton");
  dismiss();
  mio.WaitFor("framePanel");
  mio.Advance(2);
  EXPECT_EQ(server.Requests("user/fetch").size(), 2u);
  // Only the fetch is repeated, not the draw: 450 orbs are charged once, and the window then shows
  // the server's new balance.
  EXPECT_EQ(Stored().userCurrency->total(), orbs - 450);
  EXPECT_EQ(mio.TextOf("gacha_window/freeCurrencyText"), std::to_string(Stored().userCurrency->free));

  // The list of ended boxes, then the revival itself.
  mio.Tap("[GACHA_TAB_REVIVAL]");
  // Set just before the tap that asks for the list, and likewise below for the revival, so that
  // each refusal meets its own request.
  failOnce("gacha/getGachaRevivalInformation");
  mio.Tap("gachaRevivalButton");
  dismiss();
  mio.WaitFor("gacha_revival_box_dialog");
  mio.Tap("gacha_revival_box_scroll_item/button");
  mio.WaitFor("gacha_revival_detail_dialog");
  failOnce("gacha/applyGachaRevival");
  mio.Tap("applyButton");
  mio.Tap("[YES]");
  dismiss();
  mio.WaitUntilGone("gacha_revival_box_dialog");
  mio.Advance(1);
  // Both requests arrived, but only one revival item was there to spend, and the box came back.
  EXPECT_EQ(server.Requests("gacha/applyGachaRevival").size(), 2u);
  EXPECT_EQ(ItemUtil::GetPossessionNum(Stored(), PropertyType::GachaRevivalItem), 0);
  EXPECT_TRUE(mio.Sees("&Image/Banner/Gacha/Main/" + std::to_string(kSpringBreeze)));

  // Royal tokens for an item of the ended box: charged once.
  const int tops = Held(kSailorTop);
  mio.Tap("footerDummyLeaveButton", "homeTab");
  mio.WaitUntilGone("gacha_window");
  mio.Tap("royalTokenButton");
  mio.WaitFor("royal_token_box_dialog");
  mio.Tap("gacha_revival_box_scroll_item/button", "=Spring Breeze Ribbons");
  mio.WaitFor("royal_token_detail_dialog");
  failOnce("royalToken/exchange");
  mio.Tap("royal_token_detail_scroll_item/rowButton", "=Sailor Top");
  mio.WaitFor("trade_item_dialog");
  mio.Tap("trade_item_dialog/tradeButton");
  dismiss();
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  EXPECT_EQ(server.Requests("royalToken/exchange").size(), 2u);
  EXPECT_EQ(Held(kSailorTop), tops + 1);
  EXPECT_EQ(ItemUtil::GetPossessionNum(Stored(), PropertyType::RoyalToken3),
            150 - ConstRoyalToken::RequiredNum(3, false));
  // After the error and the repeated request, the trade ends where it began, with the list of
  // items still open.
  EXPECT_TRUE(mio.Sees("royal_token_detail_dialog"));
}
}  // namespace
}  // namespace velmora
