// What the player may draw in the gacha: the boxes each tab lists, the options of a box that can still be drawn, and
// whether the player holds what an option costs. From the boxes the server lists, the draws made and the user data.
#pragma once

#include <map>
#include <vector>

#include "features/gacha/gacha_window.h"
#include "records/endpoints/gacha.h"
#include "records/user/user_data.h"

namespace velmora {

namespace GachaRules {

// The obje and VIP tabs list obje boxes; the others, avatar boxes.
bool IsObjeTab(int tab);
GachaBoxType BoxTypeOfTab(int tab);
// The VIP rank that a box's condition asks for; 0 for none.
int UpperVipRank(int64_t conditionId);
bool HasEndedBy(const GachaBoxInfo& box, DateTime now);
// Revived boxes have a tab of their own, and boxes for a VIP rank stand apart from the other obje boxes.
bool PassesTabFilter(const GachaBoxInfo& box, int tab);

int PropertyCount(const UserDataInfo& data, PropertyType property);
// All the orbs, or only the paid ones.
int Orbs(const UserDataInfo& data, bool paidOnly);
// The player's ticket of that id while it runs.
const UserGachaTicketInfo* UsableTicket(const UserDataInfo& data, int64_t userGachaTicketId, DateTime now);

}  // namespace GachaRules

class GachaState {
 public:
  GachaState() = default;
  GachaState(std::vector<GachaBoxInfo> boxes, std::vector<GachaBoxDetailInfo> options,
             const std::vector<UserGachaBoxDetailInfo>& drawn);

  const std::vector<GachaBoxInfo>& boxes() const { return _boxes; }
  // The boxes and their options as the server lists them now; the draws made stay.
  void Reload(std::vector<GachaBoxInfo> boxes, std::vector<GachaBoxDetailInfo> options);
  // An option drawn: the server counts today's draws, and the draws of all time go up by one.
  void TakeDraw(int64_t optionId, int drawnToday);

  const GachaBoxDetailInfo* FindOption(int64_t id) const;
  int DrawnToday(int64_t optionId) const;
  // Within each of its limits that it has, of the day and of all time.
  bool CanDraw(const GachaBoxDetailInfo& option) const;
  // An option shows until its limit of all time is used up; its daily limit only greys it.
  bool IsShown(const GachaBoxDetailInfo& option) const;
  bool HasDrawableOption(const GachaBoxInfo& box) const;
  bool AllOptionsDrawable(const GachaBoxInfo& box) const;
  // The boxes a tab lists: of its type, not ended, through its filter, and with an option that shows.
  std::vector<GachaBoxInfo> BoxesOfTab(int tab, DateTime now) const;

 private:
  bool IsWithinDailyLimit(const GachaBoxDetailInfo& option) const;
  bool IsWithinPermanentLimit(const GachaBoxDetailInfo& option) const;

  std::vector<GachaBoxInfo> _boxes;
  std::vector<GachaBoxDetailInfo> _options;
  std::map<int64_t, int> _drawnToday;
  std::map<int64_t, int> _drawnEver;
};

}  // namespace velmora
