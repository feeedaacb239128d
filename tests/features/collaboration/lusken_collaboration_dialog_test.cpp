// The collaboration's quest dialog, before and after the player links an account.
#include "base/format.h"
#include "base/string_util.h"
#include "features/collaboration/lusken_collaboration_optimized_dialog.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "prefs/config.h"
#include "tests/support/interface_test.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

// Exercises the quest rows and the dialog of one collaboration, the record with id 2, which the
// fixture fetches after giving the user data an empty user and an empty currency. One test calls
// the row function directly with quests built by Quest; the other two open the dialog through its
// factory, let time pass with Advance, tap parts by name and read what is drawn. Record gathers
// the dialog's answers, and an answer can carry an action through which the test hands new quests
// back to the open dialog, so a tap has to come before that action is called.
class LuskenCollaborationDialog : public InterfaceTest {
 protected:
  LuskenCollaborationDialog() {
    ApplicationContext::UserData().user.emplace();
    ApplicationContext::UserData().userCurrency.emplace();
  }

  const LuskenCollaborationMB& collaboration = GetMasterOf<LuskenCollaborationMB>().Require(2);
};

// A quest's state lies in its two times alone: the epoch stands for "not yet", a date in March
// 2025 for "done". The row's own id is ten times the quest id, so Quest(5, true) has id 50 and
// quest id 5, and a mix-up of the two ids would show.
UserLuskenCollaborationQuestInfo Quest(int64_t id, bool isComplete, bool isReceived = false) {
  UserLuskenCollaborationQuestInfo quest{.id = id * 10, .luskenCollaborationQuestId = id, .luskenCollaborationId = 2};
  quest.completeTime = isComplete ? DateTime(2025, 3, 1) : QenEnv::Epoch();
  quest.receiveTime = isReceived ? DateTime(2025, 3, 2) : QenEnv::Epoch();
  return quest;
}

TEST_F(LuskenCollaborationDialog, RowsAreTheQuestsToReceiveCompletedFirst) {
  // Quest 2 is complete but already received, so it drops out and three rows remain. Quest 5 leads
  // as the one completed quest although its id is the highest; 1 and 3 are both open and follow by
  // id, the reverse of the order they went in.
  const auto rows =
      LuskenCollaborationQuestRows({Quest(3, false), Quest(2, true, true), Quest(5, true), Quest(1, false)});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].luskenCollaborationQuestId, 5);
  EXPECT_EQ(rows[1].luskenCollaborationQuestId, 1);
  EXPECT_EQ(rows[2].luskenCollaborationQuestId, 3);
}

TEST_F(LuskenCollaborationDialog, UnlinkedItShowsTheFirstQuestsGreyedAndStartsTheLinkOnce) {
  // The loop ends on CanadianEnglish, and the English text expected further down relies on that.
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::Korean,
                                       InAppLanguage::TraditionalChinese, InAppLanguage::CanadianEnglish}) {
    LanguageUtil::SetTempInAppLanguage(language);
    LuskenCollaborationOptimizedDialogFactory::Create({.luskenCollaboration = &collaboration}).Subscribe();
    Advance(0.5);
    Shot(Format("lusken_collaboration_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
  const auto answers =
      Record(LuskenCollaborationOptimizedDialogFactory::Create({.luskenCollaboration = &collaboration}));
  Advance(0.5);
  EXPECT_TRUE(Sees("buttonGrayOutImage"));
  EXPECT_FALSE(Sees("progressBarParent")) << "no progress before the link";
  EXPECT_TRUE(Sees("=Link with Lusken (until " + StringUtil::GetDateTextUpToMinutes(collaboration.endDate) + ")"))
      << "the quest's name runs on into its expiry";
  Tap("collaborationButton");
  Advance(0.5);
  // An assertion that stops the test, because front() on an empty list is undefined behaviour.
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().result, LuskenCollaborationDialogResultType::Collaboration);
  EXPECT_FALSE(Sees("harvest_basket_item"));
}

TEST_F(LuskenCollaborationDialog, AReceiptFliesItsRewardsOnlyOnceTheServerHasPaid) {
  LocalPrefsUtil::Config::SkipRewardDialogSetting.Set(true);
  const UserLuskenCollaborationInfo registration{.id = 1, .luskenCollaborationId = 2, .luskenUserId = 4455};
  const auto answers = Record(LuskenCollaborationOptimizedDialogFactory::Create(
      {.luskenCollaboration = &collaboration,
       .userLuskenCollaborationQuestList = UserLuskenCollaborationQuestList{Quest(1, true)},
       .userLuskenCollaboration = registration}));
  Advance(0.5);
  Shot("lusken_collaboration_linked");
  EXPECT_TRUE(Sees("completeStampImage"));
  EXPECT_TRUE(Sees("=Linked account: 4455"));
  Tap("quest_scroll_item/button");
  Advance(0.3);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().result, LuskenCollaborationDialogResultType::Receive);
  EXPECT_TRUE(Sees("completeStampImage")) << "refused or not yet answered: the row stays";

  // The test plays the server's part: the same quest comes back with a receive time, and since
  // received quests are left out of the rows, the list falls empty.
  answers->front().refreshUserLuskenCollaborationQuestListAction({Quest(1, true, true)});
  Advance(0.3);
  EXPECT_TRUE(Sees("noListScrollItem"));
  // The rewards fly into a basket drawn over the dialog, where the player sees them land; what is seen comes in the
  // order it is drawn.
  const std::vector<Sighting> seen = Look();
  // Gives a part's index in the drawing order, or the size of the list when the part is absent.
  const auto drawnAt = [&](std::string_view view, std::string_view name) {
    return std::ranges::find_if(seen, [&](const Sighting& part) { return part.view == view && part.name == name; }) -
           seen.begin();
  };
  // The basket has to be found first: a missing one would get the index past the end, which is
  // greater than the frame's and would let the next check pass.
  ASSERT_LT(drawnAt("harvest_basket_item", "basketImage"), std::ssize(seen));
  EXPECT_GT(drawnAt("harvest_basket_item", "basketImage"),
            drawnAt("lusken_collaboration_optimized_dialog", "dialogFrame"));
  Shot("lusken_collaboration_reward_flying");
  Tap("lusken_collaboration_optimized_dialog/closeButton");
  Advance(2);
  EXPECT_FALSE(Sees("harvest_basket_item")) << "the basket goes with the dialog";
}

}  // namespace
}  // namespace velmora
