// Plays without a plan while the server misbehaves: one new player, or two partners who court each other over the
// broker while it goes down and comes back. For a long run:
//
//   VELMORA_ACTIONS=5000 VELMORA_SEED=7 build/dev/bin/test_journeys --gtest_filter='RandomPlay*'
#include <unistd.h>

#include <iostream>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include "master/item.h"
#include "records/endpoints/calendar_event.h"
#include "records/endpoints/user.h"
#include "tests/journeys/random_checks.h"
#include "tests/journeys/random_deliveries.h"
#include "tests/journeys/random_ledger.h"
#include "tests/journeys/random_play.h"
#include "tests/journeys/steps.h"
#include "tests/support/harvests.h"

namespace velmora {
namespace {

using RandomPlayer = RandomPlay;

// A greyed reward button, or a milestone not reached, still asks for its reward, which the server refuses as any
// request that it will not take once the reward is paid or while it is not due.
void ExpectRefusedRewards(Player& player) {
  for (const char* refusal : {"Already received", "Already answered", "Not ranked for a reward",
                              "Milestone not receivable", "Not in the result period"})
    player.AllowErrorLike(Format("【API_ERROR】[*] {0}*", refusal));
}

TEST_F(RandomPlayer, NeverCrashesGetsStuckOrLosesTrack) {
  Player player{server};
  Register(player, "Mio");
  Faults::Expect(player);
  ExpectRefusedRewards(player);
  Ledger ledger{server, faults};
  ledger.Open({player.UserData().user->id});
  int played = 0;
  for (const int actions = Setting("VELMORA_ACTIONS", 300); played < actions && !HasFailure(); ++played) {
    Act(player);
    ledger.Check();
  }
  std::cout << Format("Played {0} actions\n", played);

  faults.Clear();
  ComeBackToTheGarden(player);
  ledger.Check();
  const int members = ExpectHeldAsStored(server, player, "Mio");
  ReportActions({{"act", played}}, gestures.made(), player.actionsSent());
  ReportViews(views, kWindows, kUnrouted);
  ReportFaultsMet(faults);
  ReportErrorsAllowed();
  std::cout << Format("Compared {0} members of the user data; {1}\n", members, ledger.Summary());
}

// The way back answers the dialog in front with its own controls and those of its rows, wherever the rows and the
// garden's footer come among them, and never with those beneath.
TEST_F(RandomPlayer, TheWayBackTellsTheControlsOfTheDialogInFront) {
  const auto seen = [](const char* view, const char* name) { return Sighting{.name = name, .view = view}; };
  const struct {
    const char* front;
    std::vector<Sighting> controls;
    std::vector<std::string> own;
  } kCases[] = {
      {"select_from_list_dialog",
       {seen("garden_ui", "home"), seen("list_scroll_item", "first"), seen("list_scroll_item", "second"),
        seen("select_from_list_dialog", "okButton")},
       {"first", "second", "okButton"}},
      {"obje_window",
       {seen("garden_ui", "home"), seen("obje_window", "closeButton"), seen("obje_box_scroll_item", "row"),
        seen("garden_ui", "chatTab")},
       {"closeButton", "row"}},
      // The rows beneath are covered, so that only the buttons of the dialog beneath are among the controls.
      {"common_dialog", {seen("shop_dialog", "buyButton"), seen("common_dialog", "okButton")}, {"okButton"}},
  };
  for (const auto& [front, controls, own] : kCases) {
    std::vector<std::string> names;
    for (const Sighting& control : OwnControls(controls, front)) names.push_back(control.name);
    EXPECT_EQ(names, own) << front;
  }
}

// A dialog or window that its way back left in front is answered as a player would: the choice that only its
// confirmation leaves is confirmed, a list's rows and its OK are picked among, and an offer that waits over the chat is
// left to be answered in play.
TEST_F(RandomPlayer, TheWayBackAnswersWhatItsWayBackLeftInFront) {
  const auto seen = [](const char* view, const char* name) { return Sighting{.name = name, .view = view}; };
  const struct {
    const char* front;
    std::vector<Sighting> controls;
    std::vector<std::string> picked;
  } kCases[] = {
      // The design that a task offers: the background does nothing, and the footer's copies are hidden.
      {"element_window",
       {seen("element_window", "screenButton"), seen("element_window", "windowFrame"), seen("icon_item", "iconButton"),
        seen("icon_item", "iconButton"), seen("element_window", "changeElementButton")},
       {"changeElementButton"}},
      {"select_from_list_dialog",
       {seen("list_scroll_item", "first"), seen("list_scroll_item", "second"),
        seen("select_from_list_dialog", "okButton")},
       {"first", "second", "okButton"}},
      {"chat_window",
       {seen("chat_window", "closeButton"), seen("couple_offer_panel", "infoButton"),
        seen("couple_offer_panel", "ngButton"), seen("couple_offer_panel", "okButton"),
        seen("chat_window", "menuButton"), seen("chat_window", "sendButton")},
       {"closeButton", "menuButton", "sendButton"}},
  };
  for (const auto& [front, controls, picked] : kCases) {
    std::vector<std::string> names;
    for (const Sighting& control : WaysOnFrom(WaysBackAmong(controls), front)) names.push_back(control.name);
    EXPECT_EQ(names, picked) << front;
  }
}

// The design that a task offers is chosen once the task is done, and the garden comes back.
TEST_F(RandomPlayer, TheWayBackChoosesTheDesignThatATaskOffers) {
  constexpr int64_t kFirstTask = 10010001;  // The next task's presentation offers the flower bed's designs.
  Player player{server};
  Register(player, "Mio");
  const int64_t userId = player.UserData().user->id;
  server.CompleteTask(userId, kFirstTask);
  server.Grant(userId,
               {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Clover), .num = 100}});
  player.Restart();
  EnterGarden(player);
  player.Tap("taskButton");
  player.Tap("[TASK_DO]");
  player.WaitFor("element_window/changeElementButton", 60);

