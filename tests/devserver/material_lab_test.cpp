/*
 * Runs the mine actions against an in-process game server whose clock the tests move. The fixture
 * brings one user to the point where the mines hold material, and each test then picks, searches
 * or generates through API requests. Results are checked by reading the user's data back, so orbs,
 * coins and filled mines are compared before and after a call.
 */
#include <gmock/gmock.h>

#include <functional>

#include "base/lists.h"
#include "records/endpoints/animal.h"
#include "records/endpoints/mine.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::StartsWith;

constexpr int64_t kMineTaskId = 10030012;

class MaterialLab : public testing::Test {
 protected:
  MaterialLab() {
    UseShippedMaster();
    // The members are built before this body runs, so the user already exists when the master is
    // chosen and the task completed.
    server.CompleteTask(mio.id(), kMineTaskId);
    server.Grant(mio.id(),
                 {{.itemType = ItemType::Currency, .itemId = 1, .num = 500},
                  {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 1000}});
    // The mines fill a few minutes after they were last picked.
    server.MoveClock(TimeSpan::FromMinutes(10));
    // Moving the clock alone changes no stored mine here; this request lets the server fill them
    // for the ten minutes that passed.
    mio.Call(MineUpdateApiRequest{});
  }

  int Filled() {
    const UserDataInfo data = mio.Data();
    return std::ranges::count_if(data.userMineList, [](const UserMineInfo& mine) { return mine.materialId != 0; });
  }
  int Coins() { return ItemUtil::GetPossessionNum(mio.Data(), PropertyType::Coin); }

  // The server must stay declared before the user, because members are built in this order and the
  // user comes from it.
  DevServer server;
  ApiUser mio = server.NewUser();
};

TEST_F(MaterialLab, PickAllEmptiesEveryMineForCoins) {
  const int filled = Filled();
  ASSERT_GT(filled, 0);
  const int coins = Coins();
  const auto picked = mio.Call(MinePickAllApiRequest{});
  int count = 0;
  for (const ItemMI& item : picked.rewardItemList) count += item.num;
  EXPECT_EQ(count, filled);
  EXPECT_EQ(Filled(), 0);
  // Picking costs a flat 100 coins in this case, so the 1000 granted are left at 900 more than the
  // user began with.
  EXPECT_EQ(Coins(), coins - 100);
}

// The lab tells of an action that found nothing from an empty answer, so that answer comes, and costs nothing.
TEST_F(MaterialLab, AnActionThatFindsNothingAnswersEmptyForFree) {
  mio.Call(MinePickAllApiRequest{});
  const struct {
    const char* action;
    std::function<size_t()> found;
  } cases[] = {
      {"pick all", [&] { return mio.Call(MinePickAllApiRequest{}).rewardItemList.size(); }},
      {"find all animals",
       [&] {
         const auto answer = mio.Call(AnimalCaptureAllApiRequest{});
         // An answer without user data counts as nothing found, and listed animals count only when
         // their capture time is set.
         return answer.userData
                    ? static_cast<size_t>(std::ranges::count_if(
                          answer.userData->userAnimalList,
                          [](const UserAnimalInfo& animal) { return DateTimeUtil::IsSet(animal.captureTime); }))
                    : 0;
       }},
  };
  for (const auto& [action, found] : cases) {
    SCOPED_TRACE(action);
    // Read anew for each action, so a charge made by one cannot be hidden by another.
    const int coins = Coins();
    EXPECT_EQ(found(), 0u);
    EXPECT_EQ(Coins(), coins);
  }
}

TEST_F(MaterialLab, GenerateFollowsThePriceTiersAndTheDailyLimit) {
  mio.Call(MinePickAllApiRequest{});
  const struct {
    int price;
    // Each row is one generation of the same day: 10, 20 and 20 orbs, 50 in all, with the history
    // count rising from 1 to 3.
    int count;
  } tiers[] = {{10, 1}, {20, 2}, {20, 3}};
  for (const auto& [price, count] : tiers) {
    const auto generated = mio.Call(MineGenerateAllApiRequest{});
    EXPECT_EQ(generated.consumedOrbNum, price);
    EXPECT_EQ(generated.count, count);
    EXPECT_GT(Filled(), 0);
    // Emptying the mines makes the next round's filled count come from its own generation.
    mio.Call(MinePickAllApiRequest{});
  }
  // VIP level 0 allows three a day.
  EXPECT_THAT(mio.RefusalOf(MineGenerateAllApiRequest{}), StartsWith("Purchase limit reached"));
  // A day later the history count is back at 0 and the price at the first tier of 10.
  server.MoveClock(TimeSpan::FromDays(1));
  EXPECT_EQ(mio.Call(MineGetMaterialPurchaseHistoryApiRequest{}).userMaterialPurchaseHistory->count, 0);
  EXPECT_EQ(mio.Call(MineGenerateAllApiRequest{}).consumedOrbNum, 10);
}

}  // namespace
}  // namespace velmora
