#include "records/endpoints/shop.h"

#include <gmock/gmock.h>

#include "rules/heartplot.h"
#include "rules/item.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int64_t kHundredPaidOrbs = 3201;      // For 1000 coins.
constexpr int64_t kFiveHundredPaidOrbs = 3202;  // For 5000 coins.
constexpr int64_t kGiftForTwo = 5002;           // Fertilizer and coins for each partner, for orbs.
constexpr int64_t kThankYouParcel = 7001;       // A parting present: two fertilizers, for 1000 coins.

class ShopBuying : public testing::Test {
 protected:
  ShopBuying() { UseShippedMaster(); }

  void GiveCoins(int num) { server.Grant(mio.id(), {{.itemType = ItemType::Property, .itemId = 1, .num = num}}); }
  int Coins() { return ItemUtil::GetPossessionNum(mio.Data(), PropertyType::Coin); }

  DevServer server;
  ApiUser mio = server.NewUser();
};

TEST_F(ShopBuying, PaidOrbsForCoinsRaiseTheVipLevelOnTheAnswersUserData) {
  GiveCoins(6000);
  const int coins = Coins();
  const ShopBuyApiResponse first = mio.Call(ShopBuyApiRequest{.shopItemId = kHundredPaidOrbs, .num = 1});
  ASSERT_TRUE(first.userData && first.userData->userDetail && first.userData->userCurrency);
  EXPECT_EQ(first.userData->userCurrency->totalPaidUntilNow, 100);
  EXPECT_EQ(first.userData->userCurrency->paid, 100);
  EXPECT_EQ(first.userData->userDetail->vipLevel, 1);

  // 600 in all reaches level 2 (400) but not level 3 (900).
  const ShopBuyApiResponse second = mio.Call(ShopBuyApiRequest{.shopItemId = kFiveHundredPaidOrbs, .num = 1});
  ASSERT_TRUE(second.userData && second.userData->userDetail);
  EXPECT_EQ(second.userData->userDetail->vipLevel, 2);
  EXPECT_EQ(Coins(), coins - 6000);

  // What is spent later counts all the same.
  const UserDataInfo data = mio.Data();
  EXPECT_EQ(data.userCurrency->totalPaidUntilNow, 600);
  EXPECT_EQ(data.userDetail->vipLevel, 2);
}

TEST_F(ShopBuying, TheVipLevelStopsAtTheLastRow) {
  server.Grant(mio.id(), {{.itemType = ItemType::Currency, .itemId = 2, .num = 50000}});
  const UserDataInfo data = mio.Data();
  EXPECT_EQ(data.userCurrency->totalPaidUntilNow, 50000);
  EXPECT_EQ(data.userDetail->vipLevel, 10);
  // Free orbs count for nothing.
  server.Grant(mio.id(), {{.itemType = ItemType::Currency, .itemId = 1, .num = 100}});
  EXPECT_EQ(mio.Data().userCurrency->totalPaidUntilNow, 50000);
}

TEST_F(ShopBuying, GoodsForTwoWithoutAPartnerHandOutOnlyTheBuyersShare) {
  const int coins = Coins();
  const int orbs = mio.Data().userCurrency->total();
  const ShopBuyApiResponse bought = mio.Call(ShopBuyApiRequest{.shopItemId = kGiftForTwo, .num = 1});
  EXPECT_EQ(bought.rewardItemList.size(), 2u);
  EXPECT_EQ(Coins(), coins + 1000);
  EXPECT_EQ(mio.Data().userCurrency->total(), orbs - 100);
}

// Bought for the garden of a pair that is ending, parting goods go whole to the partner's box as a parting present;
// bought in the shop, they are the buyer's. A garden without a partner takes none, and nothing is paid.
TEST_F(ShopBuying, APartingPresentGoesWholeToThePartnerAndNeedsOne) {
  ApiUser ren = server.NewUser();
  const int64_t gardenId = server.Pair(mio.id(), ren.id());
  GiveCoins(3000);
  const int coins = Coins();
  const auto parcels = [&] {
    return std::ranges::count_if(ren.Data().userPresentBoxList, [&](const UserPresentBoxInfo& entry) {
      return entry.ownerUserId == mio.id() && entry.receiveType == ReceiveType::PairWithdrawPresent &&
             entry.itemType == ItemType::Fertilizer && entry.num == 2;
    });
  };

  const ShopBuyApiResponse parting =
      mio.Call(ShopBuyApiRequest{.shopItemId = kThankYouParcel, .num = 1, .targetUserGardenId = gardenId});
  EXPECT_TRUE(parting.rewardItemList.empty());
  EXPECT_EQ(parcels(), 1);
  EXPECT_EQ(Coins(), coins - 1000);

  const ShopBuyApiResponse forOneself = mio.Call(ShopBuyApiRequest{.shopItemId = kThankYouParcel, .num = 1});
  EXPECT_EQ(forOneself.rewardItemList.size(), 1u);
  EXPECT_EQ(parcels(), 1);

  const int64_t ownGardenId = GardenUtil::FindOwnGarden(mio.Data())->id;
  EXPECT_EQ(
      mio.RefusalOf(ShopBuyApiRequest{.shopItemId = kThankYouParcel, .num = 1, .targetUserGardenId = ownGardenId}),
      "ShareUserGarden not found");
  EXPECT_EQ(Coins(), coins - 2000);
}

}  // namespace
}  // namespace velmora
