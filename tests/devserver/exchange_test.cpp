// Giving back objes for pipia and avatar items for rainbow through the sale endpoint.
#include <gmock/gmock.h>

#include "base/lists.h"
#include "records/endpoints/avatar.h"
#include "records/endpoints/shop.h"
#include "rules/avatar.h"
#include "rules/item.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int64_t kGoldenHourglass = 300004;  // Mine, first of grade 2: 12 yellow pipia a copy.
constexpr int64_t kDreamBalloon = 300006;     // Space, first of grade 3: 50 red pipia a copy.
constexpr int64_t kCrescentLamp = 300009;     // Light, never exchanged.
constexpr int64_t kTwinBuns = 1007;           // Hair of grade 3: 30 rainbow a copy.
constexpr int64_t kStranger = 987654;

// Gives each test a new server and a new user. A test obtains copies through Held, sells them with
// a request from Giving, and compares Count and Property before and after. Sale lines name the row
// in the user's data, not the item's master id, which is why Held returns the row's id.
class Exchange : public testing::Test {
 protected:
  Exchange() { UseShippedMaster(); }

  // Grants the copies first and then looks up the row they landed in; the lookup relies on the
  // grant having made that row.
  int64_t Held(ItemType type, int64_t itemId, int num) {
    server.Grant(mio.id(), {{.itemType = type, .itemId = itemId, .num = num}});
    const UserDataInfo data = mio.Data();
    if (type == ItemType::Obje) return FindBy(data.userObjeList, &UserObjeInfo::objeId, itemId)->id;
    return FindBy(data.userAvatarEquipmentList, &UserAvatarEquipmentInfo::avatarEquipmentId, itemId)->id;
  }

  // Takes the row id from Held. The row must still exist after a sale, even one that takes every
  // copy: the last test reads a num of 0 from it.
  int Count(ItemType type, int64_t userItemId) {
    const UserDataInfo data = mio.Data();
    if (type == ItemType::Obje) return FindBy(data.userObjeList, &UserObjeInfo::id, userItemId)->num;
    return FindBy(data.userAvatarEquipmentList, &UserAvatarEquipmentInfo::id, userItemId)->num;
  }

  // What the user holds now, so tests note it before a sale and check the difference.
  int Property(PropertyType type) { return ItemUtil::GetPossessionNum(mio.Data(), type); }

  static ShopSellApiRequest Giving(std::vector<ShopSellSetMI> lines, bool isOnlyDuplicates = false) {
    return {.shopSellSetList = std::move(lines), .isOnlyDuplicates = isOnlyDuplicates};
  }

  // Must stay above mio, whose initializer uses it; members are built in the order of declaration
  // and destroyed in reverse.
  DevServer server;
  ApiUser mio = server.NewUser();
};

TEST_F(Exchange, ObjesFetchPipiaOfTheirCategoryByFirstGradeAndOneCopyStays) {
  const int64_t hourglass = Held(ItemType::Obje, kGoldenHourglass, 3);
  const int64_t balloon = Held(ItemType::Obje, kDreamBalloon, 2);
  const int yellow = Property(PropertyType::PipiaYellow);
  const int red = Property(PropertyType::PipiaRed);

  const ShopSellApiResponse answer =
      mio.Call(Giving({{hourglass, ItemType::Obje, 2}, {balloon, ItemType::Obje, 1}}, /*isOnlyDuplicates=*/true));
  // Two hourglasses at 12 make 24 and one balloon at 50 makes 50, with the rewards in the order of
  // the sale lines.
  EXPECT_THAT(answer.rewardItemList, ElementsAre(testing::Field(&ItemMI::num, 24), testing::Field(&ItemMI::num, 50)));
  EXPECT_EQ(Property(PropertyType::PipiaYellow), yellow + 24);
  EXPECT_EQ(Property(PropertyType::PipiaRed), red + 50);
  EXPECT_EQ(Count(ItemType::Obje, hourglass), 1);
  EXPECT_EQ(Count(ItemType::Obje, balloon), 1);

  // One hourglass is left by now. For objes the last copy stays whether or not only duplicates are
  // asked for.
  for (const bool isOnlyDuplicates : {true, false}) {
    EXPECT_THAT(mio.RefusalOf(Giving({{hourglass, ItemType::Obje, 1}}, isOnlyDuplicates)),
                StartsWith("Cannot exchange the last one"));
  }
  EXPECT_EQ(Count(ItemType::Obje, hourglass), 1);
}

