// The quests of an achievement pack: the pack's own records only, those to receive first, and receipts that rebuild the
// rows in place.
#include <algorithm>

#include "features/shop/bonus/achievement_pack_quest_dialog.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"
#include "tests/support/log_sink.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using AchievementPackQuest = InterfaceTest;

// A time equal to QenEnv::Epoch() means that the step has not happened yet, so the two flags
// become the two times. The record's own id and the quest's id are separate numbers: answers are
// checked by the first, titles looked up by the second.
UserAchievementPackQuestInfo Quest(int64_t id, int64_t packId, int64_t questId, bool isComplete, bool isReceived) {
  const DateTime at = DateTime(2026, 5, 1);
  return {.id = id,
          .achievementPackId = packId,
          .achievementPackQuestId = questId,
          .completeTime = isComplete ? at : QenEnv::Epoch(),
          .receiveTime = isReceived ? at : QenEnv::Epoch()};
}

// The quest has to be in the master table, since the row found is used without a check.
std::string TitleOf(int64_t questId) { return GetMasterOf<AchievementPackQuestMB>().Get(questId)->title(); }

// From the top of the list down: the canvas counts upwards.
template <class Screen>
std::vector<std::string> TextsOf(Screen& screen, const std::string& target) {
  std::vector<Sighting> seen = screen.Look(target);
  // The sort does not keep the order of equal heights, so a target should occur once in each row.
  std::ranges::sort(seen, std::ranges::greater{}, [](const Sighting& sighting) { return sighting.rect.y; });
  std::vector<std::string> texts;
  for (const Sighting& sighting : seen) texts.push_back(sighting.text);
  return texts;
}

TEST_F(AchievementPackQuest, CompletedQuestsComeFirstAndAReceivedOneMovesToTheEnd) {
  const AchievementPackMB& pack = *GetMasterOf<AchievementPackMB>().Get(1);
  std::vector<AchievementPackQuestDialogResponse> answers;
  bool isClosed = false;
  // Quests 3 and 1 completed, 2 not cleared, and a record of another pack.
  AchievementPackQuestDialogFactory::Create(
      {.achievementPack = &pack,
       .userAchievementPackQuestList = {Quest(13, 1, 3, true, false), Quest(12, 1, 2, false, false),
                                        Quest(11, 1, 1, true, false), Quest(21, 2, 1, true, false)}})
      .Subscribe([&](const AchievementPackQuestDialogResponse& answer) { answers.push_back(answer); }, {},
                 [&] { isClosed = true; });
  Advance(0.5);
  Shot("achievement_pack_quest_dialog");
  EXPECT_TRUE(Sees("=" + pack.title()));
  // The records came in as quests 3, 2, 1. The completed ones go first, by quest id, then the one
  // not cleared. Record 21 belongs to pack 2 and adds no row, though its quest id is also 1.
  EXPECT_EQ(TextsOf(*this, "itemName"), (std::vector{TitleOf(1), TitleOf(3), TitleOf(2)}));
  EXPECT_EQ(TextsOf(*this, "progressText"), (std::vector<std::string>{"1 / 1", "1 / 1", "0 / 1"}));
  EXPECT_FALSE(Sees("=" + Text("[ALREADY_RECEIVED]")));
  EXPECT_EQ(Look("completeStampImage").size(), 2u);
  EXPECT_EQ(Look("buttonGrayOutImage").size(), 1u) << "only the quest still to clear";
  EXPECT_FALSE(Sees("hintButton"));

  // The button is picked by the title in its row. The answer carries record 11, not quest id 1.
  Tap("button", "=" + TitleOf(1));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, AchievementPackQuestDialogResultType::Receive);
  EXPECT_EQ(answers[0].userAchievementPackQuest.id, 11);
  // The answer brings the action that takes the new list, so the caller refreshes the open dialog
  // once the receipt is made. Quest 1 now goes behind even the uncleared quest 2.
  answers[0].refreshUserAchievementPackQuestListAction(
      {Quest(11, 1, 1, true, true), Quest(12, 1, 2, false, false), Quest(13, 1, 3, true, false)});
  Advance(0.3);
  EXPECT_EQ(TextsOf(*this, "itemName"), (std::vector{TitleOf(3), TitleOf(2), TitleOf(1)}));
  // The received quest's button, and only its, is in the last row.
  const float lastRowTop = Look("=" + TitleOf(1)).at(0).rect.y;
  const std::vector<Sighting> received = Look("=" + Text("[ALREADY_RECEIVED]"));
  // Without this check the loop below would pass with nothing to look at.
  ASSERT_FALSE(received.empty());
  // Heights grow upwards, so a smaller y is lower on the screen: the received caption lies below
  // the title of quest 1, and the captions still to receive lie above it.
  for (const Sighting& button : received) EXPECT_LT(button.rect.y, lastRowTop);
  for (const Sighting& button : Look("=" + Text("[RECEIVE_2]"))) EXPECT_GT(button.rect.y, lastRowTop);
  EXPECT_EQ(Look("completeStampImage").size(), 2u);
  // Greyed out are now the uncleared quest 2 and the received quest 1. The stamps stay at two,
  // because a received quest is still a completed one.
  EXPECT_EQ(Look("buttonGrayOutImage").size(), 2u);
  // A receipt is an answer in the middle of the stream; only closing completes it, after one last
  // answer of No.
  EXPECT_FALSE(isClosed);

  Tap("achievement_pack_quest_dialog/closeButton");
  Advance(0.5);
  EXPECT_TRUE(isClosed);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].result, AchievementPackQuestDialogResultType::No);
}

