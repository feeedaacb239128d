// Announces that an achievement pack has come on sale.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

enum class AchievementPackReleaseDialogResultType { Shop, Close };

struct AchievementPackReleaseDialogRequest : GenericDialogParamBase {
  int64_t achievementPackPropertyType = 0;
  bool isShowShopButton = false;
};

struct ReleaseAchievementPackDialogResponse {
  AchievementPackReleaseDialogResultType resultType{};
};

namespace AchievementPackReleaseDialogFactory {
Observable<ReleaseAchievementPackDialogResponse> Create(AchievementPackReleaseDialogRequest request);
}

}  // namespace velmora
