// The bonus that equipment earns, for being owned or for being worn.
#pragma once

#include <map>
#include <vector>

#include "features/oshamas/oshamas_dialog_base.h"
#include "records/endpoints/collection_event.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class OshamasBonusDetailDialogType { Possession, Equipment };

struct OshamasBonusDetailDialogRequest : OshamasDialogBaseDialogRequest {
  OshamasBonusDetailDialogType type{};
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> mainEffectAvatarEquipmentCoefficientList;
  std::map<int64_t, int64_t> gachaBannerIdToGachaBoxIdDictionary;
};

struct OshamasBonusDetailDialogResponse {};

// The entries of one gacha box in the order shown: those that count first, then by bonus; an owned item once.
std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> OshamasBonusDetailRows(
    const std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo>& entries, int64_t gachaBoxId,
    OshamasBonusDetailDialogType type);

namespace OshamasBonusDetailDialogFactory {
Observable<OshamasBonusDetailDialogResponse> Create(OshamasBonusDetailDialogRequest request);
}

}  // namespace velmora
