/*
 * Checks the developer requests of a DevServer: grants, instant pairing, forced quests, stages,
 * objes and mines, resets and pretended values. The tests either start an ordinary server, expect
 * a refusal and then call SetDebugUser, or start one where everyoneIsDebugUser is set and go
 * straight to the effect. Effects are mostly confirmed by reading the user's data again after the
 * call, because the answer alone would not show that the server kept the change. Expected values
 * come from the master tables where the content decides them, so UseShippedMaster has to run
 * before those tables are read.
 */
#include <gmock/gmock.h>

#include "master/constants/obje.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "master/tables/farm.h"
#include "master/tables/obje.h"
#include "master/tables/shop.h"
#include "records/endpoints/battle.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/user.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Adds up every matching entry, so a reward split over several entries still counts in full; an
// item that is missing gives 0.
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
  // Walks the master's seeds rather than the answer's, so a seed that the grant leaves out shows
  // up as 0 instead of going unnoticed.
  for (const SeedMB& seed : GetMasterOf<SeedMB>()) EXPECT_EQ(Granted(items, ItemType::Seed, seed.id), 1) << seed.id;

  const UserDataInfo data = mio.Data();
  for (const UserSeedInfo& seed : data.userSeedList) EXPECT_GE(seed.num, 1) << seed.seedId;
  // The loop above sees only the seeds that are held; comparing the sizes also catches one that
  // never reached the user's data.
  EXPECT_EQ(data.userSeedList.size(), GetMasterOf<SeedMB>().GetAll().size());
}

// The returned reference points into data. A caller that passes a temporary, as the tests below
// do, must finish with the result within the same full expression.
const UserGardenInfo& GardenOf(const UserDataInfo& data, int64_t gardenId) {
  const auto found = std::ranges::find(data.userGardenList, gardenId, &UserGardenInfo::id);
  EXPECT_NE(found, data.userGardenList.end());
  return *found;
}

TEST(Develop, AnInstantPairNamesTheNewGardenFirst) {
  DevServer server{{.everyoneIsDebugUser = true}};
  ApiUser mio = server.NewUser("Mio");
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  // A garden made earlier would otherwise come before the new one.
  server.Pair(mio.id(), server.NewUser("Eve", GenderType::Male).id());
  const auto answer = mio.Call(DevelopPairOfferAndAcceptApiRequest{.shareUserId = ren.id()});
  ASSERT_TRUE(answer.userData);
  ASSERT_THAT(answer.userData->userGardenList, Not(IsEmpty()));
  EXPECT_EQ(answer.userData->userGardenList.front().shareUserId, ren.id());
  // Only Mio sent a request, yet the garden must also stand in Ren's list with her as the partner.
  const auto rens = server.UserData(ren.id()).userGardenList;
  EXPECT_NE(std::ranges::find(rens, mio.id(), &UserGardenInfo::shareUserId), rens.end());
}

TEST(Develop, PartnersBecomeBuddiesOrACoupleAtOnceOnBothSides) {
  DevServer server{{.everyoneIsDebugUser = true}};
  ApiUser mio = server.NewUser("Mio");
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const int64_t garden = server.Pair(mio.id(), ren.id());
  // An id 1000 past the garden just made belongs to no garden of Mio's, so the request has to be
  // refused.
  EXPECT_THAT(mio.RefusalOf(DevelopBuddyOfferAndAcceptApiRequest{.targetUserGardenId = garden + 1000}), Not(IsEmpty()));

  mio.Call(DevelopBuddyOfferAndAcceptApiRequest{.targetUserGardenId = garden});
  // One request by Mio must change the garden as both partners see it, so each side's data is
  // fetched separately.
  for (const int64_t id : {mio.id(), ren.id()}) {
    EXPECT_GT(GardenOf(server.UserData(id, garden), garden).buddyExpirationTime, server.Now()) << id;
  }
  // Asked by the partner who did not send the first request, which shows that the state belongs to
  // the garden and not to the sender.
  EXPECT_THAT(ren.RefusalOf(DevelopBuddyOfferAndAcceptApiRequest{.targetUserGardenId = garden}),
              HasSubstr("Already buddies"));

  mio.Call(DevelopCoupleOfferAndAcceptApiRequest{.targetUserGardenId = garden});
  for (const int64_t id : {mio.id(), ren.id()}) EXPECT_TRUE(GardenOf(server.UserData(id, garden), garden).isCouple);
  EXPECT_THAT(ren.RefusalOf(DevelopCoupleOfferAndAcceptApiRequest{.targetUserGardenId = garden}),
              HasSubstr("Already in a couple"));
}

