// The developer tools of the logger: a line of each level, a garden-switch record, and the log file read back.
#include <stdexcept>

#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "server/context/velmora_logger.h"
#include "shell/debug/actions/action_sets.h"

namespace velmora::DebugActionSets {
namespace {

void ReadLogBack() {
  for (const ClientLog& record : VelmoraLogger::GetLog()) {
    if (record.type != "UserActivity" || record.subType != "GardenChangeUserActivityLog") continue;
    // Read only to see that it parses.
    (void)TryFromJson<GardenChangeUserActivityLog>(record.body);
  }
}

void SaveGardenChange() {
  GardenChangeUserActivityLog record;
  record.userId = Random::Range(1, 1000);
  record.fromUserGardenId = Random::Range(1, 1000);
  record.toUserGardenId = Random::Range(1, 1000);
  VelmoraLogger::AddUserActivityLog(record);
}

EntryList Entries() {
  constexpr DebugCategory kCategory = DebugCategory::Develop;
  return {
      MakeEntry(kCategory, "ログの取得", &ReadLogBack),
      MakeEntry(kCategory, "Errorログの出力", [] { LogError("テスト：Errorログ出力"); }),
      MakeEntry(kCategory, "Assertログの出力", [] { VelmoraLogger::LogAssert("テスト：Assertログ出力"); }),
      MakeEntry(kCategory, "Warningログの出力", [] { LogWarning("テスト：Warningログ出力"); }),
      MakeEntry(kCategory, "Logログの出力", [] { Log("テスト：Logログ出力"); }),
      MakeEntry(kCategory, "Exceptionログの出力",
                [] { VelmoraLogger::LogException(std::runtime_error("テスト：Exceptionログ出力")); }),
      MakeEntry(kCategory, "庭切り替えログの保存", &SaveGardenChange),
  };
}

}  // namespace

std::unique_ptr<ITestAction> LogOutput() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
