// Plays without a plan while the server misbehaves: one new player, or two partners who court each other over the
// broker while it goes down and comes back. For a long run:
//
//   VELMORA_ACTIONS=5000 VELMORA_SEED=7 build/dev/bin/test_journeys --gtest_filter='RandomPlay*'
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include <memory>
#include <ranges>

#include "master/item.h"
#include "server/records/endpoints/user.h"
#include "tests/journeys/steps.h"
#include "tests/support/broker.h"
#include "tests/support/harvests.h"

namespace velmora {
namespace {

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// What the footer, the garden's buttons and the pair's row open: the ways into every feature.
constexpr const char* kGardenEntries[] = {"homeTab",
                                          "objeBoxTab",
                                          "avatarTab",
                                          "chatTab",
                                          "gachaTab",
                                          "questButton",
                                          "presentBoxButton",
                                          "pictureBookButton",
                                          "newsButton",
                                          "optionSettingsButton",
                                          "fashionContestButton",
                                          "oshamasButton",
                                          "battleButton",
                                          "royalTokenButton",
                                          "rushEventButton",
                                          "shopButton",
                                          "calendarEventButton",
                                          "receivedPairOfferButton",
                                          "screenShotButton",
                                          "taskButton",
                                          "animalButton",
                                          "profileButton",
                                          "pairButton",
                                          "levelPlate",
                                          "gpRankingButton",
                                          "arrowButton"};

// The windows and the first dialog of each feature: a long run is to have seen them all.
constexpr const char* kWindows[] = {"garden_ui",
                                    "avatar_window",
                                    "chat_window",
                                    "timeline_window",
                                    "gacha_window",
                                    "obje_box_window",
                                    "farm_window",
                                    "element_window",
                                    "feed_window",
                                    "shop_dialog",
                                    "present_dialog",
                                    "picturebook_dialog",
                                    "quest_dialog",
                                    "option_settings_box_dialog",
                                    "task_dialog",
                                    "calendar_event_box_dialog",
                                    "matching_dialog",
                                    "ranking_dialog",
                                    "battle_select_stage_dialog",
                                    "fashion_contest_dialog",
                                    "oshamas_home_dialog",
                                    "rush_event_dialog",
                                    "royal_token_box_dialog",
                                    "private_question_box_dialog",
                                    "coax_box_dialog",
                                    "coax_send_dialog",
                                    "send_present_dialog",
                                    "couple_dialog"};

// The taps that lead from the garden to a window that play seldom finds by chance; "{0}" stands for the
// partner's name, which the timeline lists. The farm window is reached by tending a plot, and the element window by
// the garden's own things, among which its elements stand.
struct Route {
  const char* window;
  std::vector<std::string> taps;
};
const Route kRoutes[] = {
    {"avatar_window", {"avatarTab"}},
    {"timeline_window", {"chatTab"}},
    {"chat_window", {"chatTab", "={0}"}},
    {"gacha_window", {"gachaTab"}},
    {"obje_box_window", {"objeBoxTab"}},
    {"farm_window", {}},
    {"element_window", {}},
    {"feed_window", {"animalButton"}},
    {"shop_dialog", {"shopButton"}},
    {"picturebook_dialog", {"pictureBookButton"}},
    {"quest_dialog", {"questButton"}},
    {"option_settings_box_dialog", {"optionSettingsButton"}},
    {"task_dialog", {"taskButton"}},
    {"calendar_event_box_dialog", {"calendarEventButton"}},
    {"ranking_dialog", {"gpRankingButton"}},
    {"battle_select_stage_dialog", {"battleButton"}},
    {"fashion_contest_dialog", {"fashionContestButton"}},
    {"oshamas_home_dialog", {"oshamasButton"}},
    {"rush_event_dialog", {"rushEventButton"}},
    {"royal_token_box_dialog", {"royalTokenButton"}},
    {"private_question_box_dialog", {"profileButton"}},
    {"present_dialog", {"chatTab", "={0}", "menuButton", "presentButton"}},
    {"send_present_dialog", {"chatTab", "={0}", "menuButton", "presentButton", "present_select_scroll_item/button"}},
    {"coax_send_dialog", {"chatTab", "={0}", "menuButton", "coaxSendButton"}},
    {"coax_box_dialog", {"chatTab", "={0}", "menuButton", "coaxReceiveButton"}},
    {"couple_dialog", {"chatTab", "={0}", "menuButton", "coupleOfferButton"}},
};

// The chat's menu: what partners do for each other.
constexpr const char* kCourtship[] = {"coupleOfferButton", "buddyOfferButton", "presentButton", "coaxSendButton",
                                      "coaxReceiveButton", "stampButton",      "menuButton",    "icon_item/iconButton"};

class RandomPlay : public testing::Test {
 protected:
  // Only the pair speaks over a broker, which takes some seconds to start.
  explicit RandomPlay(bool hasBroker = false)
      : broker(hasBroker ? std::make_unique<TestBroker>() : nullptr), server({.broker = broker.get()}) {}

