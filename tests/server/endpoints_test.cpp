/*
 * Calls the endpoint functions with the network replaced by a hook and compares the request body,
 * the URL, or the notices and actions that result. SetUp installs hooks that write into the
 * fixture: the latest request goes to sent, a notice to events. The reply in answer is read at the
 * time of sending, so a test sets it before it subscribes. BodyOf serves the tests of requests and
 * Refuse those of refusals, while the push setting test uses neither.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "base/scheduler.h"
#include "prefs/config.h"
#include "server/api/endpoints/battle.h"
#include "server/api/endpoints/buddy.h"
#include "server/api/endpoints/coax.h"
#include "server/api/endpoints/develop.h"
#include "server/api/endpoints/farm.h"
#include "server/api/endpoints/gps.h"
#include "server/api/endpoints/mine.h"
#include "server/api/endpoints/pair.h"
#include "server/api/endpoints/picturebook.h"
#include "server/api/endpoints/present.h"
#include "server/api/endpoints/thumbnail.h"
#include "server/api/endpoints/timeline.h"
#include "server/api/endpoints/tutorial.h"
#include "server/api/endpoints/user.h"
#include "server/api/hooks.h"
#include "server/api/push_setting_sync.h"
#include "server/context/application_context.h"
#include "server/context/user_cache.h"
#include "tests/support/temporary_profile.h"

namespace velmora {
namespace {

using namespace APIConnection;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Endpoints : public testing::Test {
 protected:
  void SetUp() override {
    // The ids differ so that a body carrying the wrong garden fails: 10 is the user's garden, 11
    // the current one.
    ApplicationContext::SetUserId(1);
    ApplicationContext::SetUserGardenId(10);
    ApplicationContext::SetCurrentUserGardenId(11);
    ApiHooks().sendHttp = [this](HttpRequest request) {
      sent = std::move(request);
      return Observable<HttpResponse>::Return({HttpRequestState::Finished, 200, answer});
    };
    // Completes at once, so an action that follows the notice runs without anyone closing it.
    ApiHooks().showNotice = [this](const std::string&, const std::string&) {
      events.push_back("notice");
      return Observable<Unit>::Return();
    };
  }

  void TearDown() override { Scheduler::Shutdown(); }

  template <class Response>
  std::string BodyOf(Observable<Response> call) {
    // The body is read right after subscribing, so the request must reach the hook within
    // Subscribe. sent keeps its value afterwards, which lets a test read sent.url as well.
    call.Subscribe();
    return sent.body;
  }

  // The notices and actions that follow a refusal, in their order.
  template <class Response>
  std::vector<std::string> Refuse(Observable<Response> call, std::string message) {
    // The refusal sits in the JSON; the HTTP status stays 200.
    answer =
        ToJson(ApiResponse{.error = ApiErrorInfo{.message = std::move(message)}, .status = WebApiStatusCode::Error});
    // A refused call that still emitted would add "value" and break the expected list.
    call.Subscribe([this] { events.push_back("value"); });
    // Leaves events empty, so several refusals in one test do not add up.
    return std::exchange(events, {});
  }

  HttpRequest sent;
  std::string answer = R"({"status":1,"endTime":"2024-05-01T00:00:00","result":{}})";
  std::vector<std::string> events;
  const ApiErrorAction action = [this] { events.push_back("action"); };

 private:
  TemporaryProfile _profile;
};

TEST_F(Endpoints, CarryTheIdsOfTheRightGarden) {
  EXPECT_EQ(BodyOf(PairAchieveActionChain(7, 3)),
            R"({"userId":1,"userGardenId":11,"targetUserId":7,"actionChainId":3})");
  EXPECT_THAT(sent.url, EndsWith("pair/achieveActionChain/"));
  EXPECT_EQ(BodyOf(GetUserPresentBoxList(5)), R"({"userId":1,"userGardenId":10,"index":5,"count":0})");
  EXPECT_THAT(BodyOf(GpsRegister({.latitude = 35.5}, true)),
              StartsWith(R"({"userId":1,"userGardenId":10,"latitude":35.5,)"));
  EXPECT_EQ(BodyOf(BattleReceiveRankingReward()), R"({"userId":1,"userGardenId":11,"targetUserGardenId":10})");
  // Registering sends zeros although SetUp has set ids.
  EXPECT_THAT(BodyOf(TutorialRegisterUser("Mio", GenderType::Female, InAppLanguage::Korean, 1)),
              StartsWith(R"({"userId":0,"userGardenId":0,"name":"Mio")"));
  EXPECT_EQ(BodyOf(TutorialStep(TutorialCategoryType::SetNameAndGender)), R"({"tutorialCategoryType":1})");
}

TEST_F(Endpoints, TurnArgumentsIntoMembers) {
  EXPECT_THAT(BodyOf(TimelineGet(11, 0, -5)), EndsWith(R"("count":0,"timelineTypeList":null})"));
  EXPECT_THAT(BodyOf(TimelinePostStamp(2, 12, 15)),
              EndsWith(R"("timelineType":6,"timelineValue":15,"toUserId":2,"toUserGardenId":12,"message":null})"));
  // The type decides which list takes the 3; the other two go out as empty arrays, not null.
  EXPECT_THAT(BodyOf(ThumbnailRegister("", ThumbnailRegistrationType::AvatarDeck, 0, 0, 3)),
              EndsWith(R"("targetUserGardenIdList":[],"targetFashionContestIdList":[],"targetAvatarDeckIdList":[3]})"));
  // An offset of -3.5 hours is written as -03:30, the half hour as 30 minutes.
  EXPECT_THAT(BodyOf(UserSetDeviceSpecificSetting("English", DateTime(2024, 5, 1), TimeSpan::FromHours(-3.5), "")),
              AllOf(HasSubstr(R"("currentDate":"2024-05-01T00:00:00-03:30")"),
                    HasSubstr(R"("currentDateTimeOffset":"2024-05-01T00:00:00-03:30")")));

  DevelopIncreaseItemApiRequest expected{{{}, 1, 11}};
  // The stamp, the drop property and CropLight account for one flag each; avatarEquipmentLight
  // adds none, or the JSON would differ.
  expected.isStampEquipmentRequire = expected.isDropPropertyRequire = expected.isCropLightRequire = true;
  EXPECT_EQ(
      BodyOf(DevelopIncreaseItem({ItemType::Stamp}, {PropertyType::DropGreenS}, {"CropLight", "avatarEquipmentLight"})),
      ToJson(expected));
}

// An offer made without words carries no message at all; one with words carries them.
TEST_F(Endpoints, AnOfferWithoutWordsSendsNoMessage) {
  EXPECT_THAT(BodyOf(PairOffer(2, std::nullopt)), HasSubstr(R"("shareUserId":2,"message":null,)"));
  EXPECT_THAT(BodyOf(PairOffer(2, "Hi")), HasSubstr(R"("shareUserId":2,"message":"Hi",)"));
  EXPECT_THAT(BodyOf(BuddyOffer(3, std::nullopt)), EndsWith(R"("shareUserId":3,"message":null})"));
  // An empty string still counts as a message and is not turned into null.
  EXPECT_THAT(BodyOf(BuddyOffer(3, "")), EndsWith(R"("shareUserId":3,"message":""})"));
}

TEST_F(Endpoints, ExplainRefusalsAndThenRunTheRightAction) {
  EXPECT_THAT(Refuse(PlantSeedList({}, action), "NO MORE SEEDS LEFT: 3"), ElementsAre("notice", "action"));
  EXPECT_THAT(Refuse(PairAccept(2, action), "Target user has couple user"), ElementsAre("notice", "action"));
  // The message before this one ends in the same words but for a small u, yet it runs the action;
  // here the notice stands alone.
  EXPECT_THAT(Refuse(PairAccept(2, action), "User has couple user"), ElementsAre("notice"));
  EXPECT_THAT(Refuse(CoaxSend(11, CoaxType::Wear, {}, {.onLowError = action}), "UserGarden not found"),
              ElementsAre("notice", "action"));
  EXPECT_THAT(Refuse(PicturebookComplete(1, action), "already completed."), ElementsAre("action"));
  // ElementsAre() expects an empty record: no notice, no action, no value.
  EXPECT_THAT(Refuse(MineUpdate(), "userGardenId is unavailable"), ElementsAre());
}

TEST_F(Endpoints, CacheAnAnswerBeforeEmittingIt) {
  answer = R"({"status":1,"result":{"userBattleList":[{"id":4}]}})";
  int64_t cachedId = 0;
  // The cache is read inside the handler, so finding 4 there shows that it was filled before the
  // value came.
  BattleGetUserBattleList().Subscribe([&] { cachedId = ApplicationContext::UserCache().userBattle.GetCache().id; });
  EXPECT_EQ(cachedId, 4);
}

TEST_F(Endpoints, ThePushSettingFollowsTheSwitches) {
  using enum PushNotificationType;
  LocalPrefsUtil::Config::MinePickNotice.Set(true);
  LocalPrefsUtil::Config::FarmHarvestNotice.Set(false);
  // MinePickNotice is switched on and leaves the list; FarmHarvestNotice is switched off and joins
  // it. The entries 2 and MidnightNotice keep their places, and the two animal notices are added
  // although no switch is set for them here.
  UserPushNotificationSettingInfo setting{{PushNotificationType(2), MinePickNotice, MidnightNotice}};
  UserPushNotificationSettingInfoExtends::Sync(setting);
  EXPECT_THAT(setting.ignoreList, ElementsAre(PushNotificationType(2), MidnightNotice, FarmHarvestNotice,
                                              AnimalHighRarityAppearedNotice, AnimalUnknownAppearedNotice));
}

}  // namespace
}  // namespace velmora
