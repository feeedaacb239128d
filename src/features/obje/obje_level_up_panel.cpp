/*
 * Draws the level tab and spends drops on levels. Show builds the drop icons and limit texts, and
 * Refresh then updates what a purchase changes: the count of the matching drop, the grey-outs, the
 * cost and the level line. A tap goes through OnClickLevelUp, which has GetDropForLevelUp turn the
 * level curve and the drops held into an item list, and passes that to LevelUp for the server
 * call. The obje lives in the shared subject, so the server's record must be taken into it before
 * anything is redrawn.
 */
#include "features/obje/obje_level_up_panel.h"

#include <algorithm>

#include "base/lists.h"
#include "master/constants/obje.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "rules/item.h"
#include "rules/obje_growth.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_manager.h"
#include "scene/placed_objects.h"
#include "server/api/endpoints/obje.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/cells/icon_item.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using ObjeDetailDrawing::Held;

// SetDropList creates its icons in this order, and greys those whose colour is not the one the
// obje consumes.
constexpr PropertyType kDropsShown[] = {PropertyType::DropGreenS, PropertyType::DropYellowS, PropertyType::DropRedS,
                                        PropertyType::DropBlueS, PropertyType::DropLightS};

// Rounds up, since a part of a drop cannot be spent: 250 exp at 100 per drop gives (250 + 100 - 1)
// / 100 = 3. A need that one drop covers, including zero or less, still costs 1. The max keeps the
// divisor at 1 or more.
int RequiredDrops(int64_t needExp, int64_t dropExp) {
  if (dropExp >= needExp) return 1;
  return static_cast<int>((needExp + dropExp - 1) / std::max<int64_t>(dropExp, 1));
}

// The rows keep the order of the master table; a caller that needs them by level sorts them
// itself.
std::vector<ObjeLevelUpTableMB> CurveOf(const ObjeMB& obje) {
  std::vector<ObjeLevelUpTableMB> rows;
  for (const ObjeLevelUpTableMB& row : GetMasterOf<ObjeLevelUpTableMB>()) {
    if (row.type == obje.levelUpType) rows.push_back(row);
  }
  return rows;
}

}  // namespace

ObjeLevelUpPanel::ObjeLevelUpPanel(const WidgetScript* window, ObjeDetailSubject& subject, ObjeDetailHooks hooks,
                                   LeaveToFarm leaveToFarm)
    : ScriptPart(window),
      _subject(subject),
      _hooks(std::move(hooks)),
      _leaveToFarm(std::move(leaveToFarm)),
      _dropPanel(window, "dropPanel"),
      _levelUpButton(window, "levelUpButton"),
      _levelUpGrayOut(window, "levelUpButtonGrayOut"),
      _levelUpAllButton(window, "levelUpAllButton"),
      _levelUpAllGrayOut(window, "levelUpAllButtonGrayOut"),
      _levelUpCostImage(window, "levelUpCostImage"),
      _levelUpCostText(window, "levelUpCostText"),
      _levelCategoryImage(window, "levelCategoryImage"),
      _nextLevelText(window, "nextLevelText"),
      _cautionText(window, "cautionText") {}

// SetDropList comes first because Refresh writes into the icons it creates. The two limit texts
// are kept for OnClickLevelUp, which would show empty notices if Show had not run.
void ObjeLevelUpPanel::Show() {
  ObjeDetailDrawing::ShowSprite(_levelCategoryImage, "Icon/obje_category_", static_cast<int>(_subject.obje().category),
                                5);
  SetDropList();
  Refresh();
  _userLevelLimitText = Text("[REACHED_USER_LEVEL_LIMIT_TEXT]", ConstObje::MaxLevelObjeBuild(1));
  _buildLevelLimitText = Text("[REACHED_BUILD_LEVEL_LIMIT_TEXT]");
  _cautionText.SetText(Text("[OBJE_LEVEL_UP_CAUTION_TEXT]", ConstObje::MaxLevelObjeBuild(1)));
}

