// The bonus that each piece of the event's equipment earns.
#pragma once

#include <vector>

#include "server/records/endpoints/collection_event.h"
#include "server/records/endpoints/gacha.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct CollectionEventBonusDetailDialogRequest : GenericDialogParamBase {
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> mainEffectAvatarEquipmentCoefficientList;
  std::vector<GachaBoxInfo> gachaBoxList;
};

struct CollectionEventBonusDetailDialogResponse {};

namespace CollectionEventBonusDetailDialogFactory {
Observable<CollectionEventBonusDetailDialogResponse> Create(CollectionEventBonusDetailDialogRequest request);
}

}  // namespace velmora
