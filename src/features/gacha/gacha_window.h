// The gacha window.
#pragma once

#include <vector>

#include "records/endpoints/gacha.h"
#include "records/user/couple_life.h"
#include "records/user/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

// The numeric values 0 to 3 are compared with the values the tabs carry in the template, so the
// order must not change on its own.
enum class GachaTabType { Avatar, Obje, Vip, GachaRevivalAvatar };

struct GachaUIRequest : GenericWindowParamBase {
  std::vector<GachaBoxInfo> gachaBoxList;
  std::vector<GachaBoxDetailInfo> gachaBoxDetailList;
  std::vector<UserGachaBoxDetailInfo> userGachaBoxDetailList;
  std::vector<UserCoaxInfo> userCoaxList;
  UserCurrencyInfo userCurrency;
  GachaTabType initialTabType{};
  // Zero asks for no particular box.
  int64_t initialGachaBoxId = 0;
};

struct GachaUIResponse {
  // The value of the footer button that was chosen.
  int selectedTabValue = 0;
};

namespace GachaUIFactory {
Observable<GachaUIResponse> Create(GachaUIRequest request);
}

}  // namespace velmora
