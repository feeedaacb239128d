#include "tests/journeys/random_play.h"

#include <algorithm>
#include <ranges>

#include "base/json.h"
#include "rules/game_calendar.h"

namespace velmora {
namespace {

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

// The chat's menu: what partners do for each other.
constexpr const char* kCourtship[] = {"coupleOfferButton", "buddyOfferButton", "presentButton", "coaxSendButton",
                                      "coaxReceiveButton", "stampButton",      "menuButton",    "icon_item/iconButton"};

// The buttons that confirm a choice where nothing else leaves: the design that a task offers is chosen, never
// cancelled, and its window's background does nothing then.
constexpr std::string_view kChoicesConfirmed[] = {"changeElementButton"};

// An offer that a partner made waits in its panel over the chat until it is answered there. Its answers decide what
// the pair becomes, though the acceptance is named as an OK is; the chat is left by its own way back whatever the
// offer.
bool IsAnAnswerToAnOffer(const Sighting& seen) { return seen.view.ends_with("_offer_panel"); }

bool IsBlocked(const std::vector<Sighting>& controls) {
  // The tap blocker, or the belts of a scene, which take every tap while it plays.
  return std::ranges::all_of(controls, [](const Sighting& seen) {
    return seen.view == "tap_blocker" || seen.view == "play_animation_black_belt";
  });
}

}  // namespace

RandomPlay::RandomPlay(bool hasBroker)
    : broker(hasBroker ? std::make_unique<TestBroker>() : nullptr), server({.broker = broker.get()}) {}

void RandomPlay::Act(Player& player) {
  const int roll = Below(100);
  if (roll < 50) return TapAnyControl(player);
  if (roll < 60) return Explore(player);
  if (roll < 72) return Tap(player, AnyPoint());
  if (roll < 80) return player.Drag({AnyPoint(), AnyPoint(), AnyPoint()}, {.secondsPerLeg = 0.15, .holdAfter = 0});
  if (roll < 82) return player.Wheel(AnyPoint(), Below(7) - 3);
  if (roll < 86) return Type(player);
  if (roll < 88) return LeaveForAWhile(player);
  if (roll < 91) return TendAPlot(player);
  if (roll < 94) return gestures.MakeAny(player);
  if (roll < 95) return player.Advance(1);
  // One in twenty, so that a long run meets each kind of fault in each group of calls.
  faults.InjectAny(player);
}

void RandomPlay::Court(Player& player, const std::string& partnerName) {
  const std::vector<Sighting> controls = Controls(player);
  const std::string top = TopView(controls);
  if (top.empty()) return TapFrontmostOf(player, controls, {Below(2) ? "chatTab" : "#gardenUIScriptPair1Button"});
  if (top == "timeline_window") return TapFrontmostOf(player, controls, {"=" + partnerName});
  if (top == "chat_window") {
    if (Below(2)) return TapFrontmostOf(player, controls, {AnyOf(kCourtship)});
    return SendText(player, controls);
  }
  // A dialog of the pair's features: its own buttons and those of its rows, rather than the way back.
  Tap(player, At(Any(OwnControls(controls, top)).rect.Center()));
}

// A route that a fault, a notice or a closed feature cuts short is left where it stopped.
void RandomPlay::Seek(Player& player, const std::string& partnerName) {
  std::vector<const Route*> unseen;
  for (const Route& route : kRoutes)
    if (!views.contains(route.window)) unseen.push_back(&route);
  // A fault that waits for a call of a feature's is met by what a player does there, which half the seeks do.
  if (const Deed* deed = faults.DeedToDo(); deed && (unseen.empty() || Below(2) == 0)) {
    Do(player, *deed, partnerName);
    return;
  }
  if (unseen.empty()) return Act(player);
  if (BackToTheGarden(player)) FollowRoute(player, *Any(unseen), partnerName);
}

bool RandomPlay::Do(Player& player, const Deed& deed, const std::string& partnerName) {
  const auto once = [&] {
    const Route* route = RouteTo(deed.window);
    if (!route || !BackToTheGarden(player) || !FollowRoute(player, *route, partnerName)) return false;
    player.Advance(1);
    return MakeTaps(player, deed.taps, partnerName);
  };
  if (!once()) {
    if (deed.first.empty()) return false;
    for (const Deed& first : deed.first)
      if (!Do(player, first, partnerName)) return false;
    if (!once()) return false;
  }
  // The call that the last tap makes goes out once its press has played, as the love house's put does.
  player.Advance(2);
  return true;
}

bool RandomPlay::FollowRoute(Player& player, const Route& route, const std::string& partnerName) {
  if (route.from) {
    const Route* from = RouteTo(route.from);
    if (!from || !FollowRoute(player, *from, partnerName)) return false;
    // The window that the route starts in settles first, as a player waits for it.
    player.Advance(1);
  }
  if (std::string_view(route.window) == "farm_window") {
    TendAPlot(player);
  } else if (!MakeTaps(player, route.taps, partnerName)) {
    return false;
  }
  // A window that waits for the server opens a moment later.
  for (int tries = 0; tries < 6 && !player.Sees(route.window); ++tries) player.Advance(0.5);
  Controls(player);
  return player.Sees(route.window);
}

bool RandomPlay::MakeTaps(Player& player, std::vector<std::string> taps, const std::string& partnerName) {
  for (std::string& tap : taps) tap = Format(tap, partnerName);
  for (size_t step = 0; step < taps.size(); ++step) {
    if (taps[step] == kToTheSharedGarden) {
      if (!EnterTheSharedGarden(player)) return false;
      continue;
    }
    if (taps[step] == kSendAText) {
      if (!AwaitReachable(player, "inputField") || !TapUnlessCovered(player, "inputField")) return false;
      player.Do("type", {{"text", "Hello"}});
      if (!AwaitReachable(player, "sendButton") || !TapUnlessCovered(player, "sendButton")) return false;
      player.Advance(1);
      continue;
    }
    if (taps[step] == kTakeAReward) {
      if (!TakeAReward(player)) return false;
      continue;
    }
    // A notice that comes up only at times, as a feature's news on its first opening of the day, is closed when it
    // does.
    if (taps[step].starts_with('?')) {
      if (AwaitReachable(player, taps[step].substr(1))) TapUnlessCovered(player, taps[step].substr(1));
      continue;
    }
    // A menu that is open already, as the chat's stays open from one visit to the next, is not closed again by its
    // own button; the chat shows it once it has settled.
    if (taps[step] == "menuButton" && step + 1 < taps.size() && AwaitReachable(player, taps[step])) {
      player.Advance(1);
      if (IsReachable(player, taps[step + 1])) continue;
    }
    // A thing of the garden that stands beyond the screen is dragged into view first, as a player would, once the
    // garden has brought it in.
    // A dialog in front, such as the notice of a download that failed on the way back to the title, is not dragged
    // under: it ends the route here, for the way back to answer, as the garden may not outlast its answer.
    std::vector<Sighting> things = player.Look(taps[step]);
    for (int tries = 0; tries < 10 && things.empty(); ++tries, things = player.Look(taps[step])) player.Advance(0.5);
    if (!things.empty() && things.front().view.empty() && !things.front().isReachable) {
      if (TopView(Controls(player)).ends_with("_dialog")) return false;
      DragToTheMiddle(player, taps[step]);
    }
    if (!AwaitReachable(player, taps[step]) || !TapUnlessCovered(player, taps[step])) return false;
  }
  return true;
}

// A row whose quest is done bears a stamp beside its button; those of the others are greyed or lead elsewhere. The
// pair's quests are shared, so that the partner may have taken the day's already, while each has quests of their own
// and of events.
bool RandomPlay::TakeAReward(Player& player) {
  constexpr char kDone[] = "quest_scroll_item/completeStampImage";
  for (const char* tab : {"[QUEST_TAB_LOVE]", "[QUEST_TAB_MAIN]", "[QUEST_TAB_EVENT]"}) {
    if (!AwaitReachable(player, tab) || !TapUnlessCovered(player, tab)) return false;
    for (int tries = 0; tries < 4 && !player.Sees(kDone); ++tries) player.Advance(0.5);
    if (player.Sees(kDone)) return player.TryTap("quest_scroll_item/button", {{"near", kDone}});
  }
  return false;
}

// The heart beside the player's picture that holds the pair's garden: the one that shows the partner's face. Found by
// what it shows, as the tag that the tutorials look for stays on the first heart only while the own garden has been
// shown since the garden opened; a garden left for the own one, as a garden gone, tags none. Folded, the hearts lie
// one over another, and the arrow beside them spreads them first.
std::optional<Sighting> RandomPlay::PairsHeart(Player& player) {
  for (int spread = 0; spread < 2; ++spread) {
    const std::vector<Sighting> seen = player.Look();
    const auto showsAFace = [&](const Sighting& heart) {
      return std::ranges::any_of(seen, [&](const Sighting& inside) {
        return inside.name == "avatarImage" && !inside.picture.empty() && heart.rect.Contains(inside.rect.Center());
      });
    };
    std::vector<Sighting> hearts = seen;
    std::erase_if(hearts, [](const Sighting& heart) { return heart.name != "pairButton" || !heart.isReachable; });
    const auto pairs = std::ranges::find_if(hearts, showsAFace);
    if (pairs == hearts.end()) return std::nullopt;
    const bool isFolded = std::ranges::any_of(
        hearts, [&](const Sighting& heart) { return &heart != &*pairs && heart.rect.Contains(pairs->rect.Center()); });
    if (!isFolded) return *pairs;
    if (!TapIfReachable(player, "garden_ui/arrowButton")) return std::nullopt;
    player.Advance(1);
  }
  return std::nullopt;
}

// From the own garden, the pair's heart leads there; in the shared garden, it opens the partner's profile.
bool RandomPlay::EnterTheSharedGarden(Player& player) {
  if (const Player::Gardens gardens = player.ShownGardens(); gardens.shown != gardens.own) return true;
  std::optional<Sighting> heart;
  for (int tries = 0; tries < 6 && !(heart = PairsHeart(player)); ++tries) player.Advance(0.5);
  if (!heart || !player.TryTap(At(heart->rect.Center()), {{"settle", AnySettle()}})) return false;
  for (int tries = 0; tries < 20; ++tries, player.Advance(0.5)) {
    const Player::Gardens gardens = player.ShownGardens();
    if (gardens.shown != gardens.own && !player.Sees("dummy_garden_canvas")) return true;
  }
  return false;
}

bool RandomPlay::BackToTheGarden(Player& player) {
  // A blocker holds taps back while a dialog comes in, as the new day's bonus does, and while a window slides out:
  // busy for a while, as `Controls` waits, but not for good.
  const auto unblockedControls = [&] {
    std::vector<Sighting> controls = Controls(player);
    for (int second = 0; second < kPatienceSeconds && IsBlocked(controls); ++second) {
      player.Advance(1);
      controls = Controls(player);
    }
    return controls;
  };
  // A panel, such as that of a photo taken, covers the garden without being a window.
  const auto isGardenInFront = [](const std::vector<Sighting>& controls) {
    return TopView(controls).empty() && std::ranges::any_of(controls, [](const Sighting& seen) {
             return seen.view == "garden_ui" && seen.name == "homeTab";
           });
  };
  // A way back that asks first is meant: changes not saved are given up, a survey's reward is let go.
  const auto confirmTheWayBack = [&] {
    player.Advance(1);
    TapIfReachable(player, "common_dialog/okButton");
  };
  std::string leftInFront;
  for (int tries = 0; tries < 12; ++tries) {
    // A tutorial that a reward or a new feature began leads on by its own taps.
    if (player.Sees("tutorial_screen")) WalkThroughTutorial(player);
    const std::vector<Sighting> controls = WaysBackAmong(unblockedControls());
    if (IsBlocked(controls)) return false;
    if (isGardenInFront(controls)) {
      // A window that closes may uncover the one beneath it a moment later, as the chat does the timeline.
      player.Advance(1);
      if (isGardenInFront(unblockedControls())) return true;
      continue;
    }
    const std::vector<std::string> waysBack = {"closeButton", "backButton", "cancelButton", "okButton", "retryButton"};
    const bool hasWayBack = std::ranges::any_of(
        controls, [&](const Sighting& seen) { return std::ranges::find(waysBack, seen.name) != waysBack.end(); });
    // A window of the footer's tabs has no way back but its own footer, whose first tab is the garden's; the gacha's
    // names its own tab apart from those that leave.
    std::vector<Sighting> footer = controls;
    std::erase_if(footer, [](const Sighting& seen) { return !seen.name.starts_with("footerDummy"); });
    if (!hasWayBack && !footer.empty()) {
      const auto home = std::ranges::min_element(footer, {}, [](const Sighting& seen) { return seen.rect.Center().x; });
      player.Tap(At(home->rect.Center()));
      confirmTheWayBack();
      continue;
    }
    // A dialog that its way back left in front, as a list whose OK waits for a pick, is answered with one of its own
    // controls first, as a player would.
    const std::string top = TopView(controls);
    if (!top.empty() && top == leftInFront) {
      leftInFront.clear();
      Tap(player, At(Any(WaysOnFrom(controls, top)).rect.Center()));
      continue;
    }
    leftInFront = top;
    // A window that covers the garden with no button to close, such as that of an obje or a plot, closes by a tap
    // beside it.
    std::vector<std::string> lastWaysBack = waysBack;
    lastWaysBack.push_back("screenButton");
    TapFrontmostOf(player, controls, lastWaysBack);
    // A confirmation is answered by its own OK, not taken for one more dialog to leave: its way back, "No", would
    // bring back what asked.
    if (top != "common_dialog") confirmTheWayBack();
  }
  return false;
}

std::string RandomPlay::TopView(const std::vector<Sighting>& controls) {
  for (const Sighting& seen : controls | std::views::reverse)
    if (IsDialogOrWindow(seen.view)) return seen.view;
  return {};
}

// Those of the view and of its rows, which are views of their own, rather than those of the dialogs beneath it or of
// the garden: from the last control of another beneath the view's own last. The rows may come before the view's own
// buttons, as a list's do before its OK, and the garden's footer, which stays over some windows, after them.
std::vector<Sighting> RandomPlay::OwnControls(const std::vector<Sighting>& controls, const std::string& view) {
  const auto isOfAnother = [&](const Sighting& seen) {
    return seen.view != view && (IsDialogOrWindow(seen.view) || seen.view == "garden_ui");
  };
  const auto last =
      std::find_if(controls.rbegin(), controls.rend(), [&](const Sighting& seen) { return seen.view == view; });
  const auto beneath = std::find_if(last, controls.rend(), isOfAnother);
  std::vector<Sighting> own(beneath.base(), controls.end());
  std::erase_if(own, isOfAnother);
  return own;
}

std::vector<Sighting> RandomPlay::WaysOnFrom(const std::vector<Sighting>& controls, const std::string& view) {
  std::vector<Sighting> own = OwnControls(controls, view);
  const auto confirm = std::ranges::find_if(own, [](const Sighting& seen) {
    return std::ranges::find(kChoicesConfirmed, seen.name) != std::ranges::end(kChoicesConfirmed);
  });
  if (confirm != own.end()) return {*confirm};
  return own;
}

std::vector<Sighting> RandomPlay::WaysBackAmong(std::vector<Sighting> controls) {
  std::erase_if(controls, IsAnAnswerToAnOffer);
  return controls;
}

std::vector<Sighting> RandomPlay::Controls(Player& player) {
  for (int second = 0; second < kPatienceSeconds; ++second) {
    const std::vector<Sighting> seen = player.Look();
    for (const Sighting& sighting : seen)
      if (!sighting.view.empty()) views.insert(sighting.view);
    std::vector<Sighting> controls = Gestures::ControlsAmong(seen);
    if (!controls.empty()) return controls;
    player.Advance(1);
  }
  player.Shot("failed/random_player");
  throw std::runtime_error("There is no way on from this screen, whose controls are:" + DescribeControls(player));
}

std::string RandomPlay::DescribeControls(Player& player) {
  std::string shown;
  for (const Sighting& seen : player.Look()) {
    if (seen.takesTaps && !seen.view.empty())
      shown += Format(" {0}/{1}{2}", seen.view, seen.name, seen.isReachable ? "" : " (covered)");
  }
  return shown;
}

std::string RandomPlay::DescribeWhereItStands(Player& player, int64_t userId) {
  std::string call = "none";
  const std::vector<LoggedRequest> requests = faults.Requests();
  for (const LoggedRequest& request : std::views::reverse(requests)) {
    const std::optional<JsonValue> body = TryFromJson<JsonValue>(request.body);
    const JsonValue* caller = body ? body->Find("userId") : nullptr;
    if (!caller || caller->AsInteger() != userId) continue;
    call = request.path;
    if (request.faultMet) call += Format(", which met a fault: {0}", ToJson(*request.faultMet));
    break;
  }
  std::string notice;
  try {
    const std::vector<Sighting> seen = player.Look();
    const std::string front = TopView(Gestures::ControlsAmong(seen));
    notice = front.empty() ? "the garden" : front;
    for (const Sighting& part : seen)
      if (part.view == front && !part.text.empty()) notice += Format(" \"{0}\"", part.text);
  } catch (const std::exception& error) {
    notice = Format("nothing that can be seen ({0})", error.what());
  }
  return Format("its last call {0}; in front, {1}", call, notice);
}

// A request that waits in an error dialog would hold back the refresh. A title that a refused sign-in left without a
// way on is left as a player leaves it: by starting again.
void RandomPlay::ComeBackToTheGarden(Player& player) {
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

void RandomPlay::Explore(Player& player) {
  const std::vector<Sighting> controls = Controls(player);
  if (!TopView(controls).empty())
    return TapFrontmostOf(player, controls, {"closeButton", "backButton", "cancelButton", "okButton"});
  const int roll = Below(6);
  if (roll < 4) return TapFrontmostOf(player, controls, {AnyOf(kGardenEntries)});
  if (roll == 4) return TendAPlot(player);
  TapAThing(player);
}

void RandomPlay::TapAThing(Player& player) {
  std::vector<Sighting> things = player.Look();
  std::erase_if(things, [](const Sighting& seen) { return !seen.view.empty() || !seen.takesTaps; });
  Tap(player, At(things.empty() ? gestures.AnyCanvasPoint() : Any(things).rect.Center()));
}

void RandomPlay::TendAPlot(Player& player) {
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

void RandomPlay::TapFrontmostOf(Player& player, const std::vector<Sighting>& controls,
                                const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const auto found = std::ranges::find_if(controls | std::views::reverse, [&](const Sighting& seen) {
      const size_t slash = name.find('/');
      if (slash != std::string::npos) return seen.view == name.substr(0, slash) && seen.name == name.substr(slash + 1);
      if (name.starts_with('#')) return seen.tag == name.substr(1);
      return name.starts_with('=') ? seen.text == name.substr(1) : seen.name == name;
    });
    if (found != (controls | std::views::reverse).end()) return Tap(player, At(found->rect.Center()));
  }
  Tap(player, At(Any(controls).rect.Center()));
}

bool RandomPlay::IsReachable(Player& player, const std::string& target) {
  const std::vector<Sighting> seen = player.Look(target);
  return !seen.empty() && seen.front().isReachable;
}

bool RandomPlay::AwaitReachable(Player& player, const std::string& target) {
  for (int tries = 0; tries < 6; ++tries, player.Advance(0.5))
    if (IsReachable(player, target)) return true;
  return false;
}

// A control that goes between the look and the tap, as a notice that a scene's change takes away, is not tapped, as
// a player's finger finds nothing there.
bool RandomPlay::TapIfReachable(Player& player, const std::string& target) {
  return IsReachable(player, target) && player.TryTap(target);
}

bool RandomPlay::TapUnlessCovered(Player& player, const std::string& target) {
  std::vector<Sighting> reachable = player.Look(target);
  std::erase_if(reachable, [](const Sighting& seen) { return !seen.isReachable; });
  // One of the rows that a name stands for, such as a present to give.
  return player.TryTap(reachable.size() > 1 ? At(Any(reachable).rect.Center()) : target, {{"settle", AnySettle()}});
}

void RandomPlay::Tap(Player& player, const std::string& point) {
  player.Do("tap", {{"target", point}, {"settle", AnySettle()}});
}

std::string RandomPlay::AnyText() {
  return Any<std::string>({"", "Mio", "<b>🌷</b>", "はる\n{0}", std::string(300, 'w')});
}

void RandomPlay::Type(Player& player) { player.Do("type", {{"text", AnyText()}}); }

void RandomPlay::SendText(Player& player, const std::vector<Sighting>& controls) {
  TapFrontmostOf(player, controls, {"inputField"});
  Type(player);
  TapFrontmostOf(player, Controls(player), {"sendButton"});
}

// A window that stays open while the game day changes still offers what the day before gave, as at any midnight: a
// pair's quest of the day, which the first call of either partner on the new day begins anew, is refused as not
// completed when its reward is taken from a quest window that was open across the change.
void RandomPlay::LeaveForAWhile(Player& player) {
  player.Raise("pause");
  const DateTime before = server.Now();
  const DateTime after = server.MoveClock(TimeSpan::FromMinutes(Any<int>({1, 10, 90, 1500})));
  if (DateTimeExtends::GetStartOfDay(after) != DateTimeExtends::GetStartOfDay(before))
    player.AllowErrorLike("【API_ERROR】[802] Not completed\n*");
  player.Raise("resume");
}

}  // namespace velmora
