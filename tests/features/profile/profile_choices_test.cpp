// Which purposes a married player is offered, and which ribbon copies the profile card shows.
#include "features/profile/profile_answers.h"
#include "features/profile/ribbon_choice.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Optional;

const DateTime kAnswered{2024, 5, 10, 12, 0};

// Builds one stored answer. The tests pass isList as false for profile 38, which holds one value,
// and as true for the purposes, which can hold several.
UserProfileInfo Answer(int64_t profileId, std::vector<int32_t> values, bool isList) {
  UserProfileInfo answer{.profileId = profileId, .answerTime = kAnswered};
  answer.SetProfileValueAsList(std::move(values), isList);
  return answer;
}

class ProfileChoices : public InterfaceTest {
 protected:
  const ProfileMB& purpose = GetMasterOf<ProfileMB>().Require(ProfileAnswers::kPurposeProfileId);
};

// The select dialog is given positions; the answers are values, and a married player's list has the value 6 second.
TEST_F(ProfileChoices, AMarriedPlayerPicksOnlyGamePurposesByTheirPositions) {
  // With value 0 for profile 38 nothing is filtered out, so the values 4 and 6 stand at positions
  // 4 and 6.
  const auto single = ProfileAnswers::ChoicesForAnswer(purpose, {Answer(38, {0}, false)});
  EXPECT_EQ(single.size(), purpose.choicesList().size());
  EXPECT_THAT(ProfileAnswers::PositionsOf(single, {4, 6}), ElementsAre(4, 6));

  // Value 1 for profile 38 cuts the list to the values 0 and 6, so 6 moves to position 1 and a
  // value can no longer serve as its own position.
  const auto married = ProfileAnswers::ChoicesForAnswer(purpose, {Answer(38, {1}, false)});
  ASSERT_EQ(married.size(), 2);
  EXPECT_EQ(married[0].value, 0);
  EXPECT_EQ(married[1].value, 6);
  EXPECT_THAT(ProfileAnswers::PositionsOf(married, {6}), ElementsAre(1));
  EXPECT_THAT(ProfileAnswers::PositionsOf(married, {4, 6}), ElementsAre(1)) << "a value not offered is not shown on";
}

TEST_F(ProfileChoices, AMarriedPlayerWhosePurposeSuitsNoGameIsSwitchedToTheGame) {
  struct Case {
    std::vector<int32_t> marriage;
    std::vector<int32_t> purposes;
    bool isSwitched;
  };
  // With marriage value 1, one purpose among those offered is enough to keep the answer: {4, 6}
  // stays because of 6, while {4, 5} has none. Marriage values 0 and 2 switch nothing.
  const Case cases[] = {
      {{1}, {4, 5}, true}, {{1}, {4, 6}, false}, {{1}, {0}, false}, {{0}, {4}, false}, {{2}, {5}, false},
  };
  for (const Case& test : cases) {
    const auto fixed = ProfileAnswers::RequiredPurposeAnswer(
        {Answer(38, test.marriage, false), Answer(ProfileAnswers::kPurposeProfileId, test.purposes, true)});
    ASSERT_EQ(fixed.has_value(), test.isSwitched) << test.purposes.front();
    // The new answer replaces the whole list: {4, 5} becomes {0}, with no old purpose kept beside
    // it.
    if (fixed) EXPECT_THAT(fixed->profileValueList, Optional(ElementsAre(0)));
  }
  EXPECT_FALSE(ProfileAnswers::RequiredPurposeAnswer({Answer(38, {1}, false)})) << "no purpose answered yet";
}

// The minute sets modifyAt, which the getTime order below sorts by.
UserRibbonInfo Owned(int64_t ribbonId, int num, int minute) {
  UserRibbonInfo ribbon;
  ribbon.ribbonId = ribbonId;
  ribbon.num = num;
  ribbon.modifyAt = kAnswered.AddMinutes(minute);
  return ribbon;
}

// Reduces each copy to its ribbon id and its index among the copies of that ribbon, counted from
// 0, so that two copies of one ribbon can be told apart.
std::vector<std::pair<int64_t, int>> Listed(const std::vector<RibbonChoice::RibbonDataSet>& copies) {
  std::vector<std::pair<int64_t, int>> listed;
  for (const auto& copy : copies) listed.emplace_back(copy.userRibbon.ribbonId, copy.index);
  return listed;
}

TEST_F(ProfileChoices, RibbonsAreChosenByTheCopy) {
  // Grades: 101 is 1, 102 is 2, 103 is 3, 201 is 1.
  const auto copies = RibbonChoice::Copies({Owned(201, 1, 3), Owned(101, 2, 1), Owned(103, 0, 2), Owned(102, 1, 2)});
  EXPECT_EQ(copies.size(), 4) << "a count of 0 gives no copy";

  // Each id takes the next unused copy of its ribbon: the first 101 gets copy 0, the second gets
  // copy 1, and the third finds none left.
  const auto initial = RibbonChoice::InitialChoice(copies, {101, 0, 102, 101, 101, 999});
  EXPECT_THAT(Listed(initial), ElementsAre(std::pair(101, 0), std::pair(102, 0), std::pair(101, 1)))
      << "an empty slot, a third copy and an unowned ribbon are dropped";

  using enum OrderByType;
  // Grade runs downwards, yet 101 and 201, both of grade 1, still go by the lower id first.
  EXPECT_THAT(Listed(RibbonChoice::Sorted(copies, grade, false)),
              ElementsAre(std::pair(102, 0), std::pair(101, 0), std::pair(101, 1), std::pair(201, 0)));
  EXPECT_THAT(Listed(RibbonChoice::Sorted(copies, getTime, true)),
              ElementsAre(std::pair(101, 0), std::pair(101, 1), std::pair(102, 0), std::pair(201, 0)));
  // Sorting by count would put 102 and 201, with one copy each, ahead of 101 with two.
  EXPECT_THAT(Listed(RibbonChoice::Sorted(copies, count, true)),
              ElementsAre(std::pair(101, 0), std::pair(101, 1), std::pair(102, 0), std::pair(201, 0)))
      << "an order that the box does not offer sorts by id";

  // The three initial picks already fill the choice, so adding the copy of 201 fails until one is
  // taken out.
  std::vector<RibbonChoice::RibbonDataSet> choice = initial;
  EXPECT_FALSE(RibbonChoice::Toggle(choice, copies[0])) << "a fourth pick is ignored";
  // Toggling a chosen copy removes it and frees a place; 201 then joins at the end, behind 102 and
  // the second copy of 101.
  EXPECT_TRUE(RibbonChoice::Toggle(choice, initial[0]));
  EXPECT_TRUE(RibbonChoice::Toggle(choice, copies[0]));
  EXPECT_THAT(RibbonChoice::IdsOf(choice), ElementsAre(102, 101, 201)) << "in the order chosen";
}

}  // namespace
}  // namespace velmora