  // Failed requests are logged as errors. QML warnings, missing assets and raw text keys still fail the test. A
  // connection cut before the answer reads "Connection closed", or "Unknown error" when it is cut at another moment.
  static void ExpectFailures(Player& player) {
    for (const char* expected : {"Injected", "Connection closed", "Unknown error", "Json Decoding", "API", "Api",
                                 "Error ChangeScene", "Title initialization", "download"})
      player.AllowError(expected);
  }

  void Act(Player& player) {
    const int roll = Below(100);
    if (roll < 50) return TapAnyControl(player);
    if (roll < 60) return Explore(player);
    if (roll < 72) return Tap(player, AnyPoint());
    if (roll < 80) return player.Drag({AnyPoint(), AnyPoint(), AnyPoint()}, {.secondsPerLeg = 0.15, .holdAfter = 0});
    if (roll < 82) return player.Wheel(AnyPoint(), Below(7) - 3);
    if (roll < 86) return Type(player);
    if (roll < 88) return LeaveForAWhile(player);
    if (roll < 91) return TendAPlot(player);
    if (roll < 97) return player.Advance(1);
    InjectFault();
  }

  // Towards the partner: into the chat, where texts are sent and offers, presents and wishes are made.
  void Court(Player& player, const std::string& partnerName) {
    const std::vector<Sighting> controls = Controls(player);
    const std::string top = TopView(controls);
    if (top.empty()) return TapFirstOf(player, controls, {Below(2) ? "chatTab" : "#gardenUIScriptPair1Button"});
    if (top == "timeline_window") return TapFirstOf(player, controls, {"=" + partnerName});
    if (top == "chat_window") {
      if (Below(2)) return TapFirstOf(player, controls, {AnyOf(kCourtship)});
      return SendText(player, controls);
    }
    // A dialog of the pair's features: its own buttons and those of its rows, which are views of their own, rather
    // than the way back.
    const auto first = std::ranges::find(controls, top, &Sighting::view);
    std::vector<Sighting> own(first, controls.end());
    std::erase_if(own, [&](const Sighting& seen) { return seen.view != top && IsDialogOrWindow(seen.view); });
    Tap(player, At(Any(own).rect.Center()));
  }

  // Towards a window that the play has not seen yet, when there is one: back to the garden, then along its route.
  // A route that a fault, a notice or a closed feature cuts short is left where it stopped.
  void Seek(Player& player, const std::string& partnerName) {
    std::vector<const Route*> unseen;
    for (const Route& route : kRoutes)
      if (!_views.contains(route.window)) unseen.push_back(&route);
    if (unseen.empty()) return Act(player);
    const Route& route = *Any(unseen);
    if (!BackToTheGarden(player)) return;
    if (route.window == std::string_view("farm_window")) return TendAPlot(player);
    if (route.window == std::string_view("element_window")) return TapAThing(player);
    std::vector<std::string> taps = route.taps;
    for (std::string& tap : taps) tap = Format(tap, partnerName);
    for (size_t step = 0; step < taps.size(); ++step) {
      // A menu that is open already is not closed again by its own button.
      if (step + 1 < taps.size() && IsReachable(player, taps[step + 1])) continue;
      if (!AwaitReachable(player, taps[step]) || !TapUnlessCovered(player, taps[step])) break;
    }
    // A window that waits for the server opens a moment later.
    for (int tries = 0; tries < 6 && !player.Sees(route.window); ++tries) player.Advance(0.5);
    Controls(player);
  }

