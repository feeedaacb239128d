// The install-attribution service, which also delivers deep links. Its events are in
// services/core/analytics/milestones.h.
#pragma once

#include <string>

namespace velmora::AttributionManager {

// Starts the service. From then on a deep link is filed as a pending invitation or collaboration link.
void Init();
void SetUserId(const std::string& userId);

}  // namespace velmora::AttributionManager
