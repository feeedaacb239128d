// The ground of a play without a plan: the controls on screen and the ways between them, the routes to each window,
// and what the play has seen on its way.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/journeys/chance.h"
#include "tests/journeys/random_faults.h"
#include "tests/journeys/random_gestures.h"
#include "tests/journeys/random_routes.h"
#include "tests/journeys/steps.h"
#include "tests/support/broker.h"

namespace velmora {

class RandomPlay : public testing::Test {
 protected:
  // Only the pair speaks over a broker, which takes some seconds to start.
  explicit RandomPlay(bool hasBroker = false);

  // One action of any kind.
  void Act(Player& player);
  // Towards the partner: into the chat, where texts are sent and offers, presents and wishes are made.
  void Court(Player& player, const std::string& partnerName);
  // Towards a window that the play has not seen yet, when there is one: back to the garden, then along its route.
  void Seek(Player& player, const std::string& partnerName);

  // Along a route from the garden, through the window that it starts in; whether its window opened.
  bool FollowRoute(Player& player, const Route& route, const std::string& partnerName);
  // The taps of a route or a deed, from where the last left off; whether each was made.
  bool MakeTaps(Player& player, std::vector<std::string> taps, const std::string& partnerName);
  // From the garden into the deed's window, where its taps are made; whether each was.
  bool Do(Player& player, const Deed& deed, const std::string& partnerName);

  // Among the quests, the reward of one that is done, in whichever tab shows one first; whether one was taken.
  bool TakeAReward(Player& player);
  // Into the garden that the partners share, unless it shows already; whether it shows.
  bool EnterTheSharedGarden(Player& player);
  static std::optional<Sighting> PairsHeart(Player& player);
  // Closes what is in front until the garden shows; false when something stays in front.
  bool BackToTheGarden(Player& player);
  // Once the server behaves, the errors that the faults left open are answered and the title is left, as a player
  // would, closing a page that the title's buttons opened.
  static void ComeBackToTheGarden(Player& player);

  // The dialog or window in front, which is the last of them to hold a control that a tap would reach; empty over
  // the garden, whose footer stays while some windows are open.
  static std::string TopView(const std::vector<Sighting>& controls);
  // The controls of a dialog or window in front and of its rows.
  static std::vector<Sighting> OwnControls(const std::vector<Sighting>& controls, const std::string& view);
  // What the way back picks among for a dialog or window that its way back left in front: the button that confirms
  // the choice it asks for where nothing else leaves it, or else its own controls.
  static std::vector<Sighting> WaysOnFrom(const std::vector<Sighting>& controls, const std::string& view);
  // The controls that the way back may tap: all but the answers to an offer that waits over the chat.
  static std::vector<Sighting> WaysBackAmong(std::vector<Sighting> controls);
  // Everything that takes a tap. A screen may be busy for a while, but not for good.
  std::vector<Sighting> Controls(Player& player);
  // The controls on screen, each by its view and name and whether something covers it, for a failure's message.
  static std::string DescribeControls(Player& player);
  // For a failure's message: the last call that the game of that user made, with the fault that it met, and what the
  // dialog or window in front says, each of its texts.
  std::string DescribeWhereItStands(Player& player, int64_t userId);

  int Below(size_t limit) { return chance.Below(limit); }
  template <class T>
  T Any(const std::vector<T>& choices) {
    return chance.Any(choices);
  }
  template <size_t N>
  std::string AnyOf(const char* const (&names)[N]) {
    return chance.AnyOf(names);
  }
  std::string AnyPoint() { return At(gestures.AnyCanvasPoint()); }

  void TapAnyControl(Player& player) { Tap(player, At(Any(Controls(player)).rect.Center())); }
  // Back to the garden, or from it through one of its ways into a feature or one of its things: a plot, a building.
  void Explore(Player& player);
  void TapAThing(Player& player);
  // A bare plot is planted with the seeds that come first; a planted one is watered or harvested; and then it is
  // tapped again while the garden is in front, which waters what was planted and looks into what grows: a watered
  // plot opens its own window.
  void TendAPlot(Player& player);
  // Of the controls with the first of these that any control has (a name, "view/name", "#tag" or "=exact text"), the
  // one in front, which is the last; any control if none has one.
  void TapFrontmostOf(Player& player, const std::vector<Sighting>& controls, const std::vector<std::string>& names);
  static bool IsReachable(Player& player, const std::string& target);
  static bool AwaitReachable(Player& player, const std::string& target);
  static bool TapIfReachable(Player& player, const std::string& target);
  // A notice that comes up between the look and the tap, as a new day's bonus does, covers the way on, as it would a
  // player's; false then, and no tap made.
  bool TapUnlessCovered(Player& player, const std::string& target);
  // Often too soon for the screen to have settled.
  void Tap(Player& player, const std::string& point);
  double AnySettle() { return Any<double>({0.02, 0.2, 0.6}); }
  std::string AnyText();
  void Type(Player& player);
  void SendText(Player& player, const std::vector<Sighting>& controls);
  void LeaveForAWhile(Player& player);

  static constexpr int kPatienceSeconds = 90;

  std::unique_ptr<TestBroker> broker;
  DevServer server;
  Chance chance{static_cast<unsigned>(Setting("VELMORA_SEED", 1))};
  Faults faults{server, chance};
  Gestures gestures{chance};
  std::set<std::string> views;
};

}  // namespace velmora