  // Closes what is in front until the garden shows; false when something stays in front.
  bool BackToTheGarden(Player& player) {
    for (int tries = 0; tries < 6; ++tries) {
      const std::vector<Sighting> controls = Controls(player);
      if (TopView(controls).empty()) return true;
      TapFirstOf(player, controls, {"closeButton", "backButton", "cancelButton", "okButton"});
    }
    return false;
  }

  // The dialog or window in front, which is the last of them to hold a control that a tap would reach; empty over
  // the garden, whose footer stays while some windows are open.
  static std::string TopView(const std::vector<Sighting>& controls) {
    for (const Sighting& seen : controls | std::views::reverse)
      if (IsDialogOrWindow(seen.view)) return seen.view;
    return {};
  }
  static bool IsDialogOrWindow(const std::string& view) {
    return view.ends_with("_dialog") || view.ends_with("_window");
  }

  // Everything that takes a tap. A screen may be busy for a while, but not for good.
  std::vector<Sighting> Controls(Player& player) {
    for (int second = 0; second < kPatienceSeconds; ++second) {
      std::vector<Sighting> controls = player.Look();
      for (const Sighting& seen : controls)
        if (!seen.view.empty()) _views.insert(seen.view);
      std::erase_if(controls, [](const Sighting& seen) {
        return !seen.takesTaps || !seen.isReachable || seen.view.empty() || IsWayOut(seen);
      });
      if (!controls.empty()) return controls;
      player.Advance(1);
    }
    player.Shot("failed/random_player");
    std::string shown;
    for (const Sighting& seen : player.Look()) {
      if (seen.takesTaps && !seen.view.empty())
        shown += Format(" {0}/{1}{2}", seen.view, seen.name, seen.isReachable ? "" : " (covered)");
    }
    throw std::runtime_error("There is no way on from this screen, whose controls are:" + shown);
  }

  // A player who deletes the account has left the game for good; that way is walked by its own journey.
  static bool IsWayOut(const Sighting& seen) { return seen.name == "accountDeleteButton"; }

  // Once the server behaves, the errors that the faults left open are answered and the title is left, as a player
  // would, closing a page that the title's buttons opened. A request that waits in an error dialog would hold back the
  // refresh. A title that a refused sign-in left without a way on is left as a player leaves it: by starting again.
  static void ComeBackToTheGarden(Player& player) {
    for (int second = 0; second < kPatienceSeconds; ++second) {
      if (second == kPatienceSeconds / 2 && player.Sees("dummy_title_canvas")) player.Restart();
      const bool hasTapped = TapIfReachable(player, "common_dialog/okButton") ||
                             TapIfReachable(player, "web_view_dialog/closeButton") ||
                             TapIfReachable(player, "[TAP_TO_START]");
      if (!hasTapped && player.Sees("garden_ui") && !player.Sees("dummy_title_canvas")) return;
      player.Advance(1);
    }
    player.Shot("failed/random_player");
    throw std::runtime_error("The garden cannot be reached again");
  }

  // After a pause and a resume, what the app holds of its own garden and of the one on screen is what the server has
  // stored. Rows of a garden that is not shown may be old: the app fetches them again when it goes there.
  void ExpectHeldAsStored(Player& player, const std::string& who) {
    player.Raise("pause");
    player.Raise("resume");
    player.Advance(3);
    const UserDataInfo held = player.UserData();
    const Player::Gardens gardens = player.ShownGardens();
    const UserDataInfo stored = server.UserData(held.user->id, gardens.shown == gardens.own ? 0 : gardens.shown);
    const auto expectSame = [&](const auto UserDataInfo::* rows, const char* name) {
      auto heldRows = std::vector(held.*rows);
      using Row = typename decltype(heldRows)::value_type;
      if constexpr (IUserGardenInfo<Row>) {
        std::erase_if(heldRows, [&](const Row& row) {
          return row.userGardenId != gardens.own && row.userGardenId != gardens.shown;
        });
      }
      EXPECT_EQ(ToJson(heldRows), ToJson(std::vector(stored.*rows))) << who << "'s " << name;
    };
    expectSame(&UserDataInfo::userFarmList, "plots");
    expectSame(&UserDataInfo::userSeedList, "seeds");
    expectSame(&UserDataInfo::userCropList, "crops");
    expectSame(&UserDataInfo::userFertilizerList, "fertilizers");
    expectSame(&UserDataInfo::userPropertyList, "properties");
    expectSame(&UserDataInfo::userTaskList, "tasks");
    expectSame(&UserDataInfo::userAreaList, "areas");
    expectSame(&UserDataInfo::userAvatarEquipmentList, "avatar equipment");
    expectSame(&UserDataInfo::userPresentBoxList, "presents");
    expectSame(&UserDataInfo::userStampList, "stamps");
    expectSame(&UserDataInfo::userGardenList, "gardens");
    EXPECT_EQ(ToJson(held.userCurrency), ToJson(stored.userCurrency)) << who << "'s currency";
  }

