/*
 * Pins down the JSON that is exchanged with the server, key by key. Answers are decoded with
 * FromJson, inspected and encoded again, and requests are encoded from their defaults plus a few
 * set members. Much of it turns on the difference between a key that is absent, one that is null
 * and one that is empty, since the records treat these differently. The last tests feed damaged or
 * incomplete text and expect a JsonError, mostly one that names the member at fault.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "records/endpoints/avatar.h"
#include "records/endpoints/coax.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/farm.h"
#include "records/endpoints/gacha.h"
#include "records/endpoints/login.h"
#include "records/endpoints/mq.h"
#include "records/endpoints/obje.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/timeline.h"
#include "records/endpoints/user.h"
#include "records/envelope.h"
#include "records/vorn/capacity_management.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using HarvestAnswer = ApiResponseOf<FarmHarvestListApiResponse>;

// The text is in the exact form that the encoder writes, key order included, because it is
// compared whole after the way back.
constexpr char kHarvest[] =
    R"({"endTime":"2024-05-01T21:04:09.25","startTime":"2024-05-01T21:04:09","status":1,"onetimeToken":"next",)"
    R"("machieneName":"api-1","buildVersion":"7","result":{"userData":{"userPresentBoxList":[{"id":4,"userId":1,)"
    R"("itemType":200,"itemId":2,"num":1,"ownerUserId":0,"extendedParameters":null,"display":"花🌷",)"
    R"("receiveDateLimit":null,"isDeleted":0,"receiveType":1,"createAt":"0001-01-01T00:00:00",)"
    R"("modifyAt":"2024-05-01T00:00:00.0000001","sentTime":"2024-05-01T00:00:00",)"
    R"("receivedTime":"1970-01-01T09:00:00"}],"userCropList":[{"id":9007199254740993,"userId":1,"ownerUserId":2,)"
    R"("num":5,"createAt":"2024-05-01T00:00:00","modifyAt":"2024-05-01T00:00:00","cropId":101,"quality":3}],)"
    R"("userSeedList":[]},"userFarmList":[],)"
    R"("rewardItemList":[{"itemType":4,"itemId":101,"ownerUserId":2,"num":5,"extendedParameters":"3"}]}})";

TEST(Wire, AnAnswerDecodesAndEncodesBack) {
  const auto answer = FromJson<HarvestAnswer>(kHarvest);
  EXPECT_EQ(answer.status, WebApiStatusCode::OK);
  // The fraction .25 is read as a part of a second, so it becomes 250 milliseconds and not 25.
  EXPECT_EQ(answer.endTime, DateTime(2024, 5, 1, 21, 4, 9, 250));

  const UserDataInfo& data = answer.result.value().userData.value();
  // This id is 2 to the power of 53 plus 1, which a double cannot hold: a reader that went through
  // floating point would give a number ending in 992.
  EXPECT_EQ(data.userCropList.at(0).id, 9'007'199'254'740'993);
  // The crop and the reward describe the same thing in two forms: crop 101 of owner 2, five
  // pieces, with the quality 3 turned into the text "3".
  EXPECT_EQ(data.userCropList.at(0).CreateItemMI(), answer.result->rewardItemList.at(0));
  EXPECT_EQ(data.userPresentBoxList.at(0).receivedTime, QenEnv::Epoch());
  // The seed list was sent empty and therefore counts as present. The empty userFarmList in the
  // text belongs to the result and not to its userData, where the key is missing.
  EXPECT_TRUE(data.userSeedList.IsPresent());
  EXPECT_FALSE(data.userFarmList.IsPresent());

  // Encoding must restore what the checks above do not look at: nulls, the seven-digit fraction
  // .0000001, unescaped characters outside ASCII, and the missing lists, which must not turn into
  // empty ones.
  EXPECT_EQ(ToJson(answer), kHarvest);
}

TEST(Wire, ARefusalKeepsItsOddKeys) {
  // Keys are matched letter by letter, so machieneName and messsageChain must keep this spelling
  // in the records. The text has no result, and none may appear when it is written back.
  constexpr char kRefusal[] =
      R"({"endTime":"2024-05-01T00:00:00","error":{"apiCode":2,"errorCode":-32768},"exception":{"exceptionType":"T",)"
      R"("message":"m","messsageChain":["a"],"stackTrace":"s"},"startTime":"2024-05-01T00:00:00","status":2,)"
      R"("onetimeToken":null,"machieneName":"","buildVersion":""})";
  const auto answer = FromJson<HarvestAnswer>(kRefusal);
  EXPECT_TRUE(answer.error.value().Is(WebApiCommonError::SystemError));
  EXPECT_EQ(ToJson(answer), kRefusal);
  // The parts are joined by hyphens, and without a message there is no trailing hyphen.
  EXPECT_EQ((ApiErrorInfo{2, 500}.ToString()), "2-500");
  EXPECT_EQ((ApiErrorInfo{2, 500, "x"}.ToString()), "2-500-x");
}

TEST(Wire, AbsentKeysKeepDefaultsAndUnknownOnesAreIgnored) {
  // Keys are matched without regard to case, and an unknown key is skipped together with all that
  // is nested in it.
  const auto revival = FromJson<UserGachaRevivalInfo>(R"({"GACHABOXID":3,"later":{"x":[1]}})");
  EXPECT_EQ(revival.gachaBoxId, 3);
  EXPECT_EQ(revival.endDate, DateTime(1970, 1, 1, 9));
  // For such a list null means the same as a missing key.
  EXPECT_FALSE(FromJson<UserDataInfo>(R"({"userFarmList":null})").userFarmList.IsPresent());
}

TEST(Wire, RequestsAreWrittenExactly) {
  CreateUserApiRequest create;
  // Bytes are written as an array of numbers and not as Base64 text; 255 shows that they are
  // unsigned.
  create.clientKey = {0, 127, 255};
  EXPECT_EQ(ToJson(create), R"({"clientKey":[0,127,255],"uuid":""})");

  DevelopCreateAnyTimeConnectionApiRequest wait;
  wait.waitTime = TimeSpan::FromSeconds(40);
  EXPECT_EQ(ToJson(wait), R"({"waitTime":"00:00:40","raiseTimeoutError":false})");

  MQSendMessageApiRequest send;
  // An unset message is left out altogether, whereas an empty one is written. The two must stay
  // distinct in the record.
  EXPECT_EQ(ToJson(send), R"({"userId":0,"userGardenId":0,"targetUserId":0,"targetUserGardenId":0,"type":0})");
  send.message = "";
  EXPECT_THAT(ToJson(send), HasSubstr(R"("message":"")"));

  vorn::CapacityManagementCleanUserCollectionEventPointHistoryApiRequest clean;
  // The limit is set here but has no key in the expected text, so it stays on this side of the
  // wire.
  clean.limit = 50;
  EXPECT_EQ(ToJson(clean),
            R"({"isDryRun":false,"maxRepeatCleanCount":0,"maxCleanCountPerTime":0,"collectionEventId":0})");

  CoaxSendApiRequest coax;
  coax.itemGachaBoxSetList.emplace_back();
  // This key begins with a capital letter, unlike those around it.
  EXPECT_THAT(ToJson(coax), HasSubstr(R"("GachaBoxId":0)"));
  // An unset list of this request is written as null, not left out as the unset message above is.
  EXPECT_THAT(ToJson(TimelineGetApiRequest()), HasSubstr(R"("timelineTypeList":null)"));
  // A filter whose genders the server left absent goes back with none, and a chosen list as it is.
  PairUpdateMatchingFilterApiRequest filter;
  filter.userMatchingFilter = FromJson<UserMatchingFilterInfo>(R"({"gender":2,"genderList":null})");
  EXPECT_THAT(ToJson(filter), HasSubstr(R"("gender":2,"genderList":null,"fromAge")"));
  filter.userMatchingFilter.genderList = std::vector{GenderType::Male, GenderType::NonBinary};
  EXPECT_THAT(ToJson(filter), HasSubstr(R"("genderList":[1,3],)"));
  // So do its other lists, through the copy that the filter dialog edits; an empty list stays empty.
  filter.userMatchingFilter = UserMatchingFilterInfo(
      FromJson<UserMatchingFilterInfo>(R"({"ageIdList":null,"residenceIdList":null,"profileFilterList":null})"));
  EXPECT_THAT(ToJson(filter), HasSubstr(R"("ageIdList":null,"residenceIdList":null,"profileFilterList":null})"));
  // One filter shows all three states: an empty list, a filled one and a list whose key was
  // missing, which is written as null.
  filter.userMatchingFilter = FromJson<UserMatchingFilterInfo>(R"({"ageIdList":[],"residenceIdList":[2]})");
  EXPECT_THAT(ToJson(filter), HasSubstr(R"("ageIdList":[],"residenceIdList":[2],"profileFilterList":null})"));
  // A profile answer that the server left without a list or a text goes back without them.
  EXPECT_THAT(ToJson(FromJson<UserProfileInfo>(R"({"profileId":7,"profileValueList":null,"profileValueString":null})")),
              HasSubstr(R"("profileValueList":null,"profileValueString":null,)"));
  EXPECT_THAT(ToJson(UserUpdateProfileApiRequest{.profileId = 7, .profileValue = 2}),
              HasSubstr(R"("profileId":7,"profileValue":2,"profileValueList":null,"profileValueString":null})"));
  // An avatar's action is posted without a message.
  EXPECT_THAT(ToJson(TimelinePostSetMI{.timelineType = TimelineType::AvatarAction, .timelineValue = 3}),
              HasSubstr(R"("toUserGardenId":0,"message":null,"createdAt")"));
  // The outfit's members stand directly in the request, without an object of their own, and an
  // unset name is written as null.
  EXPECT_THAT(ToJson(AvatarUpdateApiRequest()), AllOf(StartsWith(R"({"userId":0,"userGardenId":0,"hairId":0,)"),
                                                      HasSubstr(R"("deckNo":0,"name":null})")));
}

TEST(Wire, ATimeOfDayTravelsAsDurationText) {
  // The form is days, a point, then hours, minutes and seconds with a fraction. A lone number
  // means days, and blanks around the text are ignored. 24:00 gives nothing because hours end at
  // 23, and "1." because no time follows the days.
  const struct {
    std::string_view text;
    std::optional<TimeSpan> time;
  } kCases[] = {
      {"09:30", TimeSpan(9, 30, 0)},
      {" 1.02:03:04.5 ", TimeSpan(1, 2, 3, 4) + TimeSpan::FromMilliseconds(500)},
      {"3", TimeSpan::FromDays(3)},
      {"-00:15", -TimeSpan(0, 15, 0)},
      {"24:00", std::nullopt},
      {"1.", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, time] : kCases) {
    GachaBoxDetailInfo option;
    option.dailyLimitResetTime = text;
    EXPECT_EQ(option.GetDailyLimitResetTime(), time) << text;
  }
  GachaBoxDetailInfo option;
  option.SetDailyLimitResetTime(TimeSpan(9, 30, 0));
  EXPECT_EQ(option.dailyLimitResetTime, "09:30:00");
  // Days and the fraction are written just when they are not zero, the fraction then with seven
  // digits: a quarter of a second becomes .2500000. The plain 09:30:00 above has neither.
  option.SetDailyLimitResetTime(TimeSpan(2, 0, 0, 1) + TimeSpan::FromMilliseconds(250));
  EXPECT_EQ(option.dailyLimitResetTime, "2.00:00:01.2500000");
}

TEST(Wire, BadInputNamesTheMember) {
  // Each text breaks one rule: a missing required key, a number out of range, such as 2147483648,
  // which is one past the 32-bit maximum, a date that does not exist, a wrong kind of value, a
  // text that stops early, a broken UTF-8 sequence, and nesting 100,000 levels deep. The last must
  // end in an error too, though it sits under an unknown key.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"error":{"apiCode":1}})", "errorCode"},
      {R"({"status":256})", "status"},
      {R"({"endTime":"2024-02-30T00:00:00"})", "endTime"},
      {R"({"result":{"userFarmList":[{},{"num":2147483648}]}})", "result.userFarmList[1].num"},
      {R"({"result":{"userData":{"userSeedList":[{"seedId":[]}]}}})", "result.userData.userSeedList[0].seedId"},
      {R"({"result":{"rewardItemList":[{"itemId":1)", "result.rewardItemList[0]"},
      {"{\"buildVersion\":\"\xC3\x28\"}", "buildVersion"},
      {R"({"result":{"later":)" + std::string(100'000, '['), "result"},
  };
  for (const auto& [text, member] : cases) {
    EXPECT_THAT([&] { FromJson<HarvestAnswer>(text); }, ThrowsMessage<JsonError>(HasSubstr(member))) << member;
  }
  // Tries each shorter beginning of the answer, from one byte less down to the empty text. The
  // byte is removed before the check because the whole text is valid. Some cuts fall inside a
  // multi-byte character.
  for (std::string_view cut = kHarvest; !cut.empty();) {
    cut.remove_suffix(1);
    EXPECT_THROW(FromJson<HarvestAnswer>(cut), JsonError);
  }
}

TEST(Wire, AStrengtheningAnswerWithoutTheObjeIsRefused) {
  // The null userData raises no complaint; the error is about the missing userObje.
  EXPECT_THAT([] { FromJson<ObjeRankUpApiResponse>(R"({"userData":null})"); },
              ThrowsMessage<JsonError>(HasSubstr("userObje")));
  EXPECT_THAT([] { FromJson<ObjeSkillUpApiResponse>(R"({"mana":3,"coin":4})"); },
              ThrowsMessage<JsonError>(HasSubstr("userObje")));
  EXPECT_THROW(FromJson<ObjeReceiveBuildUpRewardApiResponse>(R"({"rewardItemList":[]})"), JsonError);
  // Null is present.
  EXPECT_EQ(FromJson<ObjeGradeUpApiResponse>(R"({"userObje":null})").userObje.id, 0);
  // The other members of the answer may be missing: neither userData nor a reward list is needed
  // here.
  EXPECT_EQ(FromJson<ObjeLevelUpApiResponse>(R"({"userObje":{"id":7},"exp":5})").userObje.id, 7);
}

}  // namespace
}  // namespace velmora
