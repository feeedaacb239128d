#include <algorithm>

#include "records/endpoints/avatar.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/obje.h"
#include "records/endpoints/user.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

// Completes the tasks that open the shop.
constexpr int64_t kLaterTask = 10010004;
constexpr int64_t kShopTask = 10020002;

class Shop : public testing::TestWithParam<std::pair<const char*, const char*>> {
 protected:
  void Enter(const char* language, const char* country, int coins, int paidOrbs = 0) {
    player = std::make_unique<Player>(server, Player::Options{.language = language});
    Register(*player, "Mio", country);
    userId = player->UserData().user->id;
    server.CompleteTask(userId, kLaterTask);
    server.CompleteTask(userId, kShopTask);
    server.Grant(userId, {{.itemType = ItemType::Property, .itemId = 1, .num = coins}});
    if (paidOrbs > 0) {
      server.Grant(
          userId,
          {{.itemType = ItemType::Currency, .itemId = ItemUtil::OrbItemId(CurrencyType::Paid), .num = paidOrbs}});
    }
    player->Restart();
    EnterGarden(*player);
  }

  // From the garden through the shop to the VIP list, scrolled down to the second level's set.
  static void OpenVipListAtItsSecondLevel(Player& player) {
    player.Tap("shopButton");
    player.WaitFor("shop_dialog");
    player.Tap("vipBonusButton");
    player.WaitFor("vip_dialog");
    player.Advance(1);
    player.Wheel("vip_dialog/list", 4);
  }

  // Buys the second level's set from the VIP list, and closes what it brought.
  static void BuyTheSecondLevelsSet(Player& player) {
    player.Tap("vip_scroll_item/button", "~VIP 2 perks");
    player.WaitFor("buy_item_dialog");
    player.Tap("buy_item_dialog/buyButton");
    player.WaitFor("common_receive_dialog");
    player.Tap("common_receive_dialog/okButton");
    player.Advance(1);
  }

  UserDataInfo Stored() { return server.UserData(userId); }
  int Coins() { return ItemUtil::GetPossessionNum(Stored(), PropertyType::Coin); }

  DevServer server;
  std::unique_ptr<Player> player;
  int64_t userId = 0;
};

TEST_F(Shop, PaidOrbsForCoinsAcrossTwoVipLevelsAndTheVipList) {
  Enter("en", "=USA", 6000);
  Player& mio = *player;
  mio.Tap("shopButton");
  mio.WaitFor("shop_dialog");
  mio.Tap("[SHOP_TAB_ORB]");
  mio.Shot("shop_orb_before");
  const int coins = Coins();

  mio.Tap("property_scroll_item/button", "=x500");
  mio.WaitFor("buy_item_dialog");
  mio.Shot("shop_buy_item");
  mio.Tap("buyButton");
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  EXPECT_EQ(Coins(), coins - 5000);
  EXPECT_EQ(Stored().userDetail->vipLevel, 2);

  // One notice for each level gained, the lower first, then what the next level brings.
  for (const char* level : {"VIP 1", "VIP 2"}) {
    mio.WaitFor("vip_up_dialog");
    EXPECT_THAT(mio.TextOf("contentText"), testing::HasSubstr(level));
    mio.Shot(Format("shop_vip_up_{0}", level[4]));
    mio.Tap("vip_up_dialog/nextButton");
  }
  mio.WaitFor("next_vip_up_dialog");
  mio.Shot("shop_next_vip_up");
  EXPECT_EQ(mio.TextOf("next_vip_up_dialog/progressRateText"), "400 more paid orbs to the next VIP level");
  mio.Tap("next_vip_up_dialog/closeButton");
  mio.Advance(1);
  // 900 for level 3, with 500 paid so far.
  EXPECT_EQ(mio.TextOf("shop_dialog/progressRateText"), "400 more paid orbs to the next VIP level");
  mio.Shot("shop_orb_after");

  mio.Tap("vipBonusButton");
  mio.WaitFor("vip_dialog");
  mio.Advance(1);
  mio.Shot("shop_vip_list");
  mio.Tap("vip_scroll_item/button", "~VIP 3 perks");
  mio.WaitFor("~Reach VIP 3");
  mio.Tap("common_dialog/okButton");
  EXPECT_THAT(mio.ClippedTexts(), testing::IsEmpty());

  // The set of the level reached is bought with orbs, once.
  const int orbs = Stored().userCurrency->total();
  mio.Wheel("vip_dialog/list", 4);
  BuyTheSecondLevelsSet(mio);
  EXPECT_EQ(Stored().userCurrency->total(), orbs - 200);
  mio.Shot("shop_vip_list_bought");

  mio.Restart();
  EnterGarden(mio);
  EXPECT_EQ(mio.UserData().userDetail->vipLevel, 2);
  OpenVipListAtItsSecondLevel(mio);
  EXPECT_TRUE(mio.Sees("=0 left"));
}