  // Which windows the play has seen, and which it has not; the names of those it has not.
  std::string ReportViews() const {
    std::string missed;
    for (const char* window : kWindows)
      if (!_views.contains(window)) missed += Format(" {0}", window);
    std::cout << Format("Saw {0} views, {1} of the {2} windows; never reached:{3}\n", _views.size(),
                        std::size(kWindows) - std::ranges::count(missed, ' '), std::size(kWindows),
                        missed.empty() ? " none" : missed);
    std::string seen;
    for (const std::string& view : _views) seen += " " + view;
    std::cout << "Views seen:" << seen << "\n";
    return missed;
  }

  // How many calls the faults met, and how many calls the app sent more than once: every sending of a call carries
  // its request id. A call that met a stall or a late answer was given up on after the time-out.
  void ReportFaultsMet() {
    std::map<FaultKind, int> met;
    std::map<std::string, std::pair<int, bool>> calls;  // Sendings, and whether one of them met a time-out.
    for (const LoggedRequest& request : server.Requests()) {
      if (request.fault) ++met[*request.fault];
      const auto id = request.headers.find(ToLower(VornApiHeaderNames::kRequestId));
      if (id == request.headers.end()) continue;
      auto& [sendings, hasTimedOut] = calls[id->second];
      ++sendings;
      hasTimedOut |= request.fault == FaultKind::Stall || request.fault == FaultKind::LateAnswer;
    }
    const auto count = [&](bool afterTimeOut) {
      return std::ranges::count_if(
          calls, [&](const auto& call) { return call.second.first > 1 && (!afterTimeOut || call.second.second); });
    };
    std::string kinds;
    for (const auto& [kind, requests] : met) kinds += Format(" {0} {1}", ToString(kind), requests);
    std::cout << Format("Faults met requests:{0}; {1} calls were sent again, {2} of them after a time-out\n",
                        kinds.empty() ? " none" : kinds, count(false), count(true));
  }

  int Below(size_t limit) { return static_cast<int>(_random() % limit); }

  std::unique_ptr<TestBroker> broker;
  DevServer server;

 private:
  static constexpr int kPatienceSeconds = 90;
  static constexpr int kTimeOutSeconds = 30;  // The app's, for most calls.

  template <class T>
  T Any(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }
  template <size_t N>
  std::string AnyOf(const char* const (&names)[N]) {
    return names[Below(N)];
  }
  Vec2 AnyCanvasPoint() { return {Below(1000) / 1000.0f * kCanvasSize.x, Below(1000) / 1000.0f * kCanvasSize.y}; }
  std::string AnyPoint() { return At(AnyCanvasPoint()); }

  void TapAnyControl(Player& player) { Tap(player, At(Any(Controls(player)).rect.Center())); }

  // Back to the garden, or from it through one of its ways into a feature or one of its things: a plot, a building.
  void Explore(Player& player) {
    const std::vector<Sighting> controls = Controls(player);
    if (!TopView(controls).empty())
      return TapFirstOf(player, controls, {"closeButton", "backButton", "cancelButton", "okButton"});
    const int roll = Below(6);
    if (roll < 4) return TapFirstOf(player, controls, {AnyOf(kGardenEntries)});
    if (roll == 4) return TendAPlot(player);
    TapAThing(player);
  }

  void TapAThing(Player& player) {
    std::vector<Sighting> things = player.Look();
    std::erase_if(things, [](const Sighting& seen) { return !seen.view.empty() || !seen.takesTaps; });
    Tap(player, At(things.empty() ? AnyCanvasPoint() : Any(things).rect.Center()));
  }

