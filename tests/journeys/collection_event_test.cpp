#include "records/endpoints/collection_event.h"
#include "base/lists.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

constexpr int64_t kEvent = 1;
// The task that sets the event's table up in the garden.
constexpr int64_t kEventTask = 10050016;
constexpr int64_t kTomatoSeed = 10130002;
constexpr int kQuestionnaireOrbs = 30;
constexpr auto kFailed = "The server failed";

class CollectionEvent : public testing::Test {
 protected:
  CollectionEvent() {
    Register(mio, "Mio");
    userId = mio.UserData().user->id;
    server.CompleteTask(userId, kEventTask);
    server.Grant(userId, {{.itemType = ItemType::Seed, .itemId = kTomatoSeed, .num = 20}});
    Enter();
  }

  // Starts again and answers the notices of the start until `until` shows, or until none is left, and tells whether it
  // showed. The questionnaire is answered, unless it is what is waited for.
  bool Enter(const std::string& until = "") {
    mio.Restart();
    mio.WaitFor("[TAP_TO_START]", 120);
    mio.Tap("[TAP_TO_START]");
    mio.WaitUntilGone("dummy_title_canvas");
    WalkThroughTutorial(mio);
    for (int quiet = 0; quiet < 2;) {
      mio.Advance(2);
      if (!until.empty() && mio.Sees(until)) return true;
      if (mio.Sees("common_dialog/okButton")) {
        AcknowledgeFailures(mio);
      } else if (mio.Sees("popup_questionnaire_dialog")) {
        Answer();
      } else if (mio.Sees("[OK]")) {
        mio.Tap("[OK]");
      } else {
        ++quiet;
      }
    }
    return until.empty();
  }

  // The questionnaire pays once; the server refuses the first answer, and the player answers again.
  void Answer() {
    const int before = Orbs();
    if (answered == 0) {
      server.RefuseNext("popupQuestionnaire/put", "The server failed");
      mio.AllowError("The server failed");
    }
    mio.Tap("=Gardening");
    mio.Tap("popup_questionnaire_dialog/okButton");
    mio.Advance(2);
    if (mio.Sees("common_dialog")) {
      mio.Tap("common_dialog/okButton");
      mio.WaitUntilGone("common_dialog");
      mio.Advance(2);
      if (mio.Sees("common_dialog/okButton")) {
        AcknowledgeFailures(mio);
      } else if (mio.Sees("popup_questionnaire_dialog")) {
        mio.Tap("=Gardening");
        mio.Tap("popup_questionnaire_dialog/okButton");
      }
    }
    CloseReceipt();
    EXPECT_EQ(Orbs(), before + kQuestionnaireOrbs);
    ++answered;
  }

  // Drags the garden until the event's table stands in the middle, and taps it.
  void TapEventTable() {
    DragToTheMiddle(mio, "GardenCollectionEventProperty");
    mio.Tap("GardenCollectionEventProperty");
  }

  // Whether the badge stands on the event's table.
  bool IsTableMarked() {
    mio.Advance(1);
    const auto table = mio.Look("GardenCollectionEventProperty");
    if (table.empty()) return false;
    const Rect area = table.front().rect;
    return std::ranges::any_of(mio.Look("&Garden/Scenery/badge"), [&](const Sighting& badge) {
      const Vec2 mark = badge.rect.Center();
      return mark.x > area.x - 60 && mark.x < area.x + area.width + 60 && mark.y > area.y - 60 &&
             mark.y < area.y + area.height + 60;
    });
  }

  CollectionEventGetReceivableRewardApiResponse Due() {
    return server.CallAs(userId, CollectionEventGetReceivableRewardApiRequest{.collectionEventId = kEvent});
  }
  int Orbs() { return server.UserData(userId).userCurrency->total(); }

  void CloseReceipt() {
    mio.WaitFor("common_receive_dialog");
    mio.Tap("common_receive_dialog/okButton");
    mio.WaitUntilGone("common_receive_dialog");
  }

