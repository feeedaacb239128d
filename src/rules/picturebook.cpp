/*
 * Works out the state of picturebook entries from the user's status records and the master tables.
 * An entry is a category with a target id, and its stages are the rows that share both. For
 * sheets, the target ids are listed first and then narrowed by `GetOpenState` to those the user
 * has met. Nothing is stored: the state follows from the data and from `now`, so callers should
 * pass one `now` to calls whose results must agree.
 */
#include "rules/picturebook.h"

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "master/tables/avatar.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"

namespace velmora::PicturebookUtil {

namespace {

// The category must match too, since target ids come from a separate table for each category.
std::vector<const PicturebookMB*> StagesOf(PicturebookCategoryType category, int64_t targetId) {
  return GetMasterOf<PicturebookMB>().FindAll(
      [&](const PicturebookMB& stage) { return stage.category == category && stage.targetId == targetId; });
}

template <class Row>
std::vector<int64_t> IdsOnSheet(int64_t sheetId) {
  return Map(GetMasterOf<Row>().FindAll(&Row::picturebookSheetId, sheetId), &Row::id);
}

// Equipment is reached through its brand: the sheet gives brands, and each brand gives its
// equipment.
std::vector<int64_t> EquipmentIdsOnSheet(int64_t sheetId) {
  std::vector<int64_t> ids;
  for (const int64_t brandId : IdsOnSheet<BrandMB>(sheetId)) {
    for (const auto* equipment : GetMasterOf<AvatarEquipmentMB>().FindAll(&AvatarEquipmentMB::brandId, brandId))
      ids.push_back(equipment->id);
  }
  return ids;
}

// Half-locked entries are kept, as meeting one is enough. A sheet that has not started gives none,
// even if its entries have.
std::vector<int64_t> MetTargetIds(const UserDataInfo& data, const PicturebookSheetMB& sheet, DateTime now) {
  if (sheet.startDate > now) return {};
  return Filter(GetTargetIdListContainedSheet(sheet.id), [&](int64_t targetId) {
    return GetOpenState(data, sheet.category, targetId, now) != OpenState::Locked;
  });
}

}  // namespace

// One started stage is enough; an entry without stages never starts.
bool IsStarted(PicturebookCategoryType category, int64_t targetId, DateTime now) {
  return std::ranges::any_of(StagesOf(category, targetId),
                             [now](const PicturebookMB* stage) { return stage->startDate <= now; });
}

OpenState GetOpenState(const UserDataInfo& data, PicturebookCategoryType category, int64_t targetId, DateTime now) {
  const auto* status = FindIf(data.userPicturebookStatusList, [&](const UserPicturebookStatusInfo& candidate) {
    return candidate.category == category && candidate.targetId == targetId;
  });
  // Both are needed, a status record and a started stage. Without a record the stages are not
  // searched.
  return status && IsStarted(category, targetId, now) ? GetOpenState(status) : OpenState::Locked;
}

OpenState GetOpenState(const UserPicturebookStatusInfo* status) {
  if (!status) return OpenState::Locked;
  // A record with a count of 0 marks an entry that was met but not obtained.
  return status->num != 0 ? OpenState::Opened : OpenState::HalfLocked;
}

// Half-locked entries are still new, and so is an entry that has not started, even if the user
// holds it.
bool IsNew(const UserDataInfo& data, PicturebookCategoryType category, int64_t targetId, DateTime now) {
  return GetOpenState(data, category, targetId, now) != OpenState::Opened;
}

std::vector<int64_t> GetCompletedPicturebookIdList(const UserPicturebookStatusInfo* status) {
  // A count below 1 clears nothing, not even stages that ask for quality.
  if (!status || status->num < 1) return {};
  const auto isCleared = [status](const PicturebookMB* stage) {
    // Quality stages measure the recorded quality, the others the count. A count of 12 clears a
    // stage at 10 but not one at 20. Start dates play no part here.
    const int reached = stage->type == PicturebookTargetType::Quality ? static_cast<int>(status->quality) : status->num;
    return reached >= stage->numToClear;
  };
  return Map(Filter(StagesOf(status->category, status->targetId), isCleared), &PicturebookMB::id);
}

// The last stage is the one with the highest `numToClear`; stages that tie for it all count as
// last.
bool IsMax(int64_t picturebookId) {
  const PicturebookMB& stage = GetMasterOf<PicturebookMB>().Require(picturebookId);
  return std::ranges::none_of(StagesOf(stage.category, stage.targetId),
                              [&](const PicturebookMB* other) { return other->numToClear > stage.numToClear; });
}

int GetReceivedPicturebookCount(const UserDataInfo& data, PicturebookCategoryType category, int64_t targetId) {
  // Received records name only a stage, so the entry's stage ids are gathered first to tell which
  // belong to it.
  const std::vector<int64_t> stageIds = Map(StagesOf(category, targetId), &PicturebookMB::id);
  return static_cast<int>(std::ranges::count_if(data.userPicturebookList, [&](const UserPicturebookInfo& received) {
    return Contains(stageIds, received.picturebookId);
  }));
}

// An unknown sheet or a category not listed below gives an empty list, which callers treat like a
// sheet with nothing met.
std::vector<int64_t> GetTargetIdListContainedSheet(int64_t picturebookSheetId) {
  const PicturebookSheetMB* sheet = GetMasterOf<PicturebookSheetMB>().Get(picturebookSheetId);
  if (!sheet) return {};
  switch (sheet->category) {
    case PicturebookCategoryType::Crop: return IdsOnSheet<CropMB>(sheet->id);
    case PicturebookCategoryType::Material: return IdsOnSheet<MaterialMB>(sheet->id);
    case PicturebookCategoryType::Animal: return IdsOnSheet<AnimalMB>(sheet->id);
    case PicturebookCategoryType::AvatarEquipment: return EquipmentIdsOnSheet(sheet->id);
    default: return {};
  }
}

std::vector<const PicturebookSheetMB*> GetSelectableSheetList(const UserDataInfo& data,
                                                              PicturebookCategoryType category, DateTime now) {
  const auto isSelectable = [&](const PicturebookSheetMB& sheet) {
    // Meeting a single entry is enough to show the sheet.
    return sheet.category == category && !MetTargetIds(data, sheet, now).empty();
  };
  return OrderBy(GetMasterOf<PicturebookSheetMB>().FindAll(isSelectable), &PicturebookSheetMB::sortOrder);
}

std::vector<int64_t> GetSelectableSubSheetIdList(const UserDataInfo& data, int64_t sheetId, DateTime now) {
  const PicturebookSheetMB* sheet = GetMasterOf<PicturebookSheetMB>().Get(sheetId);
  if (!sheet || sheet->category != PicturebookCategoryType::AvatarEquipment) return {};
  const auto gachaBoxOf = [](int64_t equipmentId) {
    return GetMasterOf<AvatarEquipmentMB>().Require(equipmentId).gachaBoxId;
  };
  // Several pieces can share a gacha box, so repeats are dropped before sorting: 7, 3, 7 becomes
  // 3, 7.
  return OrderBy(DistinctBy(Map(MetTargetIds(data, *sheet, now), gachaBoxOf)));
}

// For the three categories listed, the target must have a row in its table.
RarityType GetRarity(PicturebookCategoryType category, int64_t targetId) {
  switch (category) {
    case PicturebookCategoryType::Crop: return GetMasterOf<CropMB>().Require(targetId).rarity;
    case PicturebookCategoryType::Material: return GetMasterOf<MaterialMB>().Require(targetId).rarity;
    case PicturebookCategoryType::Animal: return GetMasterOf<AnimalMB>().Require(targetId).rarity;
    default: return RarityType::None;
  }
}

}  // namespace velmora::PicturebookUtil
