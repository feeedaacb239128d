#include "devserver/services/picturebook.h"

namespace velmora::devserver {
namespace {

UserPicturebookStatusInfo* FindEntry(Player player, PicturebookCategoryType category, int64_t targetId) {
  return player.All<UserPicturebookStatusInfo>().Find(
      [&](const UserPicturebookStatusInfo& entry) { return entry.category == category && entry.targetId == targetId; });
}

}  // namespace

bool HasCollected(Player player, PicturebookCategoryType category, int64_t targetId) {
  return FindEntry(player, category, targetId) != nullptr;
}

void RecordInPicturebook(Player player, PicturebookCategoryType category, int64_t targetId, int32_t num,
                         QualityType quality) {
  UserPicturebookStatusInfo* entry = FindEntry(player, category, targetId);
  if (!entry) entry = &player.All<UserPicturebookStatusInfo>().Add({.category = category, .targetId = targetId});
  entry->num += num;
  entry->quality = std::max(entry->quality, quality);
}

}  // namespace velmora::devserver
