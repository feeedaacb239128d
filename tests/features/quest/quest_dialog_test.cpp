// The quest list: its tabs and order, its buttons, and receiving through the opener.
#include <gmock/gmock.h>

#include "base/format.h"
#include "features/quest/quest_dialog.h"
#include "features/quest/quest_state.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "master/tables/campaign.h"
#include "master/tables/task.h"
#include "prefs/config.h"
#include "rules/game_calendar.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

// Checks the quest list on two levels: the QuestState functions on plain records, and the dialog
// opened through its factory. Quest builds the records for both; a completeTime marks a quest as
// complete and a receiveTime as received, whatever its count says. The dialog does not receive a
// reward by itself: a tap sends its opener a response with the record's id and two callbacks, and
// the opener calls these to go on and to hand in the new list. The dialog tests therefore play the
// opener, mostly by recording the responses.
UserQuestInfo Quest(int64_t id, int64_t questId, int num, bool isComplete = false, bool isReceived = false) {
  UserQuestInfo quest;
  quest.id = id;
  quest.questId = questId;
  quest.num = num;
  if (isComplete) quest.completeTime = DateTime(2026, 5, 1);
  if (isReceived) quest.receiveTime = DateTime(2026, 5, 2);
  return quest;
}

// Keeps the order of the list, so that ElementsAre checks the sorting as well as the choice.
std::vector<int64_t> QuestIds(const std::vector<UserQuestInfo>& quests) {
  std::vector<int64_t> ids;
  for (const UserQuestInfo& quest : quests) ids.push_back(quest.questId);
  return ids;
}

class QuestDialog : public InterfaceTest {
 protected:
  QuestDialog() {
    UserDetailInfo detail;
    detail.name = "Mika";
    ApplicationContext::UserData().userDetail = detail;
  }
};

// The main tab gets 10003, 10001, 10002 and 10004 in that order. 10004 is received and drops out,
// 10002 is complete and moves to the front, and 10001 then comes before 10003 although its record
// stands later and has the higher id.
TEST(QuestStateTest, TabsListUnreceivedQuestsOfTheirCategoriesCompleteOnesFirst) {
  UseShippedMaster();
  const std::vector<UserQuestInfo> quests = {
      Quest(1, 10003, 0),       Quest(2, 10001, 4),        Quest(3, 10002, 20, true), Quest(4, 10004, 2, true, true),
      Quest(5, 20001, 1),       Quest(6, 30001, 50, true), Quest(7, 70001, 0),        Quest(8, 50001, 10),
      Quest(9, 40001, 3, true), Quest(10, 99999, 1)};
  using namespace QuestState;
  EXPECT_THAT(QuestIds(QuestsOfTab(quests, MAIN_TAB_VALUE)), testing::ElementsAre(10002, 10001, 10003));
  EXPECT_THAT(QuestIds(QuestsOfTab(quests, LOVE_TAB_VALUE)), testing::ElementsAre(40001, 20001));
  EXPECT_THAT(QuestIds(QuestsOfTab(quests, EVENT_TAB_VALUE)), testing::ElementsAre(30001, 70001));
  EXPECT_THAT(QuestIds(QuestsOfTab(quests, MASTER_TAB_VALUE)), testing::ElementsAre(50001));
  // A number that belongs to no tab gives an empty list.
  EXPECT_THAT(QuestsOfTab(quests, 7), testing::IsEmpty());
  // Main holds 10002, complete and not yet received; the master tab holds only 50001, which is not
  // complete.
  EXPECT_TRUE(HasReceivable(quests, MAIN_TAB_VALUE));
  EXPECT_FALSE(HasReceivable(quests, MASTER_TAB_VALUE));
}

// A tab lists its standing and its daily quests together, so no two of them may read alike in any language.
TEST(QuestStateTest, TheQuestsOfATabHaveNamesOfTheirOwn) {
  UseShippedMaster();
  std::vector<UserQuestInfo> everyQuest;
  // No record is complete or received, since a received one would be left out of its tab and
  // escape the comparison.
  for (const QuestMB& quest : GetMasterOf<QuestMB>()) everyQuest.push_back(Quest(quest.id, quest.id, 0));
  using namespace QuestState;
  for (const int tab : {MAIN_TAB_VALUE, LOVE_TAB_VALUE, EVENT_TAB_VALUE, MASTER_TAB_VALUE}) {
    for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::CanadianEnglish, InAppLanguage::Korean,
                                         InAppLanguage::TraditionalChinese}) {
      std::map<std::string, int64_t> named;
      for (const UserQuestInfo& listed : QuestsOfTab(everyQuest, tab)) {
        const std::string& name = GetMasterOf<QuestMB>().Get(listed.questId)->name.In(language);
        // emplace leaves an existing entry alone and returns it, so a clash can name both quests.
        const auto [earlier, isNew] = named.emplace(name, listed.questId);
        EXPECT_TRUE(isNew) << name << ": quests " << earlier->second << " and " << listed.questId;
      }
    }
  }
}

