/*
 * Carries out JSON commands by feeding input to the app and stepping its frames, each worth 1/60 s
 * of app time. Obey finds a command by name in a table that the constructor fills; gestures pass
 * through a wrapper that lets the app settle afterwards, senses do not. Waiting and aiming both
 * rest on AdvanceUntil, which looks at the screen and runs frames by turns. The log sink and the
 * screen looks gather problems in one set under a mutex, and the next answer empties it.
 */
#include "tests/driver/driver.h"

#include <chrono>
#include <thread>

#include "base/files.h"
#include "base/json.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "base/system_clock.h"
#include "platform/app.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/canvas.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
// Three frames, or 0.05 s. AdvanceUntil also sleeps this long in real time once its first limit
// has passed.
constexpr double kBetweenLooks = 3 * kFrame;
constexpr double kPatience = 30;
// Long enough for a press animation, a dialog's animation and the interval between two accepted taps.
constexpr double kSettle = 0.55;
// Between the taps of a double tap: well within the time in which a second tap counts as one.
constexpr double kBetweenTaps = 0.1;
// What another process sends, or a busy machine delays, takes real time however fast our clock runs.
constexpr auto kRealPatience = 10s;
// What a command gives that gives nothing.
constexpr auto kNothing = "null";

// Only a null falls back: an explicit 0 is kept, so a command can ask for no time at all.
double SecondsOr(const JsonValue& arguments, double fallback) {
  return arguments["seconds"].IsNull() ? fallback : arguments["seconds"].AsDouble();
}

// Capitals, digits and underscores in brackets, four characters at least: "[OK]" is a key, "[A]"
// and "[Ok]" are not.
bool IsTextKey(std::string_view text) {
  const auto isKeyLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; };
  return text.size() > 3 && text.front() == '[' && text.back() == ']' &&
         std::ranges::all_of(text.substr(1, text.size() - 2), isKeyLetter);
}

// Tries every opening bracket, since an earlier one may belong to plain text: in "[x [TITLE]" the
// first try fails on the small letter and the second finds "[TITLE]". A bracket that is never
// closed gives a piece without a final "]", which is no key.
bool ShowsTextKey(std::string_view text) {
  for (size_t open = text.find('['); open != text.npos; open = text.find('[', open + 1)) {
    if (IsTextKey(text.substr(open, text.find(']', open) - open + 1))) return true;
  }
  return false;
}

// "@120,300" gives the point (120, 300). A target of another shape gives nothing, and Aim then
// seeks it on screen.
std::optional<Vec2> PointOf(const std::string& target) {
  const std::vector<std::string> numbers = Split(target.substr(1), ",");
  if (target.front() != '@' || numbers.size() != 2) return std::nullopt;
  return Vec2{ParseFloat(numbers[0]).value(), ParseFloat(numbers[1]).value()};
}

std::string Summary(const std::vector<Sighting>& sightings) {
  std::string summary;
  std::string view;
  for (const Sighting& sighting : sightings) {
    if (sighting.view.empty() || (sighting.text.empty() && !sighting.takesTaps)) continue;
    // The exchange stores the new view and returns the last one, so a heading is written only
    // where the view changes. Sightings of one view must stand together, or its heading repeats.
    if (std::exchange(view, sighting.view) != sighting.view) summary += "\n  " + view + ":";
    summary += " " + (sighting.text.empty() ? sighting.name : '"' + GraphemeLeft(sighting.text, 60) + '"');
  }
  return summary;
}

// A sighting that a test names: by its name, "#tag", "=text", "~part of a text", "&picture" or a text key, each
// with "view/" before it to look in that view only.
class Target {
 public:
  // A slash splits off a view only if the target starts with a letter: "Shop/=Buy" looks for
  // "=Buy" in Shop, while "=and/or" keeps its slash. With nothing left after the split, substr(1)
  // throws, so IsMatch can rely on a first character.
  explicit Target(std::string target) {
    if (const size_t slash = target.find('/'); slash != target.npos && std::isalpha(target.front())) {
      _view = target.substr(0, slash);
      target.erase(0, slash + 1);
    }
    _isTextKey = IsTextKey(target);
    _rest = target.substr(1);
    _target = std::move(target);
  }

