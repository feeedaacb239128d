/*
 * Turns a test's gestures, waits and looks into named commands with JSON arguments, and the app's
 * answers into values or failures. Each command is counted and sent by Post through the derived
 * class's Send, and Check sees the answer before its result is handed out. Problems that the app
 * logged fail the test but let it run on, whereas an error in the answer is thrown and ends it
 * unless caught, as TryTap does for one kind.
 */
#include "tests/support/screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"

namespace velmora {

namespace {

// TryTap knows a refused tap by this phrase alone, so it has to stay a part of the app's error
// text.
constexpr std::string_view kUnreachable = "cannot be reached";

}  // namespace

bool Screen::TryTap(const std::string& target, std::vector<JsonValue::Member> arguments) {
  arguments.push_back({"target", target});
  try {
    // Check throws for the expected error too and merely skips the screenshot, so the phrase is
    // looked for again below.
    Run<JsonValue>("tap", std::move(arguments), kUnreachable);
    return true;
  } catch (const std::runtime_error& error) {
    if (!Contains(error.what(), kUnreachable)) throw;
    return false;
  }
}

std::string Screen::Post(const std::string& command, std::vector<JsonValue::Member> arguments) {
  // A new command that only looks has to be added here, or it counts as an action. Counting comes
  // before sending, so a command that fails is counted too.
  constexpr std::string_view kLooks[] = {"look", "wait", "shot", "userData", "gardens", "plotsAt", "save"};
  if (std::ranges::find(kLooks, command) == std::end(kLooks)) ++_actionsSent[command];
  arguments.push_back({"do", command});
  return Send(JsonValue::Object(std::move(arguments)));
}

// A failure that holds `expected` is no failure of the test's, and leaves no screenshot.
void Screen::Check(const std::string& command, const std::vector<std::string>& problems,
                   const std::optional<std::string>& error, std::string_view expected) {
  for (const std::string& problem : problems) {
    if (!IsErrorAllowed(problem)) ADD_FAILURE() << problem;
  }
  if (error) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const bool isExpected = !expected.empty() && Contains(*error, expected);
    // A failed shot takes no other, since Shot comes back through Check and could go round without
    // end. Slashes in a test's name would read as folders.
    if (command != "shot" && !isExpected) Shot("failed/" + Replace(test->name(), "/", "_"));
    throw std::runtime_error(command + ": " + *error);
  }
}

void Screen::Tap(const std::string& target, const std::string& near) {
  Do("tap", {{"target", target}, {"near", near}});
}

void Screen::LongPress(const std::string& target, double seconds) {
  Do("tap", {{"target", target}, {"seconds", seconds}});
}

void Screen::Drag(const std::vector<std::string>& path, DragStyle style) {
  Do("drag", {{"path", JsonValue::Array({path.begin(), path.end()})},
              {"seconds", style.secondsPerLeg},
              {"holdBefore", style.holdBefore},
              {"holdAfter", style.holdAfter}});
}

void Screen::Wheel(const std::string& target, int notches) { Do("wheel", {{"target", target}, {"notches", notches}}); }

void Screen::Type(const std::string& field, const std::string& text) {
  Tap(field);
  Do("type", {{"text", text}});
}

void Screen::PressKey(const std::string& key) { Do("key", {{"key", key}}); }
void Screen::Raise(const std::string& event) { Do("event", {{"event", event}}); }
void Screen::OpenLink(const std::string& url) { Do("link", {{"url", url}}); }
void Screen::Advance(double seconds) { Do("advance", {{"seconds", seconds}}); }
void Screen::Hurry(double seconds) { Do("advance", {{"seconds", seconds}, {"hurry", true}}); }
void Screen::WaitFor(const std::string& target, double seconds) {
  Do("wait", {{"target", target}, {"seconds", seconds}});
}

void Screen::WaitUntilGone(const std::string& target, double seconds) {
  Do("wait", {{"target", target}, {"seconds", seconds}, {"gone", true}});
}

std::vector<Sighting> Screen::Look(const std::string& target) {
  return Ask<std::vector<Sighting>>("look", {{"target", target}});
}

std::string Screen::TextOf(const std::string& target) {
  WaitFor(target);
  const Sighting block = Look(target).back();
  if (!block.text.empty()) return block.text;
  // A target without a text of its own, such as a frame, gives the first text of its view whose
  // centre lies within it, or an empty string.
  for (const Sighting& part : Look()) {
    if (part.view == block.view && !part.text.empty() && block.rect.Contains(part.rect.Center())) return part.text;
  }
  return "";
}

std::vector<std::string> Screen::ClippedTexts() {
  std::vector<std::string> texts;
  for (const Sighting& sighting : Look()) {
    if (sighting.isClipped) texts.push_back(sighting.text);
  }
  return texts;
}

void Screen::Shot(const std::string& name) {
  Do("shot", {{"path", ExecutableFolder() + "/../../shots/" + name + ".png"}});
}

}  // namespace velmora