  EXPECT_TRUE(BackToTheGarden(player)) << DescribeControls(player);
  EXPECT_FALSE(player.Sees("element_window"));
}

// A thing of the garden with a dialog in front of it is not dragged into view under the dialog: the route ends there,
// and the way back answers the dialog, after which the garden may be gone, as it is once a failed download's notice is
// answered.
TEST_F(RandomPlayer, TheWayToAThingOfTheGardenEndsAtADialogInFront) {
  Player player{server};
  Register(player, "Mio");
  player.Restart();
  EnterGarden(player);
  ASSERT_FALSE(player.Look("element100101").empty());
  player.Tap("optionSettingsButton");
  player.WaitFor("option_settings_box_dialog");
  player.Advance(1);
  const auto drags = [&] {
    const auto sent = player.actionsSent().find("drag");
    return sent == player.actionsSent().end() ? 0 : sent->second;
  };
  const int before = drags();
  EXPECT_FALSE(MakeTaps(player, {"element100101"}, "Ren"));
  EXPECT_EQ(drags(), before);
  EXPECT_TRUE(player.Sees("option_settings_box_dialog"));
}

// A garden gone while it is shown leaves the player in the own garden, where no pair button bears the tutorials' tag
// any longer; the way to the shared garden leads back to it all the same, with the hearts beside the player's picture
// spread or folded one over another.
TEST_F(RandomPlayer, TheWayToTheSharedGardenLeadsBackFromTheOwnGardenThatAGardenGoneLeftFor) {
  Player player{server};
  PairUp(server, player, "Mio", nullptr, "Ren");
  StartInSharedGarden(player);
  const Player::Gardens before = player.ShownGardens();
  ASSERT_NE(before.shown, before.own);
  player.AllowError("user/fetch");
  const auto heartsAt = [&] {
    std::set<std::pair<float, float>> places;
    for (const Sighting& heart : player.Look("garden_ui/pairButton")) places.insert({heart.rect.x, heart.rect.y});
    return places.size();
  };
  for (const bool isFolded : {false, true}) {
    SCOPED_TRACE(isFolded ? "folded" : "spread");
    server.Inject({.path = "user/fetch",
                   .status = WebApiStatusCode::InvalidRequest,
                   .error = {.errorCode = static_cast<int16_t>(WebApiCommonError::UserGardenIdUnavailableError),
                             .message = "Injected"},
                   .times = 1});
    ComeBackToTheApp(player);
    for (int tries = 0; tries < 20 && player.ShownGardens().shown != before.own; ++tries) player.Advance(0.5);
    ASSERT_EQ(player.ShownGardens().shown, before.own) << "the garden gone leaves for the own one";
    ASSERT_TRUE(BackToTheGarden(player)) << DescribeControls(player);
    if ((heartsAt() == 1) != isFolded) {
      player.Tap("garden_ui/arrowButton");
      player.Advance(1);
    }
    ASSERT_EQ(heartsAt() == 1, isFolded);

    EXPECT_TRUE(EnterTheSharedGarden(player)) << DescribeControls(player);
    EXPECT_EQ(player.ShownGardens().shown, before.shown);
  }
}

