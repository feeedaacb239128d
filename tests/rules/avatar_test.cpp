/*
 * Checks the avatar rules against the shipped master tables: which equipment an outfit lists,
 * which copies may be given away, how decks follow one another and what a new user wears. The
 * fixture loads the tables and replaces the picture lookup, on which the one-piece rule depends,
 * so the tests need no picture files.
 */
#include "rules/avatar.h"

#include <gmock/gmock.h>

#include "records/user/user_data.h"
#include "rules/rules_hooks.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class AvatarRules : public testing::Test {
 protected:
  AvatarRules() {
    UseShippedMaster();
    // Tops count as a one-piece when a bottoms picture exists under their own id and colour. Just
    // the tops 2006 in Butter, their first colour, have one here.
    RulesHooks().hasPicture = [](std::string_view address) {
      return address == "Avatar/AvatarEquipments/Bottoms/2006/Butter/Common/Bottoms_UpperLeg_Front";
    };
  }
};

TEST_F(AvatarRules, ListsWhatIsWornAndLeavesOutTheBottomsUnderAOnePiece) {
  AvatarOutfit outfit{
      .hairId = 1001, .topsId = 2006, .bottomsId = 3001, .eyeId = 10006, .noseId = 12001, .glassesId = 17001};
  // The bottoms 3001 are covered by the one-piece, and eyes and nose are not fashion parts.
  EXPECT_THAT(AvatarUtil::GetFashionPartsIdList(outfit), ElementsAre(1001, 2006, 17001));
  EXPECT_TRUE(AvatarUtil::IsOnePiece(2006, 99)) << "an index past the end means the first colour";
  EXPECT_FALSE(AvatarUtil::IsOnePiece(0, 0));

  // The second colour has no leg picture, so the same tops are no one-piece any more and the
  // bottoms 3001 come back into the lists.
  outfit.topsColorListIndex = 1;
  EXPECT_THAT(AvatarUtil::GetEquippedAvatarEquipmentIdList(outfit), ElementsAre(1001, 2006, 10006, 12001, 17001, 3001));
  EXPECT_THAT(AvatarUtil::GetAvatarEquipmentIdListInProfile(outfit), ElementsAre(1001, 2006, 17001, 3001, 10006));
}

TEST_F(AvatarRules, GivesAwayOnlySpareCopies) {
  struct Case {
    int64_t id;
    int num, earlierOwners, coins;
    bool isWorn, canExchange, canPresent;
  };
  // A worn copy is not spare, so one worn copy can go nowhere. Presenting 2007 also takes 200
  // coins, which is why 199 still allow an exchange, and it fails once there are as many earlier
  // owners as copies. 2001 cannot be given away even with two copies.
  for (const Case c : {Case{2007, 1, 0, 200, false, true, true}, Case{2007, 1, 0, 199, false, true, false},
                       Case{2007, 1, 0, 200, true, false, false}, Case{2007, 2, 1, 200, true, true, true},
                       Case{2007, 2, 2, 200, false, true, false}, Case{2001, 2, 0, 200, false, false, false}}) {
    UserDataInfo user;
    user.userGardenList.emplace_back().shareUserId = 7;
    user.userAvatarDeckList.emplace_back().topsId = c.isWorn ? c.id : 0;
    auto& coins = user.userPropertyList.emplace_back();
    coins.propertyId = PropertyType::Coin;
    coins.num = c.coins;
    auto& owned = user.userAvatarEquipmentList.emplace_back();
    owned.avatarEquipmentId = c.id;
    owned.num = c.num;
    owned.ownerUserIdList.resize(c.earlierOwners);

    // There is one kind of equipment, so the list's size is 1 or 0 and can be compared with the
    // flag.
    EXPECT_EQ(AvatarUtil::GetExchangeableEquipmentList(user).size(), c.canExchange);
    EXPECT_EQ(AvatarUtil::GetSendableEquipmentList(user, 7).size(), c.canPresent);
    // User 8 shares no garden with this user and is offered nothing.
    EXPECT_TRUE(AvatarUtil::GetSendableEquipmentList(user, 8).empty());
  }
}

TEST_F(AvatarRules, StepsThroughTheDecksInACircle) {
  std::vector<UserAvatarDeckInfo> decks;
  EXPECT_EQ(AvatarUtil::GetNextUserAvatarDeck(decks, 1), nullptr);
  // The decks are stored out of order on purpose: the step goes by number, from 2 to 4 and from
  // the highest back to 1.
  for (const int deckNo : {4, 1, 2}) decks.emplace_back().deckNo = deckNo;
  EXPECT_EQ(AvatarUtil::GetNextUserAvatarDeck(decks, 2)->deckNo, 4);
  EXPECT_EQ(AvatarUtil::GetNextUserAvatarDeck(decks, 4)->deckNo, 1);
}

TEST_F(AvatarRules, DefaultOutfitsGoByGenderAndAreOwnedFromTheStart) {
  EXPECT_EQ(AvatarUtil::CreateDefaultOutfit(GenderType::NonBinary), AvatarUtil::CreateDefaultOutfit(GenderType::Male));
  const AvatarOutfit female = AvatarUtil::CreateDefaultOutfit(GenderType::Female);
  EXPECT_EQ(female.hairId, 1002);
  EXPECT_EQ(female.glassesId, 0);
  EXPECT_THAT(AvatarUtil::GetEquippedAvatarEquipmentIdList(female),
              Each(testing::Truly(AvatarUtil::IsInitialEquipment)));
}

}  // namespace
}  // namespace velmora
