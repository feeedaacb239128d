/*
 * Opens the build-up and grade-up reward dialogs for one obje and checks which steps can be taken,
 * which are greyed out and how far apart the rows stand. The obje's build or grade, its list of
 * received builds and the receive flag together decide what a row shows.
 */
#include "features/obje/obje_build_up_reward_dialog.h"
#include "features/obje/obje_grade_up_reward_dialog.h"
#include "master/master_record.h"
#include "master/tables/obje.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

constexpr int64_t kSprout = 300001;  // Build rewards at 2 and 3, grade rewards at 2 to 5.

class ObjeRewards : public InterfaceTest {
 protected:
  // With no third argument nothing has been received yet, so a reached step is still open.
  static UserObjeInfo Sprout(int build, int grade, std::vector<int32_t> receivedBuilds = {}) {
    UserObjeInfo obje;
    obje.id = 7;
    obje.objeId = kSprout;
    obje.build = build;
    obje.grade = grade;
    obje.receivedRewardBuildList = std::move(receivedBuilds);
    return obje;
  }
  int Greyed() { return std::ssize(Look("grayOutPanel")); }
  // From one row to the next: the row's height and the list's padding of 16.
  double RowPitch() {
    // With fewer than two rows the pitch is 0, so a missing row fails the comparison instead of
    // reading past the end.
    const auto lists = Look("rewardList");
    return lists.size() < 2 ? 0 : std::abs(lists[1].rect.y - lists[0].rect.y);
  }
};

TEST_F(ObjeRewards, EachStepIsARowAndOnlyReachedUnreceivedOnesCanBeTaken) {
  const auto answers =
      Record(ObjeBuildUpRewardDialogFactory::Create({.userObje = Sprout(2, 1), .isShowReceiveButton = true}));
  Advance(0.5);
  // Both steps carry the receive label, also the one for build 3 that is still out of reach.
  EXPECT_EQ(std::ssize(Look("[RECEIVE]")), 2);
  EXPECT_EQ(Greyed(), 1);  // Build 3 is still ahead.
  EXPECT_NEAR(RowPitch(), 450 + 16, 1);
  Shot("obje_build_up_rewards");
  Tap("closeButton");
  ASSERT_EQ(answers->size(), 1u);
  // Closing without receiving still answers with the obje.
  EXPECT_EQ(answers->at(0).userObje.id, 7);

  ObjeBuildUpRewardDialogFactory::Create({.userObje = Sprout(3, 1, {2}), .isShowReceiveButton = true}).Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("[ALREADY_RECEIVED]"));
  // Now step 2 is the greyed one, as already received, and step 3 is reached and open.
  EXPECT_EQ(Greyed(), 1);
}

TEST_F(ObjeRewards, FromTheStatusDialogTheRowsHaveNoButton) {
  ObjeGradeUpRewardDialogFactory::Create({.userObje = Sprout(1, 3)}).Subscribe();
  Advance(0.5);
  const auto& rewards = GetMasterOf<ObjeMB>().Require(kSprout).gradeUpRewardItemList;
  EXPECT_FALSE(rewards.empty());
  EXPECT_FALSE(Sees("[RECEIVE]") || Sees("[ALREADY_RECEIVED]"));
  EXPECT_FALSE(Sees("obje_grade_up_reward_scroll_item/button"));
  // These rows without a button are 340 high against 450 above, which gives a pitch of 356.
  EXPECT_NEAR(RowPitch(), 340 + 16, 1);
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
  Shot("obje_grade_up_rewards");
}

}  // namespace
}  // namespace velmora
