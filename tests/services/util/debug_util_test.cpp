/*
 * Checks the texts that the debug tools make for logs, toasts and dialogs, and the timer that
 * wraps a call. The error log tests need only a profile for their settings, and build a log entry
 * from its parts: shortened text, endpoint, then the whole message. The toast and dialog tests run
 * on the full interface and read back what the widgets show. Lengths are counted in UTF-16 units,
 * so an emoji at the limit must be kept or dropped whole.
 */
#include "shell/debug/debug_util.h"
#include "base/log.h"
#include "master/tables/system.h"
#include "platform/device/device_info.h"
#include "server/api/api_error.h"
#include "server/api/error_events.h"
#include "server/api/error_log.h"
#include "server/api/server_config.h"
#include "server/context/settings.h"
#include "tests/support/interface_test.h"
#include "tests/support/log_sink.h"
#include "tests/support/temporary_profile.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using DebugTools = InterfaceTest;

// The addresses come from the settings of a profile.
struct DebugErrorLog : testing::Test {
  TemporaryProfile profile;
};

TEST_F(DebugErrorLog, TextsStopAfter300UnitsAndCountTheRest) {
  const std::string emoji = "🌱";  // two UTF-16 units, four bytes
  struct Case {
    std::string text;
    std::string expected;
  };
  // The number at the end counts the units left out, not characters or bytes. In the last case 298
  // letters and two emoji make 302 units: the first emoji fills the text up to 300 and the second
  // is reported as 2. A text of exactly 300 gets no suffix.
  for (const Case& c : {
           Case{"", ""},
           Case{std::string(300, 'a'), std::string(300, 'a')},
           Case{std::string(301, 'a'), std::string(300, 'a') + "...1字省略"},
           Case{std::string(290, 'a') + std::string(20, 'b'),
                std::string(290, 'a') + std::string(10, 'b') + "...10字省略"},
           Case{std::string(298, 'a') + emoji + emoji, std::string(298, 'a') + emoji + "...2字省略"},
       }) {
    EXPECT_EQ(DebugUtil::CutApiErrorLogText(c.text), c.expected) << c.text.size();
  }
  // An empty optional is written as null, and a message that was not set leaves no key in the
  // JSON.
  EXPECT_EQ(DebugUtil::ToApiErrorLogText(std::optional<ApiErrorInfo>()), "null");
  EXPECT_EQ(DebugUtil::ToApiErrorLogText(std::optional<ApiErrorInfo>({.apiCode = 4, .errorCode = -11})),
            R"({"apiCode":4,"errorCode":-11})");
}

TEST_F(DebugErrorLog, TheEndpointEndsInOneSlash) {
  ServerConfig::Current().endPointURL = "https://api.test/v2/";
  const auto endpoint = [](std::string apiName, bool toEndpoint = false) {
    const APIConnectionErrorEventRequest request{.apiName = std::move(apiName), .options = {.toEndpoint = toEndpoint}};
    return DebugUtil::CreateApiEndpoint(&request);
  };
  // A missing request and an empty name both read as Unknown, without the server's address.
  EXPECT_EQ(DebugUtil::CreateApiEndpoint(nullptr), "Unknown");
  EXPECT_EQ(endpoint(""), "Unknown");
  EXPECT_EQ(endpoint("user/data"), "https://api.test/v2/user/data/");
  EXPECT_EQ(endpoint("user/data///"), "https://api.test/v2/user/data/");
  // With toEndpoint set, the base comes from the app settings, although the server config still
  // holds its own address.
  SetAppSettings({.api = {{"Production", "https://prod.test/"}}});
  EXPECT_EQ(endpoint("endpoint/Android", true), "https://prod.test/endpoint/Android/");
}

