#include <gmock/gmock.h>

#include "records/endpoints/private_question.h"
#include "records/endpoints/ribbon.h"
#include "records/endpoints/user.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

constexpr int64_t kHobbies = 8, kMaritalStatus = 38, kFavouriteTown = 3;
// Opened in the shared garden by task 20020012.
constexpr int64_t kHopeInAPartner = 22, kOpensHope = 20020012;
// Put by task 20010005 and opened by task 20010009.
constexpr int64_t kQuestion = 1, kPutsQuestion = 20010005, kOpensQuestion = 20010009;

const UserProfileInfo* AnswerOf(const UserDataInfo& user, int64_t profileId) {
  const auto found = std::ranges::find(user.userProfileList, profileId, &UserProfileInfo::profileId);
  return found == user.userProfileList.end() ? nullptr : &*found;
}

UserDataInfo ProfileSeenBy(ApiUser& viewer, int64_t userId) {
  return viewer.Call(UserGetUserDataProfileApiRequest{.userIdList = {userId}}).userDataProfileList.at(0);
}

TEST(Profile, AFirstAnswerPaysOnceAndAnswersAreChecked) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  const auto first =
      mio.Call(UserUpdateProfileApiRequest{.profileId = kHobbies, .profileValueList = std::vector<int32_t>{6, 1}});
  EXPECT_EQ(first.rewardItemList.size(), 1);
  const auto changed =
      mio.Call(UserUpdateProfileApiRequest{.profileId = kHobbies, .profileValueList = std::vector<int32_t>{2}});
  EXPECT_THAT(changed.rewardItemList, IsEmpty()) << "a changed answer pays nothing";
  mio.Call(UserUpdateProfileApiRequest{.profileId = kMaritalStatus, .profileValue = 1});
  mio.Call(UserUpdateProfileApiRequest{.profileId = kFavouriteTown, .profileValueString = "Kamakura"});

  const UserDataInfo stored = mio.Data();
  EXPECT_THAT(AnswerOf(stored, kHobbies)->profileValueList, Optional(ElementsAre(2)));
  EXPECT_EQ(AnswerOf(stored, kMaritalStatus)->profileValue, 1);
  EXPECT_EQ(AnswerOf(stored, kFavouriteTown)->profileValueString, "Kamakura");
  // What a question does not take is stored absent, as it is sent.
  EXPECT_EQ(AnswerOf(stored, kHobbies)->profileValueString, std::nullopt);
  EXPECT_EQ(AnswerOf(stored, kMaritalStatus)->profileValueList, std::nullopt);
  EXPECT_EQ(AnswerOf(stored, kFavouriteTown)->profileValueList, std::nullopt);

  const std::pair<UserUpdateProfileApiRequest, std::string> refused[] = {
      {{.profileId = 999, .profileValue = 0}, "No profile"},
      {{.profileId = kMaritalStatus, .profileValue = 3}, "profileValue is not a choice"},
      {{.profileId = kHobbies}, "profileValueList"},
      {{.profileId = kHobbies, .profileValueList = std::vector<int32_t>{}}, "profileValueList"},
      {{.profileId = kHobbies, .profileValueList = std::vector<int32_t>{1, 1}}, "profileValueList"},
      {{.profileId = kHobbies, .profileValueList = std::vector<int32_t>{8}}, "profileValueList"},
      {{.profileId = kFavouriteTown}, "profileValueString is blank"},
      {{.profileId = kFavouriteTown, .profileValueString = "  "}, "profileValueString is blank"},
      {{.profileId = kFavouriteTown, .profileValueString = "1\n2\n3\n4\n5\n6"}, "profileValueString is too long"},
  };
  for (const auto& [request, message] : refused) {
    EXPECT_THAT(mio.RefusalOf(request), testing::StartsWith(message)) << request.profileId;
  }
  EXPECT_EQ(AnswerOf(mio.Data(), kFavouriteTown)->profileValueString, "Kamakura");
}

// The server itself holds back what a task has yet to open; hiding it on the device would not be enough.
TEST(Profile, AnAnswerThatATaskOpensReachesOnlyAPartnerWhoHasDoneIt) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  ApiUser stranger = server.NewUser("Aki");
  const int64_t shared = server.Pair(mio.id(), ren.id());
  ren.Call(UserUpdateProfileApiRequest{.profileId = kHopeInAPartner, .profileValueString = "Someone kind"});
  ren.Call(UserUpdateProfileApiRequest{.profileId = kHobbies, .profileValueList = std::vector<int32_t>{3}});

  for (ApiUser* viewer : {&mio, &stranger}) {
    const UserDataInfo seen = ProfileSeenBy(*viewer, ren.id());
    EXPECT_EQ(AnswerOf(seen, kHopeInAPartner)->profileValueString, "");
    EXPECT_THAT(AnswerOf(seen, kHobbies)->profileValueList, Optional(ElementsAre(3)))
        << "an answer without a task is open";
  }
  UserGetApiRequest get{.isUserProfileList = true};
  get.targetUserId = ren.id();
  const auto got = mio.Call(get);
  EXPECT_EQ(AnswerOf(got.targetUserData, kHopeInAPartner)->profileValueString, "");

  server.CompleteTask(mio.id(), kOpensHope, shared);
  EXPECT_EQ(AnswerOf(ProfileSeenBy(mio, ren.id()), kHopeInAPartner)->profileValueString, "Someone kind");
  EXPECT_EQ(AnswerOf(ProfileSeenBy(stranger, ren.id()), kHopeInAPartner)->profileValueString, "");
  EXPECT_EQ(AnswerOf(ProfileSeenBy(ren, ren.id()), kHopeInAPartner)->profileValueString, "Someone kind");
}

