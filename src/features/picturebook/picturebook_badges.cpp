/*
 * Works out which entries, sheets and tabs of the picturebook carry a mark, and stores the parts
 * that are costly to ask for again. InitializeBadges runs first and writes the entry flags and the
 * list of sheets with something to claim. The sheet and tab checks then read those stored values
 * instead of counting stages, so they show the state of the last StoreEntryFlag or
 * RefreshPicturebookSheetBadgePrefs. Code that changes what is claimed has to call these again
 * before it asks for the marks.
 */
#include "features/picturebook/picturebook_badges.h"

#include <algorithm>

#include "master/master_record.h"
#include "master/tables/picturebook.h"
#include "prefs/badge.h"
#include "rules/picturebook.h"
#include "server/context/application_context.h"

namespace velmora::PicturebookBadges {
namespace {

namespace Stored = LocalPrefsUtil::Badge;

// Counts rows of the received list and not distinct ids, so it relies on each claimed stage having
// a single row there.
int CountReceived(const std::vector<int64_t>& ids, const std::vector<UserPicturebookInfo>& receivedList) {
  return static_cast<int>(std::ranges::count_if(receivedList, [&](const UserPicturebookInfo& received) {
    return std::ranges::find(ids, received.picturebookId) != ids.end();
  }));
}

bool IsStarted(const UserPicturebookStatusInfo& status) {
  return PicturebookUtil::IsStarted(status.category, status.targetId);
}

}  // namespace

bool IsShowBadge(const UserPicturebookStatusInfo* status) {
  if (!status) return false;
  const std::vector<int64_t> cleared = PicturebookUtil::GetCompletedPicturebookIdList(status);
  // With stages 11, 12 and 13 cleared and 11 and 12 claimed, 2 is less than 3 and the mark shows.
  // With nothing cleared, 0 is not less than 0 and it stays off.
  return CountReceived(cleared, ApplicationContext::UserData().userPicturebookList) < std::ssize(cleared);
}

void StoreEntryFlag(const UserPicturebookStatusInfo& status) {
  Stored::PicturebookIconBadge(status.id).Set(IsShowBadge(&status));
}

bool EntryFlag(const UserPicturebookStatusInfo& status) { return Stored::PicturebookIconBadge(status.id).Get(); }

void RefreshPicturebookSheetBadgePrefs(const std::vector<UserPicturebookSheetInfo>& sheetList, int64_t sheetId) {
  const bool isUnclaimed = std::ranges::any_of(sheetList, [&](const UserPicturebookSheetInfo& sheet) {
    // A received time at or before the epoch means the record has not been claimed. One such
    // record is enough to keep the sheet listed.
    return sheet.picturebookSheetId == sheetId && sheet.receivedTime <= QenEnv::Epoch();
  });
  if (isUnclaimed) {
    Stored::PicturebookReceivableSheetIdList.Add(sheetId);
  } else {
    Stored::PicturebookReceivableSheetIdList.Remove(sheetId);
  }
}

bool IsSheetBadgeShown(int64_t sheetId) {
  const PicturebookSheetMB* sheet = GetMasterOf<PicturebookSheetMB>().Get(sheetId);
  // A sheet missing from the master data has no mark, even if its id is still in the stored list.
  if (!sheet) return false;
  if (Stored::PicturebookReceivableSheetIdList.Contains(sheetId)) return true;
  const std::vector<int64_t> targets = PicturebookUtil::GetTargetIdListContainedSheet(sheetId);
  return std::ranges::any_of(
      ApplicationContext::UserData().userPicturebookStatusList, [&](const UserPicturebookStatusInfo& status) {
        // Target ids are matched together with the category, since an id alone does not say which
        // kind of entry it belongs to.
        return status.category == sheet->category && std::ranges::find(targets, status.targetId) != targets.end() &&
               IsStarted(status) && EntryFlag(status);
      });
}

bool IsTabBadgeShown(PicturebookCategoryType category, const std::vector<UserPicturebookSheetInfo>& sheetList) {
  // Entries count for the tab by category alone, whether or not a sheet contains them.
  const bool hasEntry = std::ranges::any_of(
      ApplicationContext::UserData().userPicturebookStatusList, [&](const UserPicturebookStatusInfo& status) {
        return status.category == category && IsStarted(status) && EntryFlag(status);
      });
  if (hasEntry) return true;
  return std::ranges::any_of(sheetList, [&](const UserPicturebookSheetInfo& record) {
    const PicturebookSheetMB* sheet = GetMasterOf<PicturebookSheetMB>().Get(record.picturebookSheetId);
    return sheet && sheet->category == category &&
           Stored::PicturebookReceivableSheetIdList.Contains(record.picturebookSheetId);
  });
}

std::vector<int64_t> CompletedUserPicturebookStatusIdList(const std::vector<UserPicturebookStatusInfo>& statusList,
                                                          const std::vector<UserPicturebookInfo>& receivedList) {
  std::vector<int64_t> ids;
  for (const UserPicturebookStatusInfo& status : statusList) {
    const auto stages = GetMasterOf<PicturebookMB>().FindAll(
        [&](const PicturebookMB& row) { return row.category == status.category && row.targetId == status.targetId; });
    const std::vector<int64_t> cleared = PicturebookUtil::GetCompletedPicturebookIdList(&status);
    // Claimed stages are measured against all stages of the entry, not just the cleared ones. With
    // 5 stages, 3 cleared and 3 claimed, the entry has no mark but is not complete either. An
    // entry without any stages counts as complete, as 0 is at least 0.
    if (CountReceived(cleared, receivedList) >= std::ssize(stages)) ids.push_back(status.id);
  }
  return ids;
}

void InitializeBadges(const std::vector<UserPicturebookSheetInfo>& sheetList) {
  const UserDataInfo& data = ApplicationContext::UserData();
  const std::vector<UserPicturebookStatusInfo> statuses(data.userPicturebookStatusList.begin(),
                                                        data.userPicturebookStatusList.end());
  // This copy is read before the list is filled below and is not refreshed. On the pass that first
  // fills the list it is still empty, so the loop stores a flag for every started entry, the
  // completed ones included. Later passes skip the listed entries.
  const std::vector<int64_t> completed = Stored::PicturebookCompletedUserPicturebookStatusIdList.Get();
  // A list that is already filled is not extended here. While no entry is complete it stays empty
  // and is worked out again at each opening.
  if (completed.empty()) {
    const std::vector<UserPicturebookInfo> received(data.userPicturebookList.begin(), data.userPicturebookList.end());
    Stored::PicturebookCompletedUserPicturebookStatusIdList.Set(
        CompletedUserPicturebookStatusIdList(statuses, received));
  }
  for (const UserPicturebookStatusInfo& status : statuses) {
    if (IsStarted(status) && std::ranges::find(completed, status.id) == completed.end()) StoreEntryFlag(status);
  }
  // Each sheet once, in the order of its first record: the stored list keeps the order in which sheets join it.
  std::vector<int64_t> sheetIds;
  for (const UserPicturebookSheetInfo& sheet : sheetList) {
    if (std::ranges::find(sheetIds, sheet.picturebookSheetId) == sheetIds.end())
      sheetIds.push_back(sheet.picturebookSheetId);
  }
  for (const int64_t sheetId : sheetIds) RefreshPicturebookSheetBadgePrefs(sheetList, sheetId);
}

}  // namespace velmora::PicturebookBadges
