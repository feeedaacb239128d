/*
 * Runs the server connection without a screen. The base fixture starts the platform offscreen and
 * fills the API hooks, which then record titles in `events` and answer from `answersYes`. Tests
 * drive frames themselves through `RunUntil`, on which `Finish` and `Await` rest. The scripted
 * fixture adds a local server and a signed-in user.
 */
#include "tests/server/client_test.h"

#include "base/log.h"
#include "base/scheduler.h"
#include "platform/app.h"
#include "platform/automation.h"
#include "prefs/system.h"
#include "prefs/user.h"
#include "server/api/certificate_pinning.h"
#include "server/api/hooks.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "server/context/locale/localed_text_resource.h"
#include "server/realtime/mq_connection_manager.h"
#include "services/core/session.h"

namespace velmora {

using namespace std::chrono_literals;

ClientTest::ClientTest() {
  Platform::Start(Platform::Display::Offscreen);
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::CanadianEnglish);
  LocaledTextResource::Init();
  FillHooks();
}

ClientTest::~ClientTest() {
  // A hold on the loading view that outlives the test fails it here.
  EXPECT_FALSE(loadingView.IsHeld());
  MQConnectionManager::Close();
  Platform::Stop();
}

void ClientTest::UseSettings(Settings settings) {
  SetAppSettings(std::move(settings));
  AmazonRootCertificateVerifier::Register();
}

void ClientTest::FillHooks() {
  const auto ask = [this](const std::string& title) {
    events.push_back(title);
    EXPECT_FALSE(loadingView.IsHeld());
    // `answersYes` is read when the next frame delivers the answer, not when the question is
    // asked, so a test may still change it in between.
    return NextFrame().Select([this] { return answersYes; });
  };
  const auto tell = [ask](const std::string& title, const std::string&) { return ask(title).AsUnit(); };
  ApiHookTable& hooks = ApiHooks();
  hooks.showLoadingView = [this] { return loadingView.Acquire(); };
  hooks.showNotice = tell;
  hooks.showLongText = tell;
  hooks.ask = [ask](const ApiQuestion& question) { return ask(question.title); };
  hooks.showUpdateAnnouncement = [ask](const std::string&) { return ask("update"); };
  hooks.returnToTitle = [this] { events.push_back("title"); };
  hooks.establishSession = ApplicationContext::EstablishSession;
}

void ClientTest::RunUntil(const std::function<bool()>& condition) {
  // The limit is real time, so it also ends a wait in which the frames' clock stands still.
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Gave up waiting. The log:\n" + Logged());
    Automation::ProcessEvents();
    // With no background work, a delay of one second passes in about 20 frames.
    Platform::RunFrame(Scheduler::HasBackgroundWork() ? 0 : 0.05);
    std::this_thread::sleep_for(100us);
  }
}

// Ending without a value counts too: `Await` then throws from `result.value()`.
void ClientTest::Finish(const Subscription& subscription) {
  RunUntil([&] { return !subscription.IsActive(); });
}

std::string ClientTest::Logged() const {
  // The sink appends under this mutex, as lines may come from other threads; the caller gets a
  // copy.
  const std::scoped_lock lock(_logMutex);
  return _logged;
}

ScriptedClientTest::ScriptedClientTest() {
  const std::string rootFile = profile.path() + "/root.pem";
  // `root` issued the server's certificate, so the settings name it as an extra trusted root.
  WriteFileAtomically(rootFile, root.Pem());
  UseSettings({.api = {{"Production", server.Url()}}, .extraTrustedRoot = rootFile});
  LocalPrefsUtil::User::UserId.Set(kUserId);
  LocalPrefsUtil::System::ClientKey.Set(ApplicationContext::CreateClientKey());
  ApplicationContext::SetUserId(kUserId);
  ApplicationContext::SetSessionToken("session-1");
}

}  // namespace velmora
