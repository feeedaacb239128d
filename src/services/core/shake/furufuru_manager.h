// Tells when the player is shaking the phone.
#pragma once

#include <functional>

namespace velmora {

// A handle on the app's one shake detector. Whoever activates it last is told of shakes, and an earlier holder is told
// nothing more; Stop ends the sampling for everyone. A holder that goes while it is the one told stops the detector.
class VelmoraFurufuruManager {
 public:
  VelmoraFurufuruManager() = default;
  VelmoraFurufuruManager(const VelmoraFurufuruManager&) = delete;
  VelmoraFurufuruManager& operator=(const VelmoraFurufuruManager&) = delete;
  ~VelmoraFurufuruManager();

  // Starts afresh, as not shaking. Either action may be empty.
  void Activate(std::function<void()> onFurufuruStarted, std::function<void()> onFurufuruFinished);
  // Reports no finish.
  void Stop();
};

}  // namespace velmora