// Rebuilds the icons from nothing. The children and `_dropItemList` are cleared together, so that
// the list does not keep icons that have left the panel.
void ObjeLevelUpPanel::SetDropList() {
  _dropPanel.DestroyChildren();
  _dropItemList.clear();
  const DropColorType color = PropertyTypeExtends::DropColor(_subject.dropProperty());
  for (const PropertyType drop : kDropsShown) {
    const auto item = UIManager::CreateContent<MediumLongIconItem>(_dropPanel);
    item->widget().Set("size", 150);
    item->SetIconImage(ItemType::Property, static_cast<int64_t>(drop));
    item->SetNum(Held(drop));
    const bool isGreyed = PropertyTypeExtends::DropColor(drop) != color;
    // The cost line borrows its picture from the matching drop's icon, so this has to follow
    // SetIconImage.
    if (!isGreyed) _levelUpCostImage.SetPicture(item->GetIconImageSprite());
    const bool isLight = PropertyTypeExtends::DropColor(drop) == DropColorType::Light;
    // The plot for the light drop is looked for in the garden now shown, and those for the other
    // colours in the user's own garden. Only a plot in state None matches; without one the icon
    // gets neither a plus nor a click action.
    const int64_t gardenId = isLight ? ApplicationContext::currentUserGardenId() : ApplicationContext::userGardenId();
    const UserFarmInfo* farm = FindIf(UserData().userFarmList, [&](const UserFarmInfo& plot) {
      return plot.userGardenId == gardenId && plot.currentState == UserFarmCurrentStateType::None;
    });
    item->ShowGrayOutPanel(isGreyed);
    item->ShowPlusImage(!isGreyed && farm);
    if (farm) {
      // The plot is captured by value, because `farm` points into the user data and the tap comes
      // later. A greyed icon gets the action too if a plot was found; only the plus is kept to the
      // matching colour.
      item->SetOnClickAction([this, farm = *farm, drop] { return OnClickDrop(farm, drop); });
    }
    _dropItemList.push_back({drop, item});
  }
}

// The plot record was copied when the icons were drawn, so the state is checked again on the plot
// in the scene. If that is no longer None, a notice is shown and the window stays; otherwise
// `_leaveToFarm` takes over.
Observable<Unit> ObjeLevelUpPanel::OnClickDrop(UserFarmInfo farm, PropertyType drop) {
  const auto field = GardenManager::GetGardenFarmProperty(farm);
  if (field && field->userFarm && !field->IsIn(UserFarmCurrentStateType::None)) {
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"),
                                                            Text("[DROP_LIGHT_GET_INFORMATION_MESSAGE]"));
    co_return {};
  }
  co_await _leaveToFarm(field, drop);
  co_return {};
}

// Of the drop counts only the obje's own is rewritten, as that is the one a level-up spends. Both
// buttons share one test, so they grey out together.
void ObjeLevelUpPanel::Refresh() {
  const UserObjeInfo& userObje = _subject.userObje();
  for (const auto& [drop, item] : _dropItemList) {
    if (drop == _subject.dropProperty()) item->SetNum(Held(drop));
  }
  const bool isEnough = ObjeUtil::IsDropEnough(UserData(), userObje);
  _levelUpGrayOut.SetActive(!isEnough);
  _levelUpAllGrayOut.SetActive(!isEnough);
  const std::vector<ObjeLevelUpTableMB> curve = OrderBy(CurveOf(_subject.obje()), &ObjeLevelUpTableMB::nextLevel);
  // With the curve sorted by nextLevel, the first row above the present level is the next step.
  // `total` counts exp from the start, so the exp already gained is taken off: total 1000, exp 700
  // and 100 per drop show 3. Past the last row the cost reads " - ".
  const ObjeLevelUpTableMB* next =
      FindIf(curve, [&](const ObjeLevelUpTableMB& row) { return row.nextLevel > userObje.level; });
  _levelUpCostText.SetText(next ? std::to_string(RequiredDrops(next->total - userObje.exp, ConstObje::DropExpS()))
                                : std::string(" - "));
  SetLevelStatus();
}