// The survey asks, when it is closed, whether its reward is to be let go. The way back says yes, as a player
// who wants the garden would: "No" would only bring the survey back.
TEST_F(RandomPlayer, TheWayBackLetsASurveyGoWithItsReward) {
  Player player{server};
  Register(player, "Mio");
  // The survey asks those who have played for three days.
  server.MoveClock(TimeSpan::FromHours(73));
  player.Restart();
  player.WaitFor("[TAP_TO_START]", 120);
  player.Tap("[TAP_TO_START]");
  player.WaitUntilGone("dummy_title_canvas");
  WalkThroughTutorial(player);
  for (int second = 0; second < 60 && !player.Sees("popup_questionnaire_dialog"); ++second) {
    player.Advance(1);
    TapIfReachable(player, "[OK]");
  }
  ASSERT_TRUE(player.Sees("popup_questionnaire_dialog")) << "the survey, at the next start";

  EXPECT_TRUE(BackToTheGarden(player)) << DescribeControls(player);
  EXPECT_FALSE(player.Sees("popup_questionnaire_dialog"));
  EXPECT_THAT(server.Requests("popupQuestionnaire/put"), testing::IsEmpty()) << "let go unanswered";
}

// Two partners with every feature open, some coins and clothes to give and their first quest done, who act in turn at
// random; Mio is in a group of the rush.
class RandomPair : public RandomPlay {
 protected:
  RandomPair() : RandomPlay(/*hasBroker=*/true) {}

