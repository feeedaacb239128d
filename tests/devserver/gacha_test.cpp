/*
 * Draws from gacha boxes and trades points, tokens and revival items through a development server,
 * as one player who starts each test with a stock of orbs. Requests that should succeed go through
 * Draw or Call, and those that should fail have the text of their refusal compared. Many tests set
 * two accounts of the same fact side by side, such as the catalogue and the lineup page, or the
 * answer to a trade and the player's data afterwards. Daily limits, expiry and listing dates are
 * reached by moving the server's clock.
 */
#include "records/endpoints/gacha.h"

#include <gmock/gmock.h>

#include <set>

#include "base/format.h"
#include "base/lists.h"
#include "base/strings.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/gacha.h"
#include "records/endpoints/quest.h"
#include "records/endpoints/web_browser.h"
#include "rules/gacha_cost.h"
#include "rules/item.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

// In each group the shortest name is the box, and the others are options of that box, sent as
// gachaBoxDetailId.
constexpr int64_t kCloverLane = 1, kCloverLaneTen = 12, kCloverLaneDaily = 13;
constexpr int64_t kTicketGarden = 5, kTicketGardenTicket = 51;
constexpr int64_t kSpringBreeze = 7, kSpringBreezeSingle = 71;
constexpr int64_t kVipObjes = 13, kVipObjesSingle = 131;

class GachaServer : public testing::Test {
 protected:
  GachaServer() {
    UseShippedMaster();
    // The members are built before this body runs, so the player already exists here. These orbs
    // do not pay for the daily option, which takes paid ones.
    server.Grant(mio.id(), {{.itemType = ItemType::Currency, .itemId = 1, .num = 5000}});
  }

  // A ticket of 0 names no ticket, which suits the options paid for in orbs.
  GachaDrawApiResponse Draw(int64_t box, int64_t option, int64_t ticket = 0) {
    return mio.Call(GachaDrawApiRequest{.gachaBoxId = box, .gachaBoxDetailId = option, .userGachaTicketId = ticket});
  }
  std::string RefusalOfDraw(int64_t box, int64_t option, int64_t ticket = 0) {
    return mio.RefusalOf(
        GachaDrawApiRequest{.gachaBoxId = box, .gachaBoxDetailId = option, .userGachaTicketId = ticket});
  }
  // A player has no row for a box without points, so a missing row counts as 0.
  int Points(int64_t box) {
    for (const UserGachaPointInfo& point : mio.Data().userGachaPointList) {
      if (point.gachaBoxId == box) return point.num;
    }
    return 0;
  }
  // Keeps type and id in the order drawn and drops the rest, so two draws compare equal only if
  // the same items came in the same sequence.
  static std::vector<std::pair<ItemType, int64_t>> Kinds(const GachaDrawApiResponse& drawn) {
    std::vector<std::pair<ItemType, int64_t>> kinds;
    for (const GachaItemInfo& item : drawn.gachaItemInfoList) kinds.emplace_back(item.item.itemType, item.item.itemId);
    return kinds;
  }

  DevServer server;
  ApiUser mio = server.NewUser();
};

TEST_F(GachaServer, ATenDrawChargesOnceGrantsTenItemsAndThePoints) {
  const int orbs = mio.Data().userCurrency->total();
  const GachaDrawApiResponse drawn = Draw(kCloverLane, kCloverLaneTen);
  ASSERT_EQ(drawn.gachaItemInfoList.size(), 10u);
  EXPECT_EQ(mio.Data().userCurrency->total(), orbs - 450);
  // Points are counted per item and not per request, hence ten times the multiplier.
  EXPECT_EQ(Points(kCloverLane), 10 * ConstGacha::GetGachaPointMultiplyValue());
  // The ten-draw's guarantee.
  const auto catalogue = mio.Call(WebBrowserGetGachaInformationApiRequest{.gachaBoxId = kCloverLane});
  // Items are told apart by type and id together. The second set holds the part of the catalogue
  // that satisfies the guarantee, grade R and above.
  std::set<std::pair<ItemType, int64_t>> listed, rare;
  for (const GachaRarityTableInfo& table : catalogue.gachaRarityTableList) {
    for (const auto& rate : table.gachaAppearanceRateList) {
      listed.emplace(rate.itemType, rate.itemId);
      if (table.rarity >= RarityType::R) rare.emplace(rate.itemType, rate.itemId);
    }
  }
  const auto kinds = Kinds(drawn);
  EXPECT_TRUE(std::ranges::any_of(kinds, [&](const auto& kind) { return rare.contains(kind); }));
  for (const auto& kind : kinds) EXPECT_TRUE(listed.contains(kind)) << kind.second;
  // Every drawn item is now held.
  const UserDataInfo data = mio.Data();
  for (const GachaItemInfo& item : drawn.gachaItemInfoList) {
    // At least one and not an exact count, because the ten items may repeat and the player may
    // have held some before.
    EXPECT_GE(ItemUtil::GetPossessionNum(data, item.item.itemType, item.item.itemId), 1) << item.item.itemId;
  }
}