// A VIP set bought in the shared garden has that garden's status worked out again, not the player's own.
TEST_F(Shop, AVipSetBoughtInTheSharedGardenRecalculatesThatGarden) {
  player = std::make_unique<Player>(server, Player::Options{.language = "en"});
  Player& mio = *player;
  const PairIds pair = PairUp(server, mio, "Mio", nullptr, "Ren", {.tasks = {kMatchingTaskId, kLaterTask, kShopTask}});
  userId = pair.firstId;
  server.CallAs(userId, DevelopPretendVipLevelApiRequest{.vipLevel = 2});
  server.Grant(userId, {{.itemType = ItemType::Currency, .itemId = 1, .num = 500}});
  StartInSharedGarden(mio);

  OpenVipListAtItsSecondLevel(mio);
  server.ClearRequests();
  BuyTheSecondLevelsSet(mio);
  const std::vector<LoggedRequest> recalculations = server.Requests("user/recalculateStatus");
  ASSERT_EQ(recalculations.size(), 1u);
  EXPECT_EQ(FromJson<UserRecalculateStatusApiRequest>(recalculations.front().body).targetUserGardenId, pair.gardenId);
}

TEST_F(Shop, FertilizerAtRisingPricesUntilTheDaysLimit) {
  Enter("en", "=USA", 0);
  Player& mio = *player;
  const int orbs = Stored().userCurrency->total();
  mio.Tap("shopButton");
  mio.WaitFor("shop_dialog");
  mio.Tap("[SHOP_TAB_RISING_PURCHASE]");
  mio.Advance(1);
  EXPECT_EQ(mio.TextOf("todayBuyCountText"), "0/3");
  // The fertilizer's row is the taller one, and the goods follow it without a gap (the canvas counts upwards).
  const std::vector<Sighting> rows = mio.Look("shop_rising_purchase_scroll_item/risingPurchaseRow");
  ASSERT_GE(rows.size(), 2u);
  EXPECT_FLOAT_EQ(rows[0].rect.height, 541);
  for (size_t index = 1; index < rows.size(); ++index) {
    EXPECT_FLOAT_EQ(rows[index].rect.height, 397) << index;
    EXPECT_FLOAT_EQ(rows[index].rect.y + rows[index].rect.height, rows[index - 1].rect.y) << index;
  }

  // The first costs 5 and the next two 10 each; the most that can be bought today is 3.
  mio.Tap("shop_rising_purchase_scroll_item/button", "=Instant Grow");
  mio.WaitFor("buy_item_dialog");
  mio.Tap("buy_item_dialog/maxButton");
  EXPECT_EQ(mio.TextOf("buy_item_dialog/numText"), "3");
  EXPECT_EQ(mio.TextOf("buy_item_dialog/totalPriceText"), "25");
  mio.Shot("shop_buy_fertilizer");
  mio.Tap("buy_item_dialog/buyButton");
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  EXPECT_EQ(Stored().userCurrency->total(), orbs - 25);
  EXPECT_EQ(mio.TextOf("todayBuyCountText"), "3/3");
  mio.Shot("shop_rising_at_limit");

  // At the limit the next tap offers the VIP levels, and buys nothing.
  mio.Tap("shop_rising_purchase_scroll_item/button", "=Instant Grow");
  mio.WaitFor("~A higher VIP level buys more");
  mio.Tap("common_dialog/okButton");
  mio.WaitFor("vip_dialog");
  mio.Advance(1);
  mio.Tap("vip_dialog/closeButton");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("=x100"));
  EXPECT_EQ(Stored().userCurrency->total(), orbs - 25);
}