  void SetUp() override {
    constexpr int64_t kLastOwnTaskId = 10060001;     // Opens every button of the own garden.
    constexpr int64_t kLastSharedTaskId = 20040018;  // Opens wishes, buddy and couple offers.
    constexpr int64_t kMeadowPieces[] = {1008, 2007, 2009, 3006, 5006, 6002, 7004, 14003, 19003, 20002};
    Register(mio, "Mio");
    // The Japanese edition asks for no country, and for a proof of age before a pair's features open; its chat
    // waits for the partner's proof too.
    Register(ren, "Ren", "");
    mioId = mio.UserData().user->id;
    renId = ren.UserData().user->id;
    for (const int64_t userId : {mioId, renId}) server.SetCertImageStatus(userId);
    for (Player* player : {&mio, &ren}) {
      const int64_t userId = player->UserData().user->id;
      server.CompleteTask(userId, kLastOwnTaskId);
      std::vector<ItemMI> gifts = {
          {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 50000}};
      for (const int64_t piece : kMeadowPieces)
        gifts.push_back({.itemType = ItemType::AvatarEquipment, .itemId = piece, .num = 3});
      // Drops of each colour, which raise an obje of its colour a level.
      for (const PropertyType drop : {PropertyType::DropGreenS, PropertyType::DropYellowS, PropertyType::DropRedS,
                                      PropertyType::DropBlueS, PropertyType::DropLightS})
        gifts.push_back({.itemType = ItemType::Property, .itemId = static_cast<int64_t>(drop), .num = 30});
      // Clovers, which pay for the next task of the own garden.
      gifts.push_back(
          {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Clover), .num = 500});
      // Royal tokens of both kinds, which trade for a piece of any past draw.
      for (const PropertyType token : {PropertyType::RoyalToken2, PropertyType::RoyalToken3})
        gifts.push_back({.itemType = ItemType::Property, .itemId = static_cast<int64_t>(token), .num = 200});
      // Building materials for ten puts into the love house.
      gifts.push_back({.itemType = ItemType::Property,
                       .itemId = static_cast<int64_t>(PropertyType::BuildingMaterial),
                       .num = 1000});
      server.Grant(userId, gifts);
      HarvestTheFirstQuest(userId);
      // The day's quest of crops done too, whose reward waits among the quests of events.
      HarvestUntilTheQuestIsDone(server, userId, kTurnipSeed, kDailyHarvestQuestId);
    }
    // A day that each has marked on their own calendar, a month ahead, whose entry they may edit: one that a partner
    // shares is the other's to edit alone.
    for (Player* player : {&mio, &ren}) {
      server.CallAs(player->UserData().user->id,
                    CalendarEventPostApiRequest{.title = "Picnic", .eventDate = server.Now().Date().AddDays(30)});
    }
    const int64_t gardenId = server.Pair(mio.UserData().user->id, ren.UserData().user->id);
    for (Player* player : {&mio, &ren}) {
      server.CompleteTask(player->UserData().user->id, kLastSharedTaskId, gardenId);
      player->Restart();
      EnterGarden(*player);
      Faults::Expect(*player);
      // The broker going down is logged as an error, once in each start of the game.
      player->AllowErrorLike("MQConnection error: *");
      // A greyed row of the trades still offers its trade, which the server refuses once the tokens or the points
      // held fall short of its price.
      player->AllowErrorLike("【API_ERROR】[*] No enough royal tokens\n*");
      player->AllowErrorLike("【API_ERROR】[*] No enough gacha points\n*");
      ExpectRefusedRewards(*player);
    }
    // Mio takes the reward of that quest while the rush runs, which puts her in one of its groups; Ren's waits for
    // him.
    ReceiveTheFirstQuest(mio);
    CheckDeliveries("before any fault");
    ledger.Open({mio.UserData().user->id, ren.UserData().user->id});
  }

  // By the seed and the process, so that runs side by side keep theirs apart.
  static std::string LogName(const std::string& name) {
    return Format("random_pair_{0}_{1}_{2}", Setting("VELMORA_SEED", 1), getpid(), name);
  }

  // A failed play keeps the logs of both games, up to their ends.
  void TearDown() override {
    if (!HasFailure()) return;
    for (const auto& [player, name] : {std::pair<Player*, const char*>{&mio, "Mio"}, {&ren, "Ren"}})
      std::cout << Format("{0}'s log is kept in {1}\n", name, player->KeepLog(LogName(name)));
  }

  // While the server behaves and both are back in the garden, each sends the other a text and a stamp, and one of
  // them the other a wish, a buddy offer and a present; how each came.
  std::string CheckDeliveries(const std::string& when) {
    faults.Suspend();
    for (Player* player : {&mio, &ren}) {
      ComeBackToTheGarden(*player);
      if (!BackToTheGarden(*player)) {
        player->Shot("failed/random_pair_not_back");
        ADD_FAILURE() << "The garden stays covered " << when << ":" << DescribeControls(*player);
        return {};
      }
    }
    ExpectTextsDelivered(mio, ren, when, deliveries);
    ExpectGiftsDelivered(server, mio, ren, when, deliveries, gardenWays);
    const std::string check = deliveries.TakeCheck();
    std::cout << Format("Deliveries {0}: {1}\n", when, check);
    return check;
  }

  // Into the shared garden from either, with what comes in front of a garden closed: a rush's end, a new day's bonus.
  bool ToTheSharedGarden(Player& player) {
    return BackToTheGarden(player) && EnterTheSharedGarden(player) && BackToTheGarden(player);
  }
  const GardenWays gardenWays{.enterTheSharedGarden = [this](Player& player) { return ToTheSharedGarden(player); },
                              .startInTheSharedGarden =
                                  [this](Player& player) {
                                    player.Restart();
                                    ComeBackToTheGarden(player);
                                    return ToTheSharedGarden(player);
                                  }};

  // The moves by the roll of a hundred that picks one.
  static std::string MoveOf(int roll) {
    if (roll < 8) return "both at once";
    if (roll == 8) return "kill during a call";
    if (roll < 12) return "fault";
    if (roll < 35) return "court";
    if (roll < 45) return "seek";
    return "act";
  }

  void PlayAMove(const std::string& move, Player& player, const std::string& partnerName,
                 std::vector<ColdStart>& coldStarts) {
    if (move == "both at once") {
      // Both tap at the same moment, each whatever is at hand: two calls in flight at once, or one partner's message
      // arriving while the other's game answers a tap.
      // Planned one after the other, so that a seed makes the same taps whatever order a compiler gives arguments.
      const Gesture mioTaps = gestures.PlanATap(mio);
      AtOnce(mioTaps, gestures.PlanATap(ren));
      ledger.Check();
      return;
    }
    // The partner's game waits while the player's is killed, so that the call held is the player's.
    if (move == "kill during a call") {
      const ColdStart start = KillDuringACall(server, player, chance, [&] { ComeBackToTheGarden(player); });
      if (!start.path.empty()) {
        coldStarts.push_back(start);
        ExpectHeldAsStored(server, player, &player == &mio ? "Mio" : "Ren");
      }
      // The faults that waited are set again, as the kill's own is let go.
      faults.Resume();
      ledger.Check();
      return;
    }
    // Otherwise the partner's game goes on meanwhile, and hears what the player does as it happens.
    PlaysOn partnerPlays(&player == &mio ? ren : mio);
    if (move == "fault") {
      // Beside those that acts set, so that a long run meets each kind of fault on each group of calls.
      faults.InjectAny(player);
    } else if (move == "court") {
      Court(player, partnerName);
    } else if (move == "seek") {
      Seek(player, partnerName);
    } else {
      Act(player);
    }
    partnerPlays.Stop();
    ledger.Check();
  }

  // Who failed and how: the action and its move, each game's last call and what it shows in front, and where the
  // logs of both games are kept.
  std::string DescribeTheFailure(int action, const std::string& move, const std::string& byWhom) {
    const auto side = [&](Player& player, const char* name) {
      const int64_t userId = &player == &mio ? mioId : renId;
      return Format("{0}'s game, of user {1}: {2}; its log is kept in {3}", name, userId,
                    DescribeWhereItStands(player, userId), player.KeepLog(LogName(name)));
    };
    return Format("The play failed at action {0}, a move \"{1}\" by {2}.\n{3}\n{4}", action, move, byWhom,
                  side(mio, "Mio"), side(ren, "Ren"));
  }

  // Far apart: Ren plays in Japanese in Tokyo, on the server's day, and Mio in Los Angeles, seventeen hours behind.
  Player mio{server, {.timeZone = "America/Los_Angeles"}};
  Player ren{server, {.language = "ja", .timeZone = "Asia/Tokyo"}};
  int64_t mioId = 0;
  int64_t renId = 0;
  Ledger ledger{server, faults};
  std::map<std::string, int> moves;
  Deliveries deliveries;

 private:
  static constexpr int64_t kFirstQuestId = 10001;         // Ten turnips.
  static constexpr int64_t kDailyHarvestQuestId = 30001;  // Fifty crops of any kind in a day.
  static constexpr int64_t kTurnipSeed = 10130001;

  // The quests open when the player next comes in; the first is then played through on the server.
  void HarvestTheFirstQuest(int64_t userId) {
    server.CallAs(userId, UserDataApiRequest{});
    HarvestUntilTheQuestIsDone(server, userId, kTurnipSeed, kFirstQuestId);
  }

  // The first reward taken has its tutorial; the rush's notice of the group joined waits until the quests close.
  static void ReceiveTheFirstQuest(Player& player) {
    player.Tap("questButton");
    player.WaitFor("quest_dialog");
    player.Tap("quest_scroll_item/[REWARD_RECEIVE]", "=Harvest 10 turnips");
    player.WaitFor("tutorial_screen");
    WalkThroughTutorial(player);
    player.WaitFor("common_receive_dialog");
    player.Tap("common_receive_dialog/okButton");
    player.WaitUntilGone("common_receive_dialog");
    player.Advance(1);
    if (!player.Sees("rush_event_entered_dialog")) player.Tap("quest_dialog/closeButton");
    player.WaitFor("rush_event_entered_dialog");
    player.Tap("rush_event_entered_dialog/closeButton");
    player.WaitUntilGone("rush_event_entered_dialog");
    DismissNotices(player);
    if (player.Sees("quest_dialog")) player.Tap("quest_dialog/closeButton");
    player.WaitUntilGone("quest_dialog");
  }
};