// Each answer is logged as it is given: a receipt at the tap, the close once the dialog has left the screen.
TEST_F(AchievementPackQuest, EachAnswerIsLoggedAsItIsGiven) {
  const AchievementPackMB& pack = *GetMasterOf<AchievementPackMB>().Get(1);
  std::vector<std::string> events;
  // Log lines and answers go into the same list, which is what makes their order comparable. The
  // sink refers to that list and is declared after it, so it is destroyed first. Other log lines
  // are dropped.
  const ScopedLogSink sink{[&](LogLevel, std::string_view line) {
    if (line != "Receive" && line != "Close") return;
    const bool isOpen = UIManager::IsCurrentDialog("AchievementPackQuestDialogUIScript");
    events.push_back(std::string(line) + (isOpen ? " logged while open" : " logged"));
  }};
  AchievementPackQuestDialogFactory::Create(
      {.achievementPack = &pack, .userAchievementPackQuestList = {Quest(11, 1, 1, true, false)}})
      .Subscribe([&](const AchievementPackQuestDialogResponse& answer) {
        events.push_back(answer.result == AchievementPackQuestDialogResultType::Receive ? "Receive answered"
                                                                                        : "Close answered");
      });
  Advance(0.5);
  Tap("button", "=" + TitleOf(1));
  Tap("achievement_pack_quest_dialog/closeButton");
  Advance(0.5);
  // The receipt is logged with the dialog still current, the close when it no longer is, and each
  // log line comes before its answer.
  EXPECT_EQ(events, (std::vector<std::string>{"Receive logged while open", "Receive answered", "Close logged",
                                              "Close answered"}));
}

// The only record belongs to pack 2, so the dialog for pack 1 still opens, but with an empty list.
TEST_F(AchievementPackQuest, APackWithoutRecordsShowsNoRows) {
  const AchievementPackMB& pack = *GetMasterOf<AchievementPackMB>().Get(1);
  AchievementPackQuestDialogFactory::Create(
      {.achievementPack = &pack, .userAchievementPackQuestList = {Quest(21, 2, 1, true, false)}})
      .Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("achievement_pack_quest_dialog"));
  EXPECT_FALSE(Sees("itemName"));
}

}  // namespace
}  // namespace velmora