// The error's dialog sends a refused request again: the purchase then goes through once, and what the app shows
// is what the server holds.
TEST_F(Shop, EachRequestOfAPurchaseRefusedOnceIsSentAgainAndBuysOnce) {
  Enter("en", "=USA", 20000);
  Player& mio = *player;
  mio.AllowError("Out of order");
  // Answers what comes up until the shop is on top again, and counts the reward lists and the errors.
  const auto settle = [&] {
    int rewardLists = 0;
    int errors = 0;
    for (int guard = 0; guard < 12; ++guard) {
      mio.Advance(1);
      if (mio.Sees("common_receive_dialog/okButton")) {
        ++rewardLists;
        mio.Tap("common_receive_dialog/okButton");
      } else if (mio.Sees("common_dialog/okButton")) {
        ++errors;
        mio.Tap("common_dialog/okButton");
      } else if (mio.Sees("vip_up_dialog/nextButton")) {
        mio.Tap("vip_up_dialog/nextButton");
      } else if (mio.Sees("vip_up_dialog/closeButton")) {
        mio.Tap("vip_up_dialog/closeButton");
      } else if (mio.Sees("next_vip_up_dialog/closeButton")) {
        mio.Tap("next_vip_up_dialog/closeButton");
      } else {
        break;
      }
    }
    return std::pair(rewardLists, errors);
  };
  const auto expectInStep = [&](const char* path) {
    const UserDataInfo stored = Stored();
    EXPECT_EQ(mio.TextOf("paidCurrencyText"), std::to_string(stored.userCurrency->paid)) << path;
    EXPECT_EQ(mio.UserData().userDetail->vipLevel, stored.userDetail->vipLevel) << path;
    EXPECT_EQ(ItemUtil::GetPossessionNum(mio.UserData(), PropertyType::Coin), Coins()) << path;
    EXPECT_EQ(mio.UserData().userCurrency->total(), stored.userCurrency->total()) << path;
  };
  mio.Tap("shopButton");
  mio.WaitFor("shop_dialog");
  mio.Tap("[SHOP_TAB_ORB]");
  for (const char* path : {"shop/buy", "user/recalculateStatus", "shop/getLimitedShopItemPurchaseHistory"}) {
    const int coins = Coins();
    server.RefuseNext(path, "Out of order");
    mio.Tap("property_scroll_item/button", "=x100");
    mio.WaitFor("buy_item_dialog");
    mio.Tap("buy_item_dialog/buyButton");
    mio.Advance(2);
    EXPECT_EQ(settle(), std::pair(1, 1)) << path;
    EXPECT_EQ(Coins(), coins - 1000) << path;
    expectInStep(path);
  }
  mio.Tap("[SHOP_TAB_RISING_PURCHASE]");
  mio.Advance(1);
  server.RefuseNext("risingPurchase/buy", "Out of order");
  mio.Tap("shop_rising_purchase_scroll_item/button", "=Instant Grow");
  mio.WaitFor("buy_item_dialog");
  mio.Tap("buy_item_dialog/buyButton");
  mio.Advance(2);
  EXPECT_EQ(settle(), std::pair(1, 1));
  EXPECT_EQ(mio.TextOf("todayBuyCountText"), "1/5");
  expectInStep("risingPurchase/buy");
}