void ObjeLevelUpPanel::SetLevelStatus() const {
  _nextLevelText.SetText(Text("[LEVEL_AND_MAX_LEVEL_NUM]", std::to_string(_subject.userObje().level),
                              ConstObje::MaxLevelObjeBuild(_subject.userObje().build)));
}

// Buying many levels asks first, listing the same items that are then sent; declining sends
// nothing. When no level can be bought, the user level limit is reported ahead of the build limit,
// and a refusal for another reason shows no notice.
Observable<Unit> ObjeLevelUpPanel::OnClickLevelUp(bool isAll) {
  if (ObjeUtil::CanLevelUp(UserData(), _subject.userObje())) {
    const std::vector<ItemMI> items = GetDropForLevelUp(isAll);
    if (isAll) {
      CommonReceiveDialogRequest confirm;
      confirm.type = CommonDialogInfo::DialogType::Confirm;
      confirm.title = Text("[CONFIRM]");
      confirm.content = Text("[OBJE_LEVEL_UP_CONFIRM_CONTENT]");
      for (const ItemMI& item : items) confirm.userItemList.push_back(ItemUtil::CreateUserItemInfo(item));
      if (!(co_await CommonReceiveDialogFactory::Create(std::move(confirm))).IsYes()) co_return {};
    }
    co_return co_await LevelUp(items);
  }
  if (ObjeUtil::IsReachedUserLevelLimit(UserData(), _subject.userObje())) {
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"), _userLevelLimitText);
  } else if (ObjeUtil::IsReachedBuildLevelLimit(_subject.userObje())) {
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"), _buildLevelLimitText);
  }
  co_return {};
}

// Picks a target row of the curve and returns the drops that reach it, never more than are held.
// The list is empty when no row fits or no drop is held.
std::vector<ItemMI> ObjeLevelUpPanel::GetDropForLevelUp(bool isAll) const {
  const UserObjeInfo& userObje = _subject.userObje();
  const int64_t dropExp = ConstObje::DropExpS();
  const std::vector<ObjeLevelUpTableMB> curve = CurveOf(_subject.obje());
  const int held = Held(_subject.dropProperty());
  const ObjeLevelUpTableMB* target = nullptr;
  if (!isAll) {
    target = FindIf(curve, [&](const ObjeLevelUpTableMB& row) { return row.nextLevel > userObje.level; });
  } else {
    const int userLevel = UserData().userDetail ? UserData().userDetail->level : 1;
    // While the user's level is below the maximum of build 1, that level is the cap; from there on
    // the obje's own build sets it.
    const int cap =
        userLevel < ConstObje::MaxLevelObjeBuild(1) ? userLevel : ConstObje::MaxLevelObjeBuild(userObje.build);
    const int64_t reach = static_cast<int64_t>(held) * dropExp;
    for (const ObjeLevelUpTableMB& row : curve) {
      // The last row that passes both tests becomes the target. With 12 drops of 100 exp and 700
      // exp gained, the reach is 1900: of the totals 1000, 1500 and 2200, the row of 1500 stays.
      // It needs 800 exp, so 8 drops are spent and 4 are kept.
      if (row.nextLevel <= cap && row.total <= reach + userObje.exp) target = &row;
    }
  }
  if (!target) return {};
  const int count = std::min(RequiredDrops(target->total - userObje.exp, dropExp), held);
  if (count <= 0) return {};
  return {
      ItemMI{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(_subject.dropProperty()), .num = count}};
}

// `items` is taken by value so that it lives in the coroutine while the server call is pending.
// The new record goes into the subject before Refresh and the hooks, so that they do not draw the
// old level.
Observable<Unit> ObjeLevelUpPanel::LevelUp(std::vector<ItemMI> items) {
  const UserObjeInfo& userObje = _subject.userObje();
  const auto response =
      co_await APIConnection::ObjeLevelUp(userObje.id, items, userObje.exp, _hooks.refreshAllOnError());
  if (response.level > 0) EffectUtil::PlayLevelUpEffect(_subject.property().object().Parent());
  _subject.Take(response.userObje);
  Refresh();
  _hooks.redrawStatus();
  _hooks.activateBadges();
  co_return {};
}

}  // namespace velmora
