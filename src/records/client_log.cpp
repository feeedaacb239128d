/*
 * Turns records into lines of the client log and reads them back. A record becomes JSON inside the
 * body of a ClientLog, which is encoded as JSON in its turn.
 */
#include "records/client_log.h"

#include "base/format.h"
#include "base/json.h"
#include "base/strings.h"
#include "records/qen_env.h"

namespace velmora::ClientLogUtil {

std::string GetAppendedText(LogType type, const TypeInfo& recordType, const void* record) {
  // The server's time in the date-time's default text form.
  const ClientLog line{.time = Format("{0}", QenEnv::Now()),
                       .type = EnumName(type),
                       .subType = std::string(recordType.name),
                       .body = EncodeJson(recordType, record)};
  // JSON escapes line feeds within strings, so one in a message cannot split the line when Explode
  // cuts the text.
  return ToJson(line) + '\n';
}

std::vector<ClientLog> Explode(std::string_view logFileText) {
  std::vector<ClientLog> logs;
  for (const std::string& line : SplitNonEmpty(logFileText, "\n")) {
    if (auto log = TryFromJson<ClientLog>(line)) logs.push_back(std::move(*log));
  }
  return logs;
}

// Unlike Explode, this does not skip a broken line.
bool IsUserActivityLog(std::string_view clientLogJson) {
  return FromJson<ClientLog>(clientLogJson).type == EnumName(LogType::UserActivity);
}

}  // namespace velmora::ClientLogUtil
