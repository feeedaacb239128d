// The developer tool that fills the cache folder with dummy files of random age, to test its cleaning.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/format.h"
#include "base/strings.h"
#include "records/qen_env.h"
#include "services/core/downloads/local_files.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_input_dialog.h"

namespace velmora::DebugActionSets {
namespace {

constexpr size_t kFileBytes = 1'048'576;
constexpr int kMaxDepth = 5;
constexpr int kMaxNameLength = 10;
constexpr int64_t kMaxAgeSeconds = 5'183'999;
constexpr std::string_view kNameLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Writes the files one after another; a folder or file that cannot be written ends the run there, and false says so.
bool WriteDummyFiles(int count) {
  std::mt19937_64 random(std::chrono::steady_clock::now().time_since_epoch().count());
  std::string content(kFileBytes, '\0');
  for (char& byte : content) byte = static_cast<char>(random());
  const auto draw = [&random](int64_t min, int64_t max) {
    return std::uniform_int_distribution<int64_t>(min, max)(random);
  };
  // Linux keeps no settable creation time; the last write carries the age, on the server's clock as the cleaning
  // counts it.
  const DateTime now = QenEnv::Now();
  for (int i = 0; i < count; ++i) {
    std::filesystem::path folder = LocalFiles::CachePath();
    for (int64_t level = draw(1, kMaxDepth); level > 0; --level) {
      std::string name;
      for (int64_t length = draw(1, kMaxNameLength); length > 0; --length) {
        name += kNameLetters[draw(0, static_cast<int64_t>(kNameLetters.size()) - 1)];
      }
      folder /= name;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    const std::filesystem::path file = folder / "dummy.bin";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out.write(content.data(), static_cast<std::streamsize>(content.size()))) return false;
    out.close();
    if (!out) return false;
    if (!LocalFiles::SetLastWriteTime(file, now.AddSeconds(-static_cast<double>(draw(0, kMaxAgeSeconds))))) {
      return false;
    }
  }
  return true;
}

Observable<Unit> GenerateDiskCache() {
  CommonInputDialogRequest request;
  request.title = "ディスクキャッシュ生成";
  request.content = "1MBのファイルをランダムに作成します。作成・更新日は60日以内でランダムに決定されます。";
  request.input = "100";
  const std::optional<int> count = ParseInt((co_await CommonInputDialogFactory::Create(std::move(request))).input);
  // A run stopped by a write that failed claims no files.
  if (!count || !WriteDummyFiles(*count)) co_return {};
  co_await CommonDialogFactory::CreateWithTitleAndContent("ディスクキャッシュ生成",
                                                          Format("ファイルを{0}個生成しました", std::max(0, *count)));
  co_return {};
}

EntryList Entries() {
  return {MakeEntry(DebugCategory::Develop, "DiskCache生成", [] { GenerateDiskCache().Subscribe(); })};
}

}  // namespace

std::unique_ptr<ITestAction> DiskCache() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