  bool operator()(const Sighting& sighting) const {
    return (_view.empty() || sighting.view == _view) && IsMatch(sighting);
  }

 private:
  bool IsMatch(const Sighting& sighting) const {
    // The test for empty text comes first, so that a sighting without text does not set off the
    // translation.
    if (_isTextKey) return !sighting.text.empty() && sighting.text == Translated();
    switch (_target.front()) {
      case '#': return sighting.tag == _rest;
      case '=': return sighting.text == _rest;
      case '~': return Contains(sighting.text, _rest);
      case '&': return sighting.picture == _rest;
      default: return sighting.name == _target;
    }
  }

  // A text key is looked up once some text is on screen: the texts may still be loading, which the app waits for only
  // when it first shows one.
  const std::string& Translated() const {
    if (!_translation) _translation = Automation::Translate(_target);
    return *_translation;
  }

  std::string _view;
  std::string _target;
  std::string _rest;
  bool _isTextKey = false;
  // Mutable because matching is const. A copy made before the first lookup looks the key up for
  // itself.
  mutable std::optional<std::string> _translation;
};

// Keeps the order of the sightings, on which Aim relies to tell the frontmost view.
std::vector<Sighting> Matches(const std::vector<Sighting>& sightings, const std::string& target) {
  std::vector<Sighting> matches;
  std::ranges::copy_if(sightings, std::back_inserter(matches), Target(target));
  return matches;
}

}  // namespace

// The file is opened by _path, as `path` has been moved from by then; _path must therefore stay
// declared before _file. If opening fails, _file is null and Write drops its lines.
KeptLog::KeptLog(std::string path) : _path(std::move(path)), _file(std::fopen(_path.c_str(), "a")) {
  if (_file) _bytes = std::ftell(_file);
}

KeptLog::~KeptLog() {
  if (_file) std::fclose(_file);
}

// One lock spans the writing and the change of files, so lines from several threads do not mix and
// none meets a closed file.
void KeptLog::Write(std::string_view line) {
  const std::scoped_lock lock(_mutex);
  if (!_file) return;
  std::fwrite(line.data(), 1, line.size(), _file);
  std::fputc('\n', _file);
  std::fflush(_file);
  _bytes += static_cast<long>(line.size()) + 1;
  // Checked after the line is written, so a file may pass the bound by part of its last line but
  // no line is split between two files.
  if (_bytes > kMaxBytes) StartAnew();
}

// Runs with _mutex already held by Write and must not lock it again. The file is closed before it
// is renamed, as some platforms refuse to rename an open one.
void KeptLog::StartAnew() {
  std::fclose(_file);
  std::rename(_path.c_str(), (_path + ".1").c_str());
  _file = std::fopen(_path.c_str(), "w");
  _bytes = 0;
}

Driver::Driver(const std::string& keptLogPath) {
  if (!keptLogPath.empty()) _log.emplace(keptLogPath);
  // This sink takes the place of the earlier one and does not pass lines on to it; the earlier one
  // is kept for the destructor to put back.
  _nextSink = SetLogSink([this](LogLevel level, std::string_view line) {
    if (_log) _log->Write(line);
    // A picture, template or sound the app does not hold, and an effect that finds no place, show nothing.
    if (level == LogLevel::Error || line.starts_with("Fail LoadAsset") || line.starts_with("Not found asset") ||
        line.starts_with("Not found effect"))
      NoteProblem(std::string(line));
    // Only whether the variable is set counts, not its value.
    if (std::getenv("VELMORA_TEST_LOG")) std::fprintf(stderr, "%s\n", std::string(line).c_str());
  });
  TeachGestures();
  TeachSenses();
}

// The sink holds `this`, so it must be replaced before the members it writes to are destroyed.
Driver::~Driver() { SetLogSink(_nextSink); }

// Teaching a name again replaces its command. Obey puts the returned string into its answer
// unescaped, so it must be valid JSON.
void Driver::Teach(const std::string& name, Command command) { _commands[name] = std::move(command); }