  // A bare plot is planted with the seeds that come first; a planted one is watered or harvested; and then it is
  // tapped again while the garden is in front, which waters what was planted and looks into what grows: a watered
  // plot opens its own window.
  void TendAPlot(Player& player) {
    const int slot = 1 + Below(4);
    if (player.Look(Format("farm{0}", slot)).empty()) return;
    const std::string plot = Plot(player, slot);
    Tap(player, plot);
    player.Advance(1);
    if (TapIfReachable(player, "seed_dialog/button")) player.Advance(1);
    for (int tap = 0; tap < 2 && TopView(Controls(player)).empty(); ++tap) {
      Tap(player, plot);
      player.Advance(1);
    }
    Controls(player);
  }

  // The last control with one of these names, tags or exact texts, or of a view's own name; any control if none has.
  void TapFirstOf(Player& player, const std::vector<Sighting>& controls, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      const auto found = std::ranges::find_if(controls | std::views::reverse, [&](const Sighting& seen) {
        const size_t slash = name.find('/');
        if (slash != std::string::npos)
          return seen.view == name.substr(0, slash) && seen.name == name.substr(slash + 1);
        if (name.starts_with('#')) return seen.tag == name.substr(1);
        return name.starts_with('=') ? seen.text == name.substr(1) : seen.name == name;
      });
      if (found != (controls | std::views::reverse).end()) return Tap(player, At(found->rect.Center()));
    }
    Tap(player, At(Any(controls).rect.Center()));
  }

  static bool IsReachable(Player& player, const std::string& target) {
    const std::vector<Sighting> seen = player.Look(target);
    return !seen.empty() && seen.front().isReachable;
  }

  static bool AwaitReachable(Player& player, const std::string& target) {
    for (int tries = 0; tries < 6; ++tries, player.Advance(0.5))
      if (IsReachable(player, target)) return true;
    return false;
  }

  static bool TapIfReachable(Player& player, const std::string& target) {
    if (!IsReachable(player, target)) return false;
    player.Tap(target);
    return true;
  }

  // A notice that comes up between the look and the tap (a new day's bonus) covers the way on, as it would a
  // player's; the tap is then not made.
  bool TapUnlessCovered(Player& player, const std::string& target) {
    std::vector<Sighting> reachable = player.Look(target);
    std::erase_if(reachable, [](const Sighting& seen) { return !seen.isReachable; });
    try {
      // One of the rows that a name stands for, such as a present to give.
      Tap(player, reachable.size() > 1 ? At(Any(reachable).rect.Center()) : target);
      return true;
    } catch (const std::runtime_error& error) {
      if (!Contains(error.what(), "cannot be reached")) throw;
      return false;
    }
  }

  // Often too soon for the screen to have settled.
  void Tap(Player& player, const std::string& point) {
    player.Do("tap", {{"target", point}, {"settle", Any<double>({0.02, 0.2, 0.6})}});
  }

  std::string AnyText() { return Any<std::string>({"", "Mio", "<b>🌷</b>", "はる\n{0}", std::string(300, 'w')}); }

  void Type(Player& player) { player.Do("type", {{"text", AnyText()}}); }

  void SendText(Player& player, const std::vector<Sighting>& controls) {
    TapFirstOf(player, controls, {"inputField"});
    Type(player);
    TapFirstOf(player, Controls(player), {"sendButton"});
  }

  void LeaveForAWhile(Player& player) {
    player.Raise("pause");
    server.MoveClock(TimeSpan::FromMinutes(Any<int>({1, 10, 90, 1500})));
    player.Raise("resume");
  }

  // A fault is meant for a call that the app makes: it names a group of paths, or the path of an earlier call (those
  // called often the most often), and waits for the next call that it matches. Half of the faults are stalls and late
  // answers, which last until the app has given up, however slowly play moves its clock: the player is asked "Try
  // again?", and a late answer has been applied by then.
  void InjectFault() {
    using enum FaultKind;
    std::vector<std::string> paths;
    for (const LoggedRequest& request : server.Requests()) {
      if (request.headers.contains(ToLower(VornApiHeaderNames::kRequestId))) paths.push_back(request.path);
    }
    server.Inject(
        {.path = !paths.empty() && Below(2)
                     ? Any(paths)
                     : Any<std::string>({"user/*", "farm/*", "shop/*", "task/*", "timeline/*", "present/*", "coax/*",
                                         "pair/*", "mq/*", "gacha/*", "*"}),
         .kind = Any<FaultKind>({Error, Stall, Stall, LateAnswer, LateAnswer, DropRequest, DropAnswer, Garble}),
         .error = {.message = "Injected"},
         .duration = TimeSpan::FromSeconds(kTimeOutSeconds * 4)});
  }

