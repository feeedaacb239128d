// What a test does to the app's screen, in this process (UiTest) or in another (Player).
//
// A target is "objectName", "#tag", "=exact text", "~part of a text", "[TEXT_KEY]", "&picture/address" or "@x,y";
// "template_name/" in front limits it to one view. A view's own name is that of its template. Gestures wait for their
// target, and let about half a second pass afterwards. A command that fails throws, which ends the test.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/json_value.h"
#include "platform/automation.h"
#include "tests/support/logged_errors.h"

namespace velmora {

struct DragStyle {
  double secondsPerLeg = 0.3;
  double holdBefore = 0;
  double holdAfter = 0.2;  // 0 ends the drag in a fling.
};

// What the app answers a command: what the command gives, or why it failed; with what went wrong in the app since its
// last answer.
template <class T>
struct ScreenAnswer {
  T result{};
  std::optional<std::string> error;
  std::vector<std::string> problems;
  VELMORA_FIELDS(result, error, problems)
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

  JsonValue Do(const std::string& command, std::vector<JsonValue::Member> arguments = {}) {
    return Ask<JsonValue>(command, std::move(arguments));
  }
  // The same, read at once as what the command gives.
  template <class T>
  T Ask(const std::string& command, std::vector<JsonValue::Member> arguments = {}) {
    return Run<T>(command, std::move(arguments), {});
  }
  // A tap, unless the target cannot be reached once it is there, as when a notice comes up in front of it: false
  // then, and no screenshot of a failure is left behind.
  bool TryTap(const std::string& target, std::vector<JsonValue::Member> arguments = {});

  // The commands that act on the app, such as "tap" or "event", by how often each was sent: all but the looks.
  const std::map<std::string, int>& actionsSent() const { return _actionsSent; }

 protected:
  // Gives the app's answer, a line of JSON.
  virtual std::string Send(const JsonValue& command) = 0;

 private:
  template <class T>
  T Run(const std::string& command, std::vector<JsonValue::Member> arguments, std::string_view expected) {
    ScreenAnswer<T> answer = FromJson<ScreenAnswer<T>>(Post(command, std::move(arguments)));
    Check(command, answer.problems, answer.error, expected);
    return std::move(answer.result);
  }
  // Sends the command, counting it among the actions unless it only looks, and gives the answer.
  std::string Post(const std::string& command, std::vector<JsonValue::Member> arguments);
  // Fails the test on each problem, and throws the error, which leaves a screenshot unless it holds `expected`.
  void Check(const std::string& command, const std::vector<std::string>& problems,
             const std::optional<std::string>& error, std::string_view expected);

  std::map<std::string, int> _actionsSent;
};

}  // namespace velmora
