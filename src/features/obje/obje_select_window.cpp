/*
 * Lets the user pick the obje for a place, or take it away, from a sorted and filtered list. Init
 * copies the request and the saved display settings, and RefreshScrollPanel turns the selectable
 * objes into the cells of the card or icon list. A tap on a cell changes the selection and reports
 * it to the caller at once through changeObjeAction, before OK is pressed. Cancelling therefore
 * reports the original obje again. Both ways out pass through LeaveObservable before they answer.
 */
#include "features/obje/obje_select_window.h"

#include <algorithm>

#include "base/format.h"
#include "base/lists.h"
#include "features/obje/cells/obje_icon_item.h"
#include "features/obje/obje_filter_dialog.h"
#include "features/obje/obje_sort.h"
#include "features/obje/obje_status_dialog.h"
#include "master/constants/obje.h"
#include "master/master_record.h"
#include "master/tables/obje.h"
#include "prefs/sort.h"
#include "rules/garden_progress.h"
#include "rules/heartplot.h"
#include "rules/obje_growth.h"
#include "rules/obje_power.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
namespace Sort = LocalPrefsUtil::Sort;

// Hides the image for values below 1 and uses the last picture for values past the end: value 7
// with count 5 gives the picture ending in 5.
void ShowSprite(const Image& image, std::string_view family, int value, int count) {
  image.SetActive(value >= 1);
  if (value >= 1) image.SetPicture(Format("{0}{1}", family, std::min(value, count)));
}

// Matches on the id of the user's own record, not on the master's objeId.
std::vector<UserObjeSkillInfo> SkillsOf(int64_t userObjeId) {
  return Filter<UserObjeSkillInfo>(UserData().userObjeSkillList,
                                   [&](const UserObjeSkillInfo& skill) { return skill.userObjeId == userObjeId; });
}

}  // namespace

// Two kinds of id are in use here: selection and changeObjeAction go by objeId, while placement
// and skills go by the id of the user's record.
class ObjeSelectUIScript : public WindowWithLockedUIBase<ObjeSelectUIRequest, ObjeSelectUIResponse> {
 public:
  static constexpr auto kTemplate = "obje_select_window";

