/*
 * Decides which boxes a tab lists and which options can be drawn. The functions in GachaRules keep
 * no state; GachaState adds the boxes, the options and two maps of draws keyed by option id.
 * BoxesOfTab joins them, testing type, end, tab filter and options in that order. The constructor
 * fills the maps and TakeDraw updates them, so Reload can replace the lists without losing a
 * count.
 */
#include "features/gacha/gacha_state.h"

#include <algorithm>

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/condition.h"
#include "rules/gacha_cost.h"
#include "rules/game_calendar.h"
#include "rules/item.h"

namespace velmora {
namespace {

// An option never drawn has no entry and counts as 0. Using find keeps the lookup from adding one.
int CountOf(const std::map<int64_t, int>& counts, int64_t id) {
  const auto found = counts.find(id);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

namespace GachaRules {

bool IsObjeTab(int tab) {
  return tab == static_cast<int>(GachaTabType::Obje) || tab == static_cast<int>(GachaTabType::Vip);
}

// An unknown tab number falls to the avatar type here, but PassesTabFilter then turns every box
// away.
GachaBoxType BoxTypeOfTab(int tab) { return IsObjeTab(tab) ? GachaBoxType::Obje : GachaBoxType::Avatar; }

int UpperVipRank(int64_t conditionId) {
  const ConditionMB* condition = GetMasterOf<ConditionMB>().Get(conditionId);
  // A condition without a record counts as rank 0, which puts an obje box on the Obje tab and not
  // on Vip.
  return condition ? condition->upperVipRank : 0;
}

bool HasEndedBy(const GachaBoxInfo& box, DateTime now) {
  const DateTime end = box.openingCondition.endDate;
  // A box is over at the very moment of its end date, and one without an end never is. The start
  // date is not tested.
  return DateTimeUtil::IsSet(end) && end <= now;
}

bool PassesTabFilter(const GachaBoxInfo& box, int tab) {
  switch (static_cast<GachaTabType>(tab)) {
    case GachaTabType::Avatar: return !box.isAppliedUserGachaRevival;
    // Obje and Vip use opposite tests, so no box is on both: rank 0 goes to Obje, rank 3 to Vip.
    case GachaTabType::Obje: return UpperVipRank(box.conditionId) <= 0;
    case GachaTabType::Vip: return UpperVipRank(box.conditionId) > 0;
    case GachaTabType::GachaRevivalAvatar: return box.isAppliedUserGachaRevival;
  }
  return false;
}

int PropertyCount(const UserDataInfo& data, PropertyType property) {
  return ItemUtil::GetPossessionNum(data, property);
}

int Orbs(const UserDataInfo& data, bool paidOnly) {
  if (!data.userCurrency) return 0;
  return paidOnly ? data.userCurrency->paid : data.userCurrency->total();
}

const UserGachaTicketInfo* UsableTicket(const UserDataInfo& data, int64_t userGachaTicketId, DateTime now) {
  const auto* ticket = FindBy(data.userGachaTicketList, &UserGachaTicketInfo::id, userGachaTicketId);
  // Null stands both for a ticket the player lacks and for one that is not running. Otherwise the
  // pointer leads into the list in `data` and lasts no longer than that entry.
  return ticket && ItemUtil::IsRunning(*ticket, now) ? ticket : nullptr;
}

}  // namespace GachaRules

using namespace GachaRules;

GachaState::GachaState(std::vector<GachaBoxInfo> boxes, std::vector<GachaBoxDetailInfo> options,
                       const std::vector<UserGachaBoxDetailInfo>& drawn)
    : _boxes(std::move(boxes)), _options(std::move(options)) {
  for (const UserGachaBoxDetailInfo& made : drawn) {
    _drawnToday[made.gachaBoxDetailId] = made.dailyCount;
    _drawnEver[made.gachaBoxDetailId] = made.permanentCount;
  }
}

void GachaState::Reload(std::vector<GachaBoxInfo> boxes, std::vector<GachaBoxDetailInfo> options) {
  _boxes = std::move(boxes);
  // Pointers that FindOption gave out earlier are invalid after this.
  _options = std::move(options);
}

void GachaState::TakeDraw(int64_t optionId, int drawnToday) {
  // Today's count is replaced and the total is raised: with 4 draws in all and a server count of
  // 2, the maps then hold 2 and 5. A first draw starts the total from 0 and makes it 1.
  _drawnToday[optionId] = drawnToday;
  ++_drawnEver[optionId];
}

const GachaBoxDetailInfo* GachaState::FindOption(int64_t id) const {
  return FindBy(_options, &GachaBoxDetailInfo::id, id);
}

int GachaState::DrawnToday(int64_t optionId) const { return CountOf(_drawnToday, optionId); }

bool GachaState::IsWithinDailyLimit(const GachaBoxDetailInfo& option) const {
  return option.dailyLimitCount >= 1 && GachaCostUtil::IsBelowDrawLimit(DrawnToday(option.id), option.dailyLimitCount);
}

bool GachaState::IsWithinPermanentLimit(const GachaBoxDetailInfo& option) const {
  return option.permanentLimitCount >= 1 &&
         GachaCostUtil::IsBelowDrawLimit(CountOf(_drawnEver, option.id), option.permanentLimitCount);
}

bool GachaState::CanDraw(const GachaBoxDetailInfo& option) const {
  // Both limits must hold. An option drawn 1 of 1 times today and 3 of 10 in all fails here but
  // passes IsShown.
  return GachaCostUtil::IsBelowDrawLimit(DrawnToday(option.id), option.dailyLimitCount) &&
         GachaCostUtil::IsBelowDrawLimit(CountOf(_drawnEver, option.id), option.permanentLimitCount);
}

bool GachaState::IsShown(const GachaBoxDetailInfo& option) const {
  return GachaCostUtil::IsBelowDrawLimit(CountOf(_drawnEver, option.id), option.permanentLimitCount);
}

bool GachaState::HasDrawableOption(const GachaBoxInfo& box) const {
  // Ids without a known option are passed over, so a box with no ids, or only unknown ones, has
  // nothing to draw and is not listed.
  return std::ranges::any_of(box.gachaBoxDetailIdList, [this](int64_t id) {
    const GachaBoxDetailInfo* option = FindOption(id);
    return option && IsShown(*option);
  });
}

bool GachaState::AllOptionsDrawable(const GachaBoxInfo& box) const {
  // Goes by IsShown, so an option used up for today still passes. One unknown id makes the answer
  // false, while a box with no ids gives true.
  return std::ranges::all_of(box.gachaBoxDetailIdList, [this](int64_t id) {
    const GachaBoxDetailInfo* option = FindOption(id);
    return option && IsShown(*option);
  });
}

std::vector<GachaBoxInfo> GachaState::BoxesOfTab(int tab, DateTime now) const {
  std::vector<GachaBoxInfo> listed;
  for (const GachaBoxInfo& box : _boxes) {
    // The options are searched last, only for boxes that passed the cheaper tests.
    if (box.type == BoxTypeOfTab(tab) && !HasEndedBy(box, now) && PassesTabFilter(box, tab) && HasDrawableOption(box)) {
      // The box is copied, so the result stays valid after a Reload.
      listed.push_back(box);
    }
  }
  return listed;
}

}  // namespace velmora
