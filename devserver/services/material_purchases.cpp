/*
 * Limits a player's purchase count to one game day by keeping the day beside it and setting the
 * count to 0 when the day differs.
 */
#include "devserver/services/material_purchases.h"

#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// The game day of the count kept in the player's history.
struct MaterialPurchaseDay {
  int64_t id = 0;
  DateTime day;
  VELMORA_FIELDS(id, day)
};

}  // namespace

UserMaterialPurchaseHistoryInfo& TodaysMaterialPurchases(Player player) {
  UserMaterialPurchaseHistoryInfo& history = player.One<UserMaterialPurchaseHistoryInfo>();
  MaterialPurchaseDay& day = player.One<MaterialPurchaseDay>();
  const DateTime today = DateTimeExtends::GetStartOfDay(QenEnv::Now());
  // Tests for a different day, not a later one. The count is not raised here, only returned by
  // reference.
  if (day.day != today) {
    day.day = today;
    history.count = 0;
  }
  history.materialPurchaseType = MaterialPurchaseType::GenerateMaterial;
  return history;
}

}  // namespace velmora::devserver
