/*
 * Runs the obje box: two tabs of obje rows and two of sites where objes stand, shown as cards or
 * as icons. RefreshPanel is the one way rows reach the screen: it builds the target list of the
 * current tab, has OnUpdateItem fill the cells and refreshes the badges. A tap on an owned obje
 * plays the box out and starts the detail flow, which can step to neighbours or go to the farm,
 * and whose end calls Rebuild. That flow reads the same target lists and current index as the
 * cells, so those must stay in place while the box is hidden.
 */
#include "features/obje/obje_box_window.h"

#include <algorithm>

#include "base/lists.h"
#include "features/farm/farm_flows.h"
#include "features/obje/cells/obje_icon_item.h"
#include "features/obje/obje_detail_window.h"
#include "features/obje/obje_filter_dialog.h"
#include "features/obje/obje_sort.h"
#include "features/obje/obje_status_dialog.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/enums/display_extends.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "prefs/badge.h"
#include "prefs/sort.h"
#include "rules/garden_progress.h"
#include "rules/heartplot.h"
#include "rules/obje_growth.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_manager.h"
#include "scene/placed_objects.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"
#include "ui/framework/ui_manager.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
namespace Sort = LocalPrefsUtil::Sort;

constexpr int kAllTab = 0, kOriginalTab = 1, kMyGardenTab = 2, kHeartplotTab = 3;

// One obje site: an area, or one slot of an island area.
struct AreaAndSlotNumberSet {
  AreaMB area;
  // 0 for an area that is not an island.
  int slotNumber = 0;
};

// Site tabs list places instead of objes: they fill `_targetAreaAndSlotNumberSetList`, not
// `_targetObjeList`, and hide the sort panel.
bool IsSiteTab(int tab) { return tab == kMyGardenTab || tab == kHeartplotTab; }

// A record at level 0 does not count as owned.
bool IsOwned(const std::vector<UserObjeInfo>& userObjeList, int64_t objeId) {
  return std::ranges::any_of(userObjeList,
                             [&](const UserObjeInfo& obje) { return obje.objeId == objeId && obje.level > 0; });
}

const UserAreaInfo* UserAreaOf(int64_t areaId) {
  return FindBy(UserData().userAreaList, &UserAreaInfo::areaId, areaId);
}

// The orders that the sort button steps through. OrderKeyOf gives the key under which the same tab
// saves its choice, so a new tab needs a case in both, or it shares those of the first tab.
std::span<const OrderByType> OrderListOf(int tab) {
  switch (tab) {
    case kOriginalTab: return FilterConfig::objeBoxOriginalObjeOrderList;
    case kMyGardenTab: return FilterConfig::objeBoxMyGardenOrderList;
    case kHeartplotTab: return FilterConfig::objeBoxHeartplotOrderList;
    default: return FilterConfig::objeBoxAllObjeOrderList;
  }
}

const LocalPrefsUtil::IntKey& OrderKeyOf(int tab) {
  switch (tab) {
    case kOriginalTab: return Sort::ObjeBoxOriginalObjeOrderByType;
    case kMyGardenTab: return Sort::ObjeBoxMyGardenOrderByType;
    case kHeartplotTab: return Sort::ObjeBoxHeartplotOrderByType;
    default: return Sort::ObjeBoxAllObjeOrderByType;
  }
}

}  // namespace

class ObjeBoxUIScript : public WindowWithLockedUIBase<ObjeBoxUIRequest, ObjeBoxUIResponse> {
 public:
  static constexpr auto kTemplate = "obje_box_window";

  void Init() override {
    widget().BringToFront();
    GardenManager::ShowOffPanels(false);
    // The request supplies the objes for the first showing; after a detail flow Rebuild takes them
    // from the user data.
    _userObjeList = param().userObjeList;
    _userAreaList = param().userAreaList;
    _gardenObjePropertyList = Properties();
    const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
    _shareUserId = garden ? garden->shareUserId : 0;
    // Comes before the filter button and the lists are set up, since both depend on the saved
    // filter.
    if (Sort::ObjeBoxIsResetFilter.Get() || TutorialManager::isPlayingTutorial())
      ObjeSort::ResetFilterSetting(ObjeFilterTargetType::Box);

    _isCardScrollItem = Sort::ObjeBoxScrollItemIsCard.Get();
    RefreshObjeFilterButton();
    // Loads the tab's saved order, which SetSortUI then puts on the controls.
    SetSortInfo();
    SetSortUI();
    SetScrollItemSwitchText();
    // Saves a flag for each obje; the tab badges set up below read those flags.
    CalculateIsShowBadge();
    for (ToggleWithValueAndBadge& tab : _tabList) {
      tab.SubscribeShowFunc([this, value = tab.Value()] { return IsShowTabBadge(value); });
    }
    BindControls();
    SetTabChangeAction();
    SpotPopupController::DisplaySpotPopupObservable("ObjeBoxUIScript").Subscribe().AddTo(bindings());
    WithLockedUI::Init();
  }

