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

struct AchievementPackMB;

// The pack that a property item of that type opens; none without one.
const AchievementPackMB* FindAchievementPack(int64_t achievementPackPropertyType);

namespace AchievementPackReleaseDialogFactory {
Observable<ReleaseAchievementPackDialogResponse> Create(AchievementPackReleaseDialogRequest request);
}

}  // namespace velmora
