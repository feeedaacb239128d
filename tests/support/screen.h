// What a test does to the app's screen, in this process (UiTest) or in another (Player).
//
// A target is "objectName", "#tag", "=exact text", "~part of a text", "[TEXT_KEY]", "&picture/address" or "@x,y";
// "template_name/" in front limits it to one view. A view's own name is that of its template. Gestures wait for their
// target, and let about half a second pass afterwards. A command that fails throws, which ends the test.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json_value.h"
#include "platform/automation.h"
#include "tests/support/logged_errors.h"

namespace velmora {

struct DragStyle {
  double secondsPerLeg = 0.3;
  double holdBefore = 0;
  double holdAfter = 0.2;  // 0 ends the drag in a fling.
};

class Screen {
 public:
  virtual ~Screen() = default;

  // Of several matches, `near` picks the one closest to another target, such as the button in a row with some name.
  void Tap(const std::string& target, const std::string& near = "");
  void LongPress(const std::string& target, double seconds);
  void Drag(const std::vector<std::string>& path, DragStyle style = {});
  void Wheel(const std::string& target, int notches);
  // Taps a field and replaces its text.
  void Type(const std::string& field, const std::string& text);
  // "return", "escape" or "c".
  void PressKey(const std::string& key);
  // "pause", "resume", "shake" or "lowMemory".
  void Raise(const std::string& event);
  void OpenLink(const std::string& url);

  void Advance(double seconds);
  // Does not wait for requests that are in flight: for running into a time-out.
  void Hurry(double seconds);
  void WaitFor(const std::string& target, double seconds = 30);
  void WaitUntilGone(const std::string& target, double seconds = 30);

  // All that matches, or everything.
  std::vector<Sighting> Look(const std::string& target = "");
  bool Sees(const std::string& target) { return !Look(target).empty(); }
  // Waits for the target and gives the text in it.
  std::string TextOf(const std::string& target);
  std::vector<std::string> ClippedTexts();
  // Saves build/shots/<name>.png.
  void Shot(const std::string& name);

  // Any other error that the app logs fails the test (tests/support/logged_errors.h).
  void AllowError(std::string part) { velmora::AllowError(std::move(part)); }
  void AllowErrorLike(std::string pattern) { velmora::AllowErrorLike(std::move(pattern)); }

  JsonValue Do(const std::string& command, std::vector<JsonValue::Member> arguments = {});
  // A tap, unless the target cannot be reached once it is there, as when a notice comes up in front of it: false
  // then, and no screenshot of a failure is left behind.
  bool TryTap(const std::string& target, std::vector<JsonValue::Member> arguments = {});

  // The commands that act on the app, such as "tap" or "event", by how often each was sent: all but the looks.
  const std::map<std::string, int>& actionsSent() const { return _actionsSent; }

 protected:
  virtual JsonValue Send(const JsonValue& command) = 0;

 private:
  JsonValue Run(const std::string& command, std::vector<JsonValue::Member> arguments, std::string_view expected);

  std::map<std::string, int> _actionsSent;
};

}  // namespace velmora
