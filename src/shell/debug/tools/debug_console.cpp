/*
 * Keeps the newest log lines in a process-wide buffer and shows them in a foldable panel. `Start`
 * chains a sink in front of the one already set; the sink fills the buffer under its mutex, and an
 * open console redraws from a copy of it at intervals.
 */
#include "shell/debug/tools/debug_console.h"

#include <deque>
#include <memory>
#include <mutex>

#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "shell/debug/tools/debug_item.h"

namespace velmora {
namespace {

constexpr size_t kKeptLines = 40;
constexpr double kRefreshSeconds = 0.5;

struct Buffer {
  std::mutex mutex;
  std::deque<std::string> lines;
  // Of this use of the process. A sink that an earlier use left in the log's chain only passes the lines on.
  std::shared_ptr<const bool> current;
};

Buffer& TheBuffer() {
  static Buffer buffer;
  return buffer;
}

const ForgetWithProcess kForgetLines([] {
  Buffer& buffer = TheBuffer();
  const std::scoped_lock lock(buffer.mutex);
  // Dropping the token expires the weak pointers that earlier sinks hold, and lets `Start` install
  // a new sink.
  buffer.lines.clear();
  buffer.current.reset();
});

std::string_view LevelMark(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "[W] ";
    case LogLevel::Error: return "[E] ";
  }
  return "";
}

}  // namespace

void DebugLogBuffer::Start() {
  Buffer& buffer = TheBuffer();
  std::weak_ptr<const bool> current;
  {
    const std::scoped_lock lock(buffer.mutex);
    // A second sink in the same use would store each line twice.
    if (buffer.current) return;
    buffer.current = std::make_shared<const bool>(true);
    current = buffer.current;
  }
  // The log may be written from any thread.
  auto previous = std::make_shared<LogSink>();
  *previous = SetLogSink([previous, current](LogLevel level, std::string_view line) {
    // Called before the lock is taken: the previous sink may be an earlier one of this buffer,
    // which locks the same non-recursive mutex.
    if (*previous) (*previous)(level, line);
    Buffer& lines = TheBuffer();
    const std::scoped_lock lock(lines.mutex);
    if (current.expired()) return;
    lines.lines.push_back(std::string(LevelMark(level)) + std::string(line.substr(0, 300)));
    // Each call adds one line, so removing one is enough to stay at 40.
    if (lines.lines.size() > kKeptLines) lines.lines.pop_front();
  });
}

std::vector<std::string> DebugLogBuffer::Latest() {
  Buffer& buffer = TheBuffer();
  const std::scoped_lock lock(buffer.mutex);
  return {buffer.lines.begin(), buffer.lines.end()};
}

void DebugConsole::Awake() {
  DebugLogBuffer::Start();
  Show(false);
  OnTap(_toggleButton, [this] { Show(!_isOpen); });
  // Read once, before any shift, so that each frame adds the shift to the original place instead
  // of piling it up.
  const Vec2 buttonPlace = _toggleChip.Position();
  OnUpdate([this, buttonPlace] {
    _toggleChip.SetPosition(buttonPlace + DebugOverlay::Shift());
    if (!_isOpen || Time::RealNow() - _shownAt < kRefreshSeconds) return;
    // Redraws the text and restarts the interval through `_shownAt`.
    Show(true);
  });
}

void DebugConsole::Show(bool isOpen) {
  _isOpen = isOpen;
  _panel.SetActive(isOpen);
  if (!isOpen) return;
  _shownAt = Time::RealNow();
  std::string text;
  for (const std::string& line : DebugLogBuffer::Latest()) text += line + "\n";
  _logText.SetText(text);
}

}  // namespace velmora