// What a command gives goes out as it was written, as a look gives a long list.
std::string Driver::Obey(const JsonValue& command) {
  std::string answer;
  try {
    const auto known = _commands.find(command["do"].AsString());
    if (known == _commands.end()) throw std::invalid_argument("Unknown command");
    // The brace opened here is closed after the problems: {"result":null,"problems":[]}. If the
    // command throws, nothing has been assigned yet and the handler writes the error instead.
    answer = R"({"result":)" + known->second(command);
  } catch (const std::exception& error) {
    answer = R"({"error":)" + ToJson(std::string(error.what()));
  }
  // Locked only after the command has run, because the command may itself call NoteProblem, which
  // takes the same mutex.
  const std::scoped_lock lock(_problemsMutex);
  // From a set, so a problem that occurred many times is listed once, and the list is sorted
  // rather than in order of occurrence.
  answer += R"(,"problems":)" + ToJson(std::vector<std::string>(_problems.begin(), _problems.end())) + "}";
  _problems.clear();
  return answer;
}

void Driver::TeachGestures() {
  const auto teach = [this](const std::string& name, std::function<void(const JsonValue&)> gesture) {
    // The gesture is captured by copy, as it runs long after this function has returned. The
    // default settling of 0.55 s makes 33 frames; a "settle" of 0 runs none.
    Teach(name, [this, gesture](const JsonValue& arguments) {
      gesture(arguments);
      Advance(arguments["settle"].IsNull() ? kSettle : arguments["settle"].AsDouble());
      return kNothing;
    });
  };
  teach("tap", [this](const JsonValue& arguments) {
    // Aimed once for all the taps, so a target that moves after the first tap is not followed.
    const Vec2 point = Aim(arguments["target"].AsString(), arguments["near"].AsString());
    for (int64_t tap = arguments["count"].IsNull() ? 1 : arguments["count"].AsInteger(); tap > 0; --tap) {
      Automation::Press(point);
      // "seconds" is how long the press is held. A plain double tap holds for 2 frames, waits 6
      // and holds for 2 again.
      Advance(SecondsOr(arguments, 2 * kFrame));
      Automation::Release(point);
      if (tap > 1) Advance(kBetweenTaps);
    }
  });
  teach("drag", [this](const JsonValue& arguments) { Drag(arguments); });
  teach("wheel", [this](const JsonValue& arguments) {
    Automation::TurnWheel(Aim(arguments["target"].AsString()), arguments["notches"].AsDouble());
  });
  // Two fingers that move apart, or together, over the frames of `seconds`.
  teach("pinch", [this](const JsonValue& arguments) {
    const Vec2 point = Aim(arguments["target"].AsString());
    // At least one frame, which also keeps the division below from meeting zero. By default 0.3 s
    // makes 18 frames, so 9 notches turn by half a notch in each.
    const long frames = std::max(std::lround(SecondsOr(arguments, 0.3) / kFrame), 1L);
    for (long frame = 0; frame < frames; ++frame) {
      Automation::TurnWheel(point, arguments["notches"].AsDouble() / static_cast<double>(frames));
      RunFrame();
    }
  });
  teach("type", [](const JsonValue& arguments) {
    arguments["insert"].AsBool() ? Automation::Insert(arguments["text"].AsString())
                                 : Automation::Type(arguments["text"].AsString());
  });
  teach("key", [](const JsonValue& arguments) {
    using enum Automation::EditingKey;
    static const std::map<std::string, Key> kKeys{{"return", Key::Return}, {"escape", Key::Escape}, {"c", Key::C}};
    static const std::map<std::string, Automation::EditingKey> kEditingKeys{
        {"backspace", Backspace}, {"delete", Delete}, {"left", Left}, {"right", Right}, {"home", Home}, {"end", End}};
    const std::string name = ToLower(arguments["key"].AsString());
    if (const auto key = kKeys.find(name); key != kKeys.end()) return Automation::PressKey(key->second);
    const auto key = kEditingKeys.find(name);
    if (key == kEditingKeys.end()) throw std::invalid_argument("No such key: " + arguments["key"].AsString());
    Automation::PressEditingKey(key->second);
  });
  teach("link", [](const JsonValue& arguments) { Platform::RaiseDeepLink(arguments["url"].AsString()); });
  teach("clock",
        [](const JsonValue& arguments) { SystemClock::Move(TimeSpan::FromSeconds(arguments["seconds"].AsDouble())); });
  teach("event", [](const JsonValue& arguments) {
    using enum Platform::DeviceEvent;
    static const std::map<std::string, Platform::DeviceEvent> kEvents{
        {"pause", Pause}, {"resume", Resume}, {"shake", Shake}, {"lowMemory", LowMemory}};
    // The names are case-sensitive; an unknown one makes at() throw, which Obey answers as an
    // error.
    Platform::Raise(kEvents.at(arguments["event"].AsString()));
  });
}

