// The full card of a matching candidate: the answers that the master marks for it.
#include <gmock/gmock.h>

#include <optional>

#include "features/profile/profile_detail_dialog.h"
#include "features/profile/profile_other_user_dialog.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls.h"
#include "records/qen_env.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/profiles.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

const DateTime kAnswered{2024, 5, 10, 12, 0};

using ProfileDetailDialog = InterfaceTest;

// An item not answered reads "[UNSET]" in the answers' own colour: the candidate's card marks nothing.
TEST_F(ProfileDetailDialog, AnUnansweredItemReadsUnsetInTheAnswersColour) {
  ApplicationContext::UserData() = ProfileOf(7, "Mio");
  UserDataInfo candidate = ProfileOf(41, "Ren");
  UserProfileInfo personality{.profileId = 11, .answerTime = kAnswered};
  personality.SetProfileValueAsList({2}, false);
  const UserProfileInfo dayOff{.profileId = 12, .profileValue = 1};
  candidate.userProfileList = std::vector{personality, dayOff};

  ProfileDetailDialogFactory::Create({.userDataProfile = candidate}).Subscribe();
  Advance(0.5);
  Shot("profile_detail_unset");
  std::vector<Label> answers;
  for (const Widget& text : Widget(SceneObject::FindByName("profile_detail_dialog")).FindAll("rightText"))
    answers.emplace_back(text);
  const auto answered = std::ranges::find(answers, "Earnest", &Label::GetText);
  const auto unset = std::ranges::find(answers, Text("[UNSET]"), &Label::GetText);
  ASSERT_NE(answered, answers.end());
  ASSERT_NE(unset, answers.end());
  EXPECT_EQ(unset->GetColor("color"), answered->GetColor("color"));
}

// A candidate's answers stand 35 in from the left of their panel and run to its right edge, short ones centred there.
TEST_F(ProfileDetailDialog, AnswersStandInTheirOwnInsets) {
  ApplicationContext::UserData() = ProfileOf(7, "Mio");
  UserDataInfo candidate = ProfileOf(41, "Ren");
  UserProfileInfo personality{.profileId = 11, .answerTime = kAnswered};
  personality.SetProfileValueAsList({2}, false);
  candidate.userProfileList = std::vector{personality};

  ProfileDetailDialogFactory::Create({.userDataProfile = candidate}).Subscribe();
  Advance(0.5);
  const std::vector<Widget> answers = Widget(SceneObject::FindByName("profile_detail_dialog")).FindAll("rightText");
  ASSERT_FALSE(answers.empty());
  for (const Widget& text : answers) {
    const Rect box = text.Parent().CanvasRect();
    const Rect answer = text.CanvasRect();
    EXPECT_FLOAT_EQ(answer.x - box.x, 35);
    EXPECT_FLOAT_EQ(answer.x + answer.width, box.x + box.width);
  }
}

// The list's height counts the lines that a record's values take, answered or not: a record without its answer time
// reads "[UNSET]" and still keeps that room.
TEST_F(ProfileDetailDialog, TheListKeepsRoomForTheValuesOfARecordAnsweredOrNot) {
  const auto heightWith = [&](std::optional<UserProfileInfo> hobbies) {
    ApplicationContext::UserData() = ProfileOf(7, "Mio");
    UserDataInfo candidate = ProfileOf(41, "Ren");
    if (hobbies) candidate.userProfileList = std::vector{*hobbies};
    ProfileDetailDialogFactory::Create({.userDataProfile = candidate}).Subscribe();
    Advance(0.5);
    const float height =
        Widget(SceneObject::FindByName("profile_detail_dialog")).Find("answerCell").CanvasRect().height;
    UIManager::CloseDialog(true);
    Advance(0.4);
    return height;
  };
  UserProfileInfo answered{.profileId = 8, .answerTime = kAnswered};
  answered.SetProfileValueAsList({0, 1, 2, 3, 4, 5, 6, 7}, true);
  UserProfileInfo unanswered = answered;
  unanswered.answerTime = QenEnv::Epoch();

  const float none = heightWith(std::nullopt);
  EXPECT_GT(heightWith(answered), none);
  EXPECT_EQ(heightWith(unanswered), heightWith(answered));
}

