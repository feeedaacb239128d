#include "services/core/downloads/download_broker.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "base/log.h"
#include "base/scheduler.h"
#include "base/stack_trace.h"
#include "master/constants/system.h"
#include "master/master_update.h"
#include "platform/device/screen.h"
#include "platform/net/http.h"
#include "prefs/system.h"
#include "server/api/hooks.h"
#include "server/api/server_config.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/core_hooks.h"
#include "services/core/downloads/art_download.h"
#include "services/core/downloads/local_files.h"
#include "services/core/resource_manager.h"
#include "services/core/scenes/scene_loader.h"

namespace velmora::DownloadBroker {
namespace {

constexpr float kWholeBar = 100;

struct Failure {
  const char* titleKey;
  const char* contentKey;
};
constexpr Failure kDownloadFailure{"[DOWNLOAD_ERROR]", "[DATA_DOWNLOAD_FAILED]"};
constexpr Failure kLoadFailure{"[LOAD_ERROR]", "[DATA_LOAD_FAILED]"};

Observable<Unit> Tell(Failure failure) {
  const Hold lift = CoreHooks().liftOverlays();
  co_await ApiHooks().showNotice(Text(failure.titleKey), Text(failure.contentKey));
  co_return {};
}

// The exception's full description, its type and its message, as the log of a failed step opens with it.
std::string Described(const std::exception& error) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, nullptr), &std::free);
  return std::string(demangled ? demangled.get() : typeid(error).name()) + ": " + error.what();
}

// Tells of the failure and starts again at the title.
Observable<Unit> ReturnToTitle(Failure failure, bool closesWindows) {
  if (closesWindows) CoreHooks().closeAllWindows();
  co_await Tell(failure);
  if (closesWindows) ResourceManager::CacheClear();
  SceneLoader::ChangeScene(SceneType::Title);
  co_return {};
}

// The windows closed and the notice open, the failure is written to the log.
void ReturnToTitleAndLog(Failure failure, bool closesWindows, const std::string& errorLine) {
  ReturnToTitle(failure, closesWindows).Subscribe();
  if (!errorLine.empty()) LogError(errorLine);
}

// The step that failed ends there. The way back to the title goes on by itself, after the step's own turn: the
// windows that it closes may hold the flow that made the step, as the garden screen holds a new day's refresh, and
// closing them ends that flow. A file that failed on its way to its place has asked about a restart already; this
// notice comes over that question, and either answer leads to the title.
template <class T>
Observable<T> OnErrorHandle(std::exception_ptr error, Failure failure) {
  bool isTimeOut = false;
  std::string errorLine;
  try {
    std::rethrow_exception(error);
  } catch (const TimeoutError&) {
    failure = {"[ERROR]", "[ASSET_LOADER_TIME_OUT]"};
    isTimeOut = true;
  } catch (const std::exception& cause) {
    errorLine = Described(cause) + cause.what();
  }
  PostToMainThread([failure, isTimeOut, errorLine] { ReturnToTitleAndLog(failure, !isTimeOut, errorLine); });
  return Observable<T>::Empty();
}

template <class T>
Observable<T> Guarded(const Observable<T>& step, Failure failure) {
  return step.Catch([failure](const std::exception_ptr& error) { return OnErrorHandle<T>(error, failure); });
}

void ShowMasterProgress(int count, int max) {
  if (max <= 0) return;
  CoreHooks().updateLoadingProgressBar(
      ConstLoading::PercentageRemoteMasterBook() * static_cast<float>(count) / static_cast<float>(max), kWholeBar);
}

Observable<Unit> ExcuteInitMasterBook() {
  co_await Guarded(MasterRecord::PrepareAndUpdateLocalAssets(ServerMasterHost(), ShowMasterProgress), kDownloadFailure);
  CoreHooks().updateLoadingProgressBar(ConstLoading::PercentageRemoteMasterBook(), kWholeBar);
  co_return {};
}

bool HasNewAssetsSinceLastCheck() {
  const DateTime published = QenEnv::Epoch().AddSeconds(ConstLoading::AssetSystemAssetUpdateDateFromUnixTime());
  const DateTime checked = LocalPrefsUtil::System::AssetLastCheckedTime.Get();
  return QenEnv::Epoch() < checked && checked < published && published <= QenEnv::Now();
}