// The pack's quest for a finished garden corner is received once, after each of its requests has failed once; the
// list stays open for the next. The pack's row opens its list only for a player who can pay for the pack.
TEST_F(Shop, AnAchievementPackQuestIsReceivedOnceFromItsRow) {
  Enter("en", "=USA", 0, 300);
  Player& mio = *player;
  mio.AllowError("Out of order");
  server.CompleteTask(userId, 10030012);
  server.CompleteTask(userId, 10050016);
  const int orbs = Stored().userCurrency->total();
  mio.Tap("shopButton");
  mio.WaitFor("shop_dialog");
  mio.Advance(1);

  server.RefuseNext("achievementPack/fetch", "Out of order");
  mio.Tap("property_scroll_item/button", "=Achievement Pack");
  mio.WaitFor("common_dialog/okButton");
  mio.Tap("common_dialog/okButton");
  mio.WaitFor("achievement_pack_quest_dialog");
  mio.Advance(1);
  mio.Shot("shop_achievement_pack_quests");
  EXPECT_EQ(mio.Look("quest_scroll_item/itemName").at(0).text, "Wishing Corner");

  server.RefuseNext("achievementPack/questReceive", "Out of order");
  mio.Tap("quest_scroll_item/button", "=Wishing Corner");
  mio.WaitFor("common_dialog/okButton");
  mio.Tap("common_dialog/okButton");
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(2);
  EXPECT_EQ(Stored().userCurrency->total(), orbs + 200);
  EXPECT_EQ(mio.UserData().userCurrency->total(), orbs + 200);
  EXPECT_FALSE(mio.Sees("common_receive_dialog"));
  // Received, the quest goes to the end of the list.
  const std::vector<Sighting> names = mio.Look("quest_scroll_item/itemName");
  ASSERT_FALSE(names.empty());
  // The canvas counts upwards: the last row is the lowest.
  const auto last = std::ranges::min_element(names, {}, [](const Sighting& name) { return name.rect.y; });
  EXPECT_EQ(last->text, "Wishing Corner");
  EXPECT_TRUE(mio.Sees("quest_scroll_item/=Received"));
  mio.Shot("shop_achievement_pack_received");

  // The list stays open for the next quest.
  mio.Tap("quest_scroll_item/button", "=Lily Waterside");
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(2);
  EXPECT_EQ(Stored().userCurrency->total(), orbs + 400);

  mio.Tap("achievement_pack_quest_dialog/closeButton");
  mio.WaitUntilGone("achievement_pack_quest_dialog");
  EXPECT_TRUE(mio.Sees("shop_dialog"));
}

// A gift shared with the partner, bought in the garden the two share, goes to that partner without asking.
TEST(ShopForTwo, AGiftBoughtInTheSharedGardenKnowsThePartnerOfThatGarden) {
  DevServer server;
  Player mio(server);
  Player ren(server);
  const PairIds couple = PairUp(server, mio, "Mio", &ren, "Ren");
  server.Grant(couple.firstId, {{.itemType = ItemType::Property, .itemId = 1, .num = 2000}});
  StartInSharedGarden(mio);
  mio.Tap("shopButton");
  mio.WaitFor("shop_dialog");
  mio.Tap("[SHOP_TAB_PRESENT]");
  mio.Tap("button", "=Birthday Gift Box");
  mio.WaitFor("buy_item_dialog");
  EXPECT_FALSE(mio.Sees("[BUY_DISTRIBUTION_ITEM_WITHOUT_TARGET_CONFIRM_CONTENT]"));
  mio.Shot("shop_gift_for_the_partner");
}

