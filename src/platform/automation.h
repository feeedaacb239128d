// Operating the window from outside, as a player would, and telling what is on it. For tests and benchmarks.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/graphics/bitmap.h"
#include "platform/input.h"

namespace velmora {

// Something on screen that has a name, a tag, a text or a picture.
struct Sighting {
  std::string name;
  std::string tag;
  std::string text;
  std::string picture;
  std::string view;  // The template that it lies in; empty in the world.
  Rect rect;         // On the canvas.
  bool takesTaps = false;
  bool isReachable = false;  // Nothing of another view, and no blocker, would take a tap on its centre.
  bool isClipped = false;    // Its text does not fit.
  // Of the world: something of it or below it is painted, with nothing above it faded out or switched off.
  bool isDrawn = false;
  VELMORA_FIELDS(name, tag, text, picture, view, rect, takesTaps, isReachable, isClipped, isDrawn)
  // A look gives a thousand of them at a time.
  VELMORA_OMIT_DEFAULT()
};

namespace Automation {

// Which sightings a look keeps. It is asked with the name, tag, text, picture and view of each; the place, the reach
// and the rest are worked out only for those it keeps, which makes a look for one thing cheap.
using Wanted = std::function<bool(const Sighting&)>;

// Back to front: the world's objects, then the interface; all of them, or those wanted.
std::vector<Sighting> Look(const Wanted& wanted = {});
// A look that leaves out whether each sighting is reachable, which costs a hit test of the whole screen each:
// isReachable stays false.
std::vector<Sighting> Glance(const Wanted& wanted = {});

// What a template would show for a text key.
std::string Translate(std::string_view key);

// Real pointer and key events, delivered to the window.
void Press(Vec2 point);
void MoveTo(Vec2 point);
void Release(Vec2 point);
// A fraction of a notch is a wheel that turns smoothly, or a part of a pinch.
void TurnWheel(Vec2 point, double notches);
// Replaces the text of the field that has the focus.
void Type(std::string_view text);
// Types at the cursor of the field that has the focus, keeping what it holds.
void Insert(std::string_view text);
void PressKey(Key key);
// The keys that move the cursor of the focused field, or take away what lies before or after it.
enum class EditingKey { Backspace, Delete, Left, Right, Home, End };
void PressEditingKey(EditingKey key);

// Lets the toolkit deliver what has arrived, such as network replies.
void ProcessEvents();
// The same, once something has arrived or the time is up: a request's body and its answer each cross between the
// network's thread and this one, and a poll would keep each of them waiting for its next turn.
void AwaitEvents(std::chrono::milliseconds limit);
// Draws what has changed, as a real window would after a frame.
void Draw();
// Lets the offscreen window draw whenever the toolkit asks for a frame, as one on screen does.
void DrawOnRequest(bool isOn);
// How many frames the window has drawn so far.
int FramesDrawn();
// What the window shows as its frames left it, with nothing drawn again: what frames that paint only the parts that
// changed have made of it.
Bitmap Shown();

}  // namespace Automation
}  // namespace velmora