// These go straight to Teach without the gestures' settling, so a look or a shot runs no frames of
// its own.
void Driver::TeachSenses() {
  Teach("advance", [this](const JsonValue& arguments) {
    Advance(arguments["seconds"].AsDouble(), arguments["hurry"].AsBool());
    return kNothing;
  });
  Teach("wait", [this](const JsonValue& arguments) {
    const std::string& target = arguments["target"].AsString();
    const bool mustGo = arguments["gone"].AsBool();
    // With "gone" the wait ends when the glance is empty, without it when the glance is not. The
    // first glance comes before any frame, so a wait already fulfilled takes no time.
    AdvanceUntil([&] { return Glance(target).empty() == mustGo; }, SecondsOr(arguments, kPatience),
                 target + (mustGo ? " did not go" : " did not appear"));
    return kNothing;
  });
  Teach("look", [this](const JsonValue& arguments) {
    const std::string& target = arguments["target"].AsString();
    return ToJson(Look(target));
  });
  Teach("shot", [this](const JsonValue& arguments) {
    // The result is dropped: the look is made for its side effect of noting raw text keys in what
    // the shot shows.
    Look();
    WriteFileAtomically(arguments["path"].AsString(), Canvas::Capture().Encode());
    return kNothing;
  });
}

// While a request or a thread is at work the clock runs no faster than a real one, so time-outs mean what they say.
void Driver::RunFrame(bool isHurried) {
  // The first frame comes at once, as the app's own loop has it.
  const bool isAtOnce = isHurried || _framesRun++ == 0;
  const auto frameEnd = Clock::now() + std::chrono::duration<double>(isAtOnce ? 0 : kFrame);
  Automation::ProcessEvents();
  // Without background work this ends at once and frames follow each other as fast as they can.
  // With it, posted work is run until the frame's real 1/60 s is over or no work is left.
  while (Scheduler::HasBackgroundWork() && Clock::now() < frameEnd) {
    Scheduler::RunPosted();
    Automation::AwaitEvents(1ms);
  }
  Platform::RunFrame(kFrame);
}

void Driver::Advance(double seconds, bool isHurried) {
  // Rounds to the nearest whole frame: 0.1 s runs 6, while less than half a frame runs none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) RunFrame(isHurried);
}

// Two limits must pass before this fails: first `seconds` by Time::RealNow, then ten real seconds
// counted from the moment the first ran out. Frames go on running in between, so a late reply can
// still fulfil the condition.
void Driver::AdvanceUntil(const std::function<bool()>& isDone, double seconds, const std::string& failure) {
  const double end = Time::RealNow() + seconds;
  std::optional<Clock::time_point> realEnd;
  while (!isDone()) {
    if (Time::RealNow() >= end) {
      if (!realEnd) realEnd = Clock::now() + kRealPatience;
      if (Clock::now() > *realEnd) throw std::runtime_error(failure + ". On screen:" + Summary(Look()));
      // Holds the loop to about the real pace during the second limit; otherwise the app's clock
      // would race far ahead while waiting.
      std::this_thread::sleep_for(std::chrono::duration<double>(kBetweenLooks));
    }
    Advance(kBetweenLooks);
  }
}

std::vector<Sighting> Driver::Look(const std::string& target) {
  // An empty target becomes an empty Wanted, which the wrapper takes as accepting everything.
  return Automation::Look(NotingRawKeys(target.empty() ? Automation::Wanted() : Target(target)));
}

std::vector<Sighting> Driver::Glance(const std::string& target) {
  return Automation::Glance(NotingRawKeys(Target(target)));
}