TEST(Develop, TheQuestShortcutReceivesTheQuestAndTheEarlierOnesOfItsCategory) {
  DevServer server{{.everyoneIsDebugUser = true}};
  ApiUser mio = server.NewUser();
  const DevelopQuestForceToCompleteApiResponse done = mio.Call(DevelopQuestForceToCompleteApiRequest{.questId = 10003});
  EXPECT_EQ(done.userQuest.questId, 10003);
  // Fetches the data anew at each call, so it can be asked again after a later request. A quest
  // without a row counts as not received, and so does one whose receiveTime is still the epoch.
  const auto received = [&](int64_t questId) {
    for (const UserQuestInfo& quest : server.UserData(mio.id()).userQuestList) {
      if (quest.questId == questId) return quest.receiveTime > QenEnv::Epoch();
    }
    return false;
  };
  // Completing 10003 takes 10001 and 10002 along but must stop there: 10004 stays open, which the
  // request with id 0 further down relies on.
  for (const int64_t questId : {10001, 10002, 10003}) EXPECT_TRUE(received(questId)) << questId;
  EXPECT_FALSE(received(10004));
  EXPECT_THAT(mio.RefusalOf(DevelopQuestForceToCompleteApiRequest{.questId = 20001}), Not(IsEmpty()));
  // Id 0 is the oldest quest not received yet.
  EXPECT_EQ(mio.Call(DevelopQuestForceToCompleteApiRequest{.questId = 0}).userQuest.questId, 10004);
  EXPECT_TRUE(received(10004));
}

// A developer may set any known country, or none with 0; an unknown one is refused.
TEST(Develop, TheCountryShortcutSetsAKnownCountryOrNone) {
  DevServer server{{.everyoneIsDebugUser = true}};
  ApiUser mio = server.NewUser();
  // Reads the stored country at each call, so every check sees the effect of the request just
  // before it.
  const auto country = [&] { return server.UserData(mio.id()).userDetail->countryId; };
  mio.Call(DevelopRegisterCountryApiRequest{{.countryId = 2}});
  EXPECT_EQ(country(), 2);
  // Follows a set country on purpose: going from 2 back to 0 shows that 0 clears the value and is
  // not ignored.
  mio.Call(DevelopRegisterCountryApiRequest{{.countryId = 0}});
  EXPECT_EQ(country(), 0);
  EXPECT_THAT(mio.RefusalOf(DevelopRegisterCountryApiRequest{{.countryId = 12345}}), HasSubstr("Country not found"));
}

TEST(Develop, ResetsClearsAndLevelsAreForDebugUsersAndStayOnTheServer) {
  UseShippedMaster();
  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  EXPECT_THAT(mio.RefusalOf(DevelopResetLoginApiRequest{}), HasSubstr("debug user"));
  EXPECT_THAT(mio.RefusalOf(DevelopPretendVipLevelApiRequest{.vipLevel = 1}), HasSubstr("debug user"));
  // Has to come after the two refusals above, which need Mio to be an ordinary user still.
  server.SetDebugUser(mio.id());

  // Today's login pays once; after the reset it pays again.
  mio.Call(UserDataApiRequest{});
  // The call before this one has already taken today's bonus, so this one must find none;
  // otherwise the bonus after the reset would prove nothing.
  EXPECT_THAT(mio.Call(UserDataApiRequest{}).dailyLoginBonusInfoList, IsEmpty());
  EXPECT_TRUE(mio.Call(DevelopResetLoginApiRequest{}).isReset);
  EXPECT_THAT(mio.Call(UserDataApiRequest{}).dailyLoginBonusInfoList, Not(IsEmpty()));

  // The limit is taken from the table, so the test follows the content: if the highest row were
  // level 15, 16 would be refused and 15 accepted.
  int32_t highest = 0;
  for (const VipBonusMB& row : GetMasterOf<VipBonusMB>()) highest = std::max(highest, row.level);
  EXPECT_THAT(mio.RefusalOf(DevelopPretendVipLevelApiRequest{.vipLevel = highest + 1}), HasSubstr("out of range"));
  EXPECT_EQ(mio.Call(DevelopPretendVipLevelApiRequest{.vipLevel = highest}).vipLevel, highest);
  EXPECT_EQ(mio.Data().userDetail->vipLevel, highest);

  // 0 clears the stage with the smallest id, once however often it is asked.
  int64_t smallest = INT64_MAX;
  for (const BattleStageMB& stage : GetMasterOf<BattleStageMB>()) smallest = std::min(smallest, stage.id);
  EXPECT_THAT(mio.RefusalOf(DevelopBattleForceToCompleteApiRequest{.targetBattleStageId = 1}), Not(IsEmpty()));
  mio.Call(DevelopBattleForceToCompleteApiRequest{});
  mio.Call(DevelopBattleForceToCompleteApiRequest{.targetBattleStageId = smallest});
  const auto battles = mio.Call(BattleGetUserBattleListApiRequest{}).userBattleList;
  // The default request and the one naming the smallest id hit the same stage, so there is a
  // single row, and its total counts both clears.
  ASSERT_EQ(battles.size(), 1u);
  EXPECT_EQ(battles.front().battleStageId, smallest);
  EXPECT_EQ(battles.front().totalClearNum, 2);
  EXPECT_TRUE(mio.Call(DevelopResetMatchingApiRequest{}).isReset);
}