// Tells how the art's update ended, as the loader's own notifications do: the exception hook first and then the
// completion, each with the update's status and, for a failure, with what failed it and the stack where that was
// caught. A time limit that runs out ends the step before the update could tell anything.
Observable<std::string> Reported(Observable<std::string> update) {
  const auto tell = [](std::string_view prefix, std::string_view status, const std::exception* error) {
    Log(std::string(prefix) + std::string(status));
    if (error) Log(std::string(prefix) + error->what() + "\n" + CurrentStackTrace());
  };
  std::string catalogUrl;
  try {
    catalogUrl = co_await update;
  } catch (const TimeoutError&) {
    throw;
  } catch (const std::exception& error) {
    tell("InitAddressable Failed: ", "Failed", &error);
    tell("InitAddressable Completed: ", "Failed", &error);
    throw;
  }
  tell("InitAddressable Completed: ", "Succeeded", nullptr);
  co_return catalogUrl;
}

Observable<Unit> InitAssetSystem() {
  // The question about new art counts towards the time limit, as the catalogue does.
  const float limit = ConstLoading::AssetSystemInitializationTimeOutTimeSeconds() *
                      static_cast<float>(ConstLoading::MaxAssetSystemReinitializationCount() + 1);
  const double startedAt = Time::RealNow();
  if (HasNewAssetsSinceLastCheck()) {
    co_await Guarded(Timeout(Tell({"[DOWNLOAD_CONFIRM]", "[DOWNLOAD_CONFIRM_CONTENT]"}), limit), kDownloadFailure);
  }
  Log("InitAddressable Ready");
  const float left = limit - static_cast<float>(Time::RealNow() - startedAt);
  const std::string catalogUrl =
      co_await Guarded(Reported(UpdateArt(ServerConfig::Current().assetBundleLocationRoot, left)), kDownloadFailure);
  Log("InitAddressable Finished: " + catalogUrl);
  LocalPrefsUtil::System::AssetLastCheckedTime.Set(ApplicationContext::UserData().user.value().lastAccess);
  co_return {};
}

}  // namespace

MasterHost ServerMasterHost() {
  return {.fetchCatalog = [] { return LocalFiles::LoadFileFromRemote(ServerConfig::Current().masterCatalogURL); },
          .downloadFile =
              [](const std::string& path, const std::string& toPath, std::function<void()> onProgress) {
                return LocalFiles::Download(Http::ResolveUrl(ServerConfig::Current().masterLocationRoot, path), toPath,
                                            [onProgress = std::move(onProgress)](double) { onProgress(); })
                    .AsUnit();
              }};
}

Observable<Unit> DownloadAndLoad(Callbacks callbacks) {
  // Until the run completes: one that fails leaves the screen awake until a later run completes.
  Screen::SetSleepTimeout(Screen::SleepTimeout::NeverSleep);
  co_await ExcuteInitMasterBook();
  callbacks.onCompletedInitMasterAction();
  co_await InitAssetSystem();
  Log("The art has been prepared in time.");
  callbacks.onCompletedInitAssetSystemAction();

  co_await Guarded(MasterRecord::LoadMasterDataFirst(), kLoadFailure);
  CoreHooks().updateLoadingProgressBar(
      ConstLoading::PercentageMasterBook() + ConstLoading::PercentageInitialLoadAsset(), kWholeBar);
  LocalFiles::CleanDiskCache(ConstCache::CleanDiskCacheDays());
  ApplicationContext::SetReviewMode();
  Screen::SetSleepTimeout(Screen::SleepTimeout::SystemSetting);
  SceneLoader::ChangeScene(SceneType::Garden);
  co_return {};
}

Observable<Unit> DownloadInGame() {
  Screen::SetSleepTimeout(Screen::SleepTimeout::NeverSleep);
  co_await ExcuteInitMasterBook();
  ApplicationContext::SetReviewMode();
  Screen::SetSleepTimeout(Screen::SleepTimeout::SystemSetting);
  co_return {};
}

}  // namespace velmora::DownloadBroker