// The only quest belongs to the love tab, so the tab shown on opening is empty while the single
// badge points to another one.
TEST_F(QuestDialog, AnEmptyTabSaysSoAndBadgesFollowWhatCanBeReceived) {
  const auto answers = Record(QuestDialogFactory::Create({.userQuestList = {Quest(1, 20001, 3, true)}}));
  Advance(0.5);
  EXPECT_TRUE(Sees("[NO_QUESTS_RELEASED]"));
  const std::vector<Sighting> badges = Look("quest_dialog/badge");
  ASSERT_EQ(badges.size(), 1u);
  Tap("[QUEST_TAB_LOVE]");
  EXPECT_FALSE(Sees("[NO_QUESTS_RELEASED]"));
  EXPECT_TRUE(Sees("=3 / 3"));
  EXPECT_TRUE(Sees("quest_scroll_item/completeStampImage"));
  Tap("closeButton");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1u);
  // Closing answers once as well, with id 0, where a receive request carries the id of a record.
  EXPECT_EQ(answers->front().userQuestId, 0);
}

// The dialog is opened twice against the same popup row; OnlyOnce lets it come the first time and
// not the second.
TEST_F(QuestDialog, ItsPopupComesOnceOverTheList) {
  SpotPopupMB popup{.id = 1, .targetName = "QuestDialogUIScript", .displayType = FrequencyToDisplayType::OnlyOnce};
  popup.title.forms.front() = "Quests are here";
  // An end at the greatest date keeps the popup from having run out, whatever the clock says.
  popup.endDate = DateTime::MaxValue();
  MasterRecord::SetMasterOf<SpotPopupMB>({popup});
  for (const bool isShown : {true, false}) {
    QuestDialogFactory::Create({.userQuestList = {Quest(1, 10001, 0)}}).Subscribe();
    Advance(1);
    EXPECT_EQ(Sees("web_view_dialog"), isShown);
    if (isShown) Tap("web_view_dialog/closeButton");
    Tap("quest_dialog/closeButton");
    Advance(1);
  }
}

TEST_F(QuestDialog, RowsShowTheShortcutOrAGreyedReceiveButton) {
  // A Normal obje quest has the shortcut, the same kind in a daily quest does not; a profile quest has none.
  QuestDialogFactory::Create({.userQuestList = {Quest(1, 10006, 1), Quest(2, 10008, 1), Quest(3, 10001, 12)}})
      .Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("[STRENGTHEN]"));
  EXPECT_TRUE(Sees("[PLANT]"));
  // Twelve of ten is written uncapped, and the quest still counts as open because its record has
  // no completeTime.
  EXPECT_TRUE(Sees("=12 / 10"));
  EXPECT_TRUE(Sees("=Harvest 10 turnips"));
  // Two of the three rows are greyed, which leaves the strengthen shortcut free to tap.
  EXPECT_EQ(Look("quest_scroll_item/buttonGrayOutImage").size(), 2u)
      << "the receive row, and the plant row without a field";
  Shot("quest_dialog");
}

TEST_F(QuestDialog, ReceivingAsksTheOpenerAndRebuildsFromTheListItHandsBack) {
  // Skips the reward dialog, so that the test stays on the list.
  LocalPrefsUtil::Config::SkipRewardDialogSetting.Set(true);
  const auto answers =
      Record(QuestDialogFactory::Create({.userQuestList = {Quest(1, 10001, 10, true), Quest(2, 10003, 0)}}));
  Advance(0.5);
  Tap("quest_scroll_item/[REWARD_RECEIVE]");
  // The tap alone only sends the wish; the list changes when the opener calls back.
  ASSERT_EQ(answers->size(), 1u);
  const QuestDialogResponse wish = answers->front();
  EXPECT_EQ(wish.userQuestId, 1);
  // Nothing flies until the server has granted the reward.
  EXPECT_FALSE(Sees("harvest_basket_item/basketImage"));
  wish.receivedAction();
  // Record 1 comes back received, so its row and the badge must go, and record 2 has moved from 0
  // to 1, which shows that the rows are rebuilt from this list.
  wish.refreshUserQuestListAction({Quest(1, 10001, 10, true, true), Quest(2, 10003, 1)});
  Advance(0.2);
  EXPECT_FALSE(Sees("=10 / 10"));
  EXPECT_TRUE(Sees("=1 / 2"));
  EXPECT_TRUE(Look("quest_dialog/badge").empty());
  Advance(3);
  EXPECT_TRUE(Sees("quest_dialog"));
}

TEST_F(QuestDialog, TheCollaborationShortcutSaysThePeriodIsOverOnceTheListHasClosed) {
  // A copy of a shipped quest, so that all but its id and type stay valid for the list.
  QuestMB quest = *GetMasterOf<QuestMB>().Get(10001);
  quest.id = 90001;
  quest.questType = QuestType::LUSKEN_COLLABORATION_REGISTER;
  // SetMasterOf takes the whole table, so the shipped rows are copied along with the new one.
  std::vector<QuestMB> quests(GetMasterOf<QuestMB>().begin(), GetMasterOf<QuestMB>().end());
  quests.push_back(quest);
  MasterRecord::SetMasterOf<QuestMB>(std::move(quests));
  // With no collaboration in the master, no period can be running.
  MasterRecord::SetMasterOf<LuskenCollaborationMB>({});
  const auto answers = Record(QuestDialogFactory::Create({.userQuestList = {Quest(1, 90001, 0)}}));
  Advance(0.5);
  Tap("quest_scroll_item/[DO_COLLABORATION_2]");
  Advance(1);
  // The list must be gone by the time the message stands, and closing it gives exactly one answer.
  EXPECT_FALSE(Sees("quest_dialog"));
  EXPECT_EQ(answers->size(), 1u);
  EXPECT_TRUE(Sees("[HOLDING_PERIOD_IS_OVER]"));
  Shot("quest_collaboration_over");
}

}  // namespace
}  // namespace velmora
