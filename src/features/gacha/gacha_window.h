// The gacha window.
#pragma once

#include <vector>

#include "server/records/endpoints/gacha.h"
#include "server/records/user/couple_life.h"
#include "server/records/user/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class GachaTabType { Avatar, Obje, Vip, GachaRevivalAvatar };

struct GachaUIRequest : GenericWindowParamBase {
  std::vector<GachaBoxInfo> gachaBoxList;
  std::vector<GachaBoxDetailInfo> gachaBoxDetailList;
  std::vector<UserGachaBoxDetailInfo> userGachaBoxDetailList;
  std::vector<UserCoaxInfo> userCoaxList;
  UserCurrencyInfo userCurrency;
  GachaTabType initialTabType{};
  int64_t initialGachaBoxId = 0;
};

struct GachaUIResponse {
  int selectedTabValue = 0;
};

namespace GachaUIFactory {
Observable<GachaUIResponse> Create(GachaUIRequest request);
}

}  // namespace velmora
