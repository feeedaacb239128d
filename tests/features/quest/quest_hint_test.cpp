// The typing balloon and the quest hints that it shows.
#include <gmock/gmock.h>

#include "features/quest/quest_hint_panel.h"
#include "features/tutorial/tutorial_balloon.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "tests/support/interface_test.h"
#include "ui/framework/layers.h"

namespace velmora {
namespace {

// Follows a hint from its text to its panel: first the functions that count and cut a message with
// colour tags, then the balloon that types it, then the panel that plays a quest's sentences. The
// balloon and panel tests move time by hand with Advance, so what they see depends on how far
// typing or fading has come. A tap during typing completes the sentence, and a tap after it moves
// on.
class QuestHint : public InterfaceTest {};

// The steps of a hint, run on a panel that the caller has made.
Observable<Unit> PlayOnPanel(std::shared_ptr<QuestHintPanel> panel, QuestMB quest) {
  // The panel and the quest are taken by value, so the coroutine keeps both alive while it waits
  // between the steps.
  co_await panel->InitObservable();
  co_await panel->ShowQuestHintObservable(quest);
  co_await panel->ReleaseObservable();
  co_return {};
}

TEST(TutorialBalloonText, ColourTagsAreKeptWholeAndNeverCounted) {
  const std::string message = "Sow <color=#ff0000>two</color> seeds";
  EXPECT_EQ(VisibleLengthOfMessage(message), 13);
  // The cut falls inside the coloured word, so the closing tag is added to keep the markup whole.
  // The five counted characters are "Sow t".
  EXPECT_EQ(VisiblePartOfMessage(message, 5), "Sow <color=#ff0000>t</color>");
  EXPECT_EQ(VisiblePartOfMessage(message, 13), message);
  EXPECT_EQ(VisiblePartOfMessage("あいう", 2), "あい");
  EXPECT_EQ(VisibleLengthOfMessage("<color=#ff0000></color>"), 0);
}

TEST_F(QuestHint, TheBalloonTypesThenShowsItsForwardMark) {
  const auto balloon = UIManager::CreateContent<TutorialBalloon>(UIManager::TutorialParent());
  int clicks = 0;
  balloon->SetOnClickAction([&clicks] { ++clicks; });
  balloon->SetMessage("Hello there");
  EXPECT_TRUE(balloon->isShowingMessage);
  EXPECT_FALSE(Sees("forwardImage"));
  // Half an interval beyond the fourth letter, so that small differences in frame time cannot
  // change the count.
  Advance(ConstTutorial::MessageIntervalSeconds() * 4.5);
  EXPECT_EQ(TextOf("tutorial_balloon/text").size(), 4u);
  // A new message starts again from nothing.
  balloon->SetMessage("Bye");
  Advance(1);
  EXPECT_FALSE(balloon->isShowingMessage);
  EXPECT_EQ(TextOf("tutorial_balloon/text"), "Bye");
  EXPECT_TRUE(Sees("forwardImage"));
  PressKey("return");
  EXPECT_EQ(clicks, 1);
  // An empty message has nothing to go on from, so the mark disappears too.
  balloon->SetMessage("");
  EXPECT_FALSE(Sees("forwardImage"));
}

TEST_F(QuestHint, ATapFinishesTheSentenceAndTheNextOneEndsTheHints) {
  bool isDone = false;
  PlayQuestHintObservable(10001).Subscribe([&isDone] { isDone = true; });
  Advance(0.6);
  EXPECT_TRUE(Sees("quest_hint_panel/tutorialBalloon"));
  Tap("tutorialBalloon");
  EXPECT_EQ(TextOf("quest_hint_panel/text"), "Tap a plot to sow it. When it ripens, sweep over it to harvest!");
  EXPECT_FALSE(isDone);
  Shot("quest_hint_panel");
  // The quest has a single sentence, so this tap ends the hints, and the time after it lets the
  // panel fade out.
  Tap("tutorialBalloon");
  Advance(0.6);
  EXPECT_TRUE(isDone);
  EXPECT_FALSE(Sees("quest_hint_panel"));

  // Without hints, or without the quest, the hint is done at once and no panel is made.
  for (const int64_t questId : {10008, 999}) {
    isDone = false;
    PlayQuestHintObservable(questId).Subscribe([&isDone] { isDone = true; });
    // Checked before any time passes: the end must come within Subscribe itself.
    EXPECT_TRUE(isDone) << questId;
    EXPECT_TRUE(UIManager::TutorialParent().Children().empty()) << questId;
    Advance(0.1);
    EXPECT_FALSE(Sees("quest_hint_panel")) << questId;
  }
}

TEST_F(QuestHint, APanelGivenAQuestWithoutHintsFadesInAndStraightOutAgain) {
  const QuestMB* quest = GetMasterOf<QuestMB>().Get(10008);
  ASSERT_NE(quest, nullptr);
  ASSERT_TRUE(quest->hintSentenceList().empty());
  // PlayQuestHintObservable makes no panel for such a quest, so the test makes one to reach this
  // case.
  const auto panel = UIManager::CreateContent<QuestHintPanel>(UIManager::TutorialParent());
  bool isDone = false;
  PlayOnPanel(panel, *quest).Subscribe([&isDone] { isDone = true; });
  // Long enough for the panel to be there, too short for both fades to finish.
  Advance(0.3);
  EXPECT_TRUE(Sees("quest_hint_panel"));
  EXPECT_EQ(TextOf("quest_hint_panel/text"), "");
  EXPECT_FALSE(isDone);
  Advance(1);
  EXPECT_TRUE(isDone);
  panel->widget().Destroy();
}

}  // namespace
}  // namespace velmora
