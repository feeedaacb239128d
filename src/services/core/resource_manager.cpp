/*
 * Waits for a low-memory warning and answers it, and deletes downloaded data on request. The wait
 * is one subscription held for the whole app, so starting it again replaces it, and disposing it
 * ends the handling at whatever step it has reached. After a warning the current controller hears
 * of it first, then the player; the caches are released once the notice is over, just before the
 * change to the title.
 */
#include "services/core/resource_manager.h"

#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "platform/app.h"
#include "platform/device/device_info.h"
#include "platform/graphics/pictures.h"
#include "prefs/system.h"
#include "server/api/hooks.h"
#include "server/api/server_config.h"
#include "server/context/locale/text.h"
#include "services/core/downloads/local_files.h"
#include "services/core/links/web_util.h"
#include "services/core/scenes/scene_loader.h"

namespace velmora::ResourceManager {
namespace {

// The limit itself counts as low: a device that reports 4608 is one, a device that reports 4609 is
// not.
constexpr int kLowMemoryMegabytes = 4608;

Subscription lowMemoryWatch;

// The callback is taken by value because the coroutine still needs it after both waits, when the
// caller's own may be gone.
Observable<Unit> HandleLowMemory(std::function<void()> releaseCaches) {
  co_await Platform::On(Platform::DeviceEvent::LowMemory);
  if (const auto controller = SceneLoader::loadedController()) controller->OnLowMemoryAlert();
  co_await ApiHooks().showNotice(Text("[NOTICE]"), Text("[MEMORY_ALERT_CONTENT]"));
  Pictures::ClearCache();
  releaseCaches();
  SceneLoader::ChangeScene(SceneType::Title);
  co_return {};
}

}  // namespace

bool IsLowMemoryDevice() { return Device::SystemMemoryMegabytes() <= kLowMemoryMegabytes; }

void StartLowMemoryMonitoring(std::function<void()> releaseCaches) {
  // The old wait ends before the new one begins, so a single warning cannot show two notices.
  StopLowMemoryMonitoring();
  lowMemoryWatch = HandleLowMemory(std::move(releaseCaches)).Subscribe();
}

void StopLowMemoryMonitoring() { lowMemoryWatch.Dispose(); }

void CacheClear() {
  if (FolderExists(LocalFiles::PersistentAssetsPath())) {
    RemoveReadonlyAttribute(LocalFiles::PersistentAssetsPath());
    RemovePath(LocalFiles::PersistentAssetsPath());
    Log("Clear Master cache: " + LocalFiles::PersistentAssetsPath());
  }
  // The art is cleared as far as it can be; what cannot be removed does not keep the disk cache and the first-download
  // flag from being cleared.
  Pictures::ForgetFolders(LocalFiles::ArtPath());
  std::error_code artError;
  std::filesystem::remove_all(LocalFiles::ArtPath(), artError);
  Log("Clear Asset Bandle cache: " + LocalFiles::ArtPath());
  // A folder that is not there gives no error here, so clearing twice logs no failure.
  std::error_code error;
  std::filesystem::remove_all(LocalFiles::CachePath(), error);
  if (error) Log("Failed to delete disk cache: " + LocalFiles::CachePath() + ", " + error.message());
  LocalPrefsUtil::System::HaveTriedFirstDownload.Set(false);
}

void RefreshAssetSystem() { Pictures::ClearCache(); }

std::string GetWebViewUrl(const std::string& path) {
  // Root and path are joined as they are, with no slash put between them, so one of the two has to
  // bring it.
  return WebUtil::IsWebLink(path) ? path : ServerConfig::Current().webLocationRoot + path;
}

}  // namespace velmora::ResourceManager