TEST_F(DebugErrorLog, AFailedRequestIsLoggedWithoutItsSecrets) {
  ServerConfig::Current().endPointURL = "https://api.test/";
  std::vector<std::pair<LogLevel, std::string>> lines;
  const APIConnectionErrorEventRequest request{.apiName = "user/login",
                                               .requestJson = R"({"userId":7,"pass":"hunter2"})"};
  const APIResponseException refused(HttpRequestState::Finished, WebApiStatusCode::Error,
                                     ApiErrorInfo{.apiCode = 12, .errorCode = -14, .message = "Bad pass"});
  {
    // The sink lives only in this block, so the lines are complete before they are checked.
    const ScopedLogSink reading([&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    DebugUtil::CreateAPIResponseCommonErrorLogMessage(&request, &refused);
    // With neither request nor exception a line is still logged, with code 0 and a default
    // message.
    DebugUtil::CreateAPIResponseCommonErrorLogMessage(nullptr, nullptr);
  }

  // Asserted, because the checks below index both lines.
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].first, LogLevel::Error);
  EXPECT_EQ(lines[0].second,
            "【API_ERROR】[12] Bad pass\n◆API Endpoint:https://api.test/user/login/\n"
            R"(◆API Request:{"userId":7,"pass":"***"})"
            "\n"
            R"(◆API Response:{"apiCode":12,"errorCode":-14,"message":"Bad pass"})");
  EXPECT_EQ(
      lines[1].second,
      "【API_ERROR】[0] Undefined error is occured\n◆API Endpoint:Unknown\n◆API Request:null\n◆API Response:null");
}

TEST(DebugTimer, GivesWhatItMeasures) {
  // The callable's result is passed through; one that returns nothing is simply run once.
  EXPECT_EQ(DebugUtil::MeasureElapsedTime("sum", [] { return 2 + 3; }), 5);
  int calls = 0;
  DebugUtil::MeasureElapsedTime("action", [&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST_F(DebugTools, AToastShowsEachValueByItsType) {
  ASSERT_TRUE(Device::IsDevelopmentBuild());
  const std::optional<int> none;
  // Each value gets a prefix for its static type, so the integer widths are spelled out. A null
  // pointer and an empty optional both read as null. The last string is cut: "s:" and 148 letters
  // make 150 units, followed by the dots.
  DebugUtil::AddToast("EventPoint", int32_t{120}, int64_t{9'000'000'000}, 0.5f, 0.25, true, nullptr, none,
                      std::vector<int64_t>{30, 60}, std::string(160, 'x'));
  EXPECT_TRUE(
      ToastManager::ExistsSameMessage("s:EventPoint\ni:120\nl:9000000000\nf:0.5\nd:0.25\nb:True\nnull\nnull\n"
                                      "o:[30,60]\ns:" +
                                      std::string(148, 'x') + "..."));
  // The message could already be found before this; the toast is let out now so that the picture
  // shows it.
  ToastManager::SetReadyToShowToast(true);
  Advance(0.5);
  Shot("toast_debug_values");
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
}

TEST_F(DebugTools, AMasterIdIsAskedForAmongTheIdsOfTheTable) {
  MasterRecord::SetMasterOf<ConstMB>({{.id = 3, .name = "A"}, {.id = 8, .name = "B"}});
  const auto ask = [this](std::string input) {
    std::vector<const ConstMB*> rows;
    bool hasFailed = false;
    // Declared last, so it is destroyed before the two locals that its callbacks capture by
    // reference.
    const Subscription asking = DebugUtil::CreateInputMasterIdDialogObservable<ConstMB>().Subscribe(
        [&](const ConstMB* row) { rows.push_back(row); }, [&](std::exception_ptr) { hasFailed = true; });
    WaitFor("inputField");
    EXPECT_EQ(TextOf("contentText"), "候補ID:[3,8]");
    // The field starts with 8, the last id of the table, before anything is typed.
    EXPECT_EQ(TextOf("inputField"), "8");
    if (input == "8") Shot("debug_master_id");
    Type("inputField", input);
    Tap("okButton");
    WaitUntilGone("inputField");
    // Keeps apart four outcomes: an error, no single report, a reported null row and a found row.
    // An unknown number such as 12 reports null, while a text that is no number fails.
    return hasFailed ? "error" : rows.size() != 1 ? "nothing" : rows[0] ? rows[0]->name : "null";
  };
  EXPECT_EQ(ask("8"), "B");
  EXPECT_EQ(ask("12"), "null");
  EXPECT_EQ(ask("twelve"), "error");
}

TEST_F(DebugTools, ALongTextIsCutAfter5000Units) {
  const std::string emoji = "🌱";
  // 4998 letters and the two units of the emoji make exactly 5000, so only the "b" is cut. Unlike
  // the log text, the ending gives no count.
  DebugUtil::CreateLongSentenceDialogObservable("Dump", std::string(4998, 'a') + emoji + "b").Subscribe();
  EXPECT_EQ(TextOf("contentText"), std::string(4998, 'a') + emoji + "...");
  Tap("closeButton");
}

}  // namespace
}  // namespace velmora