TEST_F(GachaServer, TheCatalogueRatesAreThePoolsWeightsAndAddUpToAHundred) {
  const auto catalogue = mio.Call(WebBrowserGetGachaInformationApiRequest{.gachaBoxId = kCloverLane});
  ASSERT_FALSE(catalogue.gachaRarityTableList.empty());
  float total = 0;
  size_t items = 0;
  for (const GachaRarityTableInfo& table : catalogue.gachaRarityTableList) {
    for (const auto& rate : table.gachaAppearanceRateList) {
      total += rate.appearanceRate;
      EXPECT_FALSE(rate.name.empty());
      ++items;
    }
  }
  // The rates are floats, so their sum may miss 100 by a little.
  EXPECT_NEAR(total, 100, 0.01);
  // This ten is the number of items in the pool and has nothing to do with the size of a ten-draw.
  EXPECT_EQ(items, 10u);
}

// The box's lineup page and the rates that the app lists are one reckoning: every rate is a row, the rarest first.
TEST_F(GachaServer, TheLineupPageShowsTheCatalogueRatesInEachLanguage) {
  const auto catalogue = mio.Call(WebBrowserGetGachaInformationApiRequest{.gachaBoxId = kCloverLane});
  const auto page = server.Get(Format("web/en/gacha-items/{0}", kCloverLane));
  ASSERT_EQ(page.status, 200);
  EXPECT_THAT(page.body, testing::HasSubstr(Format("<h2>{0}</h2><h3>Items and rates</h3>", catalogue.name)));
  // Position of the furthest row among the rarities already checked. If those rows sit at 300 and
  // 500, a row of the next rarity found at 450 fails.
  size_t afterRarer = 0;
  for (const GachaRarityTableInfo& table : catalogue.gachaRarityTableList) {
    size_t last = afterRarer;
    for (const auto& rate : table.gachaAppearanceRateList) {
      // The page escapes apostrophes, so the name must be escaped alike before the search. The
      // rate follows directly after these cells.
      const std::string cells = Format("<td>{0}</td><td align=\"right\">", Replace(rate.name, "'", "&#x27;"));
      const size_t row = page.body.find(cells);
      // Has to stop the test here, since the parsing below starts from this position.
      ASSERT_NE(row, std::string::npos) << rate.name;
      // Half of a hundredth leaves room for a page that rounds to two decimals: 1.234 shown as
      // 1.23 is off by 0.004.
      EXPECT_NEAR(std::stod(page.body.substr(row + cells.size())), rate.appearanceRate, 0.005) << rate.name;
      EXPECT_GE(row, afterRarer) << rate.name << " comes after the rarer items";
      last = std::max(last, row);
    }
    // Raised only once the whole rarity is done, so items of equal rarity may stand in any order
    // among themselves.
    afterRarer = last;
  }
  EXPECT_THAT(server.Get(Format("web/ja/gacha-items/{0}", kCloverLane)).body, testing::HasSubstr("<h3>提供割合</h3>"));
  EXPECT_EQ(server.Get("web/en/gacha-items/999999").status, 404);
  EXPECT_EQ(server.Get(Format("web/xx/gacha-items/{0}", kCloverLane)).status, 404);
}

TEST_F(GachaServer, AFixedSeedGivesTheSameItemsEachTime) {
  server.FixGachaSeed(20261229);
  const auto first = Kinds(Draw(kCloverLane, kCloverLaneTen));
  // The seed is not set again before this draw, so it must apply to each draw afresh and not start
  // one sequence that runs on.
  EXPECT_EQ(Kinds(Draw(kCloverLane, kCloverLaneTen)), first);
  server.FixGachaSeed(7);
  EXPECT_NE(Kinds(Draw(kCloverLane, kCloverLaneTen)), first);
}