  DevServer server;
  Player mio{server};
  int64_t userId = 0;
  int answered = 0;  // Questionnaires.
};

// Harvests earn the event's points; the table in the garden opens the event's home, where one milestone and then all
// the rest are received once on both tracks. After the event's end the result shows once, with the place's reward.
// On the way the questionnaire of a new player is asked at a start, paid once and not asked again. The server fails
// the first call of each of the event's requests, and nothing stays blocked.
TEST_F(CollectionEvent, HarvestPointsMilestonesAndTheResultFromTheGardensTable) {
  HarvestTomatoes(server, mio);
  const int64_t points = Due().maxCollectionEventPoint;
  ASSERT_GT(points, 0) << "the harvest earned points";

  // From here on the server fails the first call of each of the event's requests; the player says OK and goes on.
  mio.AllowError("The server failed");
  for (const char* path : {"collectionEvent/*", "gacha/getGachaBoxList", "user/getUserDataProfile"})
    server.RefuseEachPathOnce(path, kFailed);
  TapThroughFailures(mio, [this] { TapEventTable(); }, "collection_event_home_dialog");
  EXPECT_EQ(server.Requests("collectionEvent/getRanking").size(), 2u) << "asked again after its failure";
  // Without the ranked players' profiles the home has no rows, and it can still be closed and opened again.
  if (AcknowledgeFailures(mio) > 0) {
    mio.Tap("collection_event_home_dialog/closeButton");
    mio.WaitUntilGone("collection_event_home_dialog");
    TapEventTable();
    mio.WaitFor("collection_event_home_dialog");
  }
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("collection_event_home_dialog/myScrollItem"));
  EXPECT_TRUE(mio.Sees("~Momo")) << "the stand-ins are ranked beside Mio";
  mio.Shot("journey_collection_event_home");
  // Closed with milestones due, the home marks the table.
  mio.Tap("collection_event_home_dialog/closeButton");
  mio.WaitUntilGone("collection_event_home_dialog");
  EXPECT_TRUE(IsTableMarked()) << "milestones are due";
  TapEventTable();
  mio.WaitFor("collection_event_home_dialog");

  mio.Tap("[COLLECTION_EVENT_TAB_MILESTONE]");
  mio.Advance(1);
  mio.Shot("journey_collection_event_milestones");
  const auto before = Due();
  ASSERT_FALSE(before.milestoneRewardList.empty());
  TapThroughFailures(mio, "normalItemIcon", "common_receive_dialog");
  CloseReceipt();
  AcknowledgeFailures(mio);
  EXPECT_EQ(Due().receivedMilestoneRewardPointList.size(), 1u);
  EXPECT_EQ(mio.UserData().userCurrency->total(), Orbs()) << "the app counts what the server paid";

  // A royal milestone not reached yet, tapped while the first royal one is still due, is asked for: the server
  // refuses it as any request that it will not take, no empty list of rewards opens, and the player leaves the
  // common error's choice by the title.
  mio.Advance(1);
  ASSERT_FALSE(Due().royalMilestoneRewardList.empty());
  const size_t asked = server.Requests("collectionEvent/receiveMilestoneReward").size();
  const int orbsBeforeRefusal = Orbs();
  mio.AllowError("Milestone not receivable");
  mio.Tap("royalItemIcon", "~500 ");
  mio.WaitFor("common_dialog/closeButton");
  EXPECT_EQ(server.Requests("collectionEvent/receiveMilestoneReward").size(), asked + 1);
  EXPECT_FALSE(mio.Sees("common_receive_dialog"));
  mio.Shot("journey_collection_event_received_tapped");
  mio.Tap("common_dialog/closeButton");
  EnterGarden(mio);
  EXPECT_EQ(Orbs(), orbsBeforeRefusal);
  TapEventTable();
  mio.WaitFor("collection_event_home_dialog");
  mio.Tap("[COLLECTION_EVENT_TAB_MILESTONE]");
  mio.Advance(1);

  TapThroughFailures(mio, "receiveAllButton", "common_receive_dialog");
  CloseReceipt();
  AcknowledgeFailures(mio);
  const auto after = Due();
  EXPECT_TRUE(after.milestoneRewardList.empty());
  EXPECT_TRUE(after.royalMilestoneRewardList.empty());
  EXPECT_EQ(after.receivedMilestoneRewardPointList.size(), before.milestoneRewardList.size());
  EXPECT_EQ(after.receivedRoyalMilestoneRewardPointList.size(), before.royalMilestoneRewardList.size());
  EXPECT_TRUE(mio.Sees("completeStamp"));
  EXPECT_EQ(mio.UserData().userCurrency->total(), Orbs());
  EXPECT_EQ(mio.TextOf("receivableMilestoneRewardCountText"), "0");
  mio.Shot("journey_collection_event_stamped");
  const int orbs = Orbs();
  // The greyed button still takes the tap: the server has nothing left to pay, so nothing is asked of it, and the
  // list of what came is empty.
  const size_t receipts = server.Requests("collectionEvent/receiveMilestoneReward").size();
  mio.Tap("receiveAllButton");
  mio.WaitFor("common_receive_dialog");
  EXPECT_TRUE(mio.Look("common_receive_scroll_item").empty());
  mio.Shot("journey_collection_event_nothing_due");
  CloseReceipt();
  EXPECT_EQ(server.Requests("collectionEvent/receiveMilestoneReward").size(), receipts);
  EXPECT_EQ(Orbs(), orbs) << "nothing is paid twice";
  mio.Tap("collection_event_home_dialog/closeButton");
  mio.WaitUntilGone("collection_event_home_dialog");
  EXPECT_FALSE(IsTableMarked()) << "nothing is left to receive";

  Enter();
  EXPECT_FALSE(IsTableMarked()) << "nor after a restart";
  TapEventTable();
  mio.WaitFor("collection_event_home_dialog");
  mio.Tap("[COLLECTION_EVENT_TAB_MILESTONE]");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("completeStamp")) << "the stamps stay after a restart";
  mio.Tap("collection_event_home_dialog/closeButton");
  mio.WaitUntilGone("collection_event_home_dialog");

  // Past the end, the queue of notices shows the result at the next start, with the place's reward.
  // The first try of the reward fails in the queue; the result comes at a later start.
  server.SetEventPhase("collectionEvent", kEvent, devserver::EventPhase::Aggregation);
  const int beforeResult = Orbs();
  bool isShown = false;
  for (int start = 0; start < 3 && !isShown; ++start) isShown = Enter("collection_event_result_dialog");
  ASSERT_TRUE(isShown) << "the result did not show";
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("collection_event_result_dialog/myScrollItem"));
  mio.Shot("journey_collection_event_result");
  DismissNotices(mio);
  mio.WaitUntilGone("collection_event_result_dialog");
  DismissNotices(mio);
  const int paid = Orbs();
  EXPECT_GT(paid, beforeResult) << "the place's reward";
  EXPECT_EQ(server.Requests("collectionEvent/receiveRankingReward").size(), 2u) << "once failed, once paid";
  EXPECT_EQ(mio.UserData().userCurrency->total(), paid);

  TapEventTable();
  mio.WaitFor("collection_event_home_dialog");
  EXPECT_FALSE(mio.Sees("collection_event_result_dialog")) << "the result shows once";
  EXPECT_EQ(Orbs(), paid);
  mio.Tap("collection_event_home_dialog/closeButton");
  mio.WaitUntilGone("collection_event_home_dialog");
  EXPECT_EQ(answered, 1) << "the questionnaire is asked once";
}

}  // namespace
}  // namespace velmora
