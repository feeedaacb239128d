// What a play without a plan does besides its taps and strokes: presses held on a row, double taps, pinches, Escape,
// the editing of a typed text, a device that is shaken, runs short of memory or has its clock set back, and a game
// that is killed in the middle of a call.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/journeys/chance.h"
#include "tests/journeys/player.h"

namespace velmora {

// A gesture chosen from what was on screen, to be made later: at the same moment as the partner's, say.
using Gesture = std::function<void()>;

class Gestures {
 public:
  explicit Gestures(Chance& chance) : _chance(chance) {}

  // One of those below, on what the screen shows now.
  void MakeAny(Player& player);

  // Rows of a list take a press held past a long tap, and one that is held and then dragged, which scrolls the list.
  void LongPressARow(Player& player);
  void HoldAndDragARow(Player& player);
  void DoubleTap(Player& player);
  // The garden comes closer or goes further away; over a list, the list scrolls.
  void Pinch(Player& player);
  // As the back key of a phone: while a field is edited, and while it is not.
  void PressEscape(Player& player);
  // Into a field: a text typed, the cursor moved, letters taken away before and after it and more typed there.
  void EditText(Player& player);
  void Shake(Player& player);
  void RunShortOfMemory(Player& player);
  // Mostly back, by minutes to a day, as a traveller sets it; sometimes on.
  void SetTheClock(Player& player);

  // Anywhere on the canvas: its width, then its height, each in a thousand steps.
  Vec2 AnyCanvasPoint();

  // A tap, a double tap or a held press on one of the controls on screen, chosen now; nothing when none is there.
  Gesture PlanATap(Player& player);

  // What would take a tap, in a view of the interface, and the rows of its lists among them.
  static std::vector<Sighting> Controls(Player& player);
  // Those of the sightings that would take a tap in a view of the interface: all but the way out of the game.
  static std::vector<Sighting> ControlsAmong(std::vector<Sighting> seen);
  static std::vector<Sighting> Rows(Player& player);

  // How many of each gesture were made, by the names that the closing lines give them.
  const std::map<std::string, int>& made() const { return _made; }

 private:
  Chance& _chance;
  std::map<std::string, int> _made;
};

// What became of a call during which its game was killed, and of the game that was started again.
struct ColdStart {
  std::string path;  // Of the call; empty when no call met the stall before the player gave up.
  bool isSentAgain = false;
};

// Makes the server hold the next call the app makes, taps what is on screen until one is held, kills the game there
// and starts it again on the same profile. The held call is then answered, to nobody; `comeBack` brings the game into
// the garden again, and the log tells whether the new start sent the call again with its request id.
ColdStart KillDuringACall(DevServer& server, Player& player, Chance& chance, const std::function<void()>& comeBack);

}  // namespace velmora