TEST_F(GachaServer, ADailyLimitHoldsUntilTheNextDayAndIsAnsweredAsTodaysCount) {
  // Item 2 is the paid kind of orb. The daily option accepts no other, so the fixture's 5000 would
  // not do.
  server.Grant(mio.id(), {{.itemType = ItemType::Currency, .itemId = 2, .num = 100}});
  EXPECT_EQ(Draw(kCloverLane, kCloverLaneDaily).drawnCount, 1);
  // Read after the first draw, so that any charge by the refused second one would show.
  const int paid = mio.Data().userCurrency->paid;
  EXPECT_THAT(RefusalOfDraw(kCloverLane, kCloverLaneDaily), testing::HasSubstr("daily limit"));
  EXPECT_EQ(mio.Data().userCurrency->paid, paid);
  const auto listed = mio.Call(GachaGetGachaBoxListApiRequest{});
  const auto counted =
      std::ranges::find(listed.userGachaBoxDetailList, kCloverLaneDaily, &UserGachaBoxDetailInfo::gachaBoxDetailId);
  ASSERT_NE(counted, listed.userGachaBoxDetailList.end());
  EXPECT_EQ(counted->dailyCount, 1);

  server.MoveClock(TimeSpan::FromDays(1));
  // Counts 1 again and not 2: the answer gives the present day's draws and not the total.
  EXPECT_EQ(Draw(kCloverLane, kCloverLaneDaily).drawnCount, 1);
}

TEST_F(GachaServer, RefusesWhatCannotBeDrawnAndChargesNothing) {
  // Each case is refused for a different cause or box, and the reason is matched as part of the
  // message, so a refusal on other grounds does not pass.
  const struct {
    int64_t box, option, ticket;
    const char* reason;
  } cases[] = {
      {kCloverLane, 21, 0, "not of this box"},
      {kSpringBreeze, kSpringBreezeSingle, 0, "not on sale"},
      {kVipObjes, kVipObjesSingle, 0, "not on sale"},
      {kTicketGarden, kTicketGardenTicket, 0, "No such gacha ticket"},
      {kCloverLane, kCloverLaneDaily, 0, "No enough orbs"},  // Paid orbs only.
  };
  const int orbs = mio.Data().userCurrency->total();
  for (const auto& c : cases) {
    EXPECT_THAT(RefusalOfDraw(c.box, c.option, c.ticket), testing::HasSubstr(c.reason)) << c.box << "/" << c.option;
  }
  // Compared once after all the cases, so a charge by any one of them is caught here.
  EXPECT_EQ(mio.Data().userCurrency->total(), orbs);
}

TEST_F(GachaServer, ATicketIsSpentFromTheRowThatTheDrawNames) {
  server.Grant(mio.id(), {{.itemType = ItemType::GachaTicket, .num = 2}});
  const std::vector<UserGachaTicketInfo> tickets = mio.Data().userGachaTicketList;
  // Both tickets share one row, whose id the draws below name.
  ASSERT_EQ(tickets.size(), 1u);
  Draw(kTicketGarden, kTicketGardenTicket, tickets[0].id);
  EXPECT_EQ(mio.Data().userGachaTicketList.at(0).num, 1);

  server.MoveClock(TimeSpan::FromDays(400));
  // One ticket is still in the row, so the refusal comes from its age and not from a lack of
  // tickets.
  EXPECT_THAT(RefusalOfDraw(kTicketGarden, kTicketGardenTicket, tickets[0].id), testing::HasSubstr("expired"));
}

