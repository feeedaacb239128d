#include <gmock/gmock.h>

#include "master/master_record.h"
#include "master/tables/farm.h"
#include "server/records/endpoints/develop.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::HasSubstr;

int Granted(const std::vector<ItemMI>& items, ItemType type, int64_t id) {
  int num = 0;
  for (const ItemMI& item : items) {
    if (item.itemType == type && item.itemId == id) num += item.num;
  }
  return num;
}

TEST(Develop, TheItemGrantGivesWhatItsLabelsSay) {
  UseShippedMaster();
  DevServer server;
  ApiUser mio = server.NewUser();
  const DevelopIncreaseItemApiRequest request{
      .isCoinPropertyRequire = true, .isSeedRequire = true, .isGachaTicketEquipmentRequire = true};
  EXPECT_THAT(mio.RefusalOf(request), HasSubstr("debug user"));

  server.SetDebugUser(mio.id());
  const std::vector<ItemMI> items = mio.Call(request).rewardItemList;
  EXPECT_EQ(Granted(items, ItemType::Property, static_cast<int64_t>(PropertyType::Coin)), 100'000'000);
  EXPECT_EQ(Granted(items, ItemType::GachaTicket, 0), 100);
  for (const SeedMB& seed : GetMasterOf<SeedMB>()) EXPECT_EQ(Granted(items, ItemType::Seed, seed.id), 1) << seed.id;

  const UserDataInfo data = mio.Data();
  for (const UserSeedInfo& seed : data.userSeedList) EXPECT_GE(seed.num, 1) << seed.seedId;
  EXPECT_EQ(data.userSeedList.size(), GetMasterOf<SeedMB>().GetAll().size());
}

}  // namespace
}  // namespace velmora