  std::mt19937 _random{static_cast<unsigned>(Setting("VELMORA_SEED", 1))};
  std::set<std::string> _views;
};

using RandomPlayer = RandomPlay;

TEST_F(RandomPlayer, NeverCrashesGetsStuckOrLosesTrack) {
  Player player{server};
  Register(player, "Mio");
  ExpectFailures(player);
  int played = 0;
  for (const int actions = Setting("VELMORA_ACTIONS", 300); played < actions && !HasFailure(); ++played) Act(player);
  std::cout << Format("Played {0} actions\n", played);

  server.ClearFaults();
  ComeBackToTheGarden(player);
  ExpectHeldAsStored(player, "Mio");
  ReportViews();
  ReportFaultsMet();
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
    Register(ren, "Ren");
    for (Player* player : {&mio, &ren}) {
      const int64_t userId = player->UserData().user->id;
      server.CompleteTask(userId, kLastOwnTaskId);
      std::vector<ItemMI> gifts = {
          {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 50000}};
      for (const int64_t piece : kMeadowPieces)
        gifts.push_back({.itemType = ItemType::AvatarEquipment, .itemId = piece, .num = 3});
      server.Grant(userId, gifts);
      HarvestTheFirstQuest(userId);
    }
    const int64_t gardenId = server.Pair(mio.UserData().user->id, ren.UserData().user->id);
    for (Player* player : {&mio, &ren}) {
      server.CompleteTask(player->UserData().user->id, kLastSharedTaskId, gardenId);
      player->Restart();
      EnterGarden(*player);
      ExpectFailures(*player);
      // The broker going down is logged as an error, once.
      player->AllowError("MQConnection error");
    }
    // Mio takes the reward of that quest while the rush runs, which puts her in one of its groups; Ren's waits for
    // him.
    ReceiveTheFirstQuest(mio);
  }

  Player mio{server};
  Player ren{server};

 private:
  static constexpr int64_t kFirstQuestId = 10001;  // Ten turnips.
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

TEST_F(RandomPair, PartnersCourtThroughFaultsAndBrokerRestarts) {
  const int actions = Setting("VELMORA_ACTIONS", 300);
  // The broker goes down twice, each time for a while of play.
  const std::set<int> brokerStops = {actions / 3, 2 * actions / 3};
  const int brokerDowntime = std::max(actions / 50, 4);
  std::optional<int> brokerBackAt;
  int action = 0;
  for (; action < actions && !HasFailure(); ++action) {
    if (brokerStops.contains(action)) {
      broker->Stop();
      brokerBackAt = action + brokerDowntime;
    } else if (brokerBackAt == action) {
      broker->Start();
      brokerBackAt.reset();
    }
    const bool isMio = Below(2);
    Player& player = isMio ? mio : ren;
    const std::string partnerName = isMio ? "Ren" : "Mio";
    const int roll = Below(100);
    if (roll < 35) {
      Court(player, partnerName);
    } else if (roll < 45) {
      Seek(player, partnerName);
    } else {
      Act(player);
    }
  }
  if (brokerBackAt) broker->Start();
  std::cout << Format("Played {0} actions\n", action);

  server.ClearFaults();
  for (Player* player : {&mio, &ren}) ComeBackToTheGarden(*player);
  ExpectHeldAsStored(mio, "Mio");
  ExpectHeldAsStored(ren, "Ren");
  const std::string missed = ReportViews();
  ReportFaultsMet();
  // A long run goes everywhere, however the faults fall.
  constexpr int kActionsToReachEveryWindow = 2500;
  if (actions >= kActionsToReachEveryWindow) EXPECT_EQ(missed, "") << "windows never reached";
}

}  // namespace
}  // namespace velmora