TEST_F(GachaServer, ARevivalSpendsItsItemOpensTheEndedBoxAndCannotBeDoubled) {
  const auto information = mio.Call(GachaGetGachaRevivalInformationApiRequest{});
  ASSERT_TRUE(std::ranges::any_of(information.gachaBoxList, [](const GachaBoxInfo& box) {
    return box.id == kSpringBreeze && box.mainBrandId > 0;
  }));
  const GachaApplyGachaRevivalApiRequest apply{.gachaBoxId = kSpringBreeze};
  EXPECT_THAT(mio.RefusalOf(apply), testing::HasSubstr("No enough"));

  // Item 67 is read back below as GachaRevivalItem. Two are granted so that the second application
  // fails for being a repeat while an item is still held; the one left shows that it cost nothing.
  server.Grant(mio.id(), {{.itemType = ItemType::Property, .itemId = 67, .num = 2}});
  const auto revival = mio.Call(apply).userGachaRevival;
  EXPECT_EQ(revival.gachaBoxId, kSpringBreeze);
  EXPECT_EQ(revival.endDate, revival.startDate.AddDays(7));
  EXPECT_THAT(mio.RefusalOf(apply), testing::StartsWith("Already applied"));
  EXPECT_EQ(ItemUtil::GetPossessionNum(mio.Data(), PropertyType::GachaRevivalItem), 1);

  const auto listed = mio.Call(GachaGetGachaBoxListApiRequest{}).gachaBoxList;
  const auto revived = std::ranges::find(listed, kSpringBreeze, &GachaBoxInfo::id);
  ASSERT_NE(revived, listed.end());
  EXPECT_TRUE(revived->isAppliedUserGachaRevival);
  // For this player the listed box ends with the revival, in place of the end date that had closed
  // it.
  EXPECT_EQ(revived->openingCondition.endDate, revival.endDate);
  // Without a revival this same draw is refused as not on sale.
  EXPECT_EQ(Draw(kSpringBreeze, kSpringBreezeSingle).gachaItemInfoList.size(), 1u);
}

TEST_F(GachaServer, ASpotBonusIsGrantedOnceAndRecorded) {
  const int orbs = mio.Data().userCurrency->total();
  const SpotBonusReceiveApiRequest avatar{.spotBonusType = SpotBonusType::AvatarGachaBonusButtonTapped};
  EXPECT_EQ(mio.Call(avatar).rewardItemList.size(), 1u);
  EXPECT_EQ(mio.Data().userCurrency->total(), orbs + 30);
  EXPECT_EQ(mio.Data().userDetail->receivedSpotBonusIdList, std::vector<int64_t>{1});
  // A repeat is accepted and answered with an empty reward, unlike most repeats here, which are
  // refused.
  EXPECT_TRUE(mio.Call(avatar).rewardItemList.empty());
  EXPECT_EQ(mio.Data().userCurrency->total(), orbs + 30);
}

TEST_F(GachaServer, PointsBuyOnlyPickUpsAtTheirGradesPrice) {
  constexpr int64_t kPickUp = 2007, kNotPickedUp = 3006;  // Of grade 2, both in the pool.
  const GachaExchangeGachaPointApiRequest trade{.gachaBoxId = kCloverLane, .avatarEquipmentId = kPickUp};
  EXPECT_THAT(mio.RefusalOf(trade), testing::HasSubstr("No enough gacha points"));
  // Two ten-draws are meant to earn enough points for a grade 2 item; the ASSERT below confirms
  // it, so that the next refusal cannot be put down to a shortage.
  Draw(kCloverLane, kCloverLaneTen);
  Draw(kCloverLane, kCloverLaneTen);
  const int points = Points(kCloverLane);
  ASSERT_GE(points, ConstGacha::RequiredGachaPoint(2));
  EXPECT_THAT(
      mio.RefusalOf(GachaExchangeGachaPointApiRequest{.gachaBoxId = kCloverLane, .avatarEquipmentId = kNotPickedUp}),
      testing::HasSubstr("pick-ups"));
  // The draws may already have brought this item, so the trade is measured against the present
  // count and not against zero.
  const int held = ItemUtil::GetPossessionNum(mio.Data(), ItemType::AvatarEquipment, kPickUp);
  const auto traded = mio.Call(trade);
  EXPECT_EQ(traded.restUserGachaPointNum, points - ConstGacha::RequiredGachaPoint(2));
  // The balance in the answer and the one kept in the player's data must agree.
  EXPECT_EQ(Points(kCloverLane), points - ConstGacha::RequiredGachaPoint(2));
  EXPECT_EQ(ItemUtil::GetPossessionNum(mio.Data(), ItemType::AvatarEquipment, kPickUp), held + 1);
}

