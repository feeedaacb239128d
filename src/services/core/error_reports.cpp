#include "services/core/error_reports.h"

#include <sys/stat.h>

#include <limits>

#include "base/json.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "base/unhandled_error.h"
#include "platform/device/device_info.h"
#include "platform/net/web_request.h"
#include "server/api/connection.h"
#include "server/api/server_config.h"
#include "server/context/application_context.h"
#include "services/core/core_hooks.h"

namespace velmora {
namespace {

constexpr int kCutStringLength = 350;
constexpr int kCountToRequestLimit = 10;

Resettable<std::string> gLastPostContentText;
Resettable<int> gCountToRequest{0};
// The poster is made on its first use, and again after a scene that replaces the one it was made in.
Resettable<bool> gExists{false};

void Instance() {
  if (*gExists) return;
  Log("velmora::SlackManager does not exist, create.");
  gExists = true;
}

std::string Shorten(std::string_view text) {
  const int excess = Utf16Length(text) - kCutStringLength;
  return excess > 0 ? Format("{0}...{1}字省略", Utf16Left(text, kCutStringLength), excess) : std::string(text);
}

std::string NameList(const std::vector<std::string>& names) { return names.empty() ? "なし" : "/" + Join("/", names); }

// When the program was linked, in UTC. A time stamp compiled in would make every build differ.
std::string BuildTimeStamp() {
  struct stat program{};
  if (stat("/proc/self/exe", &program) != 0) return {};
  return ToString(DateTime::UnixEpoch() + TimeSpan::FromSeconds(program.st_mtime), "yyyy/MM/dd HH:mm:ss");
}

std::string BuildLine() {
  constexpr int kSchemeLength = 7;
  return Format("◆Ver:{0}\t◆BuildTS:{1}\t◆Env:{2}", Device::AppVersion(), BuildTimeStamp(),
                Utf16Substring(ServerConfig::GetApiUrl(EnvironmentTarget::Production), kSchemeLength));
}

// One over the last frame's duration; before the first frame, whose duration is 0, the rate is infinite.
float FrameRate() {
  const float duration = Time::RealDelta();
  return duration > 0 ? 1 / duration : std::numeric_limits<float>::infinity();
}

std::string DeviceLine() {
  return Format("【Device】\t◆Platform:{0}\t◆DeviceModel: {1}\t◆OS: {2}\t◆Memory: {3}MB\t◆FPS: {4}",
                APIConnection::GetPlatformName(), Device::Model(), Device::OperatingSystem(),
                Device::SystemMemoryMegabytes(), FrameRate());
}

std::string GameLine() {
  const auto& detail = ApplicationContext::UserData().userDetail;
  const BuildInfo::ScreenState screen = CoreHooks().screenState();
  return Format("【Game】\t◆UserId:{0}[{1}]\t◆Scene:{2}\t◆Dialog:{3}\t◆Window:{4}", ApplicationContext::userId(),
                detail ? detail->name : "", screen.scene, NameList(screen.dialogs), NameList(screen.windows));
}

std::optional<std::string> ReasonToRefuse(const std::string& message) {
  const std::string& token = AppSettings().errorReports.token;
  if (token.empty() || token == "dummy") return "API_TOKENが不正値です。正しい環境か確認してください";
  if (message == *gLastPostContentText) return "連続で同じエラーを送信はできません";
  if (gCountToRequest < kCountToRequestLimit) return std::nullopt;
  return Format("{0}回のRequest送信上限に達成しています。送りたい場合はタスキルし再度ご確認ください。",
                kCountToRequestLimit);
}

}  // namespace

void BuildInfo::StartToErrorMonitoringToChatWork() {
  // The deployment's settings hold what the build gives the reports: a deployment without them says so at every start,
  // and every report is then refused for want of a token.
  const Settings::ErrorReports& settings = AppSettings().errorReports;
  if (settings.host.empty() && settings.token.empty() && settings.testBotChannel.empty() &&
      settings.clientErrorChannel.empty() && settings.clientBuildChannel.empty()) {
    LogWarning("buildInfoが存在していない");
  }
  SetUnhandledErrorListener([](std::string_view type, std::string_view condition, std::string_view stackTrace) {
    Log(Format("◆type:{0}\t◆condition:{1}\n{2}", type, Shorten(condition), Shorten(stackTrace)));
  });
  velmora::Log("Start monitoring chatwork sending client errors");
}

void BuildInfo::Log(std::string_view logMessage) {
  SlackManager::PostMessage(
      Format("```\n{0}\n{1}\n{2}\n----------\n{3}```\n", BuildLine(), DeviceLine(), GameLine(), logMessage),
      {.channelId = AppSettings().errorReports.clientErrorChannel});
}

void SlackManager::PostMessage(const std::string& message, const PostOptions& options) {
  Instance();
  if (const auto reason = ReasonToRefuse(message); reason && !options.skipSendableMessage) return LogWarning(*reason);
  gLastPostContentText = message;

  const Settings::ErrorReports& settings = AppSettings().errorReports;
  const WebRequest::Form form = {{"token", options.token.value_or(settings.token)},
                                 {"channel", options.channelId.value_or(settings.testBotChannel)},
                                 {"text", message}};
  // Left unhandled, a failed post would itself be reported.
  const auto warn = [](std::exception_ptr error) {
    LogWarning("An error report was not sent: " + ErrorMessage(error));
  };
  // The answer is read as a JSON object; one that is not counts as a failed post.
  WebRequest::PostForm(settings.host + "/api/chat.postMessage", form)
      .Select([](const std::string& body) {
        if (FromJson<JsonValue>(body).kind() != JsonValue::Kind::Object) throw JsonError("expected an object");
        return Unit{};
      })
      .Subscribe([] { ++*gCountToRequest; }, warn);
}

void SlackManager::OnSceneReplaced() {
  *gLastPostContentText = {};
  *gCountToRequest = 0;
  *gExists = false;
}

}  // namespace velmora
