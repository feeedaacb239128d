// The bonus that each piece of the event's equipment earns.
#pragma once

#include <vector>

#include "records/endpoints/collection_event.h"
#include "records/endpoints/gacha.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct CollectionEventBonusDetailDialogRequest : GenericDialogParamBase {
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> mainEffectAvatarEquipmentCoefficientList;
  std::vector<GachaBoxInfo> gachaBoxList;
};

struct CollectionEventBonusDetailDialogResponse {};

// The equipment of one box, worn first, then by bonus.
std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> CollectionEventBonusRows(
    const std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo>& coefficients, int64_t gachaBoxId);
// What the worn pieces add together, up to the event's cap.
float CollectionEventTotalBonus(
    const std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo>& coefficients, float cap);

namespace CollectionEventBonusDetailDialogFactory {
Observable<CollectionEventBonusDetailDialogResponse> Create(CollectionEventBonusDetailDialogRequest request);
}

}  // namespace velmora