// What is sent while the broker is down reaches the partner all the same once the chat is opened again: texts,
// stamps, wishes and offers, which only the broker brings as they come. A present's notice comes with the answer to
// any call.
TEST_F(RandomPair, WhatIsSentWhileTheBrokerIsDownArrivesOnceTheChatIsOpenedAgain) {
  broker->Stop();
  const std::string check = CheckDeliveries("while the broker is down");
  broker->Start();
  for (const char* kind : {"text", "stamp", "wish", "offer"})
    EXPECT_THAT(check, testing::HasSubstr(Format("{0} on opening", kind))) << "over a broker that was down";
}

// The calls that only a deliberate deed makes, as raising an obje a level, meet the faults of their groups all the
// same: the deed leads there, a refusal meets its call, and the garden comes back once it is answered; either partner
// may do it, each in their own language.
TEST_F(RandomPair, EachDeedMakesACallOfItsGroup) {
  for (const Deed& deed : kDeeds) {
    if (deed.taps.empty()) continue;
    for (Player* player : {&mio, &ren}) {
      SCOPED_TRACE(Format("{0} by {1}", deed.group, player == &mio ? "Mio" : "Ren"));
      const int metBefore = faults.MetByGroup()[deed.group];
      faults.InjectFor(deed.group);
      Do(*player, deed, player == &mio ? "Ren" : "Mio");
      faults.Clear();
      EXPECT_GT(faults.MetByGroup()[deed.group], metBefore) << "after the deed in " << deed.window;
      ComeBackToTheGarden(*player);
      EXPECT_TRUE(BackToTheGarden(*player)) << DescribeControls(*player);
    }
  }
}