  void Init() override {
    WithLockedUI::Init();
    widget().BringToFront();
    _userObje = param().userObje;
    _userAreaList = param().userAreaList;
    // Both start at the obje in place. `_selectedObjeId` follows the taps, while `_currentObjeId`
    // stays put so that ChooseObservable can tell whether anything changed.
    _selectedObjeId = _currentObjeId = _userObje.objeId;
    // Has to be set before SetUserData, which reads it to decide which gardens count as other
    // ones.
    _isEnableSwitchObjePosition = ConstObje::IsEnableSwitchObjePosition() > 0;
    // The garden power panel and the currency bar are switched to operating here; LeaveObservable
    // switches both back.
    GardenManager::SetGpPanelOperatingStatus(true);
    GardenManager::SetGardenPowerPanel(param().isLoveArea);
    PropertyManager::SetOperatingStatus(true);
    PropertyManager::SetPropertySubPanel(param().isLoveArea);

    _isCardScrollItem = Sort::ObjeSelectScrollItemIsCard.Get();
    SetScrollItemSwitchText();
    _orderByType = static_cast<OrderByType>(Sort::ObjeSelectOrderByType.Get());
    _sortButton.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_orderByType)));
    _isAscendingOrder = Sort::ObjeSelectIsAscendingOrder.Get();
    _ascendingToggle.SetOn(_isAscendingOrder);
    SetUserData(_userObje);
    SetGlayOutInfomationButton(ObjeUtil::IsEmpty(&_userObje));
    RefreshObjeFilterButton();
    SetObjeStatus(_userObje);

    OnTapOnce(_cancelButton, [this] { return CancelObservable(0); });
    OnTapOnce(_screenButton, [this] { return CancelObservable(0); });
    // A footer button cancels like the cancel button, but its own value goes into the answer as
    // the tab, where the cancel and screen buttons send 0.
    for (const Button& button : _footerDummyButtonList) {
      OnTapOnce(button, [this, value = button.Value()] { return CancelObservable(value); });
    }
    OnTap(_okButton, [this] { return ChooseObservable(); });
    // Each tap moves to the next order in the ring, so the last is followed by the first. The
    // choice is stored right away, as is the direction of the toggle below.
    OnTap(_sortButton, [this] {
      _orderByType = NextInRing(FilterConfig::objeSelectOrderList, _orderByType);
      _sortButton.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_orderByType)));
      RefreshScrollPanel();
      Sort::ObjeSelectOrderByType.Set(static_cast<int32_t>(_orderByType));
    });
    // One tap, one dialog: a held finger does not open a dialog on every repeat.
    OnTap(_filterButton, [this] { return OnClickFilterObservable(); });
    // Unlike the order, the choice between cards and icons is not stored here but in Close.
    OnTap(_switchButton, [this] {
      _isCardScrollItem = !_isCardScrollItem;
      SetScrollItemSwitchText();
      RefreshScrollPanel();
    });
    OnToggle(_ascendingToggle, [this](bool isOn) {
      _isAscendingOrder = isOn;
      RefreshScrollPanel();
      Sort::ObjeSelectIsAscendingOrder.Set(_isAscendingOrder);
    });
    OnTap(_infoButton, [this] { return OpenStatusObservable(); });
  }

  // Depending on the setting, the selection filter is reset as the window closes, so the next
  // opening starts without it.
  void Close() override {
    if (Sort::ObjeSelectIsResetFilter.Get()) ObjeSort::ResetFilterSetting(ObjeFilterTargetType::Select);
    Sort::ObjeSelectScrollItemIsCard.Set(_isCardScrollItem);
  }

 private:
  // Prepares what the list draws from: the ids placed elsewhere, which cannot be chosen, and the
  // objes on offer.
  void SetUserData(const UserObjeInfo& userObje) {
    const UserGardenInfo* current = GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
    const int64_t currentShare = current ? current->shareUserId : 0;
    _otherPlacedUserObjeIdList.clear();
    for (const UserGardenInfo& garden : UserData().userGardenList) {
      // With switching enabled, only gardens shared with someone other than the current garden's
      // partner block an obje. If the current garden has shareUserId 7, those with 0 or 7 are
      // skipped and one with 9 counts. With switching disabled, no garden is skipped.
      if (_isEnableSwitchObjePosition && (garden.shareUserId < 1 || garden.shareUserId == currentShare)) continue;
      for (const int64_t id : garden.placedUserObjeIdList) {
        // The obje being replaced is left out, so it stays selectable.
        if (id != userObje.id) _otherPlacedUserObjeIdList.push_back(id);
      }
    }
    // Only objes of the Original genre are offered; a record without a master row is dropped.
    _selectableObjeList = Filter<UserObjeInfo>(UserData().userObjeList, [](const UserObjeInfo& obje) {
      const ObjeMB* row = GetMasterOf<ObjeMB>().Get(obje.objeId);
      return row && row->genre == ObjeGenreType::Original;
    });
  }

  void SetScrollItemSwitchText() const {
    _switchButton.SetText(Text(_isCardScrollItem ? "[CARD]" : "[ICON]") + Text("[DISPLAY]"));
  }

  void RefreshObjeFilterButton() const {
    ShowObjeFilterButton(_filterButton, _filterButtonText, ObjeFilterTargetType::Select);
  }

  // Nothing is redrawn unless the dialog answers yes. The new filter is not passed on from here:
  // RefreshScrollPanel loads it again.
  Observable<Unit> OnClickFilterObservable() {
    const auto answer = co_await ObjeFilterDialogFactory::Create({.filterTargetType = ObjeFilterTargetType::Select});
    if (!answer.IsYes()) co_return {};
    RefreshObjeFilterButton();
    RefreshScrollPanel();
    co_return {};
  }

  const RecyclingList<ObjeSelectIconScrollItem>& List() const { return _isCardScrollItem ? _cardList : _iconList; }

  // Clears both lists, so the hidden one keeps no cells from an earlier order.
  // `_targetUserObjeList` must be complete before Show, because cells look up their record in it
  // by index.
  void RefreshScrollPanel() {
    _cardList->Clear();
    _iconList->Clear();
    _cardList->widget().SetActive(_isCardScrollItem);
    _iconList->widget().SetActive(!_isCardScrollItem);
    const auto filtered =
        ObjeSort::GetFilteredUserObjeList(ObjeSort::Load(ObjeFilterTargetType::Select), _selectableObjeList);
    _targetUserObjeList = ObjeSort::GetSortedUserObjeList(filtered, _userObje, _orderByType, _isAscendingOrder);
    List().Show(std::ssize(_targetUserObjeList),
                [this](ObjeSelectIconScrollItem& cell, int index) { OnUpdateIconItem(index, cell); });
    // Every new order starts at the top, with the remove entry.
    List()->ChangeScrollPositionEdge(true);
  }

  void OnUpdateIconItem(int index, ObjeSelectIconScrollItem& cell) {
    // An index outside the present list leaves the cell as it is.
    if (index < 0 || index >= std::ssize(_targetUserObjeList)) return;
    CreateObjeIcon(cell, _targetUserObjeList[index]);
  }

  // Cells are reused, so what an earlier record may have switched on is reset first and both kinds
  // of entry set their own state. A property set in one branch needs its counterpart in the
  // others, or it would linger on the next record.
  void CreateObjeIcon(ObjeSelectIconScrollItem& cell, const UserObjeInfo& record) {
    cell.ShowPlacedText(false);
    cell.SetAvatarIcon(0, 0);
    cell.ShowLockImage(false);
    cell.ShowCheckImage(false);
    cell.SetClickableGrayOutPanel(false);
    // A record without an id stands for the remove entry. It is never marked as selected.
    if (record.id < 1) {
      cell.SetSelectionState(false);
      cell.ShowRemoveIconPanel(true);
      cell.SetGrayOutImage(false);
      cell.widget().SetTag("");
      cell.SetOnClickAction([this] { ChooseRemove(); });
      return;
    }
    cell.ShowRemoveIconPanel(false);
    cell.SetSelectionState(record.objeId == _selectedObjeId);
    cell.widget().SetTag("objeIconItem");
    cell.SetUserObjeId(record.id);
    cell.SetObjeIconImage(record);
    cell.ShowLockImage(record.isLocked);
    cell.SetObjeInfo(_isCardScrollItem, _orderByType);
    cell.SetNum(record.num);
    cell.ShowNumText(false);
    if (_isEnableSwitchObjePosition) {
      cell.SetPlacedAreaImage(AreaUtil::GetPlacedAreaType(record, _userAreaList), record.id);
    } else {
      cell.SetPlacedAreaImage(ObjePlacedAreaType::Unplaced, 0);
    }
    // An obje in use elsewhere stays visible but greyed, with a label saying why. The empty action
    // replaces the one the cell may still hold from an earlier record.
    if (Contains(_otherPlacedUserObjeIdList, record.id)) {
      cell.SetGrayOutImage(true);
      cell.SetPlacedText(
          Text(_isEnableSwitchObjePosition ? "[SETTING_IN_ANOTHER_GARDEN_LOT]" : "[SETTING_IN_ANOTHER_VACANT_LOT]"));
      cell.ShowPlacedText(true);
      cell.SetOnClickAction([] {});
      return;
    }
    cell.SetGrayOutImage(false);
    // The record is captured by value, since a new sort or filter replaces the list it came from.
    cell.SetOnClickAction([this, record] { Choose(record); });
  }

  // Reports 0, meaning no obje, and blanks the status. Redrawing the displayed cells moves the
  // selection mark without losing the scroll position, which RefreshScrollPanel would send back to
  // the top.
  void ChooseRemove() {
    _selectedObjeId = 0;
    if (param().changeObjeAction) param().changeObjeAction(0);
    SetObjeStatus({});
    SetGlayOutInfomationButton(true);
    List()->UpdateCurrentDisplayItems();
  }

  // The caller hears of the choice straight away, and may have given no action, hence the check.
  // The redraw stays last because it can replace the click action that holds `record`.
  void Choose(const UserObjeInfo& record) {
    _selectedObjeId = record.objeId;
    if (param().changeObjeAction) param().changeObjeAction(record.objeId);
    SetObjeStatus(record);
    SetGlayOutInfomationButton(false);
    List()->UpdateCurrentDisplayItems();
  }

  void SetGlayOutInfomationButton(bool isOn) const { _infoButtonGrayOut.SetActive(isOn); }

  // A record without an objeId or a master row empties the panel instead of leaving the previous
  // obje's figures there.
  void SetObjeStatus(const UserObjeInfo& record) const {
    const ObjeMB* row = record.objeId > 0 ? GetMasterOf<ObjeMB>().Get(record.objeId) : nullptr;
    if (!row) {
      for (const Image* image : {&_categoryImage, &_rankImage, &_buildImage}) image->SetActive(false);
      for (const Label* text :
           {&_nameText, &_levelText, &_totalText, &_bigText, &_freshText, &_harvestText, &_luckText})
        text->SetText("");
      for (const Image& star : _gradeStarList) star.SetPicture("Icon/star_empty");
      return;
    }
    ShowSprite(_categoryImage, "Icon/obje_category_", static_cast<int>(row->category), 5);
    ShowSprite(_rankImage, "Icon/obje_rank_", record.rank, 5);
    ShowSprite(_buildImage, "Icon/obje_build_", record.build, 7);
    _nameText.SetText(row->name());
    _levelText.SetText(Format("{0:#,0}", record.level));
    _totalText.SetText(Format("{0:#,0}", ObjeUtil::CalculateTotalPower(record.natureSet, SkillsOf(record.id))));
    _bigText.SetText(Format("{0:#,0}", record.natureSet.big));
    _freshText.SetText(Format("{0:#,0}", record.natureSet.fresh));
    _harvestText.SetText(Format("{0:#,0}", record.natureSet.harvest));
    _luckText.SetText(Format("{0:#,0}", record.natureSet.luck));
    // Positions count from 0, so grade 3 fills stars 0 to 2 and leaves the others empty.
    for (int position = 0; position < std::ssize(_gradeStarList); ++position)
      _gradeStarList[position].SetPicture(position < record.grade ? "Icon/star" : "Icon/star_empty");
  }

  // Looks the obje up in the user data rather than the displayed list, so a filter that hides it
  // does not matter. Does nothing while the remove entry is selected.
  Observable<Unit> OpenStatusObservable() {
    const UserObjeInfo* held = FindBy(UserData().userObjeList, &UserObjeInfo::objeId, _selectedObjeId);
    if (!held || _selectedObjeId < 1) co_return {};
    co_await ObjeStatusDialogFactory::Create({.userObje = *held, .userObjeSkillList = SkillsOf(held->id)});
    co_return {};
  }

  // Asks for confirmation only if the selection is a different obje that already stands in one of
  // the areas. Declining keeps the window open with the selection unchanged; removing or keeping
  // the present obje goes through without a question.
  Observable<Unit> ChooseObservable() {
    if (_selectedObjeId > 0 && _selectedObjeId != _currentObjeId) {
      const UserObjeInfo* chosen = FindBy(_targetUserObjeList, &UserObjeInfo::objeId, _selectedObjeId);
      if (chosen && AreaUtil::GetPlacedAreaType(*chosen, _userAreaList) != ObjePlacedAreaType::Unplaced) {
        if (!(co_await CommonDialogFactory::CreateConfirm(Text("[OBJE_SELECT_CONFIRM_TEXT]"))).IsYes()) co_return {};
      }
    }
    co_await LeaveObservable();
    Answer({{CommonDialogResultType::Yes}, 0});
    co_return {};
  }

  // Undoes the changes reported during selection by sending the original objeId, after the window
  // has closed and before the answer is given.
  Observable<Unit> CancelObservable(int tabValue) {
    co_await LeaveObservable();
    if (param().changeObjeAction) param().changeObjeAction(_userObje.objeId);
    Answer({{CommonDialogResultType::No}, tabValue});
    co_return {};
  }

  // The bindings are cleared before the closing is awaited, so that a further tap cannot start a
  // second exit meanwhile.
  Observable<Unit> LeaveObservable() {
    bindings().Clear();
    GardenManager::SetGpPanelOperatingStatus(false);
    PropertyManager::SetOperatingStatus(false);
    co_await CloseObservable(WindowAnimationType::GardenWindow);
    co_return {};
  }

  Button _cancelButton{this, "cancelButton"};
  Button _screenButton{this, "screenButton"};
  Button _okButton{this, "okButton"};
  Button _infoButton{this, "infoButton"};
  Widget _infoButtonGrayOut{this, "infoButtonGrayOut"};
  Button _filterButton{this, "objeFilterButton"};
  Label _filterButtonText{this, "objeFilterButtonText"};
  Button _sortButton{this, "objeSortButton"};
  Toggle _ascendingToggle{this, "isAscendingOrderToggle"};
  Button _switchButton{this, "scrollItemSwitchButton"};
  // Both lists use the same cell type and callback; `_isCardScrollItem` decides which one List()
  // returns.
  RecyclingList<ObjeSelectIconScrollItem> _cardList{this, "objeList"};
  RecyclingList<ObjeSelectIconScrollItem> _iconList{this, "objeIconList"};
  std::vector<Button> _footerDummyButtonList = All<Button>(this, "footerDummyButton");
  Image _categoryImage{this, "categoryImage"};
  Image _rankImage{this, "rankImage"};
  Image _buildImage{this, "buildImage"};
  Label _nameText{this, "nameText"};
  Label _levelText{this, "levelText"};
  Label _totalText{this, "totalText"};
  Label _bigText{this, "bigText"};
  Label _freshText{this, "freshText"};
  Label _harvestText{this, "harvestText"};
  Label _luckText{this, "luckText"};
  // The number of stars found in the template sets how many grades SetObjeStatus can show.
  std::vector<Image> _gradeStarList = All<Image>(this, "statusGradeStar");

  // The obje in place when the window opened; it does not change afterwards, as cancelling has to
  // restore it.
  UserObjeInfo _userObje;
  std::vector<UserObjeInfo> _selectableObjeList;
  // The filtered and sorted list that cell indices refer to, rebuilt by RefreshScrollPanel.
  std::vector<UserObjeInfo> _targetUserObjeList;
  std::vector<UserAreaInfo> _userAreaList;
  std::vector<int64_t> _otherPlacedUserObjeIdList;
  int64_t _selectedObjeId = 0;
  int64_t _currentObjeId = 0;
  bool _isEnableSwitchObjePosition = false;
  OrderByType _orderByType = OrderByType::id;
  bool _isAscendingOrder = false;
  bool _isCardScrollItem = true;
};

Observable<ObjeSelectUIResponse> ObjeSelectUIFactory::Create(ObjeSelectUIRequest request) {
  const Observable<ObjeSelectUIResponse> window = ShowWindow<ObjeSelectUIScript>(
      std::move(request),
      {.animationType = WindowAnimationType::GardenWindow, .propertyGroupType = PropertyGroupType::CloverHeartCoinOrb});
  // Unless the answer is Yes, the currency bar is given this group again; after Yes it is left as
  // it is.
  return window.Do([](const ObjeSelectUIResponse& response) {
    if (!response.IsYes()) PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb);
  });
}

}  // namespace velmora