TEST_P(Shop, ShowsItsTabsAndTheVipList) {
  const auto [language, country] = GetParam();
  Enter(language, country, 0);
  Player& mio = *player;
  mio.Tap("shopButton");
  mio.WaitFor("shop_dialog");
  mio.Advance(1);
  mio.Shot(Format("shop_recommend_{0}", language));
  for (const auto& [tab, name] : {std::pair("[SHOP_TAB_ORB]", "orb"), std::pair("[SHOP_TAB_RISING_PURCHASE]", "rising"),
                                  std::pair("[SHOP_TAB_DAILY]", "daily")}) {
    mio.Tap(tab);
    mio.Advance(1);
    mio.Shot(Format("shop_{0}_{1}", name, language));
    EXPECT_THAT(mio.ClippedTexts(), testing::IsEmpty()) << tab;
  }
  mio.Tap("vipBonusButton");
  mio.WaitFor("vip_dialog");
  mio.Advance(1);
  mio.Shot(Format("shop_vip_list_{0}", language));
  EXPECT_THAT(mio.ClippedTexts(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Shop, testing::Values(std::pair("en", "=USA"), std::pair("ja", "")),
                         [](const auto& info) { return std::string(info.param.first); });

// The item box by the house: one crop at double price, then every fertilizer at once (the sale refused once on the
// way), until the tab is empty.
TEST_F(Shop, TheItemBoxSellsOneCropAtDoublePriceThenEveryFertilizer) {
  Enter("en", "=USA", 0);
  Player& mio = *player;
  mio.AllowError("Out of order");
  server.Grant(userId, {{.itemType = ItemType::Crop, .itemId = 101, .num = 3, .extendedParameters = "3"},
                        {.itemType = ItemType::Fertilizer, .itemId = 2, .num = 2},
                        {.itemType = ItemType::Fertilizer, .itemId = 3, .num = 4}});
  mio.Restart();
  EnterGarden(mio);
  DragToTheMiddle(mio, "GardenItemBoxProperty");
  mio.Tap("GardenItemBoxProperty");
  mio.WaitFor("item_box_dialog");
  mio.Advance(1);
  mio.Shot("item_box_crops");

  int coins = Coins();
  // The first crop is chosen as the box opens.
  EXPECT_EQ(mio.TextOf("item_box_dialog/detailItemName"), "Snow Turnip");
  const int shown = std::stoi(mio.TextOf("item_box_dialog/detailItemPrice"));
  mio.Tap("item_box_dialog/sellButton");
  mio.WaitFor("sell_item_dialog");
  mio.Shot("item_box_sell_one");
  mio.Tap("sell_item_dialog/doublePriceSellButton");
  // The price and as much again as a bonus.
  mio.WaitFor("common_receive_dialog");
  mio.Shot("item_box_sold_one");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  EXPECT_EQ(Coins(), coins + 2 * shown);
  EXPECT_EQ(ItemUtil::GetPossessionNum(mio.UserData(), PropertyType::Coin), Coins());

  mio.Tap("[FERTILIZER]");
  mio.Advance(1);
  coins = Coins();
  mio.Tap("item_box_dialog/allSellButton");
  mio.WaitFor("sell_item_dialog");
  const std::string total = mio.TextOf("sell_item_dialog/priceText");
  mio.Shot("item_box_sell_all");
  // Refused once, the sale is sent again and paid once.
  server.RefuseNext("shop/sell", "Out of order");
  mio.Tap("sell_item_dialog/doublePriceSellButton");
  mio.WaitFor("common_dialog/okButton");
  mio.Tap("common_dialog/okButton");
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  EXPECT_EQ(Coins(), coins + 2 * std::stoi(total)) << total;
  EXPECT_TRUE(
      Stored().userFertilizerList.empty() ||
      std::ranges::all_of(Stored().userFertilizerList, [](const auto& fertilizer) { return fertilizer.num == 0; }));
  EXPECT_TRUE(mio.Sees("[NO_POSSESSION_ITEM]"));
  EXPECT_TRUE(mio.Sees("sellButtonGrayOut"));
  EXPECT_TRUE(mio.Sees("allSellButtonGrayOut"));
  mio.Shot("item_box_emptied");
}

// The obje exchange keeps one of each, and a locked obje whole: an hourglass held three times and a locked balloon held
// twice leave one and two, and the Pipia gained is the confirmation's preview.
TEST_F(Shop, TheObjeExchangeKeepsOneOfEachAndEveryLockedOne) {
  constexpr int64_t kGoldenHourglass = 300004;
  constexpr int64_t kDreamBalloon = 300006;
  constexpr int64_t kExchangeTask = 10030003;
  Enter("en", "=USA", 0);
  Player& mio = *player;
  server.CompleteTask(userId, kExchangeTask);
  server.Grant(userId, {{.itemType = ItemType::Obje, .itemId = kGoldenHourglass, .num = 3},
                        {.itemType = ItemType::Obje, .itemId = kDreamBalloon, .num = 2}});
  const auto held = [&](int64_t objeId) {
    for (const UserObjeInfo& obje : Stored().userObjeList) {
      if (obje.objeId == objeId) return obje;
    }
    return UserObjeInfo{};
  };
  server.CallAs(userId, ObjeUpdateLockStatusApiRequest{.userObjeIdList = {held(kDreamBalloon).id}, .isLocked = true});
  const auto pipia = [&] {
    int total = 0;
    for (const UserPropertyInfo& property : Stored().userPropertyList) {
      const auto id = static_cast<int>(property.propertyId);
      if (id >= 35 && id <= 38) total += property.num;  // The four colours of Pipia.
    }
    return total;
  };
  const int before = pipia();
  mio.Restart();
  EnterGarden(mio);
  // The exchange stands off the first view: the garden is dragged to bring it to the middle.
  const auto sightings = mio.Look("GardenExchangeObjeProperty");
  ASSERT_FALSE(sightings.empty());
  const Vec2 offset = Vec2{540, 1000} - sightings.front().rect.Center();
  const Vec2 grip{540, 1000};
  const auto at = [](Vec2 point) { return At(point); };
  for (int stroke = 0; stroke < 3; ++stroke) mio.Drag({at(grip), at(grip + offset / 3)});
  mio.Tap("GardenExchangeObjeProperty");
  mio.WaitFor("exchange_select_item_dialog");
  mio.Advance(1);
  mio.Shot("exchange_obje_select");
  mio.Tap("exchange_select_item_dialog/allExchangeButton");
  mio.WaitFor("exchange_dialog");
  mio.Advance(1);
  mio.Shot("exchange_obje_confirm");
  int preview = 0;
  for (const char* colour : {"pipiaGreenText", "pipiaYellowText", "pipiaRedText", "pipiaBlueText"}) {
    preview += std::stoi(mio.TextOf(Format("exchange_dialog/{0}", colour)));
  }
  mio.Tap("exchange_dialog/okButton");
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  EXPECT_EQ(held(kGoldenHourglass).num, 1);
  EXPECT_EQ(held(kDreamBalloon).num, 2);
  EXPECT_EQ(pipia() - before, preview);
}

// The orb bonus's tiers reached by 500 paid orbs: one received by its row, the rest by receive-all, which is then
// covered; each of the bonus's requests refused once is sent again, and after a restart the tiers stay received.
TEST_F(Shop, TheOrbBonusTiersAreReceivedOnceEachThroughRefusals) {
  Enter("en", "=USA", 6000);
  Player& mio = *player;
  mio.AllowError("Out of order");
  const auto fertilizers = [&] { return ItemUtil::GetPossessionNum(Stored(), ItemType::Fertilizer, 1); };
  const auto answerError = [&] {
    mio.WaitFor("common_dialog/okButton");
    mio.Tap("common_dialog/okButton");
  };
  mio.Tap("shopButton");
  mio.WaitFor("shop_dialog");
  mio.Tap("[SHOP_TAB_ORB]");
  mio.Tap("property_scroll_item/button", "=x500");
  mio.WaitFor("buy_item_dialog");
  mio.Tap("buyButton");
  for (const char* next : {"common_receive_dialog/okButton", "vip_up_dialog/nextButton", "vip_up_dialog/nextButton",
                           "next_vip_up_dialog/closeButton"}) {
    mio.WaitFor(next);
    mio.Tap(next);
  }
  mio.Advance(1);

  server.RefuseNext("chargeBonus/get", "Out of order");
  mio.Tap("chargeBonusButton");
  answerError();
  mio.WaitFor("charge_bonus_dialog");
  mio.Advance(1);
  mio.Shot("shop_charge_bonus_reached");
  EXPECT_FALSE(mio.Sees("receiveAllButtonGrayOutPanel"));
  const int before = fertilizers();

  server.RefuseNext("chargeBonus/receive", "Out of order");
  mio.Tap("quest_scroll_item/button", "=Buy 100 orbs");
  answerError();
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  EXPECT_EQ(fertilizers(), before + 5) << "the first tier is given once";
  EXPECT_EQ(server.Requests("chargeBonus/receive").size(), 2u);

  mio.Tap("receiveAllButton");
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("receiveAllButtonGrayOutPanel")) << "nothing is left to receive";
  EXPECT_EQ(fertilizers(), before + 5);
  mio.Shot("shop_charge_bonus_received");
  mio.Tap("charge_bonus_dialog/closeButton");
  mio.WaitUntilGone("charge_bonus_dialog");

  mio.Restart();
  EnterGarden(mio);
  mio.Tap("shopButton");
  mio.WaitFor("shop_dialog");
  mio.Tap("chargeBonusButton");
  mio.WaitFor("charge_bonus_dialog");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("receiveAllButtonGrayOutPanel"));
  // A received tier says so on its button and on the cover over it.
  EXPECT_EQ(mio.Look("quest_scroll_item/=Received").size(), 4u) << "the tiers at 100 and 500 stay received";
}