TEST(Develop, RepeatedHarvestsPayAndRecordEachHarvestAndFreeThePlot) {
  UseShippedMaster();
  DevServer server{{.everyoneIsDebugUser = true}};
  ApiUser mio = server.NewUser("Mio");
  constexpr int64_t kTurnipSeed = 10130001;
  // The nearest values outside the allowed range, one on each side.
  for (const int32_t num : {0, 1001}) {
    EXPECT_THAT(mio.RefusalOf(DevelopGetRepeatFarmHarvestApiRequest{.seedId = kTurnipSeed, .num = num}),
                HasSubstr("1 to 1000"))
        << num;
  }
  const auto answer = mio.Call(DevelopGetRepeatFarmHarvestApiRequest{.seedId = kTurnipSeed, .num = 5});
  const UserDataInfo data = mio.Data();
  // A seed may grow into more than one crop: the counts are summed over them.
  int harvested = 0;
  for (const ItemMI& reward : answer.rewardItemList) {
    if (reward.itemType == ItemType::Crop) harvested += reward.num;
  }
  // A lower bound only, as one harvest may yield more than one unit; the exact sum is then
  // compared with what is held and what is recorded.
  EXPECT_GE(harvested, 5);
  // The sums can only be equal because Mio is new and held no crops before the request.
  int held = 0;
  for (const UserCropInfo& crop : data.userCropList) held += crop.num;
  EXPECT_EQ(held, harvested);
  int recorded = 0;
  for (const UserPicturebookStatusInfo& status : data.userPicturebookStatusList) {
    if (status.category == PicturebookCategoryType::Crop) recorded += status.num;
  }
  EXPECT_EQ(recorded, harvested);
  // Five harvests in one request must leave no plot occupied.
  for (const UserFarmInfo& farm : data.userFarmList) EXPECT_EQ(farm.currentState, UserFarmCurrentStateType::None);
}

TEST(Develop, PretendedGardenPointsLastThroughLaterCounts) {
  UseShippedMaster();
  DevServer server{{.everyoneIsDebugUser = true}};
  ApiUser mio = server.NewUser("Mio");
  // Mio is in her own garden here, and the isHgp variant is refused outside a shared one.
  EXPECT_THAT(mio.RefusalOf(DevelopPretendGardenPointApiRequest{.isHgp = true}), HasSubstr("shared"));
  const auto knowledge = mio.Call(DevelopPretendGardenPointApiRequest{.natureSet = {.taste = 1234}});
  EXPECT_EQ(knowledge.natureSet.taste, 1234);
  // Another data request comes between setting and reading, so the value has to outlast whatever
  // the server works out again for it.
  mio.Call(UserDataApiRequest{});
  EXPECT_EQ(mio.Data().userGardenList.front().natureSet.taste, 1234);

  // With no values given, all five natures go to the same high figure, and the 1234 set before is
  // replaced as well.
  const auto all = mio.Call(DevelopPretendGardenPointApiRequest{});
  for (const int32_t value :
       {all.natureSet.big, all.natureSet.fresh, all.natureSet.taste, all.natureSet.luck, all.natureSet.harvest}) {
    EXPECT_EQ(value, 10'000'000);
  }
  EXPECT_GT(mio.Data().userGardenList.front().gp, 0);
}

TEST(Develop, ObjesMinesAndAnimalsAreForcedOnTheServer) {
  UseShippedMaster();
  DevServer server{{.everyoneIsDebugUser = true}};
  ApiUser mio = server.NewUser("Mio");
  const ObjeMB* custom = GetMasterOf<ObjeMB>().Find(&ObjeMB::genre, ObjeGenreType::Original);
  ASSERT_NE(custom, nullptr);
  // Asked before the grant below, while Mio owns no obje that could be raised.
  EXPECT_THAT(mio.RefusalOf(DevelopObjeForceToUpApiRequest{}), HasSubstr("No such obje"));
  server.Grant(mio.id(), {{.itemType = ItemType::Obje, .itemId = custom->id, .num = 1}});
  mio.Call(DevelopObjeForceToUpApiRequest{});
  for (const UserObjeInfo& obje : mio.Data().userObjeList) {
    // Other objes the user may own are not what this test is about, so they are passed over.
    if (obje.objeId != custom->id) continue;
    EXPECT_EQ(obje.build, ConstObje::MaxBuild());
    // The highest level depends on the build, so it is looked up for the build the obje has
    // reached.
    EXPECT_EQ(obje.level, ConstObje::MaxLevelObjeBuild(obje.build));
    EXPECT_GT(obje.natureSet.GP(), custom->initialNatureSet.GP());
  }

  // The tasks up to the rose arch open the garden's first mines.
  mio.Call(DevelopStageSkipApiRequest{.targetTaskId = 10030012});
  // Needs the stage skip before it: with no mines open there would be nothing to fill, and the
  // list checked next would be empty.
  mio.Call(DevelopAppearMaterialsFromAllMineRequest{});
  const auto mines = mio.Data().userMineList;
  ASSERT_THAT(mines, Not(IsEmpty()));
  for (const UserMineInfo& mine : mines) EXPECT_NE(mine.materialId, 0) << mine.id;

  // Without feed laid out no animal comes, and the answer says so.
  EXPECT_THAT(mio.Call(DevelopAnimalForceToAppearApiRequest{}).addedAnimalAppearanceHistoryList, IsEmpty());
}

}  // namespace
}  // namespace velmora