// A purpose record shows its values on both cards of another user, whether or not its answer time is set, as the
// swipe card shows them; a candidate without one shows none.
TEST_F(ProfileDetailDialog, BothCardsShowThePurposesThatTheRecordHolds) {
  struct Case {
    const char* dialog;
    std::optional<DateTime> answerTime;  // none: no purpose record at all
    std::vector<bool> shown;
  };
  const Case cases[] = {
      {"profile_detail_dialog", kAnswered, {true, false, true, false}},
      {"profile_detail_dialog", QenEnv::Epoch(), {true, false, true, false}},
      {"profile_detail_dialog", std::nullopt, {false, false, false, false}},
      {"profile_other_user_dialog", kAnswered, {true, false, true, false}},
      {"profile_other_user_dialog", QenEnv::Epoch(), {true, false, true, false}},
      {"profile_other_user_dialog", std::nullopt, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    ApplicationContext::UserData() = ProfileOf(7, "Mio");
    UserDataInfo candidate = ProfileOf(41, "Ren");
    if (c.answerTime) {
      UserProfileInfo purpose{.profileId = 1, .answerTime = *c.answerTime};
      purpose.SetProfileValueAsList({0, 2}, true);
      candidate.userProfileList = std::vector{purpose};
    }
    UserDataCacheManager::Set(candidate);
    if (std::string_view(c.dialog) == "profile_detail_dialog") {
      ProfileDetailDialogFactory::Create({.userDataProfile = candidate}).Subscribe();
    } else {
      ProfileOtherUserDialogFactory::Create({.userDataProfile = candidate}).Subscribe();
    }
    Advance(0.5);
    const std::vector<Widget> tags = Widget(SceneObject::FindByName(c.dialog)).FindAll("purposeTag");
    ASSERT_GE(tags.size(), c.shown.size()) << c.dialog;
    for (size_t index = 0; index < c.shown.size(); ++index) {
      EXPECT_EQ(tags[index].IsActive(), c.shown[index])
          << c.dialog << " tag " << index << (c.answerTime ? "" : " without a record");
    }
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

// A ribbon whose picture is missing leaves its slot hidden on both cards of another user, and the next one keeps its
// own slot.
TEST_F(ProfileDetailDialog, ARibbonWithoutAPictureLeavesItsSlotHidden) {
  AllowError("Image/Ribbon/999");
  for (const char* dialog : {"profile_detail_dialog", "profile_other_user_dialog"}) {
    ApplicationContext::UserData() = ProfileOf(7, "Mio");
    UserDataInfo candidate = ProfileOf(41, "Ren");
    candidate.userDetail->selectedRibbonIdList = {999, 101};
    UserDataCacheManager::Set(candidate);
    if (std::string_view(dialog) == "profile_detail_dialog") {
      ProfileDetailDialogFactory::Create({.userDataProfile = candidate}).Subscribe();
    } else {
      ProfileOtherUserDialogFactory::Create({.userDataProfile = candidate}).Subscribe();
    }
    Advance(0.5);
    Shot(std::string(dialog) + "_missing_ribbon");
    const std::vector<Widget> slots = Widget(SceneObject::FindByName(dialog)).FindAll("ribbonImage");
    ASSERT_GE(slots.size(), 3u) << dialog;
    EXPECT_FALSE(slots[0].IsActive()) << dialog << ": ribbon 999 has no picture";
    EXPECT_TRUE(slots[1].IsActive()) << dialog;
    EXPECT_EQ(Image(slots[1]).Address(), "Image/Ribbon/101") << dialog;
    EXPECT_FALSE(slots[2].IsActive()) << dialog;
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

}  // namespace
}  // namespace velmora
