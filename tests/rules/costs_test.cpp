// What the shop buys back and for how much, and what pays for a gacha draw: the rules that the app shows and asks by
// and that the development server takes and pays by.
#include <gtest/gtest.h>

#include "base/format.h"
#include "master/master_record.h"
#include "master/tables/condition.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "master/tables/obje.h"
#include "master/tables/system.h"
#include "master/tables/task.h"
#include "rules/gacha_cost.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

const DateTime kNow{2024, 5, 10, 12, 0};

template <class Holding>
UserItemPtr Held(int64_t Holding::* idMember, int64_t id, int num) {
  auto held = std::make_shared<Holding>();
  held.get()->*idMember = id;
  held->num = num;
  return held;
}

UserItemPtr Crop(int64_t cropId, QualityType quality, int num) {
  auto crop = std::make_shared<UserCropInfo>();
  crop->cropId = cropId;
  crop->quality = quality;
  crop->num = num;
  return crop;
}

TEST(SaleRules, CropsFertilizersAndMaterialsSellForTheirPricesAndNothingElseSells) {
  UseShippedMaster();
  const CropMB& turnip = GetMasterOf<CropMB>().GetAll().front();
  const SeedMB& seed = GetMasterOf<SeedMB>().GetAll().front();
  const FertilizerMB& fertilizer = GetMasterOf<FertilizerMB>().GetAll().front();
  const MaterialMB& material = GetMasterOf<MaterialMB>().GetAll().front();
  ASSERT_GT(seed.price, 0) << "a seed that the shop sells for coins, yet does not buy back";
  struct Case {
    const char* what;
    UserItemPtr held;
    int unitPrice;
  };
  for (const Case& c : {
           Case{"a crop of quality C", Crop(turnip.id, QualityType::C, 1),
                turnip.priceQualitySet.Value(QualityType::C)},
           Case{"a crop of quality A", Crop(turnip.id, QualityType::A, 1),
                turnip.priceQualitySet.Value(QualityType::A)},
           Case{"a crop of quality SS", Crop(turnip.id, QualityType::SS, 1),
                turnip.priceQualitySet.Value(QualityType::SS)},
           Case{"a crop of no quality", Crop(turnip.id, QualityType::None, 1), 0},
           Case{"a crop not in the master", Crop(-1, QualityType::C, 1), 0},
           Case{"a fertilizer", Held(&UserFertilizerInfo::fertilizerId, fertilizer.id, 1), fertilizer.price},
           Case{"a material", Held(&UserMaterialInfo::materialId, material.id, 1), material.salePrice},
           Case{"a seed", Held(&UserSeedInfo::seedId, seed.id, 1), 0},
           Case{"an obje", Held(&UserObjeInfo::objeId, GetMasterOf<ObjeMB>().GetAll().front().id, 1), 0},
       }) {
    EXPECT_EQ(ShopUtil::GetUnitSalePrice(*c.held), c.unitPrice) << c.what;
  }
  const std::vector<UserItemPtr> list = {Crop(turnip.id, QualityType::C, 3), Crop(turnip.id, QualityType::A, 2),
                                         Held(&UserSeedInfo::seedId, seed.id, 5)};
  EXPECT_EQ(ShopUtil::GetSalePrice(list),
            3 * turnip.priceQualitySet.Value(QualityType::C) + 2 * turnip.priceQualitySet.Value(QualityType::A));
}

// The shop's own tabs, in the app and on the server alike: a row opened by a task is on sale once the player's own task
// is done, never by a pair's task, a timed offer or another kind of opening; the user condition holds over all.
TEST(SaleRules, TheShopSellsWhatNoConditionHoldsBackAndWhatTheOwnDoneTaskOpened) {
  constexpr int64_t kOwnTask = 10, kPairTask = 20, kOpenTask = 30, kNeedsAPair = 7;
  MasterRecord::SetMasterOf<TaskMB>({{.id = kOwnTask}, {.id = kPairTask, .isLove = true}, {.id = kOpenTask}});
  MasterRecord::SetMasterOf<ConditionMB>({{.id = kNeedsAPair, .hasPair = true}});
  UserDataInfo data;
  for (const int64_t task : {kOwnTask, kPairTask}) data.userTaskList.push_back({.taskId = task, .completeTime = kNow});
  data.userTaskList.push_back({.taskId = kOpenTask});
  using enum ShopItemConditionToOpenType;
  const struct Case {
    const char* what;
    std::optional<ShopItemConditionToOpenMI> opening;
    int64_t conditionId;
    bool isOnSale;
  } cases[] = {
      {"no condition", std::nullopt, 0, true},
      {"the own task, done", ShopItemConditionToOpenMI{.type = TaskProgress, .value = kOwnTask}, 0, true},
      {"a pair's task, done", ShopItemConditionToOpenMI{.type = TaskProgress, .value = kPairTask}, 0, false},
      {"the own task, open", ShopItemConditionToOpenMI{.type = TaskProgress, .value = kOpenTask}, 0, false},
      {"a task with no row", ShopItemConditionToOpenMI{.type = TaskProgress, .value = 99}, 0, false},
      {"a timed offer of a done task",
       ShopItemConditionToOpenMI{.type = TaskProgress, .value = kOwnTask, .timeSaleSeconds = 60}, 0, false},
      {"opened by pairing", ShopItemConditionToOpenMI{.type = Pairing, .value = kOwnTask}, 0, false},
      {"a user condition that fails", std::nullopt, kNeedsAPair, false},
  };
  for (const Case& c : cases) {
    const ShopItemMB row{.id = 1, .conditionToOpen = c.opening, .conditionId = c.conditionId};
    EXPECT_EQ(ShopUtil::IsOnSaleInShop({.data = data, .now = kNow}, row), c.isOnSale) << c.what;
  }
}