  void Close() override {
    ReleaseTempProperty();
    // Drops the hold on camera tracking that DetailObservable took for a temporary property,
    // before the camera is sent back.
    _tracking = {};
    CameraController::MoveToInitialPosition(false);
    // Saved on closing, while the sort order is saved at each change.
    Sort::ObjeBoxScrollItemIsCard.Set(_isCardScrollItem);
  }

  // For tests and the bench: what the list holds now.
  int RowCount() const {
    return IsSiteTab(_currentToggleValue) ? std::ssize(_targetAreaAndSlotNumberSetList) : std::ssize(_targetObjeList);
  }

 private:
  // Opening.

  void BindControls() {
    OnTap(_filterButton, [this] { return OnClickFilterObservable(); });
    OnTap(_sortButton, [this] {
      // Goes to the next order of this tab's list, and from the last one back to the first.
      _orderByType = NextInRing(OrderListOf(_currentToggleValue), _orderByType);
      _sortButton.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_orderByType)));
      // The old position would point at other objes once the order has changed.
      _previousScrollPositionValue = 0;
      RefreshPanel(_currentToggleValue);
      SaveSortInfo();
    });
    OnTap(_switchButton, [this] {
      _isCardScrollItem = !_isCardScrollItem;
      SetScrollItemSwitchText();
      _previousScrollPositionValue = 0;
      RefreshPanel(_currentToggleValue);
    });
    OnToggle(_ascendingToggle, [this](bool isOn) {
      _isAscendingOrder = isOn;
      _previousScrollPositionValue = 0;
      RefreshPanel(_currentToggleValue);
      SaveSortInfo();
    });
    OnTap(_footerDummyObjeButton, [this] {
      // The tab goes first because changing it rebuilds the list; the scroll is then meant for the
      // rows of the first tab.
      _tabList.at(0).SetOn(true);
      List()->ChangeScrollPositionEdge(true, true);
    });
    for (const Button& button : _footerDummyButtonList) {
      OnTapOnce(button, [this, value = button.Value()] { Leave(value); });
    }
    // Gives the same answer as the first footer button. The button is looked up at the tap, and
    // `at` throws if the template has none.
    OnTapOnce(_screenButton, [this] { Leave(_footerDummyButtonList.at(0).Value()); });
    // The frame's way back, and so Escape, go where the bar above goes.
    OnTapOnce(_closeButton, [this] { Leave(_footerDummyButtonList.at(0).Value()); });
  }

  void SetTabChangeAction() {
    for (const Toggle& tab : _tabList) {
      tab.OnChange()
          .Where([](bool isOn) { return isOn; })
          .Subscribe([this, value = tab.Value()](bool) {
            if (value == _currentToggleValue) return;
            // Has to be set before the calls below, which look up the panel, the order and the row
            // count by it.
            _currentToggleValue = value;
            _previousScrollPositionValue = 0;
            SetInfoPanel();
            SetSortInfo();
            SetSortUI();
            RefreshPanel(value);
          })
          .AddTo(bindings());
    }
  }

  void Leave(int value) { AnswerAndStay({.selectedTabValue = value}); }

  // Sorting and filtering.

  void SetInfoPanel() { _sortPanel.SetActive(!IsSiteTab(_currentToggleValue)); }

  void SetSortInfo() {
    _orderByType = static_cast<OrderByType>(OrderKeyOf(_currentToggleValue).Get());
    // The site tabs have no saved direction. The value of the tab opened before stays, and their
    // list does not read it.
    if (_currentToggleValue == kAllTab) _isAscendingOrder = Sort::ObjeBoxAllObjeIsAscendingOrder.Get();
    if (_currentToggleValue == kOriginalTab) _isAscendingOrder = Sort::ObjeBoxOriginalObjeIsAscendingOrder.Get();
  }

  void SaveSortInfo() const {
    OrderKeyOf(_currentToggleValue).Set(static_cast<int32_t>(_orderByType));
    if (_currentToggleValue == kAllTab) Sort::ObjeBoxAllObjeIsAscendingOrder.Set(_isAscendingOrder);
    if (_currentToggleValue == kOriginalTab) Sort::ObjeBoxOriginalObjeIsAscendingOrder.Set(_isAscendingOrder);
  }

  void SetSortUI() const {
    _sortButton.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_orderByType)));
    _ascendingToggle.SetOn(_isAscendingOrder);
  }

  void SetScrollItemSwitchText() const {
    _switchButton.SetText(Text(_isCardScrollItem ? "[CARD]" : "[ICON]") + Text("[DISPLAY]"));
  }

  void RefreshObjeFilterButton() const {
    ShowObjeFilterButton(_filterButton, _filterButtonText, ObjeFilterTargetType::Box);
  }

  Observable<Unit> OnClickFilterObservable() {
    const ObjeFilterDialogResponse answer =
        co_await ObjeFilterDialogFactory::Create({.filterTargetType = ObjeFilterTargetType::Box});
    // The answer only tells whether to refresh. The filter itself is loaded again from the saved
    // settings when the list is built.
    if (!answer.IsYes()) co_return {};
    RefreshObjeFilterButton();
    RefreshPanel(_currentToggleValue);
    co_return {};
  }

  // The rows.

  std::vector<ObjeMB> GetToggleTargetObjeList(int toggleValue) const {
    std::vector<ObjeMB> rows;
    for (const ObjeMB& row : GetMasterOf<ObjeMB>()) {
      const bool isOwned = IsOwned(_userObjeList, row.id);
      const bool isOriginal = row.genre == ObjeGenreType::Original;
      // A secret original obje is listed only once it is owned. An unowned obje of another genre
      // is in neither tab, while an owned one is in the first tab alone.
      const bool isKept = toggleValue == kAllTab        ? isOwned || (isOriginal && !row.isSecret)
                          : toggleValue == kOriginalTab ? isOriginal && (isOwned || !row.isSecret)
                                                        : true;
      if (isKept) rows.push_back(row);
    }
    return rows;
  }

  // Uses the order and direction held by the window, so SetSortInfo must have loaded those of this
  // tab before.
  std::vector<ObjeMB> GetTargetObjeList(int toggleValue) const {
    const std::vector<ObjeMB> sorted = ObjeSort::GetSortedObjeList(GetToggleTargetObjeList(toggleValue), _userObjeList,
                                                                   _orderByType, _isAscendingOrder);
    return ObjeSort::GetFilteredObjeList(ObjeSort::Load(ObjeFilterTargetType::Box), sorted, _userObjeList);
  }

  // An island area gives one site for each of its slots, another area a single site with slot 0.
  // With slots 1, 2 and 3 and nothing standing on 2, an island gives two sites.
  std::vector<AreaAndSlotNumberSet> GetTargetAreaAndSlotNumberSetList(int toggleValue) const {
    const bool isLove = toggleValue == kHeartplotTab;
    std::vector<AreaAndSlotNumberSet> sites;
    for (const AreaMB& area : GetMasterOf<AreaMB>()) {
      if (area.isLove != isLove) continue;
      std::vector<int> slots;
      if (area.isIsland) {
        for (const auto& slot : area.islandObjeOpenTaskIdSetList) slots.push_back(slot.slotNumber);
      } else {
        slots.push_back(0);
      }
      const UserAreaInfo* userArea = UserAreaOf(area.id);
      // An area that the user has no record of gives no site at all.
      if (!userArea) continue;
      for (const int slotNumber : slots) {
        // An area with no obje of its own is listed when the user's or the partner's obje stands
        // there. One that names its obje is listed when the user's record of that obje has a
        // garden.
        const bool isListed = area.placedObjeId < 1
                                  ? AreaUtil::GetPlacedUserObjeId(UserData(), userArea->id, slotNumber) >= 1 ||
                                        AreaUtil::GetPlacedShareUserObjeId(UserData(), userArea->id, slotNumber) > 0
                                  : std::ranges::any_of(
                                        _userObjeList,
                                        [&](const UserObjeInfo& obje) {
                                          return obje.objeId == area.placedObjeId && obje.userGardenId > 0;
                                        });
        if (isListed) sites.push_back({area, slotNumber});
      }
    }
    return sites;
  }

  // The tab passed in must be the current one, because RowCount and OnUpdateItem choose their list
  // by `_currentToggleValue`.
  void RefreshPanel(int toggleValue) {
    _targetObjeList.clear();
    _targetAreaAndSlotNumberSetList.clear();
    _ownedObjeIconItemList.clear();
    // Both lists are emptied, also the one about to be hidden, so that no cell of the other
    // display stays behind with old rows.
    _cardList->Clear();
    _iconList->Clear();
    _cardList->widget().SetActive(_isCardScrollItem);
    _iconList->widget().SetActive(!_isCardScrollItem);
    const RecyclingList<ObjeBoxScrollItem>& list = _isCardScrollItem ? _cardList : _iconList;
    list->widget().Set("emptyKey",
                       IsSiteTab(toggleValue) ? "[NO_OBJE_CURRENTLY_SET_UP]" : "[NO_OBJE_MATCH_FILTER_CONDITION]");
    if (IsSiteTab(toggleValue)) {
      _targetAreaAndSlotNumberSetList = GetTargetAreaAndSlotNumberSetList(toggleValue);
    } else {
      _targetObjeList = GetTargetObjeList(toggleValue);
    }
    // RowCount reads the target list, so this has to follow the filling above.
    list.Show(RowCount(), [this](ObjeBoxScrollItem& cell, int index) { OnUpdateItem(index, cell); });
    // 0 after a change of order, display or tab; after a detail flow, the position noted at the
    // tap.
    list->FocusSpecifiedPosition(_previousScrollPositionValue);
    RefreshBadge();
  }

  // The cells.

  void PrepareCell(ObjeBoxScrollItem& cell) const {
    // Undoes what an earlier row left on a reused cell. Clearing the record matters most:
    // SetInfoText looks at it first, and an unowned obje would otherwise show the figures of the
    // obje before it.
    cell.SetIndex(0);
    cell.SetUserObje(std::nullopt);
    cell.SetUserObjeId(0);
    cell.ShowRemoveIconPanel(false);
    cell.ShowCheckImage(false);
    cell.SetAvatarIcon(0, 0);
    cell.SetGrayOutImage(false);
    cell.SetClickableGrayOutPanel(false);
    cell.ShowObjeIcon(true);
  }

  // Keeps the cell for RefreshBadge. A cell filled again while scrolling is already there and is
  // not added twice, or its badge would be refreshed more than once.
  void Remember(ObjeBoxScrollItem& cell) {
    const auto shared = std::static_pointer_cast<ObjeBoxScrollItem>(cell.shared_from_this());
    if (std::ranges::find(_ownedObjeIconItemList, shared) == _ownedObjeIconItemList.end())
      _ownedObjeIconItemList.push_back(shared);
  }

  // The badge is not worked out here; the function reads the flag that CalculateIsShowBadge saved
  // for this id.
  void ShowBadgeOf(ObjeBoxScrollItem& cell, int64_t userObjeId) const {
    cell.SubscribeShowFunc([](int64_t id) { return LocalPrefsUtil::Badge::ObjeBoxIconBadge(id).Get(); });
    cell.ActivateBadge(userObjeId);
  }

  void OnUpdateItem(int index, ObjeBoxScrollItem& cell) {
    PrepareCell(cell);
    cell.SetIndex(index);
    if (IsSiteTab(_currentToggleValue)) return OnUpdateSiteItem(index, cell);
    // An index outside the list leaves the cell as PrepareCell made it.
    if (index < 0 || index >= std::ssize(_targetObjeList)) return;
    const ObjeMB& row = _targetObjeList[index];
    const UserObjeInfo* record = FindBy(_userObjeList, &UserObjeInfo::objeId, row.id);
    // A record at level 0 is drawn as an unowned obje, in keeping with IsOwned.
    if (record && record->level > 0) {
      Remember(cell);
      // Cells that open the detail window carry this tag. The branches for unowned and partner's
      // objes blank it, since a reused cell keeps its old one.
      cell.widget().SetTag("objeIconItem");
      ShowBadgeOf(cell, record->id);
      cell.SetUserObjeId(record->id);
      cell.SetObjeIconImage(*record);
      cell.SetGrayOutImage(false);
      cell.SetClickableGrayOutPanel(false);
      cell.SetPlacedAreaImage(AreaUtil::GetPlacedAreaType(*record, _userAreaList), record->id);
      cell.SetNum(record->num);
      cell.ShowLockImage(record->isLocked);
      cell.SetObjeInfo(_isCardScrollItem, _orderByType);
      // Takes the id and the index rather than the row or the record, whose lists are replaced
      // when the box is rebuilt.
      cell.SetOnClickAction([this, index, id = record->id] {
        // The steps to the next and previous obje start from this index. The scroll position is
        // noted now because the lists are emptied once the box has closed.
        _currentObjeListIndex = index;
        _previousScrollPositionValue = List()->GetNormalizedPosition();
        return OnClickOwnedObjeItemIconObservable(id, ObjeDetailTabType::Level);
      });
      return;
    }
    cell.widget().SetTag("");
    cell.SetNumText("0");
    cell.ShowNumText(true);
    cell.HideBadge();
    cell.SetObjeIconImage(row);
    // Drawing from the master row greys the card. Here that gives way to the clickable grey-out,
    // which can take a tap.
    cell.SetGrayOutImage(false);
    cell.SetClickableGrayOutPanel(true);
    cell.ShowLockImage(false);
    // With neither a record nor an id on the cell, this hides power, rank and level.
    cell.SetInfoText();
    cell.SetObjeInfo(_isCardScrollItem, OrderByType::id);
    cell.SetPlacedAreaImage(ObjePlacedAreaType::Unplaced, 0);
    const int64_t objeId = row.id;
    // The grey-out lies over the card, so both get the same action and a tap on either opens the
    // status dialog.
    cell.SetOnGrayOutClickAction([objeId] { return ObjeStatusDialogFactory::Create({.objeId = objeId}).AsUnit(); });
    cell.SetOnClickAction([objeId] { return ObjeStatusDialogFactory::Create({.objeId = objeId}).AsUnit(); });
  }

  // The user's own obje goes before the partner's. `isPartners` becomes true whenever the user has
  // none there, so also on a site where nothing stands. Without a user area it is not written, so
  // callers set it beforehand.
  int64_t PlacedIdOf(const AreaAndSlotNumberSet& site, bool* isPartners = nullptr) const {
    const UserAreaInfo* userArea = UserAreaOf(site.area.id);
    if (!userArea) return 0;
    const int64_t own = AreaUtil::GetPlacedUserObjeId(UserData(), userArea->id, site.slotNumber);
    if (isPartners) *isPartners = own < 1;
    return own >= 1 ? own : AreaUtil::GetPlacedShareUserObjeId(UserData(), userArea->id, site.slotNumber);
  }

  std::shared_ptr<GardenObjeProperty> PropertyHolding(int64_t userObjeId) const {
    for (const auto& property : _gardenObjePropertyList) {
      // The check on the id keeps 0, which PlacedIdOf gives for an empty site, from matching a
      // property whose obje has no id.
      if (property && property->userObje.id == userObjeId && userObjeId > 0) return property;
    }
    return nullptr;
  }

  void OnUpdateSiteItem(int index, ObjeBoxScrollItem& cell) {
    if (index < 0 || index >= std::ssize(_targetAreaAndSlotNumberSetList)) return;
    bool isPartners = false;
    const int64_t placedId = PlacedIdOf(_targetAreaAndSlotNumberSetList[index], &isPartners);
    const auto property = PropertyHolding(placedId);
    // A site is drawn from its property; if no property holds the obje, the cell is left blank.
    if (!property) {
      cell.SetEmpty();
      return;
    }
    Remember(cell);
    ShowBadgeOf(cell, placedId);
    const UserObjeInfo record = property->userObje;
    cell.SetUserObjeId(record.id);
    cell.SetObjeIconImage(record);
    cell.SetGrayOutImage(false);
    cell.SetClickableGrayOutPanel(false);
    // An id of 0 turns off the mark that a reused cell may still have from an obje tab.
    cell.SetPlacedAreaImage(ObjePlacedAreaType::Unplaced, 0);
    cell.ShowLockImage(record.isLocked);
    cell.SetObjeInfo(_isCardScrollItem, OrderByType::id);
    // On an icon the order `id` shows the stars alone; the power is added to them here.
    if (!_isCardScrollItem) cell.ShowObjeScore(true);
    if (!isPartners) {
      cell.widget().SetTag("objeIconItem");
      cell.SetNum(record.num);
      cell.SetOnClickAction([this, index, id = record.id] {
        _currentObjeListIndex = index;
        _previousScrollPositionValue = List()->GetNormalizedPosition();
        return OnClickOwnedObjeItemIconObservable(id, ObjeDetailTabType::Level);
      });
      return;
    }
    // A partner's obje opens the status dialog instead of the detail window, and has a dash in
    // place of its number.
    cell.widget().SetTag("");
    cell.SetNumText("-");
    cell.ShowNumText(true);
    cell.SetAvatarIcon(_shareUserId, _shareUserId);
    ObjeStatusDialogRequest status{
        .objeId = record.objeId, .userObje = record, .userObjeSkillList = property->userObjeSkillList};
    // The action holds its own copy of the request, so it does not depend on the property list,
    // which Rebuild replaces.
    cell.SetOnClickAction([status] { return ObjeStatusDialogFactory::Create(status).AsUnit(); });
  }

  // The detail window, and the steps to the next and previous obje.

  Observable<Unit> OnClickOwnedObjeItemIconObservable(int64_t userObjeId, ObjeDetailTabType initTabType) {
    // However the detail flow ends, the box comes back rebuilt from the current user data.
    const auto self = std::static_pointer_cast<ObjeBoxUIScript>(shared_from_this());
    const Hold shown([self] { self->Rebuild(); });
    // Not waited for: the detail flow starts while the box slides out. At the end the cells are
    // emptied and the frame is hidden, but the target lists stay, since the steps to other objes
    // read them.
    PlayCloseAnimationObservable(WindowAnimationType::FooterWindowLeft).Subscribe([self](Unit) {
      self->_cardList->Clear();
      self->_iconList->Clear();
      self->_frame.SetActive(false);
    });
    co_await DetailObservable(userObjeId, initTabType);
    co_return {};
  }

  // Whether the box should be rebuilt: false when a nested step has done it already.
  Observable<bool> DetailObservable(int64_t userObjeId, ObjeDetailTabType initTabType) {
    const UserObjeInfo* held = FindBy(UserData().userObjeList, &UserObjeInfo::id, userObjeId);
    if (!held) co_return true;
    // A copy, because `held` points into the user data, which may change while this waits on the
    // camera and the dialogs.
    const UserObjeInfo record = *held;
    std::vector<UserObjeSkillInfo> skills = Filter<UserObjeSkillInfo>(
        UserData().userObjeSkillList, [&](const UserObjeSkillInfo& skill) { return skill.userObjeId == userObjeId; });

    std::shared_ptr<GardenObjeProperty> property = PropertyHolding(userObjeId);
    // An obje that already has a property is given the current record and skills, and the camera
    // glides to it. For any other a temporary property is made, if the request has a function for
    // it, and the camera jumps there.
    if (property) {
      property->userObje = record;
      property->userObjeSkillList = skills;
      co_await CameraController::PlayAnimationObservable(
          UIConfig::focusAnimationTime, property->object().Position() + CameraController::objeFocusPosition(), false,
          Ease::OutCubic);
    } else if (param().createPropertyFunc) {
      property = co_await param().createPropertyFunc(record);
      property->userObje = record;
      property->userObjeSkillList = skills;
      // From here the box owns the property and has to destroy it through ReleaseTempProperty.
      _tempProperty = property;
      // Tracking is off before the camera is placed, or it could pull the camera away from the
      // obje.
      _tracking = CameraController::DisableTracking();
      World::MainCameraObject().SetPosition(property->object().Position() + CameraController::objeFocusPosition());
    }
    // With neither a property nor a function to make one, there is nothing for the detail window
    // to show.
    if (!property) co_return true;

    ObjeDetailUIRequest request{.property = property, .tabType = initTabType, .isActivateChangeButton = true};
    request.animationType = WindowAnimationType::FooterWindowRight;
    if (_tempProperty) {
      const auto self = std::static_pointer_cast<ObjeBoxUIScript>(shared_from_this());
      // When the detail window puts another property in place of the temporary one, the box takes
      // it over, so that ReleaseTempProperty destroys the one now in use.
      request.replacePropertyAction = [self](std::shared_ptr<GardenObjeProperty> replaced) {
        self->_tempProperty = std::move(replaced);
      };
    }
    const ObjeDetailUIResponse answer = co_await ObjeDetailUIFactory::Create(std::move(request));
    // Goes before the next step, which may make a property of its own and overwrite this pointer.
    ReleaseTempProperty();
    switch (answer.resultType) {
      case ObjeDetailDialogResultType::MoveToFarm:
        co_return co_await MoveToFarmObservable(answer.gardenFarmProperty, answer.objeCategoryType);
      case ObjeDetailDialogResultType::MoveToNextObje:
        // The next obje is shown from within this call, on the tab that was open, so the flow ends
        // for all steps together when the user leaves the last one.
        co_return co_await MoveToOtherObjeObservable(true, answer.tabType);
      case ObjeDetailDialogResultType::MoveToPreviousObje:
        co_return co_await MoveToOtherObjeObservable(false, answer.tabType);
      default: co_return true;
    }
  }

  Observable<bool> MoveToOtherObjeObservable(bool isNext, ObjeDetailTabType tab) {
    const int64_t id = FindObjeId(isNext);
    // No obje to go to ends the flow, and the box comes back.
    if (id < 1) co_return true;
    co_return co_await DetailObservable(id, tab);
  }

  Observable<bool> MoveToFarmObservable(std::shared_ptr<GardenFarmProperty> farm, ObjeCategoryType category) {
    if (!farm || !farm->userFarm) co_return true;
    co_await CameraController::FocusOnFarmPropertyObservable(*farm);
    SeedDialogRequest seeds{.userFarm = *farm->userFarm};
    // Crop categories are chosen by the number of the obje's category: 3 opens crop category 3,
    // and None opens 1.
    seeds.cropCategoryType =
        static_cast<CropCategoryType>(category == ObjeCategoryType::None ? 1 : static_cast<int>(category));
    co_await FarmUtil::OpenSeedDialogAndPlantSeedObservable(std::move(seeds));
    co_return true;
  }

  // Steps around in a ring without changing the index. With `last` at 4, next goes from 4 to 0 and
  // previous from 0 to 4.
  int FindListIndex(bool isNext) const {
    const int cur = _currentObjeListIndex;
    int last = 0;
    if (IsSiteTab(_currentToggleValue)) {
      last = std::ssize(_targetAreaAndSlotNumberSetList) - 1;
      // With one site or none there is nowhere to go, so the index stays.
      if (last <= 0) return cur;
    } else {
      for (int index = 0; index < std::ssize(_targetObjeList); ++index) {
        // The ring ends at the last row that the user has a record of. If rows 0 to 4 have one and
        // 5 to 9 do not, `last` is 4 and the rows after it are left out.
        if (FindBy(_userObjeList, &UserObjeInfo::objeId, _targetObjeList[index].id)) last = index;
      }
      if (last == 0) return 0;
    }
    if (!isNext && cur <= 0) return last;
    if (isNext && cur >= last) return 0;
    return isNext ? cur + 1 : cur - 1;
  }

  int64_t FindObjeId(bool isNext) {
    if (!IsSiteTab(_currentToggleValue)) {
      // The index moves on even if no obje is found, so a further step starts from the new place.
      _currentObjeListIndex = FindListIndex(isNext);
      // Also covers an empty list, where index 0 equals the size.
      if (_currentObjeListIndex >= std::ssize(_targetObjeList)) return 0;
      const UserObjeInfo* record =
          FindBy(_userObjeList, &UserObjeInfo::objeId, _targetObjeList[_currentObjeListIndex].id);
      // A row without a record gives 0, which ends the flow.
      return record ? record->id : 0;
    }
    // Sites of the partner's objes are passed over; after one full round without one of the user's own, the walk
    // stops and the box is rebuilt.
    for (int step = 0; step < std::ssize(_targetAreaAndSlotNumberSetList); ++step) {
      _currentObjeListIndex = FindListIndex(isNext);
      if (_currentObjeListIndex >= std::ssize(_targetAreaAndSlotNumberSetList)) return 0;
      bool isPartners = false;
      const int64_t placedId = PlacedIdOf(_targetAreaAndSlotNumberSetList[_currentObjeListIndex], &isPartners);
      // The index has already moved, so the next round looks at the site after this one.
      if (isPartners) continue;
      const auto property = PropertyHolding(placedId);
      return property ? property->userObje.id : 0;
    }
    return 0;
  }

  void Rebuild() {
    // The detail flow keeps this object alive, but its widget may be gone by the time the flow
    // ends.
    if (!widget()) return;
    // Covers a flow that stopped before it released the property itself; after a normal end there
    // is nothing left to destroy.
    ReleaseTempProperty();
    _tracking = {};
    // Read again because the detail flow may have changed the records. Those with no piece left or
    // at level 0 are dropped.
    _userObjeList = Filter<UserObjeInfo>(UserData().userObjeList,
                                         [](const UserObjeInfo& obje) { return obje.num >= 1 && obje.level > 0; });
    _gardenObjePropertyList = Properties();
    // Needs the new records, and has to come before RefreshPanel, which shows the badges from the
    // saved flags.
    CalculateIsShowBadge();
    PropertyManager::SetPropertyGroup(PropertyGroupType::None);
    _frame.SetActive(true);
    widget().SetActive(true);
    RefreshPanel(_currentToggleValue);
    GardenManager::ShowOffPanels(false);
    const auto self = std::static_pointer_cast<ObjeBoxUIScript>(shared_from_this());
    // The callback shares the hold, which therefore outlasts this method and blocks taps until the
    // opening animation reports.
    auto blocker = std::make_shared<Hold>(UIManager::ShowTapBlocker());
    PlayOpenAnimationObservable(WindowAnimationType::FooterWindowLeft).Subscribe([blocker](Unit) {
      blocker->Release();
    });
  }

  std::vector<std::shared_ptr<GardenObjeProperty>> Properties() const {
    // Without the function the list is empty: the site cells are then blank, and an obje can be
    // opened only through a temporary property.
    return param().getPropertyListFunc ? param().getPropertyListFunc()
                                       : std::vector<std::shared_ptr<GardenObjeProperty>>{};
  }

  void ReleaseTempProperty() {
    if (!_tempProperty) return;
    _tempProperty->object().Destroy();
    // Cleared so that a later call does nothing; Close, the detail flow and Rebuild may all come
    // here for the same property.
    _tempProperty = nullptr;
  }

  // Badges.

  void CalculateIsShowBadge() const {
    // The flags are saved under the obje's id, so the cells and the tabs can read them without
    // working them out again.
    for (const UserObjeInfo& obje : _userObjeList) {
      LocalPrefsUtil::Badge::ObjeBoxIconBadge(obje.id).Set(ObjeUtil::IsShowBadge(UserData(), obje));
    }
  }

  bool IsShowTabBadge(int value) const {
    // Pointers into `_userObjeList`, used only within this call.
    std::vector<const UserObjeInfo*> records;
    if (IsSiteTab(value)) {
      for (const AreaAndSlotNumberSet& site : GetTargetAreaAndSlotNumberSetList(value)) {
        const UserAreaInfo* userArea = UserAreaOf(site.area.id);
        // The partner's objes do not count: a site where only the partner's obje stands adds
        // nothing to the tab's badge.
        const int64_t own = userArea ? AreaUtil::GetPlacedUserObjeId(UserData(), userArea->id, site.slotNumber) : 0;
        if (const UserObjeInfo* record = own > 0 ? FindBy(_userObjeList, &UserObjeInfo::id, own) : nullptr)
          records.push_back(record);
      }
    } else {
      // Taken before the filter, so a tab can show its badge for an obje that the filter hides
      // from the list.
      const std::vector<ObjeMB> rows = GetToggleTargetObjeList(value);
      for (const UserObjeInfo& record : _userObjeList) {
        if (FindBy(rows, &ObjeMB::id, record.objeId)) records.push_back(&record);
      }
    }
    return std::ranges::any_of(records, [](const UserObjeInfo* record) {
      return record->num >= 1 && record->level > 0 && LocalPrefsUtil::Badge::ObjeBoxIconBadge(record->id).Get();
    });
  }

  void RefreshBadge() {
    for (const ToggleWithValueAndBadge& tab : _tabList) tab.ActivateBadge();
    for (const auto& cell : _ownedObjeIconItemList) {
      // The shared pointer keeps the cell but not its widget, so cells whose widget is gone are
      // passed over.
      if (cell && cell->widget()) cell->ActivateBadge(cell->GetUserObeId());
    }
  }

  // Parts of the template.
  std::vector<ToggleWithValueAndBadge> _tabList = All<ToggleWithValueAndBadge>(this, "objeTab");
  Widget _sortPanel{this, "sortPanel"};
  Button _filterButton{this, "objeFilterButton"};
  Label _filterButtonText{this, "objeFilterButtonText"};
  Button _sortButton{this, "objeSortButton"};
  Toggle _ascendingToggle{this, "isAscendingOrderToggle"};
  Button _switchButton{this, "scrollItemSwitchButton"};
  RecyclingList<ObjeBoxScrollItem> _cardList{this, "objeList"};
  RecyclingList<ObjeBoxScrollItem> _iconList{this, "objeIconList"};
  // The list on screen. The answer changes with the display switch, so ask for it anew instead of
  // keeping the reference.
  const RecyclingList<ObjeBoxScrollItem>& List() const { return _isCardScrollItem ? _cardList : _iconList; }
  std::vector<Button> _footerDummyButtonList = All<Button>(this, "footerDummyButton");
  Button _footerDummyObjeButton{this, "footerDummyObjeButton"};
  Button _screenButton{this, "screenButton"};
  Button _closeButton{this, "closeButton"};
  Widget _frame{this, "windowFrame"};

  // State.
  std::vector<UserObjeInfo> _userObjeList;
  std::vector<UserAreaInfo> _userAreaList;
  // Properties that the request's function supplied; the box updates their records but does not
  // destroy them.
  std::vector<std::shared_ptr<GardenObjeProperty>> _gardenObjePropertyList;
  std::vector<ObjeMB> _targetObjeList;
  std::vector<AreaAndSlotNumberSet> _targetAreaAndSlotNumberSetList;
  // Cells that RefreshBadge goes through; emptied by RefreshPanel and filled again as cells are
  // shown.
  std::vector<std::shared_ptr<ObjeBoxScrollItem>> _ownedObjeIconItemList;
  // Set only while an obje without a property in the list is shown in detail.
  std::shared_ptr<GardenObjeProperty> _tempProperty;
  // Held while camera tracking is off for `_tempProperty`.
  Hold _tracking;
  int _currentToggleValue = kAllTab;
  OrderByType _orderByType = OrderByType::id;
  bool _isAscendingOrder = false;
  int64_t _shareUserId = 0;
  bool _isCardScrollItem = true;
  float _previousScrollPositionValue = 0;
  // A place in whichever target list the current tab uses.
  int _currentObjeListIndex = 0;
};

Observable<ObjeBoxUIResponse> ObjeBoxUIFactory::Create(ObjeBoxUIRequest request) {
  return ShowWindow<ObjeBoxUIScript>(std::move(request));
}

}  // namespace velmora