TEST_F(Exchange, RefusesWhatCannotBeGivenBackAndTakesNothingThen) {
  const int64_t hourglass = Held(ItemType::Obje, kGoldenHourglass, 3);
  const int64_t lamp = Held(ItemType::Obje, kCrescentLamp, 2);
  const int64_t buns = Held(ItemType::AvatarEquipment, kTwinBuns, 2);
  // Locks the buns before the cases run, so that their line fails for the lock although two copies
  // are held.
  mio.Call(AvatarUpdateLockStatusApiRequest{.userAvatarEquipmentIdList = {buns}, .isLocked = true});

  // Three hourglasses are held, so 0 and 4 both fall outside what can be given. In the last case 1
  // and 2 add up to 3, which would leave none.
  const struct {
    std::vector<ShopSellSetMI> lines;
    std::string refusal;
  } cases[] = {
      {{{hourglass, ItemType::Obje, 0}}, "No enough item"},
      {{{hourglass, ItemType::Obje, 4}}, "No enough item"},
      {{{hourglass, ItemType::Obje, 1, kStranger}}, "No enough item"},
      {{{lamp, ItemType::Obje, 1}}, "Cannot be exchanged"},
      {{{buns, ItemType::AvatarEquipment, 1}}, "Item is locked"},
      // The first line alone would pass; the whole sale is undone.
      {{{hourglass, ItemType::Obje, 1}, {hourglass, ItemType::Obje, 2}}, "Cannot exchange the last one"},
  };
  for (const auto& [lines, refusal] : cases) {
    EXPECT_THAT(mio.RefusalOf(Giving(lines)), HasSubstr(refusal)) << refusal;
  }
  // Checked once after all the cases, so a copy taken by any of them would show here.
  EXPECT_EQ(Count(ItemType::Obje, hourglass), 3);
  EXPECT_EQ(Count(ItemType::Obje, lamp), 2);
  EXPECT_EQ(Count(ItemType::AvatarEquipment, buns), 2);
}

TEST_F(Exchange, EquipmentWornInADeckKeepsOneCopyAndTheRestFetchesRainbow) {
  const int64_t buns = Held(ItemType::AvatarEquipment, kTwinBuns, 2);
  AvatarUpdateApiRequest wearing;
  // Starts from the outfit worn now, so that only the hair changes.
  static_cast<AvatarOutfit&>(wearing) = *mio.Data().userAvatar;
  wearing.hairId = kTwinBuns;
  wearing.deckNo = 1;
  mio.Call(wearing);
  // The refusal below depends on the buns being in a deck, so that is made sure of first.
  ASSERT_TRUE(Contains(AvatarUtil::GetAllAvatarDecksEquipmentIdList(mio.Data()), kTwinBuns));

  // Giving leaves isOnlyDuplicates false here, so it is the deck that holds back the last copy.
  EXPECT_THAT(mio.RefusalOf(Giving({{buns, ItemType::AvatarEquipment, 2}})),
              StartsWith("Cannot exchange the last one"));
  const int rainbow = Property(PropertyType::Rainbow);
  const ShopSellApiResponse answer = mio.Call(Giving({{buns, ItemType::AvatarEquipment, 1}}));
  EXPECT_THAT(answer.rewardItemList, ElementsAre(testing::Field(&ItemMI::num, 30)));
  EXPECT_EQ(Property(PropertyType::Rainbow), rainbow + 30);
  EXPECT_EQ(Count(ItemType::AvatarEquipment, buns), 1);
}

TEST_F(Exchange, EquipmentInNoDeckMayGoEntirelyUnlessOnlyDuplicatesAreAskedFor) {
  const int64_t buns = Held(ItemType::AvatarEquipment, kTwinBuns, 2);
  EXPECT_THAT(mio.RefusalOf(Giving({{buns, ItemType::AvatarEquipment, 2}}, /*isOnlyDuplicates=*/true)),
              StartsWith("Cannot exchange the last one"));
  // The same two copies that were just refused; only the flag differs, and without it none has to
  // stay.
  mio.Call(Giving({{buns, ItemType::AvatarEquipment, 2}}));
  EXPECT_EQ(Count(ItemType::AvatarEquipment, buns), 0);
}

}  // namespace
}  // namespace velmora