// Days on, when Mio's group of the rush has gone and the day's quests are new, the deeds that a quest's reward first
// brings about make their calls all the same: three texts sent complete the pair's quest of the day, whose reward
// is taken, which joins Mio to a group of the rush anew, and the rush's button stands again.
class DeedsDaysOn : public RandomPair, public testing::WithParamInterface<const char*> {};

TEST_P(DeedsDaysOn, MakeACallOfTheirGroup) {
  const Deed& deed = *std::ranges::find(kDeeds, std::string_view(GetParam()), &Deed::group);
  server.MoveClock(TimeSpan::FromDays(2));
  mio.Restart();
  ComeBackToTheGarden(mio);
  ASSERT_TRUE(BackToTheGarden(mio)) << DescribeControls(mio);
  EXPECT_FALSE(mio.Sees("rushEventButton")) << "the group of the rush has gone";
  faults.InjectFor(deed.group);
  EXPECT_TRUE(Do(mio, deed, "Ren")) << DescribeControls(mio);
  faults.Clear();
  EXPECT_TRUE(faults.MetByGroup().contains(deed.group));
  ComeBackToTheGarden(mio);
  EXPECT_TRUE(BackToTheGarden(mio)) << DescribeControls(mio);
}

INSTANTIATE_TEST_SUITE_P(QuestsAndTheRush, DeedsDaysOn, testing::Values("quest/*", "rushEvent/*"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return info.index == 0 ? "Quests" : "Rush";
                         });

