// What a user has collected in the picturebook: which entries and sheets are open, and which stages are cleared.
#pragma once

#include <vector>

#include "master/tables/picturebook.h"
#include "records/qen_env.h"
#include "records/user/user_data.h"

namespace velmora {

// Never met, met but not obtained, obtained.
enum class OpenState { Locked, HalfLocked, Opened };

namespace PicturebookUtil {

// Whether the entry has a stage whose start has come. Until then it stays locked, whatever the user holds.
bool IsStarted(PicturebookCategoryType category, int64_t targetId, DateTime now = QenEnv::Now());
OpenState GetOpenState(const UserDataInfo& data, PicturebookCategoryType category, int64_t targetId,
                       DateTime now = QenEnv::Now());
OpenState GetOpenState(const UserPicturebookStatusInfo* status);
bool IsNew(const UserDataInfo& data, PicturebookCategoryType category, int64_t targetId, DateTime now = QenEnv::Now());

std::vector<int64_t> GetCompletedPicturebookIdList(const UserPicturebookStatusInfo* status);
// Whether the stage is the last of its entry.
bool IsMax(int64_t picturebookId);
int GetReceivedPicturebookCount(const UserDataInfo& data, PicturebookCategoryType category, int64_t targetId);

std::vector<int64_t> GetTargetIdListContainedSheet(int64_t picturebookSheetId);
// The started sheets of which the user has met an entry, in display order.
std::vector<const PicturebookSheetMB*> GetSelectableSheetList(const UserDataInfo& data,
                                                              PicturebookCategoryType category,
                                                              DateTime now = QenEnv::Now());
// Of a sheet of avatar equipment: the gacha boxes of the entries that the user has met, ascending.
std::vector<int64_t> GetSelectableSubSheetIdList(const UserDataInfo& data, int64_t sheetId,
                                                 DateTime now = QenEnv::Now());

// None for objes and avatar equipment.
RarityType GetRarity(PicturebookCategoryType category, int64_t targetId);

}  // namespace PicturebookUtil

}  // namespace velmora
