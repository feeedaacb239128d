/*
 * Plays the client against a development server and checks what it answers about gardens: the
 * whole state, the later partial answers, the access to a shared garden, the limit on partners, a
 * granted obje and the areas that tasks open. The fixture makes a server and one player per test.
 * A test then changes the state with Grant, Pair or an API call and reads the next answer, or the
 * data that the server holds. A player's currentGardenId decides which garden the player's calls
 * act in, so it is set before them.
 */
#include <gmock/gmock.h>

#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/quest.h"
#include "records/endpoints/user.h"
#include "records/qen_env.h"
#include "rules/obje_nature.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::Not;

ItemMI Property(PropertyType type, int32_t num) {
  return {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(type), .num = num};
}

// The data must hold a row for the type, because the result of the search is dereferenced
// unchecked. An answer carries only changed rows, so use this on one that follows a change of that
// property.
int32_t Held(const UserDataInfo& data, PropertyType type) {
  return std::ranges::find(data.userPropertyList, type, &UserPropertyInfo::propertyId)->num;
}

// Returns a copy, so the task outlives the answer that it was found in. The garden must have at
// least one task in the data.
UserTaskInfo FirstTaskIn(const UserDataInfo& data, int64_t userGardenId) {
  return *std::ranges::find(data.userTaskList, userGardenId, &UserTaskInfo::userGardenId);
}

class ServerGarden : public testing::Test {
 protected:
  ServerGarden() { UseShippedMaster(); }

  // Declared before mio, whose initializer already needs a running server. Both exist before the
  // constructor's body runs.
  DevServer server;
  ApiUser mio = server.NewUser("Mio", GenderType::Female);
};

TEST_F(ServerGarden, ANewPlayerGetsEveryListAndSomethingToDo) {
  // Mio was never given this garden, yet the call for the whole state has to succeed.
  mio.currentGardenId = 987654;
  const JsonValue sent = ToJsonValue(mio.Call(UserDataApiRequest{}))["userData"];
  // Walks the type's own field table, so a list added to UserDataInfo later is checked here
  // without a change to the test.
  for (const FieldInfo& member : TypeOf<UserDataInfo>().fields) {
    EXPECT_FALSE(sent[member.key].IsNull()) << member.key;
    for (const JsonValue& row : sent[member.key].items()) EXPECT_GT(row["id"].AsInteger(), 0) << member.key;
  }
  const auto data = FromJsonValue<UserDataInfo>(sent);
  EXPECT_THAT(data.userFarmList, Not(IsEmpty()));
  EXPECT_THAT(data.userSeedList, Not(IsEmpty()));
  EXPECT_THAT(data.userElementList, Not(IsEmpty()));
  // A completeTime of Epoch marks a task still to be done.
  EXPECT_THAT(data.userTaskList, Contains(Field(&UserTaskInfo::completeTime, QenEnv::Epoch())));
  EXPECT_THAT(data.userAvatarEquipmentList,
              Contains(Field(&UserAvatarEquipmentInfo::avatarEquipmentId, data.userAvatar->topsId)));

  // The player has to outlast the new start, and the next call has to renew lastAccess, which then
  // lies at least one day past the first.
  server.MoveClock(TimeSpan::FromDays(1));
  server.Start();
  EXPECT_GE(mio.Call(UserDataApiRequest{}).userData->user->lastAccess, data.user->lastAccess.AddDays(1));
}

TEST_F(ServerGarden, AnAnswerCarriesOnlyWhatChanged) {
  // Takes the whole state first, so that the fetch below has only the grant to report.
  mio.Call(UserDataApiRequest{});
  // The total of level 2 is the experience that completes it, so exactly this much brings the
  // player to level 3.
  server.Grant(mio.id(), {Property(PropertyType::Exp, GetMasterOf<LevelUpTableMB>().Require(2).total)});
  const UserDataInfo changed = *mio.Call(UserFetchApiRequest{}).userData;
  EXPECT_EQ(changed.userDetail->level, 3);
  EXPECT_EQ(changed.userPropertyList.size(), 1);
  EXPECT_FALSE(changed.user || changed.userFarmList.IsPresent());
}