TEST_F(GachaServer, RoyalTokensBuyWhatAnOldBoxHeldByGrade) {
  constexpr int64_t kSr = 1009, kR = 3005;  // Grades 3 and 2 of a box that ended long ago.
  EXPECT_THAT(mio.RefusalOf(RoyalTokenExchangeApiRequest{.gachaBoxId = kSpringBreeze, .avatarEquipmentId = kSr}),
              testing::HasSubstr("No enough royal tokens"));
  // Both kinds of token start at 150, and one item of each grade is bought, so each remainder
  // below shows that a trade charged only the kind that belongs to its grade.
  server.Grant(mio.id(), {{.itemType = ItemType::Property, .itemId = 71, .num = 150},
                          {.itemType = ItemType::Property, .itemId = 72, .num = 150}});
  const auto rare = mio.Call(RoyalTokenExchangeApiRequest{.gachaBoxId = kSpringBreeze, .avatarEquipmentId = kSr});
  EXPECT_EQ(rare.consumedRoyalTokenType, PropertyType::RoyalToken3);
  EXPECT_EQ(rare.consumedRoyalTokenNum, ConstRoyalToken::RequiredNum(3, false));
  mio.Call(RoyalTokenExchangeApiRequest{.gachaBoxId = kSpringBreeze, .avatarEquipmentId = kR});
  const UserDataInfo data = mio.Data();
  EXPECT_EQ(ItemUtil::GetPossessionNum(data, PropertyType::RoyalToken3), 150 - ConstRoyalToken::RequiredNum(3, false));
  EXPECT_EQ(ItemUtil::GetPossessionNum(data, PropertyType::RoyalToken2), 150 - ConstRoyalToken::RequiredNum(2, false));
  // A box still on sale is not traded, whenever it opened.
  EXPECT_THAT(mio.RefusalOf(RoyalTokenExchangeApiRequest{.gachaBoxId = kCloverLane, .avatarEquipmentId = 1008}),
              testing::HasSubstr("not traded"));
}

// The royal-token window lists the boxes of the revival's list that the window's rule keeps, and the server trades
// those and no other: each box, on the second before the past box is listed and on the second it is.
TEST_F(GachaServer, APastBoxIsTradedForRoyalTokensExactlyWhenTheWindowListsIt) {
  server.Grant(mio.id(), {{.itemType = ItemType::Property, .itemId = 71, .num = 10000},
                          {.itemType = ItemType::Property, .itemId = 72, .num = 10000}});
  const int months = ConstRoyalToken::DisplayableMonthAgo();
  const DateTime opened = GetMasterOf<GachaBoxMB>().Require(kSpringBreeze).openingCondition.startDate;
  // Finds the first day whose date, taken back by the same months, is not before the opening. With
  // six months and an opening on 31 August, the sum gives 28 February, which goes back to 28
  // August and is too early; 1 March goes back to 1 September, so the loop stops there.
  DateTime listed = opened.AddMonths(months);  // Month ends clamp, so the first such day may come later.
  while (listed.AddMonths(-months) < opened) listed = listed.AddDays(1);
  // Two conditions must hold: the revival information contains the box, and the window's rule
  // accepts its start date at the server's present time.
  const auto isListed = [&](int64_t boxId) {
    const auto boxes = mio.Call(GachaGetGachaRevivalInformationApiRequest{}).gachaBoxList;
    const GachaBoxInfo* box = FindBy(boxes, &GachaBoxInfo::id, boxId);
    return box && GachaCostUtil::IsTradedForRoyalTokens(box->openingCondition.startDate, server.Now());
  };
  // Judges by one refusal only, so a shortage of tokens or an unsuitable item still counts as
  // traded. A trade that succeeds is real and spends tokens. A box with no contents is tried with
  // item 0.
  const auto isTraded = [&](int64_t boxId) {
    const auto* held = GetMasterOf<GachaBoxContainerMB>().Find(&GachaBoxContainerMB::gachaBoxId, boxId);
    const std::string refusal = mio.RefusalOf(
        RoyalTokenExchangeApiRequest{.gachaBoxId = boxId, .avatarEquipmentId = held ? held->gachaItem.itemId : 0});
    return !Contains(refusal, "not traded");
  };
  for (const TimeSpan before : {TimeSpan::FromSeconds(1), TimeSpan()}) {
    // Worked out from the server's present time in each round, because its clock runs on while the
    // requests are made.
    server.MoveClock(listed - before - server.Now());
    // Goes through the whole master table and not just the listed boxes, so a box that is traded
    // without being listed fails too.
    for (const GachaBoxMB& box : GetMasterOf<GachaBoxMB>()) {
      EXPECT_EQ(isTraded(box.id), isListed(box.id)) << "box " << box.id << " at " << server.Now().ToString();
    }
  }
  // The comparison above would also hold if both sides were false. This shows that the past box
  // did get listed by the second round.
  EXPECT_TRUE(isListed(kSpringBreeze));
}

}  // namespace
}  // namespace velmora
