/*
 * Makes random gestures on what a player's screen shows at that moment, and kills a game while the
 * server holds one of its calls. A gesture looks at the screen afresh, narrows what it sees to
 * controls, rows or text fields, draws one and sends the player its centre as the target. Those
 * that find nothing to act on return before they add to the shared tally `_made`. A planned tap
 * splits this in two, with its draws made first and the tap made later.
 */
#include "tests/journeys/random_gestures.h"

#include <set>

#include "tests/journeys/steps.h"

namespace velmora {
namespace {

// Longer than the long tap of the garden and of a list, which starts at 0.35 s.
constexpr double kLongPresses[] = {0.5, 0.8, 1.5};

bool IsField(const Sighting& seen) { return seen.name.ends_with("Field") || seen.name.ends_with("field"); }

// A player who deletes the account has left the game for good; that way is walked by its own journey.
bool IsWayOut(const Sighting& seen) { return seen.name == "accountDeleteButton"; }

}  // namespace

void Gestures::MakeAny(Player& player) {
  // Twelve equal shares: a gesture with two labels comes up twice as often as one with a single
  // label, and shake and clock halve one share between them.
  switch (_chance.Below(12)) {
    case 0:
    case 1: return LongPressARow(player);
    case 2: return HoldAndDragARow(player);
    case 3:
    case 4: return DoubleTap(player);
    case 5: return Pinch(player);
    case 6:
    case 7: return PressEscape(player);
    case 8:
    case 9: return EditText(player);
    case 10: return _chance.Below(2) ? Shake(player) : SetTheClock(player);
    default: return RunShortOfMemory(player);
  }
}

std::vector<Sighting> Gestures::Controls(Player& player) { return ControlsAmong(player.Look()); }

// Takes sightings already gathered, so a caller that has looked need not look again.
std::vector<Sighting> Gestures::ControlsAmong(std::vector<Sighting> seen) {
  std::erase_if(seen, [](const Sighting& sighting) {
    return !sighting.takesTaps || !sighting.isReachable || sighting.view.empty() || IsWayOut(sighting);
  });
  return seen;
}

std::vector<Sighting> Gestures::Rows(Player& player) {
  std::vector<Sighting> rows = Controls(player);
  std::erase_if(rows, [](const Sighting& seen) { return !seen.view.ends_with("_item"); });
  return rows;
}

// Any control will do where the screen has no row, unlike in `HoldAndDragARow`, which needs one.
void Gestures::LongPressARow(Player& player) {
  std::vector<Sighting> rows = Rows(player);
  if (rows.empty()) rows = Controls(player);
  if (rows.empty()) return;
  ++_made["long press"];
  player.LongPress(At(_chance.Any(rows).rect.Center()), _chance.AnyOf(kLongPresses));
}

void Gestures::HoldAndDragARow(Player& player) {
  const std::vector<Sighting> rows = Rows(player);
  if (rows.empty()) return;
  ++_made["hold and drag"];
  const Vec2 from = _chance.Any(rows).rect.Center();
  const Vec2 to = from + Vec2{0, static_cast<float>(_chance.Below(2) ? 300 : -300)};
  // The shortest hold, 0.5 s, already outlasts the 0.35 s at which a long tap starts, so the drag
  // begins after the long tap has.
  player.Drag({At(from), At(to)}, {.secondsPerLeg = 0.4, .holdBefore = _chance.AnyOf(kLongPresses), .holdAfter = 0.2});
}

void Gestures::DoubleTap(Player& player) {
  const std::vector<Sighting> controls = Controls(player);
  // One time in three the point is drawn from the whole canvas, so that taps beside the controls
  // occur too.
  const Vec2 point = controls.empty() || _chance.Below(3) == 0 ? AnyCanvasPoint() : _chance.Any(controls).rect.Center();
  ++_made["double tap"];
  player.Do("tap", {{"target", At(point)}, {"count", 2}, {"settle", 0.2}});
}

void Gestures::Pinch(Player& player) {
  const Vec2 centre = AnyCanvasPoint();
  ++_made["pinch"];
  // The notches run from -4 to 4, and 0 among them is a pinch that goes nowhere.
  player.Do("pinch", {{"target", At(centre)}, {"notches", _chance.Below(9) - 4.0}, {"seconds", 0.4}});
}

void Gestures::PressEscape(Player& player) {
  // One time in three a field is tapped first, so that Escape also comes while text is being
  // edited.
  if (_chance.Below(3) == 0) {
    std::vector<Sighting> fields = Controls(player);
    std::erase_if(fields, [](const Sighting& seen) { return !IsField(seen); });
    if (!fields.empty()) player.Do("tap", {{"target", At(_chance.Any(fields).rect.Center())}, {"settle", 0.1}});
  }
  ++_made["Escape"];
  player.PressKey("escape");
  player.Advance(0.3);
}

// With no field on show the keys are sent all the same. In a field that holds just "Mio", caret at
// its end, one left and one backspace leave "Mo", "e" makes it "Meo", and end and "!" give "Meo!".
void Gestures::EditText(Player& player) {
  std::vector<Sighting> fields = Controls(player);
  std::erase_if(fields, [](const Sighting& seen) { return !IsField(seen); });
  if (!fields.empty()) player.Do("tap", {{"target", At(_chance.Any(fields).rect.Center())}, {"settle", 0.1}});
  ++_made["text edited"];
  const auto type = [&](std::string text, bool insert) {
    player.Do("type", {{"text", std::move(text)}, {"insert", insert}});
  };
  const auto press = [&](const char* key, int times) {
    for (int time = 0; time < times; ++time) player.PressKey(key);
  };
  type(_chance.Any<std::string>({"Mio", "はるの庭", "Ren 🌷", "a\nb"}), _chance.Below(2));
  press("left", _chance.Below(4));
  press("backspace", 1 + _chance.Below(3));
  type(_chance.Any<std::string>({"e", "🌷", "花", " "}), true);
  press(_chance.Below(2) ? "home" : "end", 1);
  press("delete", _chance.Below(3));
  press("right", _chance.Below(2));
  type("!", true);
  player.Advance(0.2);
}

void Gestures::Shake(Player& player) {
  ++_made["shake"];
  // The bound is drawn anew before each pass: the first shake is certain, a second needs a draw of
  // 1 or 2, a third a draw of 2, and there is never a fourth.
  for (int shake = 0; shake < 1 + _chance.Below(3); ++shake) {
    player.Raise("shake");
    player.Advance(0.3);
  }
}

void Gestures::RunShortOfMemory(Player& player) {
  ++_made["low memory"];
  player.Raise("lowMemory");
  player.Advance(1);
}

void Gestures::SetTheClock(Player& player) {
  const double minutes = _chance.Any<double>({-1440, -90, -5, 60});
  ++_made[minutes < 0 ? "clock set back" : "clock set on"];
  player.Do("clock", {{"seconds", minutes * 60}});
  player.Advance(0.5);
}

Vec2 Gestures::AnyCanvasPoint() {
  // The factor runs from 0 to 0.999, so the point never lies on the right or bottom edge; a draw
  // of 250 is a quarter of the way across.
  const float x = _chance.Below(1000) / 1000.0f * kCanvasSize.x;
  const float y = _chance.Below(1000) / 1000.0f * kCanvasSize.y;
  return {x, y};
}

Gesture Gestures::PlanATap(Player& player) {
  const std::vector<Sighting> controls = Controls(player);
  if (controls.empty()) return [] {};
  const std::string target = At(_chance.Any(controls).rect.Center());
  const bool isHeld = _chance.Below(4) == 0;
  const double seconds = isHeld ? _chance.AnyOf(kLongPresses) : 2 / 60.0;
  // A tap drawn as both held and double is made as both but counted as a double tap alone.
  const int count = _chance.Below(5) == 0 ? 2 : 1;
  // Counted as planned: the two of a pair's taps at once are made on two threads.
  if (count == 2 || isHeld) ++_made[count == 2 ? "double tap" : "long press"];
  // Every draw is done by now, so the gesture touches neither `_chance` nor `_made` when it runs.
  // It holds the player by reference, who must outlive it, and taps the point chosen earlier,
  // whatever stands there by then.
  return [&player, target, seconds, count] {
    player.Do("tap", {{"target", target}, {"seconds", seconds}, {"count", count}, {"settle", 0.3}});
  };
}

ColdStart KillDuringACall(DevServer& server, Player& player, Chance& chance, const std::function<void()>& comeBack) {
  constexpr int kTapsToMeetTheStall = 15;
  // A sending without a request id counts as one with an empty id.
  const auto idOf = [](const LoggedRequest& request) { return RequestIdOf(request).value_or(""); };
  // Stalls already in the log, so that one met earlier is not taken for the one set below.
  std::set<std::string> heldBefore;
  for (const LoggedRequest& request : server.Requests())
    if (request.fault == FaultKind::Stall) heldBefore.insert(idOf(request));

  // Longer than any stall that the faults set, so that what it holds is never taken for a fault met.
  server.Inject({.path = "*", .kind = FaultKind::Stall, .duration = TimeSpan::FromMinutes(10)});
  ColdStart outcome;
  std::string heldId;
  // Taps that do not wait for the screen: while a call is held, the loading view covers it.
  for (int tries = 0; tries < kTapsToMeetTheStall && outcome.path.empty(); ++tries) {
    const std::vector<Sighting> controls = Gestures::Controls(player);
    if (!controls.empty()) player.Do("tap", {{"target", At(chance.Any(controls).rect.Center())}, {"settle", 0.3}});
    player.Advance(0.5);
    for (const LoggedRequest& request : server.Requests()) {
      if (request.fault != FaultKind::Stall || heldBefore.contains(idOf(request))) continue;
      heldId = idOf(request);
      outcome.path = request.path;
    }
  }
  // An empty path tells the caller that no tap led to a held call; the game has not been killed
  // then, and `comeBack` has not run.
  if (outcome.path.empty()) return outcome;

  // The kill comes before the faults are cleared: the other way round, the answer could still
  // reach the running game.
  player.Kill();
  // What the server held is answered now, to a game that has gone.
  server.ClearFaults();
  player.Start();
  comeBack();
  // Without an id a second sending cannot be told from another call, so `isSentAgain` stays as it
  // was.
  if (heldId.empty()) return outcome;
  int sendings = 0;
  // The held sending counts itself, so a call sent once gives 1, and 2 or more means that it was
  // sent again under the same id.
  for (const LoggedRequest& request : server.Requests()) sendings += idOf(request) == heldId;
  outcome.isSentAgain = sendings > 1;
  return outcome;
}

}  // namespace velmora
