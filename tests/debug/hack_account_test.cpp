/*
 * Checks how the choices for a debug account become concrete values: the account path, a name,
 * mail and birthday, and the tasks and quests to complete on the way to a chosen one. Most tests
 * call these functions directly on an option or an id; one opens the dialog and types into it, and
 * the last goes through the presets. Tests that look up ids load the shipped master tables first,
 * since an id counts as valid only if it names a row there.
 */
#include <gmock/gmock.h>

#include "debug/tools/debug_simple_hack_account_dialog.h"
#include "debug/tools/hack_account_option.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "tests/support/interface_test.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using namespace HackAccount;
using testing::ElementsAre;
using testing::IsEmpty;

// The date is arbitrary, as the tests below differ only in which tasks are done.
UserTaskInfo Done(int64_t taskId) { return {.taskId = taskId, .completeTime = DateTime(2025, 1, 1)}; }

TEST(HackAccount, TheAccountPathFollowsTheTypeAndTheChosenId) {
  // Types 0 and 1 settle the path alone. Type 2 compares the chosen id with the current user's,
  // here 77: 0 means a new account, 77 the current one and 78 another to select. The unlisted type
  // 9 falls back to a new account.
  struct Case {
    int type;
    int64_t selectedId;
    HackAccountType path;
  } cases[] = {
      {0, 0, HackAccountType::New},      {1, 0, HackAccountType::Current}, {2, 0, HackAccountType::New},
      {2, 77, HackAccountType::Current}, {2, 78, HackAccountType::Select}, {9, 78, HackAccountType::New},
  };
  for (const Case& c : cases) {
    SimpleHackAccountOption option;
    option.hackAccountType = c.type;
    option.selectedId = c.selectedId;
    EXPECT_EQ(ChosenPath(option, 77), c.path) << c.type << " " << c.selectedId;
  }
}

TEST(HackAccount, NamesMailsAndBirthdaysAreMadeAsTyped) {
  // The digits 0 and 1 are written as 零 and 一, while 2 and 5 stay as they are.
  EXPECT_EQ(GeneratedUserName(10), "T_一零");
  EXPECT_EQ(GeneratedUserName(205), "T_2零5");
  // The number after the user's id is the time's last part without padding: 1234 and 5 give 12345,
  // not 1234005.
  EXPECT_EQ(TakeOverMail(1234, DateTime(2025, 1, 1, 0, 0, 0, 5), "test.example"), "hack12345@test.example");
  EXPECT_EQ(TakeOverMail(1234, DateTime(2025, 1, 1, 0, 0, 0, 123), "test.example"), "hack1234123@test.example");

  const DateTime fallback(1990, 1, 1);
  EXPECT_EQ(BirthdayToRegister("20000229"), DateTime(2000, 2, 29));
  // Zeros stand for no birthday at all, which differs from text that is no date: month 13 in
  // 20001399, for one, gives the fallback.
  for (const char* none : {"0", "00000000"}) EXPECT_EQ(BirthdayToRegister(none), std::nullopt) << none;
  for (const char* odd : {"2000-02-29", "200002290", "20001399", ""})
    EXPECT_EQ(BirthdayToRegister(odd), fallback) << odd;
}

TEST(HackAccount, IdsAreKeptOnlyWhenTheyNameARow) {
  UseShippedMaster();
  SimpleHackAccountOption option;
  EXPECT_TRUE(option.ValidSkipQuestId("10015"));
  EXPECT_EQ(option.currentSkipQuestId, 10015);
  EXPECT_FALSE(option.ValidSkipQuestId("12x"));
  // A refused text also clears the id accepted before it, so 10015 does not linger.
  EXPECT_EQ(option.currentSkipQuestId, 0);
  EXPECT_FALSE(option.ValidSkipUserTaskId("99999999"));
  EXPECT_TRUE(option.ValidSkipIslandTaskId("30010003"));
  // This is a count and not an id, so no row is looked up and even a negative number is taken.
  EXPECT_TRUE(option.ValidNumberofGiveRandomAvatarParts("-3"));
  EXPECT_EQ(option.numberOfGiveRandomAvatarParts, -3);
  EXPECT_FALSE(option.ValidNumberofGiveRandomAvatarParts("three"));
  EXPECT_EQ(option.numberOfGiveRandomAvatarParts, 0);
}

