/*
 * Strengthens one obje in each way the server offers and checks the cost, the new state and the
 * refusals. The fixture grants three copies of it with plenty of materials, and small builders
 * make the requests. An enhancing request names the value the caller last saw, so a repeated or
 * outdated one is refused and not applied twice. The tests therefore chain calls, each step
 * starting from the state the previous one left.
 */
#include "records/endpoints/obje.h"

#include <gmock/gmock.h>

#include "base/lists.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "rules/item.h"
#include "rules/obje_nature.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::StartsWith;

constexpr int64_t kSprout = 300001;  // Farm; its second skill opens at rank 3.

class Objes : public testing::Test {
 protected:
  Objes() {
    UseShippedMaster();
    // The three copies matter: two can be spent on builds while one must remain. A changed number
    // breaks the build test.
    server.Grant(mio.id(), {{.itemType = ItemType::Obje, .itemId = kSprout, .num = 3},
                            PropertyItem(PropertyType::Exp, 100'000),
                            PropertyItem(PropertyType::Coin, 100'000),
                            PropertyItem(PropertyType::Rainbow, 500),
                            {.itemType = ItemType::Material, .itemId = 1, .num = 50},
                            {.itemType = ItemType::Material, .itemId = 2, .num = 50},
                            {.itemType = ItemType::Material, .itemId = 3, .num = 50},
                            {.itemType = ItemType::Material, .itemId = 4, .num = 50},
                            {.itemType = ItemType::Material, .itemId = 5, .num = 50},
                            {.itemType = ItemType::Material, .itemId = 6, .num = 50}});
  }

  static ItemMI PropertyItem(PropertyType property, int num) {
    return {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(property), .num = num};
  }
  // Reads the user's data afresh on every call and returns a copy, since the found pointer leads
  // into a local. The pointer is used unchecked and relies on the fixture's grant.
  UserObjeInfo Sprout() {
    const UserDataInfo data = mio.Data();
    return *FindBy(data.userObjeList, &UserObjeInfo::objeId, kSprout);
  }

  // Builds any request that consists of an obje id and one int32 field. The request type is
  // deduced from the member pointer, so the field picks both the type to build and the place where
  // the value goes.
  template <class Request>
  static Request Step(int64_t userObjeId, int32_t Request::* before, int32_t value) {
    Request request;
    request.userObjeId = userObjeId;
    request.*before = value;
    return request;
  }
  // The caller passes the experience the obje has before the step, not the amount to gain; the
  // gain follows from the drops.
  static ObjeLevelUpApiRequest LevelUp(int64_t userObjeId, ItemMI drops, int32_t beforeExp) {
    ObjeLevelUpApiRequest request = Step(userObjeId, &ObjeLevelUpApiRequest::beforeExp, beforeExp);
    request.dropItemList = {drops};
    return request;
  }
  static ObjeRankUpApiRequest RankUp(int64_t id, int32_t rank) {
    return Step(id, &ObjeRankUpApiRequest::beforeRank, rank);
  }
  static ObjeGradeUpApiRequest GradeUp(int64_t id, int32_t grade) {
    return Step(id, &ObjeGradeUpApiRequest::beforeGrade, grade);
  }
  static ObjeBuildUpApiRequest BuildUp(int64_t id, int32_t build) {
    return Step(id, &ObjeBuildUpApiRequest::beforeBuild, build);
  }
  // Here the value is the grade whose reward is wanted, unlike the steps above, where it is the
  // state before the change. The build reward works the same way.
  static ObjeReceiveGradeUpRewardApiRequest GradeReward(int64_t id, int32_t grade) {
    return Step(id, &ObjeReceiveGradeUpRewardApiRequest::grade, grade);
  }
  static ObjeReceiveBuildUpRewardApiRequest BuildReward(int64_t id, int32_t build) {
    return Step(id, &ObjeReceiveBuildUpRewardApiRequest::build, build);
  }
  int Held(PropertyType property) { return ItemUtil::GetPossessionNum(mio.Data(), property); }
  // The drop kind is derived from the obje's category in the master, so it is one that this obje
  // accepts.
  ItemMI Drops(int num) {
    const auto category = GetMasterOf<ObjeMB>().Require(kSprout).category;
    return PropertyItem(PropertyTypeExtends::Drop(category, DropSizeType::S), num);
  }

  DevServer server;
  ApiUser mio = server.NewUser();
};

TEST_F(Objes, LevelUpSpendsDropsOfItsColourAndRefusesAStaleStep) {
  // The 40 drops are granted before the holding is read, so the later difference of 18 comes from
  // the level-up alone.
  server.Grant(mio.id(), {Drops(40)});
  const PropertyType drop = PropertyTypeExtends::Drop(GetMasterOf<ObjeMB>().Require(kSprout).category, DropSizeType::S);
  const int drops = Held(drop);
  const UserObjeInfo before = Sprout();
  const auto response = mio.Call(LevelUp(before.id, Drops(18), before.exp));
  EXPECT_EQ(response.exp, 18);
  EXPECT_EQ(response.userObje.level, 3);  // 18 is the total at which level 3 is reached.
  // The answer's own level is 2 while the obje's level is 3, so the two fields must not be taken
  // for each other.
  EXPECT_EQ(response.level, 2);
  // The stored nature set has to match one calculated afresh from the obje, so a level-up must
  // update it too.
  EXPECT_EQ(Sprout().natureSet, ObjeUtil::CalculateNatureSet(Sprout()));
  EXPECT_EQ(Held(drop), drops - 18);

  // This one repeats the old experience and is refused as outdated. The next two send the current
  // 18, so they get past that check and fail on the kind of drop and on the amount.
  EXPECT_THAT(mio.RefusalOf(LevelUp(before.id, Drops(1), before.exp)), StartsWith("already enhanced"));
  EXPECT_THAT(mio.RefusalOf(LevelUp(before.id, PropertyItem(PropertyType::DropLightS, 1), 18)),
              StartsWith("Only drops"));
  EXPECT_THAT(mio.RefusalOf(LevelUp(before.id, Drops(500), 18)), StartsWith("No enough"));
}

TEST_F(Objes, RankGradeAndBuildSpendWhatTheTablesAskAndOpenSkills) {
  const int64_t id = Sprout().id;
  const int coins = Held(PropertyType::Coin);
  mio.Call(RankUp(id, 1));
  // Goes from rank 2 to 3, where the second skill opens. Each request names the rank before the
  // step, hence 1 and then 2.
  const auto rank3 = mio.Call(RankUp(id, 2)).userObje;
  EXPECT_EQ(rank3.rank, 3);
  const auto skills = mio.Data().userObjeSkillList;
  // Counted by the id of this obje, so skills of other objes the user may own do not disturb the
  // result.
  EXPECT_EQ(std::ranges::count(skills, id, &UserObjeSkillInfo::userObjeId), 2);
  EXPECT_LT(Held(PropertyType::Coin), coins);
  EXPECT_THAT(mio.RefusalOf(RankUp(id, 2)), StartsWith("already enhanced"));

  const int rainbows = Held(PropertyType::Rainbow);
  // The row is looked up by the grade before the step. It must be fetched before the call, since
  // afterwards the obje's grade would lead to another row.
  const ObjeGradeUpTableMB& step = GetMasterOf<ObjeGradeUpTableMB>().Require(Sprout().grade);
  EXPECT_EQ(mio.Call(GradeUp(id, Sprout().grade)).userObje.grade, step.nextGrade);
  EXPECT_EQ(Held(PropertyType::Rainbow), rainbows - step.num);

  // Three copies: builds 2 and 3 take one each, and the last one stays.
  EXPECT_EQ(mio.Call(BuildUp(id, 1)).userObje.build, 2);
  EXPECT_EQ(mio.Call(BuildUp(id, 2)).userObje.num, 1);
  EXPECT_THAT(mio.RefusalOf(BuildUp(id, 3)), StartsWith("No enough spare obje"));
}

TEST_F(Objes, ARewardIsReceivedOnceAndOnlyWhenReached) {
  const int64_t id = Sprout().id;
  // Build 2 is not reached yet, and the refusal has the same opening as for a reward already
  // taken. The text alone does not tell the two cases apart.
  EXPECT_THAT(mio.RefusalOf(BuildReward(id, 2)), StartsWith("Already received"));
  mio.Call(BuildUp(id, 1));
  const auto receipt = mio.Call(BuildReward(id, 2));
  EXPECT_EQ(receipt.rewardItemList.size(), 1u);
  EXPECT_EQ(receipt.userObje.receivedRewardBuildList, std::vector<int32_t>{2});
  EXPECT_THAT(mio.RefusalOf(BuildReward(id, 2)), StartsWith("Already received"));

  mio.Call(GradeUp(id, Sprout().grade));
  // One grade step makes the reward for grade 2 available and leaves grade 3 out of reach.
  EXPECT_FALSE(mio.Call(GradeReward(id, 2)).rewardItemList.empty());
  EXPECT_THAT(mio.RefusalOf(GradeReward(id, 3)), StartsWith("Already received"));
}

TEST_F(Objes, LocksAreStoredAndOnlyForOwnObjes) {
  const int64_t id = Sprout().id;
  mio.Call(ObjeUpdateLockStatusApiRequest{.userObjeIdList = {id}, .isLocked = true});
  EXPECT_TRUE(Sprout().isLocked);
  mio.Call(ObjeUpdateLockStatusApiRequest{.userObjeIdList = {id}, .isLocked = false});
  EXPECT_FALSE(Sprout().isLocked);
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  EXPECT_NE(ren.RefusalOf(ObjeUpdateLockStatusApiRequest{.userObjeIdList = {id}, .isLocked = true}), "");
  // Read back from the owner, because the refusal alone would not show that the lock stayed as it
  // was.
  EXPECT_FALSE(Sprout().isLocked);
}

}  // namespace
}  // namespace velmora
