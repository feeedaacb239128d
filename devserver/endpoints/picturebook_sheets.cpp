// The picture book: claiming the rewards of an entry's cleared stages, and the bonus levels of its sheets. A sheet
// earns level L once every one of its slots holds an entry with L claimed stages or more.

#include <algorithm>

#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/core/id_lists.h"
#include "devserver/services/items.h"
#include "devserver/services/picturebook.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "records/endpoints/picturebook.h"
#include "rules/item.h"
#include "rules/picturebook.h"

namespace velmora::devserver {
namespace {

// Turns progress with picture book entries into claimed stages, and claimed stages into sheet
// levels. A claim needs a status that shows the stage as cleared; it stores a row for the stage,
// grants the stage's items and then counts the rows to see what the entry's sheet has earned.
// Sheet levels are stored unclaimed, and a separate request pays them one at a time. The claimed
// rows both keep a stage from being paid twice and feed the sheet count, so they must be written
// before the sheet is updated.
bool HasReceived(Player player, int64_t picturebookId) {
  return player.All<UserPicturebookInfo>().Find(
             [&](const UserPicturebookInfo& row) { return row.picturebookId == picturebookId; }) != nullptr;
}

// Category and target come from the stage's master row, so a claimed row whose stage is not in the
// table adds nothing to the count.
int ReceivedCount(Player player, PicturebookCategoryType category, int64_t targetId) {
  int count = 0;
  for (const UserPicturebookInfo& row : player.All<UserPicturebookInfo>().ToVector()) {
    const PicturebookMB* stage = GetMasterOf<PicturebookMB>().Get(row.picturebookId);
    count += stage && stage->category == category && stage->targetId == targetId;
  }
  return count;
}

// Categories without a sheet give 0. UpdateSheet returns early when no sheet has the id it is
// given, so callers need no check of their own.
int64_t SheetOf(PicturebookCategoryType category, int64_t targetId) {
  switch (category) {
    case PicturebookCategoryType::Crop: return GetMasterOf<CropMB>().Require(targetId).picturebookSheetId;
    case PicturebookCategoryType::Material: return GetMasterOf<MaterialMB>().Require(targetId).picturebookSheetId;
    case PicturebookCategoryType::Animal: return GetMasterOf<AnimalMB>().Require(targetId).picturebookSheetId;
    default: return 0;
  }
}

// Records every level that the sheet has newly earned, unclaimed.
void UpdateSheet(Player player, int64_t sheetId) {
  const PicturebookSheetMB* sheet = GetMasterOf<PicturebookSheetMB>().Get(sheetId);
  if (!sheet) return;
  const std::vector<int64_t> targets = PicturebookUtil::GetTargetIdListContainedSheet(sheetId);
  // A sheet with unfilled slots earns nothing, however far its present entries have come.
  if (std::ssize(targets) < ConstPicturebook::ItemCountPerSheet()) return;
  int lowest = INT32_MAX;
  // The weakest entry decides: with 3, 2 and 4 claimed stages the lowest is 2, so levels 1 and 2
  // are earned. One entry without a claim keeps the sheet at 0.
  for (const int64_t target : targets) lowest = std::min(lowest, ReceivedCount(player, sheet->category, target));
  // Each level has one reward, so stages claimed beyond the last reward earn no further level.
  const int earned = std::min(lowest, static_cast<int>(sheet->rewardItemList.size()));
  // Starting from 1 each time fills in every missing level, even when one claim raises the sheet
  // by several.
  for (int level = 1; level <= earned; ++level) {
    const bool isRecorded = player.All<UserPicturebookSheetInfo>().Find([&](const UserPicturebookSheetInfo& row) {
      return row.picturebookSheetId == sheetId && row.bonusLevel == level;
    });
    if (isRecorded) continue;
    // A received time at the epoch marks the level as unclaimed; ReceiveSheetReward looks for just
    // that.
    player.All<UserPicturebookSheetInfo>().Add({.picturebookSheetId = sheetId,
                                                .bonusLevel = level,
                                                .completeTime = QenEnv::Now(),
                                                .receivedTime = QenEnv::Epoch()});
  }
}

// Grants every cleared, started stage of the entry that the player has not claimed yet.
std::vector<ItemMI> CompleteEntry(Player player, int64_t picturebookId) {
  const PicturebookMB* stage = GetMasterOf<PicturebookMB>().Get(picturebookId);
  if (!stage) Refuse(Format("illegal picturebook requested: {0}", picturebookId));
  const UserPicturebookStatusInfo* status =
      player.All<UserPicturebookStatusInfo>().Find([&](const UserPicturebookStatusInfo& row) {
        return row.category == stage->category && row.targetId == stage->targetId;
      });
  if (!status) Refuse(Format("status does not exists: {0}", picturebookId));
  const std::vector<int64_t> cleared = PicturebookUtil::GetCompletedPicturebookIdList(status);
  // The requested stage must itself be cleared, though the loop below then claims the entry's
  // other cleared stages with it.
  if (std::ranges::find(cleared, picturebookId) == cleared.end()) {
    Refuse(Format("status does not completed: {0}", picturebookId));
  }

  std::vector<ItemMI> rewards;
  for (const int64_t id : cleared) {
    const PicturebookMB& row = GetMasterOf<PicturebookMB>().Require(id);
    // A stage that has not started yet gets no row, so it can still be claimed later. With stages
    // 1 to 3 cleared, 1 claimed and 3 not started, only 2 is paid.
    if (row.startDate > QenEnv::Now() || HasReceived(player, id)) continue;
    player.All<UserPicturebookInfo>().Add({.picturebookId = id, .completeTime = QenEnv::Now()});
    Grant(player, row.rewardItemList);
    rewards.insert(rewards.end(), row.rewardItemList.begin(), row.rewardItemList.end());
  }
  // Nothing was left to pay, as when the same claim is sent again.
  if (rewards.empty()) Refuse(Format("already completed. {0}", picturebookId));
  UpdateSheet(player, SheetOf(stage->category, stage->targetId));
  // Stages that pay alike are told as one item of their summed count.
  return ItemUtil::PutTogetherItemMI(rewards);
}

PicturebookCompleteApiResponse Complete(Call& call, const PicturebookCompleteApiRequest& request) {
  return {.rewardItemList = CompleteEntry(call.player(), request.picturebookId)};
}

// Entries whose stages were claimed meanwhile are left out; a list of nothing but those is refused.
PicturebookCompleteListApiResponse CompleteList(Call& call, const PicturebookCompleteListApiRequest& request) {
  PicturebookCompleteListApiResponse response;
  bool isRefused = false;
  for (const int64_t id : DistinctIds(request.picturebookIdList, "picturebookIdList")) {
    const PicturebookMB* stage = GetMasterOf<PicturebookMB>().Get(id);
    // An earlier id in this list may have claimed this one: if 11 and 12 are cleared stages of one
    // entry, completing 11 claims both, and 12 is skipped here. An unknown id is not skipped, so
    // CompleteEntry refuses it.
    if (stage && HasReceived(call.player(), id)) {
      isRefused = true;
      continue;
    }
    const std::vector<ItemMI> rewards = CompleteEntry(call.player(), id);
    response.rewardItemList.insert(response.rewardItemList.end(), rewards.begin(), rewards.end());
  }
  if (isRefused && response.rewardItemList.empty()) Refuse("already completed.");
  // Each entry's rewards were summed by themselves, so equal items from different entries still
  // have to be put together.
  response.rewardItemList = ItemUtil::PutTogetherItemMI(response.rewardItemList);
  return response;
}

PicturebookGetSheetListApiResponse GetSheetList(Call& call, const PicturebookGetSheetListApiRequest&) {
  return {.userPicturebookSheetList = call.player().All<UserPicturebookSheetInfo>().ToVector()};
}

// Pays the lowest earned level that is still unclaimed.
PicturebookReceiveSheetRewardApiResponse ReceiveSheetReward(Call& call,
                                                            const PicturebookReceiveSheetRewardApiRequest& request) {
  const PicturebookSheetMB* sheet = GetMasterOf<PicturebookSheetMB>().Get(request.picturebookSheetId);
  if (!sheet) Refuse(Format("illegal picturebook requested: {0}", request.picturebookSheetId));
  UserPicturebookSheetInfo* due = nullptr;
  for (UserPicturebookSheetInfo& row : call.player().All<UserPicturebookSheetInfo>()) {
    // Rows with a received time after the epoch have been paid.
    if (row.picturebookSheetId != sheet->id || row.receivedTime > QenEnv::Epoch()) continue;
    if (!due || row.bonusLevel < due->bonusLevel) due = &row;
  }
  if (!due) Refuse(Format("reward not found. userId: {0}", call.player().id()));
  // Keeps the index below within the reward list, should a stored level not match the sheet's
  // master data.
  if (due->bonusLevel < 1 || due->bonusLevel > std::ssize(sheet->rewardItemList)) {
    Refuse(Format("contain not complete sheet data: {0}", sheet->id));
  }
  // Levels count from 1 and the list from 0, so level 1 pays the first item.
  const ItemMI& reward = sheet->rewardItemList[due->bonusLevel - 1];
  // The stamp takes this level out of the search, so the next call pays the next one.
  due->receivedTime = QenEnv::Now();
  Grant(call.player(), reward);
  return {.rewardItemList = {reward}};
}

// Equipment enters the book when it is gained, from a gacha or anywhere else, if the book has a stage for it.
void RecordEquipment(const ItemGained& gained) {
  if (gained.item.itemType != ItemType::AvatarEquipment) return;
  const bool hasStage = GetMasterOf<PicturebookMB>().Find([&](const PicturebookMB& row) {
    return row.category == PicturebookCategoryType::AvatarEquipment && row.targetId == gained.item.itemId;
  });
  if (hasStage) {
    RecordInPicturebook(gained.player, PicturebookCategoryType::AvatarEquipment, gained.item.itemId, gained.item.num);
  }
}

const Listeners kListeners{RecordEquipment};
const Endpoints kEndpoints{Complete, CompleteList, GetSheetList, ReceiveSheetReward};

}  // namespace
}  // namespace velmora::devserver
