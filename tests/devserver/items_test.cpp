// The server counts what a player holds as the app counts it, kind by kind, from the same table of item kinds.
#include <gmock/gmock.h>

#include "base/enum.h"
#include "base/files.h"
#include "devserver/core/broker.h"
#include "devserver/core/database.h"
#include "devserver/core/user_data.h"
#include "devserver/services/items.h"
#include "devserver/services/players.h"
#include "rules/item.h"
#include "rules/item_kinds.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using namespace devserver;

// A reference of each kind that a player can hold, to an item of the shipped tables; stamps twice, with two ids.
const std::vector<ItemMI> kGranted = {
    {.itemType = ItemType::Currency, .itemId = 1, .num = 7},
    {.itemType = ItemType::Currency, .itemId = 2, .num = 4},
    {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 30},
    {.itemType = ItemType::Seed, .itemId = 10130001, .num = 3},
    {.itemType = ItemType::Crop, .itemId = 101, .num = 2},
    {.itemType = ItemType::Fertilizer, .itemId = 1, .num = 5},
    {.itemType = ItemType::Obje, .itemId = 100001, .num = 1},
    {.itemType = ItemType::Material, .itemId = 1, .num = 6},
    {.itemType = ItemType::AvatarEquipment, .itemId = 1001, .num = 1},
    {.itemType = ItemType::GachaTicket, .num = 2},
    {.itemType = ItemType::Stamp, .itemId = 101, .num = 1},
    {.itemType = ItemType::Stamp, .itemId = 102, .num = 2},
};

// Works on the database and the services directly, without a server process. A player is created
// and granted all of kGranted, and then the server's CountOf is compared with the app's count over
// the same player's whole data.
TEST(ServerItems, EveryKindIsCountedAsTheAppCountsIt) {
  UseShippedMaster();
  const TemporaryFolder folder;
  Database database(folder.path() + "/velmora.sqlite");
  Broker broker{BrokerAccount()};
  const Surroundings surroundings{database, broker, ""};
  database.InTransaction([&] {
    Call call(surroundings, {});
    const Player player = CreatePlayer(call);
    // Taken before the grant, since a new player may already hold some items. The check below
    // therefore asks for growth, not for a fixed number.
    const UserDataInfo before = WholeUserData(player.ownGarden());
    Grant(player, kGranted);
    const UserDataInfo data = WholeUserData(player.ownGarden());

    for (const ItemKind& kind : ItemKinds::All()) {
      if (kind.count.rule == ItemCounting::NotHeld) continue;
      // Finds the first reference of the kind, so currency is compared by id 1 and stamps by id
      // 101.
      const auto granted = std::ranges::find(kGranted, kind.type, &ItemMI::itemType);
      // A kind added to the table without a reference in kGranted ends the test here, before the
      // iterator is dereferenced. The assertion returns from the lambda only, which works because
      // the lambda returns nothing.
      ASSERT_NE(granted, kGranted.end()) << "no reference of " << EnumName(kind.type);
      SCOPED_TRACE(EnumName(kind.type));
      const int held = ItemUtil::GetPossessionNum(data, kind.type, granted->itemId);
      EXPECT_EQ(CountOf(player, *granted), held);
      EXPECT_GT(held, ItemUtil::GetPossessionNum(before, kind.type, granted->itemId));
    }
    // One stamp of id 101 and two of id 102 were granted, so both counts give 1 + 2 = 3. The num
    // of the reference plays no part.
    const ItemMI oneStamp{.itemType = ItemType::Stamp, .itemId = 101, .num = 1};
    EXPECT_EQ(CountOf(player, oneStamp), 3) << "every stamp, whatever the id";
    EXPECT_EQ(ItemUtil::GetPossessionNum(data, ItemType::Stamp, 101), 3);
  });
}

}  // namespace
}  // namespace velmora