TEST(HackAccount, SkipsGoThroughTheMilestonesBeyondTheLastOneDone) {
  UseShippedMaster();
  EXPECT_EQ(FindTaskType(10030007), TaskSkipType::Garden);
  EXPECT_EQ(FindTaskType(20010005), TaskSkipType::Love);
  EXPECT_EQ(FindTaskType(30010003), TaskSkipType::Island);
  EXPECT_EQ(FindTaskType(1), TaskSkipType::Unknown);

  EXPECT_THAT(TaskSkipList(10030007, {}), ElementsAre(10010001, 10020001, 10030001, 10030007));
  // Milestones up to the last task done drop out: with 10020003 done, both 10010001 and 10020001
  // are passed over.
  EXPECT_THAT(TaskSkipList(10030007, {Done(10020003)}), ElementsAre(10030001, 10030007));
  // A target that is itself a milestone is listed once, not twice.
  EXPECT_THAT(TaskSkipList(10030001, {}), ElementsAre(10010001, 10020001, 10030001));
  EXPECT_THAT(TaskSkipList(10020003, {Done(10020003)}), IsEmpty());
  // A shared garden's progress does not count for the own garden.
  EXPECT_EQ(LastCompletedTask(TaskSkipType::Garden, {Done(20010005), Done(10010002)}), 10010002);

  // The moons of the tasks still to do are added up. With 30010001 done, its 5 are left out and 25
  // of the 30 remain.
  EXPECT_EQ(IslandMoonNeeded(30010003, 0), 5 + 10 + 15);
  EXPECT_EQ(IslandMoonNeeded(30010003, 30010001), 10 + 15);

  // Quest 10001 comes before either target, but 10015 is not on the way to 10020.
  EXPECT_THAT(QuestCompletionList(10020, 0), ElementsAre(10001, 10020));
  EXPECT_THAT(QuestCompletionList(10015, 0), ElementsAre(10001, 10015));
  EXPECT_THAT(QuestCompletionList(10015, 10001), ElementsAre(10015));
  EXPECT_THAT(QuestCompletionList(10015, 10015), IsEmpty());
}

TEST(HackAccount, TheClipboardCopyEscapesQuotesAndLeavesOutTheForcedPartner) {
  SimpleHackAccountOption option;
  option.presetName = "paired";
  option.newUserForceMatchingId = "42";
  const std::string text = ClipboardText(option);
  // In these raw strings the backslashes are real characters, expected before the quotes of the
  // copied text.
  EXPECT_THAT(text, testing::HasSubstr(R"(\"presetName\": \"paired\")"));
  EXPECT_THAT(text, testing::HasSubstr(R"(\"newUserForceMatchingId\": \"\")"));
  EXPECT_THAT(text, testing::HasSubstr(R"(\"selectedOpenedGachaBoxInfo\": null)"));
}

class HackAccountDialog : public InterfaceTest {};

TEST_F(HackAccountDialog, OutsideTheGardenOnlyANewAccountCanBeMadeAndIdsAreChecked) {
  // The texts looked for below are Japanese, so the language is set before the dialog is made.
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  DebugSimpleHackAccountDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_TRUE(Sees("=新規"));
  EXPECT_FALSE(Sees("=選択"));
  EXPECT_TRUE(Sees("userNameInputText"));
  Shot("hack_account_dialog");

  Wheel("debug_simple_hack_account_dialog/infiniteScroll", -30);
  Shot("hack_account_dialog_skips");

  Type("skipQuestIdInputText", "12x");
  EXPECT_EQ(TextOf("skipQuestNameText"), "存在しないIDです");
  Type("skipQuestIdInputText", "10015");
  EXPECT_THAT(TextOf("skipQuestNameText"), testing::StartsWith("10015:"));
  Type("skipQuestIdInputText", "");
  EXPECT_FALSE(Sees("=存在しないIDです"));

  Tap("closeButton");
  Advance(0.5);
  EXPECT_FALSE(Sees("skipQuestIdInputText"));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(HackAccount, TheShippedPresetsNameRealTasksAndFollowTheUnusedEntry) {
  UseShippedMaster();
  const std::vector<SimpleHackAccountOption> presets = HackAccount::Presets();
  // Stops the test on a wrong count, as the lines below index both presets.
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_FALSE(presets[0].isPairing);
  EXPECT_TRUE(presets[1].isPairing);
  EXPECT_EQ(presets[1].pairTypeOption, 2);
  for (const SimpleHackAccountOption& preset : presets) {
    EXPECT_FALSE(preset.presetName.empty());
    // An id of 0 means that the preset skips to no task, so there is no row to look for.
    if (preset.currentSkipUserTaskId != 0) {
      EXPECT_NE(GetMasterOf<TaskMB>().Get(preset.currentSkipUserTaskId), nullptr) << preset.presetName;
    }
  }
}

}  // namespace
}  // namespace velmora
