// The red marks of the picturebook: entries with cleared stages to claim, sheets with such entries or a bonus level to
// claim, and tabs that hold either. The entry flags and the two lists are kept on the device between openings.
#pragma once

#include <vector>

#include "master/enums/progress.h"
#include "records/user/progress.h"

namespace velmora::PicturebookBadges {

// Whether the entry has cleared stages that the player has not claimed.
bool IsShowBadge(const UserPicturebookStatusInfo* userPicturebookStatus);
void StoreEntryFlag(const UserPicturebookStatusInfo& userPicturebookStatus);
bool EntryFlag(const UserPicturebookStatusInfo& userPicturebookStatus);
// Keeps the sheet in the list of those with a bonus level to claim while one of its records is unclaimed.
void RefreshPicturebookSheetBadgePrefs(const std::vector<UserPicturebookSheetInfo>& sheetList, int64_t sheetId);

bool IsSheetBadgeShown(int64_t sheetId);
// `category` is the tab's value plus one.
bool IsTabBadgeShown(PicturebookCategoryType category, const std::vector<UserPicturebookSheetInfo>& sheetList);

// The statuses whose stages have all been claimed; they are left alone at the next opening.
std::vector<int64_t> CompletedUserPicturebookStatusIdList(const std::vector<UserPicturebookStatusInfo>& statusList,
                                                          const std::vector<UserPicturebookInfo>& receivedList);
// The opening pass: the completed list when there is none yet, then the flags and the sheet list.
void InitializeBadges(const std::vector<UserPicturebookSheetInfo>& sheetList);

}  // namespace velmora::PicturebookBadges