TEST_F(ServerGarden, APairSharesOneGardenThatNobodyElseCanTouch) {
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  ApiUser eve = server.NewUser("Eve");
  const int64_t gardenId = server.Pair(mio.id(), ren.id());
  const int64_t otherGardenId = server.Pair(mio.id(), eve.id());
  // Eve is put into a garden that she has no part in, on purpose, for the first refusal below.
  mio.currentGardenId = ren.currentGardenId = eve.currentGardenId = gardenId;

  EXPECT_EQ(ren.Call(UserDataApiRequest{}).userNotificationList.size(), 1);
  const UserDataInfo data = *mio.Call(UserDataApiRequest{}).userData;
  // Mio belongs to both gardens, but the areas sent are those of the current one.
  EXPECT_THAT(data.userAreaList, Each(Field(&UserAreaInfo::userGardenId, Not(otherGardenId))));
  const UserTaskInfo task = FirstTaskIn(data, gardenId);
  const TaskCompleteApiRequest complete{.userTaskId = task.id};

  // The garden is checked before the task: a foreign garden gives its own error code, and from
  // eve's own garden the task's id is simply not found.
  EXPECT_TRUE(eve.Try(complete).error->Is(WebApiCommonError::UserGardenIdUnavailableError));
  eve.currentGardenId = otherGardenId;
  EXPECT_THAT(eve.RefusalOf(complete), testing::StartsWith("UserTask not found"));
  EXPECT_THAT(eve.RefusalOf(UserGetApiRequest{.isUserCurrency = true, .targetUserId = ren.id()}), Not(IsEmpty()));
  EXPECT_THAT(eve.Call(UserGetApiRequest{.isUserTaskList = true, .targetUserId = ren.id()}).targetUserData.userTaskList,
              IsEmpty());

  EXPECT_EQ(mio.RefusalOf(complete), "No enough item");
  // Grants exactly the price, so paying it leaves 0.
  server.Grant(mio.id(), {Property(PropertyType::Heart1, GetMasterOf<TaskMB>().Require(task.taskId).numToClear)});
  EXPECT_EQ(Held(*mio.Call(complete).userData, PropertyType::Heart1), 0);

  const UserFetchApiResponse news = ren.Call(UserFetchApiRequest{});
  EXPECT_EQ(FirstTaskIn(*news.userData, gardenId).completedUserId, mio.id());
  // The partner hears of the task, besides the new timeline entry.
  EXPECT_TRUE(std::ranges::any_of(news.userNotificationList, [](const auto& notice) {
    return notice.notificationNoticeEventType == NotificationNoticeEventType::TaskCompleted;
  }));
  // A notice is delivered once: the fetch before has used it up.
  EXPECT_THAT(ren.Call(UserFetchApiRequest{}).userNotificationList, IsEmpty());
  EXPECT_EQ(ren.RefusalOf(complete), "Already completed");
}

TEST_F(ServerGarden, APairNeedsASlotByTheAppsOwnRule) {
  // A man below the VIP level that opens another slot has room for 2 + 1 partners.
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  for (const char* name : {"Eve", "Ann", "Ida"}) server.Pair(ren.id(), server.NewUser(name).id());
  // The request is one of the develop endpoints, so ren is named the debug user first. The refusal
  // is then about the missing slot.
  server.SetDebugUser(ren.id());
  EXPECT_EQ(ren.RefusalOf(DevelopPairOfferAndAcceptApiRequest{.shareUserId = server.NewUser("Una").id()}),
            "No enough Heartplot");
}

TEST_F(ServerGarden, AnObjeComesWithTheStrengthsThatTheAppWouldWorkOut) {
  constexpr int64_t kObjeOfGrade3 = 300006;
  server.Grant(mio.id(), {{.itemType = ItemType::Obje, .itemId = kObjeOfGrade3, .num = 1}});
  const UserDataInfo data = *mio.Call(UserDataApiRequest{}).userData;
  const UserObjeInfo& obje = *std::ranges::find(data.userObjeList, kObjeOfGrade3, &UserObjeInfo::objeId);
  EXPECT_EQ(obje.build, 1);
  EXPECT_EQ(obje.grade, 3);
  // Works the strengths out again from the obje as sent, with the app's own rule, instead of
  // keeping expected numbers here.
  EXPECT_EQ(obje.natureSet, ObjeUtil::CalculateNatureSet(obje));
}

TEST_F(ServerGarden, EveryTaskCanBeReachedAndTogetherTheyOpenEverything) {
  mio.currentGardenId = server.Pair(mio.id(), server.NewUser("Ren").id());
  const int32_t gpBefore = mio.Data().userGardenList.front().gp;
  // Completes the whole task table, so the lists can be compared with whole tables. An area or a
  // farm that no task opens would leave its list short.
  for (const TaskMB& task : GetMasterOf<TaskMB>()) server.CompleteTask(mio.id(), task.id, mio.currentGardenId);

  const UserDataInfo data = mio.Data();
  EXPECT_EQ(std::ssize(data.userAreaList), GetMasterOf<AreaMB>().Count());
  EXPECT_EQ(std::ssize(data.userFarmList), GetMasterOf<FarmMB>().Count());
  EXPECT_THAT(data.userObjeList, Each(Field(&UserObjeInfo::level, 1)));
  EXPECT_THAT(data.userMineList, Each(Field(&UserMineInfo::userObjeId, Not(0))));
  EXPECT_GT(data.userGardenList.front().gp, gpBefore);
}

}  // namespace
}  // namespace velmora