// Avatar equipment worn in a deck and held twice: the exchange sells one unit and keeps the one worn.
TEST_F(Shop, TheAvatarExchangeKeepsTheUnitWornInADeck) {
  constexpr int64_t kTwinBuns = 1007;  // Hair of grade 3.
  constexpr int64_t kExchangeTask = 10030003;
  Enter("en", "=USA", 0);
  Player& mio = *player;
  server.CompleteTask(userId, kExchangeTask);
  server.Grant(userId, {{.itemType = ItemType::AvatarEquipment, .itemId = kTwinBuns, .num = 2}});
  AvatarUpdateApiRequest wear;
  static_cast<AvatarOutfit&>(wear) = server.CallAs(userId, AvatarGetDeckApiRequest{.deckNo = 1}).userAvatarDeck;
  wear.deckNo = 1;
  wear.hairId = kTwinBuns;
  server.CallAs(userId, wear);
  const auto held = [&] { return ItemUtil::GetPossessionNum(Stored(), ItemType::AvatarEquipment, kTwinBuns); };
  const auto rainbow = [&] { return ItemUtil::GetPossessionNum(Stored(), PropertyType::Rainbow); };
  const int rainbowBefore = rainbow();
  mio.Restart();
  EnterGarden(mio);
  DragToTheMiddle(mio, "GardenExchangeAvatarProperty");
  mio.Tap("GardenExchangeAvatarProperty");
  mio.WaitFor("exchange_select_item_dialog");
  mio.Advance(1);
  mio.Shot("exchange_avatar_select");
  mio.Tap("exchange_select_item_dialog/allExchangeButton");
  mio.WaitFor("exchange_dialog");
  mio.Advance(1);
  const int preview = std::stoi(mio.TextOf("exchange_dialog/rainbowNumText"));
  mio.Tap("exchange_dialog/okButton");
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  EXPECT_EQ(held(), 1) << "the unit worn in the deck is kept";
  EXPECT_EQ(rainbow() - rainbowBefore, preview);
  EXPECT_GT(preview, 0);
}

}  // namespace
}  // namespace velmora