UserGachaTicketInfo Ticket(int64_t id, int num, DateTime endDate) {
  UserGachaTicketInfo ticket;
  ticket.id = id;
  ticket.num = num;
  ticket.endDate = endDate;
  return ticket;
}

// 100 free and 30 paid orbs, three gold scrolls and five coins, a running ticket of two and one of ten that ends now.
TEST(GachaCostRules, ADrawIsPaidInOrbsAnyPropertyOrOneRunningTicketThatHoldsEnough) {
  UseShippedMaster();
  UserDataInfo data;
  data.userCurrency.emplace();
  data.userCurrency->free = 100;
  data.userCurrency->paid = 30;
  for (const auto& [property, num] : {std::pair{PropertyType::GoldScroll, 3}, {PropertyType::Coin, 5}}) {
    UserPropertyInfo held;
    held.propertyId = property;
    held.num = num;
    data.userPropertyList.push_back(held);
  }
  data.userGachaTicketList = {Ticket(1, 2, kNow.AddSeconds(1)), Ticket(2, 10, kNow)};
  const int64_t paid = ItemUtil::OrbItemId(CurrencyType::Paid);
  const auto property = [](PropertyType type) { return static_cast<int64_t>(type); };
  using enum ItemType;
  struct Case {
    ItemMI cost;
    bool canPay;
  };
  for (const Case& c : {
           Case{{.itemType = Currency, .itemId = 3, .num = 130}, true},  // free and paid alike
           Case{{.itemType = Currency, .itemId = 3, .num = 131}, false},
           Case{{.itemType = Currency, .itemId = paid, .num = 30}, true},  // the paid ones alone
           Case{{.itemType = Currency, .itemId = paid, .num = 31}, false},
           Case{{.itemType = Property, .itemId = property(PropertyType::GoldScroll), .num = 3}, true},
           Case{{.itemType = Property, .itemId = property(PropertyType::GoldScroll), .num = 4}, false},
           Case{{.itemType = Property, .itemId = property(PropertyType::Coin), .num = 5}, true},  // any property
           Case{{.itemType = Property, .itemId = property(PropertyType::ShilverScroll), .num = 1}, false},
           Case{{.itemType = GachaTicket, .num = 2}, true},
           Case{{.itemType = GachaTicket, .num = 3}, false},  // only the ticket that ends now holds three
           Case{{.itemType = AvatarEquipment, .itemId = 1008, .num = 1}, false},
           Case{{.itemType = Seed, .itemId = 10130001, .num = 0}, false},  // no other kind pays, whatever the count
       }) {
    SCOPED_TRACE(Format("{0} {1} x{2}", c.cost.itemType, c.cost.itemId, c.cost.num));
    EXPECT_EQ(GachaCostUtil::CanPay(data, c.cost, kNow), c.canPay);
    EXPECT_EQ(GachaCostUtil::IsPayableIn(c.cost.itemType),
              c.cost.itemType == Currency || c.cost.itemType == Property || c.cost.itemType == GachaTicket);
  }
  EXPECT_EQ(GachaCostUtil::OrbsTaken({.itemType = Currency, .itemId = paid, .num = 1}), CurrencyConsumeType::Paid);
  EXPECT_EQ(GachaCostUtil::OrbsTaken({.itemType = Currency, .itemId = ItemUtil::OrbItemId(CurrencyType::Free)}),
            CurrencyConsumeType::FreeAndPaid);
  EXPECT_FALSE(GachaCostUtil::CanPay(UserDataInfo{}, {.itemType = Currency, .itemId = 3, .num = 1}, kNow));
  // A ticket ends at its end date: it pays a moment before, not at that moment.
  const UserGachaTicketInfo& endingNow = data.userGachaTicketList[1];
  EXPECT_TRUE(GachaCostUtil::CanPayWith(endingNow, {.itemType = GachaTicket, .num = 10}, kNow.AddSeconds(-1)));
  EXPECT_FALSE(GachaCostUtil::CanPayWith(endingNow, {.itemType = GachaTicket, .num = 10}, kNow));
}

// A past box is traded, and listed, from the moment its start lies the window's months back: a start late in a month
// waits for that day, not for the clamped day that adding the months to the start would give.
TEST(GachaCostRules, RoyalTokensBuyFromABoxOnceItsStartLiesTheWindowsMonthsBack) {
  MasterRecord::SetMasterOf<ConstMB>({{.id = 1, .name = "RoyalTokenDisplayableMonthAgo", .value = "1"}});
  ConstManager::ClearCache();
  const DateTime endOfJanuary(2025, 1, 31, 10, 0, 0);
  struct Case {
    DateTime start, now;
    bool isTraded;
  };
  for (const Case& c : {
           Case{endOfJanuary, DateTime(2025, 2, 28, 23, 59, 59), false},  // The start plus a month is already past.
           Case{endOfJanuary, DateTime(2025, 3, 1, 0, 0, 0), true},
           Case{DateTime(2025, 1, 15, 10, 0, 0), DateTime(2025, 2, 15, 9, 59, 59), false},
           Case{DateTime(2025, 1, 15, 10, 0, 0), DateTime(2025, 2, 15, 10, 0, 0), true},
           Case{QenEnv::Epoch(), DateTime(2025, 2, 15, 10, 0, 0), true},  // No start date: it started long ago.
       }) {
    EXPECT_EQ(GachaCostUtil::IsTradedForRoyalTokens(c.start, c.now), c.isTraded)
        << c.start.ToString() << " " << c.now.ToString();
  }
}

}  // namespace
}  // namespace velmora