TEST_F(RandomPair, PartnersCourtThroughFaultsAndBrokerRestarts) {
  // Some five minutes under the sanitizers, for the test run of every change.
  const int actions = Setting("VELMORA_ACTIONS", 100);
  // The broker goes down twice, each time for a while of play.
  const std::set<int> brokerStops = {actions / 3, 2 * actions / 3};
  const int brokerDowntime = std::max(actions / 50, 4);
  std::optional<int> brokerBackAt;
  std::vector<ColdStart> coldStarts;
  int action = 0;
  for (; action < actions && !HasFailure(); ++action) {
    if (brokerStops.contains(action)) {
      broker->Stop();
      brokerBackAt = action + brokerDowntime;
    } else if (brokerBackAt == action) {
      broker->Start();
      brokerBackAt.reset();
      try {
        CheckDeliveries(Format("after the broker came back at action {0}", action));
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
      if (HasFailure()) {
        ADD_FAILURE() << DescribeTheFailure(action, "the check of what each sent", "both");
        break;
      }
      faults.Resume();
    }
    const bool isMio = Below(2);
    Player& player = isMio ? mio : ren;
    const std::string partnerName = isMio ? "Ren" : "Mio";
    const int roll = Below(100);
    const std::string move = MoveOf(roll);
    ++moves[move];
    try {
      PlayAMove(move, player, partnerName, coldStarts);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    if (HasFailure()) {
      ADD_FAILURE() << DescribeTheFailure(action, move, isMio ? "Mio" : "Ren");
      break;
    }
  }
  if (brokerBackAt) broker->Start();
  std::cout << Format("Played {0} actions\n", action);

  faults.Clear();
  CheckDeliveries("at the end");
  ledger.Check();
  const int members = ExpectHeldAsStored(server, mio, "Mio") + ExpectHeldAsStored(server, ren, "Ren");
  std::map<std::string, int> sent = mio.actionsSent();
  for (const auto& [kind, count] : ren.actionsSent()) sent[kind] += count;
  ReportActions(moves, gestures.made(), sent);
  const std::string missed = ReportViews(views, kWindows, kUnrouted);
  ReportFaultsMet(faults);
  ReportErrorsAllowed();
  std::cout << Format("Compared {0} members of the user data; {1}\n", members, ledger.Summary());
  std::cout << deliveries.Summary() << "\n";
  std::string killedIn;
  for (const ColdStart& start : coldStarts)
    killedIn += Format(" {0}{1}", start.path, start.isSentAgain ? " (sent again)" : "");
  std::cout << Format("Killed {0} times while a call waited:{1}\n", coldStarts.size(),
                      killedIn.empty() ? " none" : killedIn);
  // A long run goes everywhere and meets every kind of fault, and a fault on every group of calls, however the faults
  // fall.
  constexpr int kActionsToReachEverything = 2500;
  if (actions >= kActionsToReachEverything) {
    EXPECT_EQ(missed, "") << "windows never reached";
    EXPECT_EQ(faults.KindsNeverMet(), " none") << "kinds of fault that no call met";
    EXPECT_EQ(faults.GroupsNeverMet(), " none") << "groups of calls that no fault met";
  }
}

// Each route opens its window, from the garden, for a pair set up as the random pair is; the routes are walked in
// some parts at once.
constexpr int kRouteParts = 6;
class RandomRoutes : public RandomPair, public testing::WithParamInterface<int> {};

TEST_P(RandomRoutes, EachOpensItsWindow) {
  const size_t first = kRoutes.size() * GetParam() / kRouteParts;
  const size_t last = kRoutes.size() * (GetParam() + 1) / kRouteParts;
  for (size_t index = first; index < last && !HasFailure(); ++index) {
    const Route& route = kRoutes[index];
    if (!BackToTheGarden(mio)) {
      mio.Shot(Format("failed/back_before_{0}", route.window));
      FAIL() << "The garden does not come back before the route to " << route.window << ":" << DescribeControls(mio);
    }
    if (!FollowRoute(mio, route, "Ren")) {
      mio.Shot(Format("failed/route_to_{0}", route.window));
      ADD_FAILURE() << "The route to " << route.window << " does not open it";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(InParts, RandomRoutes, testing::Range(0, kRouteParts));

}  // namespace
}  // namespace velmora
