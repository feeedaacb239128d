// What the app has downloaded and cached, and what it does when memory runs short.
#pragma once

#include <functional>
#include <string>

namespace velmora::ResourceManager {

bool IsLowMemoryDevice();
// The next warning, and only that one, tells the player, calls `releaseCaches` and leads to the title.
void StartLowMemoryMonitoring(std::function<void()> releaseCaches);
void StopLowMemoryMonitoring();

// Deletes the master data, the art and the disk cache, so that the next start downloads everything.
void CacheClear();
// Forgets every picture that was parsed, so that the art is looked up afresh.
void RefreshAssetSystem();

// A page of the web host by its path. A whole address is kept as it stands.
std::string GetWebViewUrl(const std::string& path);

}  // namespace velmora::ResourceManager