Automation::Wanted Driver::NotingRawKeys(Automation::Wanted wanted) {
  return [this, wanted = std::move(wanted)](const Sighting& sighting) {
    // Noted before the choice is made, so a raw key counts even in a sighting that the caller did
    // not ask for.
    if (ShowsTextKey(sighting.text)) NoteProblem("A text key is shown raw: " + sighting.text);
    return !wanted || wanted(sighting);
  };
}

// Waits until the target can be reached and has come to rest. Of several, it takes the one closest to `near`, or else
// the first of the frontmost view.
Vec2 Driver::Aim(const std::string& target, const std::string& near) {
  // A given point is used as it is, with no wait and no test that anything there can be reached.
  if (const auto point = PointOf(target)) return *point;
  const auto choose = [&]() -> std::optional<Vec2> {
    const Target isTarget(target);
    const std::optional<Target> isNear = near.empty() ? std::nullopt : std::optional<Target>(near);
    // One look serves both the target and `near`, so that distances are measured between places
    // seen at the same moment.
    const std::vector<Sighting> sightings =
        Automation::Look(NotingRawKeys([&](const Sighting& it) { return isTarget(it) || (isNear && (*isNear)(it)); }));
    std::vector<Sighting> candidates = Matches(sightings, target);
    std::erase_if(candidates, [](const Sighting& sighting) { return !sighting.isReachable; });
    if (candidates.empty()) return std::nullopt;
    // The last candidate belongs to the frontmost view, and the search returns the first one of
    // that view: with candidates in Home, Home, Dialog, Dialog it is the third.
    if (near.empty()) return std::ranges::find(candidates, candidates.back().view, &Sighting::view)->rect.Center();

    const std::vector<Sighting> anchors = Matches(sightings, near);
    if (anchors.empty()) return std::nullopt;
    // Of several matches for `near`, the last one is the anchor. Anchors need not be reachable
    // themselves.
    const auto gap = [&](const Sighting& it) { return Distance(it.rect.Center(), anchors.back().rect.Center()); };
    return std::ranges::min(candidates, {}, gap).rect.Center();
  };

  constexpr float kRestingDrift = 6;
  std::optional<Vec2> point;
  const auto isAtRest = [&] {
    // Keeps the place from the previous look while storing the new one. The first look can never
    // pass, having nothing to compare with, and a target that vanishes starts the comparison over.
    const std::optional<Vec2> before = std::exchange(point, choose());
    return before && point && Distance(*before, *point) < kRestingDrift;
  };
  AdvanceUntil(isAtRest, kPatience, target + " cannot be reached");
  // Holds a value here: AdvanceUntil returns only once isAtRest has seen two places, and throws
  // otherwise.
  return *point;
}

void Driver::Drag(const JsonValue& arguments) {
  std::vector<Vec2> path;
  // Every point is aimed at before the press, because aiming may run frames while it waits, which
  // would lengthen the hold.
  for (const JsonValue& target : arguments["path"].items()) path.push_back(Aim(target.AsString()));
  if (path.size() < 2) throw std::invalid_argument("A drag needs two points");

  // Counted for each leg, not for the whole path: by default a path of three points moves for 36
  // frames.
  const long steps = std::max(std::lround(SecondsOr(arguments, 0.3) / kFrame), 1L);
  Automation::Press(path.front());
  Advance(kFrame + arguments["holdBefore"].AsDouble());
  for (size_t leg = 1; leg < path.size(); ++leg) {
    // Starts from 1 and includes the last step, so each leg ends exactly on its point.
    for (long step = 1; step <= steps; ++step) {
      Automation::MoveTo(Lerp(path[leg - 1], path[leg], static_cast<float>(step) / static_cast<float>(steps)));
      RunFrame();
    }
  }
  Advance(arguments["holdAfter"].AsDouble());
  Automation::Release(path.back());
}

// Takes the lock because log lines, and so problems, may come from other threads.
void Driver::NoteProblem(std::string problem) {
  const std::scoped_lock lock(_problemsMutex);
  _problems.insert(std::move(problem));
}

}  // namespace velmora