TEST(PrivateQuestions, ATaskPutsAQuestionToBothAndAnotherOpensTheAnswers) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  ApiUser stranger = server.NewUser("Aki");
  const int64_t shared = server.Pair(mio.id(), ren.id());
  const PrivateQuestionGetApiRequest ownInGarden{.targetUserGardenId = shared};
  EXPECT_THAT(mio.Call(ownInGarden).userPrivateQuestionList, IsEmpty());
  EXPECT_EQ(ren.RefusalOf(PrivateQuestionPutApiRequest{
                .privateQuestionId = kQuestion, .answer = "Tea", .targetUserGardenId = shared}),
            "The question has not been put yet");

  server.CompleteTask(mio.id(), kPutsQuestion, shared);
  for (ApiUser* partner : {&mio, &ren}) {
    const auto records = partner->Call(ownInGarden).userPrivateQuestionList;
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].privateQuestionId, kQuestion);
    EXPECT_EQ(records[0].userId, partner->id());
    EXPECT_LE(records[0].answerTime, QenEnv::Epoch());
  }

  const PrivateQuestionPutApiRequest answer{
      .privateQuestionId = kQuestion, .answer = "A picnic", .targetUserGardenId = shared};
  EXPECT_EQ(ren.Call(answer).rewardItemList.size(), 1);
  EXPECT_THAT(ren.Call(answer).rewardItemList, IsEmpty()) << "a first answer pays once";
  const PrivateQuestionGetApiRequest rensRecords{.targetUserId = ren.id()};
  const auto hidden = mio.Call(rensRecords).userPrivateQuestionList;
  ASSERT_EQ(hidden.size(), 1);
  EXPECT_EQ(hidden[0].answer, "") << "the server sends no answer that is not open";
  EXPECT_GT(hidden[0].answerTime, QenEnv::Epoch());
  EXPECT_LE(hidden[0].openTime, QenEnv::Epoch());

  server.CompleteTask(mio.id(), kOpensQuestion, shared);
  const auto opened = mio.Call(rensRecords).userPrivateQuestionList;
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].answer, "A picnic");
  EXPECT_GT(opened[0].openTime, QenEnv::Epoch());

  EXPECT_EQ(stranger.RefusalOf(rensRecords), "Illegal targetUserId");
  EXPECT_EQ(stranger.RefusalOf(PrivateQuestionPutApiRequest{
                .privateQuestionId = kQuestion, .answer = "x", .targetUserGardenId = shared}),
            "No userGarden found");
  EXPECT_EQ(mio.RefusalOf(PrivateQuestionPutApiRequest{.privateQuestionId = kQuestion, .answer = " "}),
            "No userGarden found")
      << "garden 0 is the one on screen, here the own garden";
  mio.currentGardenId = shared;
  EXPECT_EQ(mio.RefusalOf(PrivateQuestionPutApiRequest{.privateQuestionId = kQuestion, .answer = " "}),
            "answer is blank");
  EXPECT_EQ(mio.Call(PrivateQuestionPutApiRequest{.privateQuestionId = kQuestion, .answer = "Stars"})
                .userPrivateQuestion.userGardenId,
            shared);
  EXPECT_EQ(ren.Call(PrivateQuestionGetApiRequest{.targetUserId = mio.id()}).userPrivateQuestionList.at(0).answer,
            "Stars");
}

TEST(Ribbons, OnlyOwnedRibbonsAreShownAndNoMoreThanThree) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  server.Grant(mio.id(), {{.itemType = ItemType::Ribbon, .itemId = 101, .num = 2},
                          {.itemType = ItemType::Ribbon, .itemId = 201, .num = 1}});
  EXPECT_EQ(mio.Call(RibbonGetApiRequest{}).userRibbonList.size(), 2);

  mio.Call(RibbonSetApiRequest{.selectRibbonIdList = {201, 101, 101}});
  EXPECT_THAT(mio.Data().userDetail->selectedRibbonIdList, ElementsAre(201, 101, 101));
  const std::vector<int64_t> refused[] = {{101, 101, 101}, {102}, {101, 201, 101, 101}};
  for (const auto& chosen : refused) EXPECT_NE(mio.RefusalOf(RibbonSetApiRequest{.selectRibbonIdList = chosen}), "");
  mio.Call(RibbonSetApiRequest{});
  EXPECT_THAT(mio.Data().userDetail->selectedRibbonIdList, IsEmpty());
}

}  // namespace
}  // namespace velmora
