#include "server/context/velmora_logger.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/stack_trace.h"
#include "platform/app.h"

namespace velmora::VelmoraLogger {
namespace {

using ClientLogUtil::LogType;

constexpr int kAllLevels = 0b11111;
// What is collected at the start, bit n standing for log type n: errors only.
constexpr int kErrorsOnly = 1;
// The file goes whole with the next session, whose body the server bounds: a log grown past that bound would keep
// every later sign-in out, and so never be emptied. Past this size the oldest lines go, down to half of it.
constexpr uintmax_t kFileBytesAtMost = 4 << 20;

Resettable<std::atomic<int>> gLogOutBit{kErrorsOnly};
std::mutex gFileMutex;

// Looked up for each line, which must not cost a look at the disk: the folders are made when the file is opened.
std::string FilePath() { return Platform::ProfileFolderPath() + "/log/client-log.txt"; }

bool Collects(LogType type) { return (*gLogOutBit >> static_cast<int>(type) & 1) != 0; }

LogType TypeOfLevel(LogLevel level) {
  if (level == LogLevel::Error) return LogType::Error;
  return level == LogLevel::Warning ? LogType::Warning : LogType::Log;
}

std::string LineOf(LogType type, std::string_view message, std::string stackTrace = {}) {
  return ClientLogUtil::GetAppendedText(type, ApplicationLog{std::string(message), std::move(stackTrace)});
}

void Capture(LogType type, std::string_view message) {
  if (Collects(type)) AddLine(LineOf(type, message, CurrentStackTrace()));
}

// As after a crash in the middle of an append.
bool EndsInCutLine(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return file.seekg(-1, std::ios::end) && file.get() != '\n';
}

uintmax_t SizeOf(const std::string& path) {
  std::error_code error;
  const uintmax_t bytes = std::filesystem::file_size(path, error);
  return error ? 0 : bytes;
}

// Keeps the newest whole lines of a file grown past its bound.
void KeepNewestLines(const std::string& path) {
  if (SizeOf(path) <= kFileBytesAtMost) return;
  const std::string text = ReadFile(path);
  const size_t lineEnd = text.find('\n', text.size() - kFileBytesAtMost / 2);
  WriteFileAtomically(path, lineEnd == std::string::npos ? "" : std::string_view(text).substr(lineEnd + 1));
}

// What this process has learnt of the file, so that a line costs one write: a start logs some hundred lines, and
// opening the file for each took longer than all their writes. A line cut short can only be left by an append that an
// earlier process did not finish, so the end is looked at once; the bytes are counted from there, and the file is
// measured again only once they pass its bound. The file stays open until it is replaced.
struct KnownFile {
  std::string path;
  uintmax_t bytes = 0;
  std::optional<AppendingFile> file;

  void Append(std::string_view text) {
    if (!file) file.emplace(path);
    file->Append(text);
    bytes += text.size();
  }
};
Resettable<std::optional<KnownFile>> gKnownFile;  // Under gFileMutex.

KnownFile& Known(const std::string& path) {
  if (!*gKnownFile || (*gKnownFile)->path != path) {
    if (EndsInCutLine(path)) AppendToFile(path, "\n");
    gKnownFile = KnownFile{path, SizeOf(path)};
  }
  return **gKnownFile;
}

// A log that cannot be written must not stop its caller, and has nowhere to say so.
void Quietly(const std::function<void()>& changeFile) {
  const std::scoped_lock lock(gFileMutex);
  try {
    changeFile();
  } catch (const std::exception&) {
  }
}

}  // namespace

void Install() {
  // Once a use of the process. A sink that an earlier use left in the log's chain, where nothing took it away, only
  // passes the lines on.
  static Resettable<std::shared_ptr<const bool>> installed;
  if (*installed) return;
  *installed = std::make_shared<const bool>(true);
  auto next = std::make_shared<LogSink>();
  *next = SetLogSink([next, current = std::weak_ptr(*installed)](LogLevel level, std::string_view message) {
    if (!current.expired()) Capture(TypeOfLevel(level), message);
    if (*next) (*next)(level, message);
  });
}

void SetLogOutBitToDebug() { gLogOutBit = kAllLevels; }

void LogException(const std::exception& exception) { Capture(LogType::Exception, exception.what()); }

void LogAssert(std::string_view message) { Capture(LogType::Assert, message); }

void AddLine(const std::string& line) {
  // Lines are written as they come, so only this one is ever pending.
  const std::string countLine = Collects(LogType::Log) ? LineOf(LogType::Log, "logListCount:1") : "";
  Quietly([&] {
    const std::string path = FilePath();
    KnownFile& file = Known(path);
    file.Append(line + countLine);
    if (file.bytes <= kFileBytesAtMost) return;
    KeepNewestLines(path);
    file = KnownFile{path, SizeOf(path)};
  });
}

std::vector<ClientLog> GetLog() {
  std::string text;
  Quietly([&] { text = TryReadFile(FilePath()).value_or(""); });
  return ClientLogUtil::Explode(text);
}

void Clear() {
  Quietly([] {
    if (FileExists(FilePath())) WriteFileAtomically(FilePath(), "");
    gKnownFile = KnownFile{FilePath(), 0};
  });
}

}  // namespace velmora::VelmoraLogger
