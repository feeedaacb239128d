#include "features/dress_up/avatar_window.h"

#include "avatar/avatar_thumbnail_manager.h"
#include "avatar/garden_player.h"
#include "avatar/ui/avatar_equipment_cells.h"
#include "avatar/ui/avatar_equipment_list.h"
#include "avatar/ui/avatar_filter_dialog.h"
#include "avatar/ui/avatar_select_panels.h"
#include "avatar/ui/avatar_widgets.h"
#include "base/lists.h"
#include "base/observable_ops.h"
#include "base/strings.h"
#include "features/animal/scout_pet_dialog.h"
#include "features/fashion_contest/fashion_contest_flows.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "features/fashion_contest/oshamas_state.h"
#include "features/oshamas/oshamas_flows.h"
#include "features/settings/avatar_option_settings_dialog.h"
#include "master/constants/shop.h"
#include "master/enums/display_extends.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "master/tables/contest.h"
#include "prefs/avatar.h"
#include "prefs/coax.h"
#include "prefs/sort.h"
#include "rules/avatar.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_pet_property.h"
#include "scene/garden_avatars.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/avatar.h"
#include "server/api/endpoints/pet.h"
#include "server/api/endpoints/settings.h"
#include "server/api/endpoints/thumbnail.h"
#include "server/context/application_context.h"
#include "services/util/text_util.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/dialogs/select_from_list_dialog.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"
#include "ui/lists/recycling_list.h"
#include "ui/screenshot/screen_shot_panels.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/dropdown.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
namespace List = AvatarEquipmentList;
namespace Sort = LocalPrefsUtil::Sort;

constexpr int kFashionTab = 0, kFaceTab = 1, kPoseTab = 2, kPetTab = 3;
constexpr int64_t kDefaultAvatarActionId = 1;
// In the order of ItemFavoriteType, from Spade on.
constexpr const char* kFavoriteOnIcons[] = {"Icon/spade", "Icon/heart", "Icon/diamond", "Icon/club"};
constexpr const char* kFavoriteOffIcons[] = {"Icon/spade_off", "Icon/heart_off", "Icon/diamond_off", "Icon/club_off"};

GenderType Gender() { return UserData().userDetail ? UserData().userDetail->gender : GenderType::Male; }
bool IsApplyFaceToAvatarDeck() {
  return UserData().userOptionSettings && UserData().userOptionSettings->isApplyFaceToAvatarDeck;
}

const UserAvatarEquipmentInfo* OwnedRecord(int64_t avatarEquipmentId) {
  return List::FindOwned(UserData().userAvatarEquipmentList, avatarEquipmentId);
}

bool IsPetOwned(int64_t petId) {
  const auto* pet = FindBy(UserData().userPetList, &UserPetInfo::petId, static_cast<int32_t>(petId));
  return pet && DateTimeUtil::IsSet(pet->scoutTime);
}

}  // namespace

class AvatarUIScript : public WindowWithLockedUIBase<AvatarUIRequest, AvatarUIResponse> {
 public:
  static constexpr auto kTemplate = "avatar_window";

  void Init() override {
    WithLockedUI::Init();
    widget().BringToFront();
    _player = param().player;
    _initialAvatarEquipmentType = param().initialAvatarEquipmentType;
    _initialAvatarEquipmentId = param().initialAvatarEquipmentId;

    _orderByType = static_cast<OrderByType>(Sort::AvatarOrderByType.Get());
    _isAscendingOrder = Sort::AvatarIsAscendingOrder.Get();
    _avatarSortButton.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_orderByType)));
    _isAscendingOrderToggle.SetOn(_isAscendingOrder);
    RefreshFooter();
    RefreshUserAvatar(_player->currentUserAvatar, false);
    RefreshAvatarEquipmentList();
    RefreshAvatarFilterButton();
    _player->ShowBackground(true, false, GardenPlayer::kAnimationTime);
    _isCardShown = true;
    _player->SetAvatarBackgroundImage(_initialUserAvatar.backgroundId);

    BindListControls();
    BindOutfitControls();
    BindTabs();
    BindFooter();
    OnTap(_screenShotButton, [this] { return OnClickScreenShotObservable(); });
    OnTap(_editDeckButton, [this] { return OnClickEditAvatarDeckObservable(); });
    OnTap(_avatarPartsOptionSettingsButton, [this] { return OnClickOptionSettingsObservable(); });
    OnTap(_fashionContestEntryButton, [this] { return OnClickFashionContestEntryObservable(); });
    OnTap(_oshamasEntryButton, [this] { return OnClickOshamasEntryObservable(); });
    OnToggle(_lockToggle, [this](bool isOn) { return OnLockChanged(isOn); });

    RefreshAvatarDeckDropdown();
    InitItemFavoriteTypeDropdown();
    SubscribeShowFunc();
    ActivateBadge();
    OpenInitialSlot();
    SpotPopupController::DisplaySpotPopupObservable("AvatarUIScript").Subscribe().AddTo(bindings());
    _initialAvatarEquipmentType = AvatarEquipmentType::None;
    _initialAvatarEquipmentId = 0;
  }

  // Whatever closes the window, such as a flow that closes them all, the avatar leaves its card for the garden.
  void Close() override { PutCardAway(); }

 private:
  // Opening.

  void BindListControls() {
    OnTap(_avatarFilterButton, [this] { return OnClickFilterObservable(); });
    OnTap(_avatarSortButton, [this] {
      _orderByType = NextInRing(FilterConfig::avatarPartsOrderList, _orderByType);
      _avatarSortButton.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_orderByType)));
      SortList();
      RefreshAvatarPartsPanel(_currentAvatarEquipmentType);
    });
    OnToggle(_isAscendingOrderToggle, [this](bool isOn) {
      _isAscendingOrder = isOn;
      SortList();
      if (_currentTabValue <= kFaceTab && _currentAvatarEquipmentType != AvatarEquipmentType::None) {
        RefreshAvatarPartsPanel(_currentAvatarEquipmentType);
      }
    });
    OnTap(_avatarSearchButton, [this] { return OnClickSearchObservable(); });
  }

  void BindOutfitControls() {
    OnTap(_changeButton, [this] { return OnClickSaveObservable(); });
    OnTap(_undoAvatarEquipmentButton, [this] { SetAvatarHistory(true); });
    OnTap(_redoAvatarEquipmentButton, [this] { SetAvatarHistory(false); });
    OnTap(_resetDefaultAvatarButton, [this] { Reset(); });
    _avatarPartsSelectPanel->SetOnClickAction(AvatarSelectType::Color, [this](int64_t index) {
      if (_avatarHistoryList.empty()) AddAvatarHistory();
      SetAvatarEquipmentColor(_currentAvatarEquipmentType, index);
      AfterOptionChoice();
      AddAvatarHistory();
    });
    _avatarPartsSelectPanel->SetOnClickAction(AvatarSelectType::Eyelash, [this](int64_t value) {
      _userAvatar.onEyelashes = value > 0;
      AfterOptionChoice();
    });
    _avatarPartsSelectPanel->SetOnClickAction(AvatarSelectType::Eyelids, [this](int64_t value) {
      _userAvatar.eyelidsIndex = value;
      AfterOptionChoice();
    });
    for (const AvatarSelectType type : {AvatarSelectType::Size, AvatarSelectType::Position}) {
      _avatarPartsSelectPanel->SetOnClickAction(type, [this](int64_t value) {
        SetAvatarEquipmentSizeOrPosition(_currentAvatarEquipmentType, value);
        AfterOptionChoice();
      });
    }
    _avatarPetSelectPanel->SetOnClickAction(AvatarPetSelectType::Position, [this](int32_t index) {
      _userAvatar.petPositionListIndex = index;
      SetAvatarAnimation(_userAvatar);
      if (const auto pet = _player->GetGardenPetProperty<GardenPetProperty>()) pet->SetThumbnailPosition(_userAvatar);
      SetChanged();
    });
  }

  void BindTabs() {
    for (const Toggle& tab : _tabList) {
      OnToggleChange(tab, [this, tab](bool isOn) {
        if (isOn) ChooseTab(tab.Value());
      });
    }
    for (const std::vector<Toggle>* slots : {&_avatarFashionToggleList, &_avatarFacePartsToggleList}) {
      for (const Toggle& slot : *slots) {
        OnToggleChange(slot, [this, slot](bool isOn) {
          if (isOn) RefreshAvatarPartsPanel(static_cast<AvatarEquipmentType>(slot.Value()));
        });
      }
    }
    OnToggleChange(_poseToggle, [this](bool isOn) {
      if (isOn) ShowOtherTab(kPoseTab);
    });
    OnToggleChange(_petToggle, [this](bool isOn) {
      if (isOn) ShowOtherTab(kPetTab);
    });
    // The tab that is on in the template is applied as if it had been chosen.
    const auto shown = FindIf(_tabList, [](const Toggle& tab) { return tab.IsOn(); });
    ChooseTab(shown ? shown->Value() : kFashionTab);
  }

  void BindFooter() {
    for (const Button& button : _footerDummyButtonList) {
      OnTap(button, [this, value = button.Value()] { return LeaveObservable(value); });
    }
    OnTap(_screenButton, [this] { return LeaveObservable(_footerDummyButtonList.at(0).Value()); });
    OnTap(_footerDummyAvatarButton, [this] {
      _tabList.at(0).SetOn(true);
      _avatarFashionToggleList.at(0).SetOn(true);
      _avatarPartsInfiniteScroll->ChangeScrollPositionEdge(true, true);
    });
  }

  void OpenInitialSlot() {
    if (_initialAvatarEquipmentType == AvatarEquipmentType::None) return;
    const std::vector<Toggle>* groups[] = {&_avatarFashionToggleList, &_avatarFacePartsToggleList};
    for (int tab = 0; tab < std::ssize(_tabList); ++tab) {
      const auto slot = FindIf(*groups[tab], [this](const Toggle& toggle) {
        return toggle.Value() == static_cast<int>(_initialAvatarEquipmentType);
      });
      if (!slot) continue;
      _tabList[tab].SetOn(true);
      if (slot->IsOn()) {
        RefreshAvatarPartsPanel(_initialAvatarEquipmentType);
      } else {
        slot->SetOn(true);
      }
      return;
    }
  }

  // The outfit on the avatar.

  void RefreshUserAvatar(const UserAvatarInfo& userAvatar, bool isHistory, bool isRestore = false) {
    _userAvatar = userAvatar;
    if (!isHistory) {
      _initialUserAvatar = userAvatar;
      _isChange = false;
    }
    _changeButtonGrayOutPanel.SetActive(!_isChange);
    SetAvatarAnimation(_userAvatar, isRestore);
    if (param().setThumbnailAction) param().setThumbnailAction();
    SetPetObservable(_userAvatar.petId).Subscribe().AddTo(bindings());
  }

  // The tap blocker lasts while the avatar is rebuilt. A rebuild of the saved outfit after a failure that fails too
  // is left as it is: the player may go on, and asking again would never end.
  void SetAvatarAnimation(const UserAvatarInfo& userAvatar, bool isRestore = false) {
    auto blocker = std::make_shared<Hold>(UIManager::ShowTapBlocker());
    std::weak_ptr<AvatarUIScript> self = std::static_pointer_cast<AvatarUIScript>(shared_from_this());
    _player->SetAvatarAnimation(
        userAvatar, false, false, [blocker] { blocker->Release(); },
        [self, blocker, isRestore] {
          blocker->Release();
          if (const auto window = self.lock(); window && !isRestore) window->OnErrorAction().Subscribe();
        });
  }

  Observable<Unit> OnErrorAction() {
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ERROR]"), Text("[AVATAR_CHANGE_FAILED]"));
    RefreshUserAvatar(_initialUserAvatar, false, true);
    RefreshPanel(_currentTabValue, _currentAvatarEquipmentType);
    co_return {};
  }

  void SetChanged() {
    _isChange = true;
    _changeButtonGrayOutPanel.SetActive(false);
  }

  void AfterOptionChoice() {
    SetAvatarAnimation(_userAvatar);
    SetChanged();
    _avatarPartsSelectPanel->ShowOutfit(_userAvatar);
  }

  // Tabs and panels.

  void ChooseTab(int value) {
    _currentTabValue = value;
    ShowTogglePanel(value);
    ChangeFocusPosition(value);
    SetAvatarBackground(value);
    const std::vector<Toggle>& slots = value == kFaceTab ? _avatarFacePartsToggleList : _avatarFashionToggleList;
    RefreshAvatarPartsPanel(static_cast<AvatarEquipmentType>(slots.at(0).Value()));
    slots.at(0).SetOn(true);
  }

  void ShowOtherTab(int value) {
    _currentTabValue = value;
    ShowTogglePanel(value);
    ChangeFocusPosition(value);
    SetAvatarBackground(value);
    RefreshPanel(value, _currentAvatarEquipmentType);
  }

  void ShowTogglePanel(int value) {
    for (int index = 0; index < std::ssize(_togglePanelList); ++index)
      _togglePanelList[index].SetActive(index == value);
  }

  void RefreshPanel(int tabValue, AvatarEquipmentType type) {
    if (tabValue == kPoseTab) return RefreshAvatarPosePanel();
    if (tabValue == kPetTab) return RefreshPetPanel();
    RefreshAvatarPartsPanel(type);
  }

  void ChangeFocusPosition(int tabValue) {
    const Vec3 offset = tabValue == kFashionTab ? CameraController::avatarFocusPosition()
                        : tabValue == kFaceTab  ? CameraController::avatarFaceFocusPosition()
                        : tabValue == kPoseTab  ? CameraController::avatarPoseFocusPosition()
                                                : CameraController::avatarPetFocusPosition();
    CameraController::PlayAnimationObservable(UIConfig::focusAnimationTime, _player->object().Position() + offset,
                                              false, Ease::OutCubic)
        .Subscribe()
        .AddTo(bindings());
  }

  void SetAvatarBackground(int tabValue) const {
    _player->ShowBackground(tabValue != kFaceTab, true, GardenPlayer::kAnimationTime);
  }

  void HideItemPanels() {
    _avatarPartsSelectPanel->widget().SetActive(false);
    _avatarPartsInfoPanel->widget().SetActive(false);
    _avatarPetSelectPanel->widget().SetActive(false);
    _lockToggle.SetActive(false);
    _itemFavoriteTypeDropdown.SetActive(false);
  }

  void ShowListPanel(int tabValue) {
    _avatarPartsPanel.SetActive(tabValue <= kFaceTab);
    _avatarPosePanel.SetActive(tabValue == kPoseTab);
    _petPanel.SetActive(tabValue == kPetTab);
  }

  // The equipment list.

  void RefreshAvatarEquipmentList() {
    _avatarEquipmentList = List::Filtered(UserData().userAvatarEquipmentList, List::Filter::Stored(),
                                          ConstAvatar::IsEnabledOptimizedAvatarEquipmentFilter());
  }

  void RefreshAvatarFilterButton() {
    const bool isActive = List::Filter::Stored().IsActive();
    _avatarFilterButton.Set("icon", isActive ? "Icon/filter_active" : "Icon/filter_inactive");
    _avatarFilterButtonText.SetText(Text(isActive ? "[FILTER_ON]" : "[FILTER_OFF]"));
    _avatarFilterButtonText.SetColor(
        TextUtil::GetColorFromHex(TextColorTypeExtends::Color(isActive ? TextColorType::White : TextColorType::Gray)));
    _avatarFilterButton.Set("tone", isActive ? "leaf" : "cream");
  }

  void SortList() {
    List::Sort(_avatarEquipmentList, _orderByType, _isAscendingOrder, UserData().userAvatarEquipmentList);
  }

  void RefreshAvatarPartsPanel(AvatarEquipmentType type, std::string_view word = {}) {
    _currentAvatarEquipmentType = type;
    HideItemPanels();
    ShowListPanel(kFashionTab);
    _targetAvatarPartsList = List::ForSlot(_avatarEquipmentList, type, word);
    _noAvatarPartsText.SetActive(_targetAvatarPartsList.empty());
    _avatarPartsInfiniteScroll.Show(static_cast<int>(_targetAvatarPartsList.size()),
                                    [this](AvatarPartsIconItem& cell, int index) { OnUpdateItem(index, cell); });
    const auto initial = std::ranges::find(_targetAvatarPartsList, _initialAvatarEquipmentId, &AvatarEquipmentMB::id);
    if (type == _initialAvatarEquipmentType && _initialAvatarEquipmentId > 0 &&
        initial != _targetAvatarPartsList.end()) {
      _avatarPartsInfiniteScroll->FocusIndex(static_cast<int>(initial - _targetAvatarPartsList.begin()) / 5,
                                             {.enableAnimation = false});
    } else {
      _avatarPartsInfiniteScroll->ChangeScrollPositionEdge(true);
    }
    if (const AvatarEquipmentMB* worn =
            GetMasterOf<AvatarEquipmentMB>().Get(AvatarUtil::GetSelectedPartsId(_userAvatar, type))) {
      _currentAvatarEquipmentId = worn->id;
      RefreshItemPanels(*worn, false);
    }
  }

  void OnUpdateItem(int index, AvatarPartsIconItem& cell) {
    if (index < 0 || index >= std::ssize(_targetAvatarPartsList)) return;
    const AvatarEquipmentMB& row = _targetAvatarPartsList[index];
    const bool isRemove = row.id == 0;
    cell.SetGradeImage(row);
    cell.ShowIconImage(!isRemove);
    cell.SetRemoveText(isRemove);
    if (!isRemove) cell.SetIconImage(IconItemType::AvatarEquipment, row.id);
    cell.ShowPickUpMark(Contains(_oshamasBonusAvatarEquipmentIdList, row.id));
    cell.userAvatarEquipment = OwnedRecord(row.id);
    cell.SetSelectionState(!isRemove && row.id == AvatarUtil::GetSelectedPartsId(_userAvatar, row.type));
    cell.SetOnClickAction([this, row] { OnClickAvatarPartsIconItem(row); });
  }

  Observable<Unit> OnClickFilterObservable() {
    const auto answer =
        co_await AvatarFilterDialogFactory::Create({.filterTargetType = AvatarFilterTargetType::Avatar});
    if (!answer.IsYes()) co_return {};
    RefreshAvatarEquipmentList();
    RefreshAvatarFilterButton();
    SortList();
    RefreshPanel(_currentTabValue, _currentAvatarEquipmentType);
    co_return {};
  }

  Observable<Unit> OnClickSearchObservable() {
    CommonInputDialogRequest request;
    request.type = CommonDialogInfo::DialogType::Confirm;
    request.title = Text("[AVATAR_SEARCH_DIALOG_TITLE]");
    request.content = Text("[AVATAR_SEARCH_DIALOG_CONTENT]");
    request.yesButtonText = Text("[SEARCH]");
    request.noButtonText = Text("[CLOSE]");
    const CommonInputDialogResponse answer = co_await CommonInputDialogFactory::Create(std::move(request));
    if (answer.IsYes() && _currentTabValue <= kFaceTab)
      RefreshAvatarPartsPanel(_currentAvatarEquipmentType, answer.input);
    co_return {};
  }

  // Trying on.

  void OnClickAvatarPartsIconItem(AvatarEquipmentMB item) {
    if (_avatarHistoryList.empty()) AddAvatarHistory();
    if (item.id > 0 && Contains(AvatarUtil::GetEquippedAvatarEquipmentIdList(_userAvatar), item.id)) {
      const int64_t defaultId = AvatarUtil::GetDefaultAvatarEquipmentId(item.type, Gender());
      if (defaultId != item.id) {
        const AvatarEquipmentMB* fallback = GetMasterOf<AvatarEquipmentMB>().Get(defaultId);
        item = fallback ? *fallback : AvatarEquipmentMB{.id = 0, .type = item.type};
      }
    }
    SetAvatarEquipment(item);
    _currentAvatarEquipmentId = item.id;
    SetAvatarAnimation(_userAvatar);
    SetChanged();
    RefreshItemPanels(item, false);
    _avatarPartsInfiniteScroll->UpdateCurrentDisplayItems();
    AddAvatarHistory();
  }

  void SetAvatarEquipment(const AvatarEquipmentMB& item) {
    const AvatarUtil::OutfitSlot* slot = AvatarUtil::FindOutfitSlot(item.type);
    if (!slot) return;
    _userAvatar.*slot->id = item.id;
    if (item.colorList.empty()) return;
    int64_t index = AvatarUtil::GetSelectedColorListIndex(_userAvatar, item.type);
    if (index < 0 || index >= std::ssize(item.colorList)) index = 0;
    SetAvatarEquipmentColor(item.type, index);
  }

  void SetAvatarEquipmentColor(AvatarEquipmentType type, int64_t index) {
    const AvatarUtil::OutfitSlot* slot = AvatarUtil::FindOutfitSlot(type);
    if (slot && slot->colorListIndex && AvatarUtil::GetSelectedColorListIndex(_userAvatar, type) != index) {
      _userAvatar.*slot->colorListIndex = index;
    }
  }

  void SetAvatarEquipmentSizeOrPosition(AvatarEquipmentType type, int64_t index) {
    if (type == AvatarEquipmentType::Eye) _userAvatar.eyeSizeListIndex = index;
    if (type == AvatarEquipmentType::Eyebrow) _userAvatar.eyebrowHeightIndex = index;
    if (type == AvatarEquipmentType::Mouth) _userAvatar.mouthHeightIndex = index;
  }

  // What is worn in the slot shown, or its remove entry.
  AvatarEquipmentMB CurrentTarget() const {
    const auto* worn =
        GetMasterOf<AvatarEquipmentMB>().Get(AvatarUtil::GetSelectedPartsId(_userAvatar, _currentAvatarEquipmentType));
    return worn ? *worn : AvatarEquipmentMB{.id = 0, .type = _currentAvatarEquipmentType};
  }

  void RefreshItemPanels(const AvatarEquipmentMB& item, bool isForced) {
    if (item.id < 1) return HideItemPanels();
    _avatarPartsInfoPanel->SetInfo(item);
    RefreshLockToggle(item);
    RefreshItemFavoriteTypeDropdown(item);
    _avatarPartsSelectPanel->Refresh(_userAvatar, item, isForced);
  }

  void SetAvatarPartsInformationPanel() {
    SetChanged();
    if (_currentTabValue > kFaceTab) return;
    RefreshItemPanels(CurrentTarget(), _currentTabValue == kFaceTab);
    _avatarPartsInfiniteScroll->UpdateCurrentDisplayItems();
  }

  // History.

  void AddAvatarHistory() {
    const int max = ConstAvatar::HistoryMaximumCount();
    if (std::ssize(_avatarHistoryList) > max && _currentHistoryIndex == 0) {
      _avatarHistoryList.erase(_avatarHistoryList.begin() + max);
    }
    if (!_avatarHistoryList.empty()) {
      _avatarHistoryList.erase(_avatarHistoryList.begin(), _avatarHistoryList.begin() + _currentHistoryIndex);
    }
    _currentHistoryIndex = 0;
    _avatarHistoryList.insert(_avatarHistoryList.begin(), _userAvatar);
    SetHistoryGrayoutPanel();
  }

  void SetHistoryGrayoutPanel() {
    _redoAvatarEquipmentButtonGrayOutPanel.SetActive(_currentHistoryIndex == 0);
    _undoAvatarEquipmentButtonGrayOutPanel.SetActive(std::ssize(_avatarHistoryList) <= _currentHistoryIndex + 1);
  }

  void SetAvatarHistory(bool isUndo) {
    const int target = _currentHistoryIndex + (isUndo ? 1 : -1);
    if (target < 0 || target >= std::ssize(_avatarHistoryList)) return;
    _currentHistoryIndex = target;
    SetHistoryGrayoutPanel();
    RefreshUserAvatar(_avatarHistoryList[target], true);
    SetAvatarPartsInformationPanel();
  }

  void ClearHistory() {
    _avatarHistoryList.clear();
    _currentHistoryIndex = 0;
    SetHistoryGrayoutPanel();
  }

  void Reset() {
    if (_avatarHistoryList.empty()) AddAvatarHistory();
    const UserAvatarInfo base = _userAvatar;
    _userAvatar = UserAvatarInfo{};
    _userAvatar.id = base.id;
    _userAvatar.userId = base.userId;
    _userAvatar.deckNo = base.deckNo;
    _userAvatar.changedTime = base.changedTime;
    const AvatarDefaultType gendered =
        Gender() == GenderType::Female ? AvatarDefaultType::DefaultFemaleAvatar : AvatarDefaultType::DefaultMaleAvatar;
    for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
      if (row.defaultType == gendered || row.defaultType == AvatarDefaultType::DefaultCommonAvatar) {
        SetAvatarEquipment(row);
      }
    }
    if (!IsApplyFaceToAvatarDeck()) KeepFace(base);
    SetAvatarAnimation(_userAvatar);
    if (param().setThumbnailAction) param().setThumbnailAction();
    SetPetObservable(_userAvatar.petId).Subscribe().AddTo(bindings());
    SetAvatarPartsInformationPanel();
    AddAvatarHistory();
  }

  // Puts back the face slots of `base`, in slot order, with their colours.
  void KeepFace(const UserAvatarInfo& base) {
    for (const AvatarUtil::OutfitSlot& slot : AvatarUtil::OutfitSlots()) {
      if (!AvatarUtil::IsFacePartsType(slot.type)) continue;
      const AvatarEquipmentMB* item = GetMasterOf<AvatarEquipmentMB>().Get(base.*slot.id);
      if (base.*slot.id < 1 || !item) continue;
      SetAvatarEquipment(*item);
      SetAvatarEquipmentColor(slot.type, AvatarUtil::GetSelectedColorListIndex(base, slot.type));
    }
  }

  // Saving: the outfit, then its picture. Every hold is scoped, so a failure anywhere leaves no blocker.

  Observable<Unit> OnClickSaveObservable() {
    if (!_isChange) co_return {};
    co_await OnClickChangeObservable(_userAvatar);
    _isChange = false;
    _changeButtonGrayOutPanel.SetActive(true);
    LocalPrefsUtil::Avatar::LastChangedTime.Set(QenEnv::Now());
    _fashionContestEntryButton.ActivateBadge();
    co_return {};
  }

  Observable<Unit> OnClickChangeObservable(UserAvatarInfo outfit) {
    const AvatarUpdateApiResponse answer = co_await APIConnection::AvatarUpdate(outfit);
    Hold blocker = UIManager::ShowTapBlocker();
    if (answer.userData && answer.userData->userAvatar) outfit.changedTime = answer.userData->userAvatar->changedTime;
    _userAvatar.changedTime = outfit.changedTime;
    const auto picture = co_await RenderThumbnail(outfit);
    blocker.Release();
    co_await APIConnection::ThumbnailRegister(ToBase64(picture.png), ThumbnailRegistrationType::DefaultAndAvatarDeck, 0,
                                              0, outfit.deckNo > 0 ? outfit.deckNo : 0);
    if (param().setThumbnailAction) param().setThumbnailAction();
    AvatarThumbnailManager::RemoveCache(AvatarThumbnailManager::kDefaultQueueKey,
                                        AvatarThumbnailManager::GetUserThumbnailUniqueKey(_initialUserAvatar));
    _initialUserAvatar = outfit;
    _player->TellAvatarUpdate();
    LocalPrefsUtil::Coax::RemoveReceivedCoaxUnitList(ApplicationContext::currentUserGardenId(), CoaxType::Wear, 0,
                                                     ItemType::AvatarEquipment,
                                                     AvatarUtil::GetFashionPartsIdList(outfit));
    co_await CommonDialogFactory::CreateInformation(Text("[AVATAR_SAVED]"), Text("[CONFIRM]"));
    co_return {};
  }

  // The thumbnail of an outfit, drawn anew. A render that ends without a picture ends the flow.
  static Observable<ThumbanilCacheContainer> RenderThumbnail(UserAvatarInfo outfit) {
    const auto picture = co_await AvatarThumbnailManager::CreateUserThumbnailTextureObservable(outfit);
    if (picture.png.empty()) co_await Observable<Unit>::Empty();
    co_return picture;
  }

  // Poses.

  void RefreshAvatarPosePanel() {
    HideItemPanels();
    ShowListPanel(kPoseTab);
    _targetActionList.clear();
    for (const ActionMB& action : GetMasterOf<ActionMB>()) {
      if (action.type == ActionType::Pose) _targetActionList.push_back(&action);
    }
    _avatarPoseInfiniteScroll.Show(_targetActionList, [this](AvatarActionIconItem& cell, const ActionMB* action) {
      cell.SetText(Text(action->name));
      cell.SetIconImage(IconItemType::AvatarAction, action->id);
      cell.SetSelectionState(action->id == _userAvatar.actionId ||
                             (action->id == kDefaultAvatarActionId && _userAvatar.actionId == 0));
      cell.SetOnClickAction([this, actionId = action->id] {
        _userAvatar.actionId = actionId;
        _player->SetBaseAnimation(actionId);
        _player->currentUserAvatar = _userAvatar;
        SetChanged();
        _avatarPoseInfiniteScroll->UpdateCurrentDisplayItems();
      });
    });
    _avatarPoseInfiniteScroll->ChangeScrollPositionEdge(true);
  }

  // Pets.

  void RefreshPetPanel() {
    HideItemPanels();
    _avatarPetSelectPanel->widget().SetActive(true);
    ShowListPanel(kPetTab);
    _targetPetList.clear();
    for (const PetMB& pet : GetMasterOf<PetMB>()) _targetPetList.push_back(pet);
    std::ranges::stable_sort(_targetPetList, {}, &PetMB::sortOrder);
    _targetPetList.push_back(PetMB{.id = 0});
    _petInfiniteScroll.Show(static_cast<int>(_targetPetList.size()),
                            [this](AvatarPetScrollItem& cell, int index) { OnUpdatePetItem(index, cell); });
    _petInfiniteScroll->ChangeScrollPositionEdge(true);
    // Without a pet, the places are those of none: an empty list that says why.
    const PetMB* pet = GetMasterOf<PetMB>().Get(_userAvatar.petId);
    _avatarPetSelectPanel->Refresh(_userAvatar, pet ? *pet : PetMB{.id = 0});
  }

  void OnUpdatePetItem(int index, AvatarPetScrollItem& cell) {
    if (index < 0 || index >= std::ssize(_targetPetList)) return;
    const PetMB pet = _targetPetList[index];
    cell.SubscribeShowFunc([pet] { return pet.id > 0 && PetUtil::CanScoutPet(UserData(), pet); });
    cell.ActivateBadge();
    if (pet.id == 0) {
      cell.SetItemText(Text("[REMOVE_2]"));
      // The sign of taking off, in place of a pet.
      cell.ShowIconImage(true);
      cell.SetIconImage("Icon/close");
      cell.SetIconColor(IconImageColor::White);
      cell.ShowGrayOutPanel(false);
      cell.SetSelectionState(false);
      cell.SetOnClickAction([this] { return ChoosePetObservable(PetMB{.id = 0}); });
    } else if (IsPetOwned(pet.id)) {
      cell.SetItemText(pet.name());
      cell.ShowIconImage(true);
      cell.SetIconImage(IconItemType::Pet, pet.id);
      cell.SetIconColor(IconImageColor::White);
      cell.ShowGrayOutPanel(false);
      cell.SetSelectionState(pet.id == _userAvatar.petId);
      cell.SetOnClickAction([this, pet] { return ChoosePetObservable(pet); });
    } else {
      cell.SetItemText(Text("[???]"));
      cell.ShowIconImage(true);
      cell.SetIconImage(IconItemType::Pet, pet.id);
      cell.SetIconColor(IconImageColor::Gray);
      cell.ShowGrayOutPanel(true);
      cell.SetSelectionState(false);
      cell.SetOnClickAction([] {});
      cell.SetOnGrayOutButtonClickAction([this, pet] { ScoutObservable(pet).Subscribe().AddTo(bindings()); });
    }
  }

  // A pet chosen keeps its place only when the new pet has that place.
  Observable<Unit> ChoosePetObservable(PetMB pet) {
    _userAvatar.petId = pet.id;
    if (_userAvatar.petPositionListIndex < 0 || _userAvatar.petPositionListIndex >= std::ssize(pet.positionList)) {
      _userAvatar.petPositionListIndex = 0;
    }
    SetAvatarAnimation(_userAvatar);
    co_await SetPetObservable(pet.id);
    SetChanged();
    _avatarPetSelectPanel->Refresh(_userAvatar, pet);
    _petInfiniteScroll->UpdateCurrentDisplayItems();
    co_return {};
  }

  Observable<Unit> ScoutObservable(PetMB pet) {
    const ScoutPetDialogResponse answer =
        co_await ScoutPetDialogFactory::Create({.pet = GetMasterOf<PetMB>().Get(pet.id)});
    if (!answer.IsYes()) co_return {};
    co_await APIConnection::PetScout(pet.id);
    _petToggle.ActivateBadge();
    co_await EffectUtil::PlayGetNewPetEffectObservable(pet.id);
    RefreshPetPanel();
    co_return {};
  }

  Observable<Unit> SetPetObservable(int64_t petId) {
    if (petId < 1) {
      _player->ReleasePet();
      co_return {};
    }
    Hold blocker = UIManager::ShowTapBlocker();
    auto pet = _player->GetGardenPetProperty<GardenPetProperty>();
    if (!pet || pet->petId() != petId) pet = co_await GardenAvatars::CreatePetObservable(petId, _player);
    _player->SetGardenPetProperty(pet);
    pet->SetThumbnailPosition(_userAvatar);
    co_return {};
  }

  // Marks and locks.

  void RefreshLockToggle(const AvatarEquipmentMB& item) {
    _isShowLockToggle = item.isPermittedPresent;
    _lockToggle.SetActive(_isShowLockToggle);
    if (!_isShowLockToggle) return;
    const UserAvatarEquipmentInfo* record = OwnedRecord(item.id);
    _lockToggle.SetOn(record && record->isLocked);
  }

  Observable<Unit> OnLockChanged(bool isOn) {
    _avatarLockToggleImage.SetPicture(isOn ? "Icon/lock" : "Icon/unlock");
    if (_currentAvatarEquipmentId != AvatarUtil::GetSelectedPartsId(_userAvatar, _currentAvatarEquipmentType)) {
      co_return {};
    }
    const UserAvatarEquipmentInfo* record = OwnedRecord(_currentAvatarEquipmentId);
    if (!record || record->isLocked == isOn) co_return {};
    co_await APIConnection::AvatarUpdateLockStatus({record->id}, isOn);
    co_return {};
  }

  static ItemFavoriteType FavoriteOf(const UserAvatarEquipmentInfo* record) {
    return record && !record->itemFavoriteTypeList.empty() ? record->itemFavoriteTypeList.front()
                                                           : ItemFavoriteType::None;
  }

  void InitItemFavoriteTypeDropdown() {
    const ItemFavoriteType selected = FavoriteOf(OwnedRecord(_currentAvatarEquipmentId));
    _favoriteIndex = static_cast<int>(selected) - 1;
    _favoriteDropdown->Init(
        std::ssize(kFavoriteOnIcons), _favoriteIndex,
        [this](int index) { OnItemFavoriteTypeSelected(index).Subscribe().AddTo(bindings()); },
        [](int index, bool isOn, DropdownItemBase& item) {
          item.widget().Set("icon", isOn ? kFavoriteOnIcons[index] : kFavoriteOffIcons[index]);
        });
  }

  void RefreshItemFavoriteTypeDropdown(const AvatarEquipmentMB& item) {
    const UserAvatarEquipmentInfo* record = OwnedRecord(item.id);
    _itemFavoriteTypeDropdown.SetActive(record && item.brandId != List::kNoBrandId);
    _itemFavoriteTypeDropdown.SetPosition({-452, _isShowLockToggle ? 367.0f : 241.0f});
    ShowFavorite(static_cast<int>(FavoriteOf(record)) - 1);
  }

  void ShowFavorite(int index) {
    _favoriteIndex = index;
    _favoriteDropdown->UpdateSelectedIndex(index);
  }

  // Choosing the mark that is shown sends it again, which the dropdown reports as no choice: there is no way to take
  // a mark off here.
  Observable<Unit> OnItemFavoriteTypeSelected(int index) {
    const UserAvatarEquipmentInfo* record = OwnedRecord(_currentAvatarEquipmentId);
    if (index < 0) index = _favoriteIndex;
    ShowFavorite(index);
    if (!record || index < 0) co_return {};
    const auto chosen = static_cast<ItemFavoriteType>(index + 1);
    co_await APIConnection::AvatarUpdateFavoriteStatus({record->id}, {chosen});
    co_return {};
  }

  // Decks.

  void RefreshAvatarDeckDropdown() {
    _decks = List::DecksInOrder();
    _targetAvatarDeckTagNameList.clear();
    for (const AvatarDeckMB* deck : _decks) {
      _targetAvatarDeckTagNameList.push_back(List::DeckLabel(UserData().userAvatarDeckList, *deck));
    }
    const auto selected =
        std::ranges::find(_decks, _userAvatar.deckNo, [](const AvatarDeckMB* deck) { return deck->id; });
    const int selectedIndex =
        selected == _decks.end() ? Dropdown::kUnselectedIndex : static_cast<int>(selected - _decks.begin());
    if (_targetAvatarDeckTagNameList.empty()) return;
    _avatarDeckDropdown->Init<AvatarDeckDropdownItem>(
        static_cast<int>(_decks.size()), selectedIndex,
        [this](int index) { OnAvatarDeckSelected(index).Subscribe().AddTo(bindings()); },
        [this](int index, bool isOn, AvatarDeckDropdownItem& item) { OnUpdateAvatarDeckItem(index, isOn, item); });
  }

  // The copy button shows only where the player has that deck's outfit to copy.
  void OnUpdateAvatarDeckItem(int index, bool isOn, AvatarDeckDropdownItem& item) {
    item.RefreshUI(isOn, _targetAvatarDeckTagNameList.at(index));
    const int32_t deckNo = static_cast<int32_t>(_decks.at(index)->id);
    const bool hasRecord = FindBy(UserData().userAvatarDeckList, &UserAvatarDeckInfo::deckNo, deckNo);
    item.ShowCopyButton(!isOn && hasRecord);
    item.SetOnCopyButtonAction([this, deckNo, label = _targetAvatarDeckTagNameList.at(index)] {
      CopyDeckObservable(deckNo, label).Subscribe().AddTo(bindings());
    });
  }

  int DeckIndexOf(int32_t deckNo) const {
    const auto found = std::ranges::find(_decks, deckNo, [](const AvatarDeckMB* deck) { return deck->id; });
    return found == _decks.end() ? Dropdown::kUnselectedIndex : static_cast<int>(found - _decks.begin());
  }

  Observable<Unit> OnAvatarDeckSelected(int index) {
    if (index < 0 || index >= std::ssize(_decks)) co_return {};
    const auto deckNo = static_cast<int32_t>(_decks[index]->id);
    const auto* known = FindBy(UserData().userAvatarDeckList, &UserAvatarDeckInfo::deckNo, deckNo);
    const std::optional<UserAvatarDeckInfo> remembered = known ? std::optional(*known) : std::nullopt;
    // Until the deck is worn, the dropdown shows the deck of the outfit; a failure leaves it so.
    _avatarDeckDropdown->UpdateSelectedIndex(DeckIndexOf(_userAvatar.deckNo));
    if (deckNo == _userAvatar.deckNo) co_return {};
    if (_isChange && !(co_await CommonDialogFactory::CreateConfirm(Text("[NO_CHANGES_SAVED_CONFIRM]"))).IsYes()) {
      co_return {};
    }
    const AvatarApplyDeckApiResponse answer = co_await APIConnection::AvatarApplyDeck(deckNo);
    const UserAvatarInfo worn = answer.userAvatar;
    const ThumbnailRegistrationType type = remembered && remembered->IsSameAvatar(worn)
                                               ? ThumbnailRegistrationType::Default
                                               : ThumbnailRegistrationType::DefaultAndAvatarDeck;
    Hold blocker = UIManager::ShowTapBlocker();
    const auto picture = co_await RenderThumbnail(worn);
    blocker.Release();
    co_await APIConnection::ThumbnailRegister(ToBase64(picture.png), type, 0, 0, worn.deckNo > 0 ? worn.deckNo : 0);
    LocalPrefsUtil::Avatar::LastChangedTime.Set(QenEnv::Now());
    RefreshUserAvatar(worn, false);
    _player->TellAvatarUpdate();
    _avatarDeckDropdown->UpdateSelectedIndex(DeckIndexOf(worn.deckNo));
    RefreshPanel(_currentTabValue, _currentAvatarEquipmentType);
    ClearHistory();
    co_return {};
  }

  Observable<Unit> CopyDeckObservable(int32_t deckNo, std::string label) {
    if (!(co_await CommonDialogFactory::CreateConfirm(Text("[AVATAR_COPY_DECK_TO_CURRENT_CONFIRM]", label))).IsYes()) {
      co_return {};
    }
    const auto* source = FindBy(UserData().userAvatarDeckList, &UserAvatarDeckInfo::deckNo, deckNo);
    if (!source) co_return {};
    if (_avatarHistoryList.empty()) AddAvatarHistory();
    const UserAvatarInfo current = _userAvatar;
    UserAvatarInfo copy = *source;
    copy.id = current.id;
    copy.userId = current.userId;
    copy.deckNo = current.deckNo;
    copy.changedTime = current.changedTime;
    _userAvatar = copy;
    if (!IsApplyFaceToAvatarDeck()) KeepFace(current);
    SetChanged();
    RefreshUserAvatar(_userAvatar, true);
    AddAvatarHistory();
    RefreshPanel(_currentTabValue, _currentAvatarEquipmentType);
    _avatarDeckDropdown->Close(0);
    co_return {};
  }

  Observable<Unit> OnClickEditAvatarDeckObservable() {
    const std::vector<UserAvatarDeckInfo>& decks = UserData().userAvatarDeckList;
    const auto* record = FindBy(decks, &UserAvatarDeckInfo::deckNo, _userAvatar.deckNo);
    const int64_t currentTag = record ? record->avatarDeckTagId : 0;
    const std::vector<AvatarDeckTagMB> choices = List::DeckTagChoices(decks, _userAvatar.deckNo);
    SelectFromListDialogRequest request;
    for (int index = 0; index < std::ssize(choices); ++index) {
      request.choicesValueAndTextSetList.push_back({.value = index, .text = choices[index].name()});
    }
    request.title = Text("[AVATAR_DECK_TAG_SETTING_TITLE]");
    const SelectFromListDialogResponse answer = co_await SelectFromListDialogFactory::Create(std::move(request));
    if (!answer.toggleValueList) co_return {};
    const int chosen = answer.toggleValueList->empty() ? 0 : answer.toggleValueList->front();
    const int64_t tagId = choices.at(chosen).id;
    if (tagId == std::max<int64_t>(currentTag, 0)) co_return {};
    co_await APIConnection::AvatarRegisterAvatarDeckTag(_userAvatar.deckNo, tagId);
    RefreshAvatarDeckDropdown();
    co_return {};
  }

  // Contests, settings and the screenshot.

  void RefreshFooter() {
    _nextFashionContest = GetMasterOf<FashionContestMB>().Find([](const FashionContestMB& contest) {
      return DateTimeUtil::IsInSession(contest.settingDate,
                                       contest.settingDate.AddDays(contest.targetDateUserChangeAvatar));
    });
    const bool isOshamasHome = param().isShowOshamasEntryButton;
    _nextOshamas = GetMasterOf<OshamasMB>().Find([isOshamasHome](const OshamasMB& oshamas) {
      return DateTimeUtil::IsInSession(oshamas.settingDate, isOshamasHome ? oshamas.settingEndDate : oshamas.startDate);
    });
    _fashionContestEntryButtonBase.SetActive(_nextFashionContest && !isOshamasHome);
    _oshamasEntryButtonBase.SetActive(_nextOshamas != nullptr);
    _fashionContestEntryButton.ActivateBadge();
    _oshamasEntryButton.ActivateBadge();
    if (_nextOshamas) {
      _oshamasBonusAvatarEquipmentIdList.clear();
      for (const auto& effect : LocalPrefsUtil::Oshamas::EquippedEffectAvatarEquipmentCoefficientList().Get()) {
        _oshamasBonusAvatarEquipmentIdList.push_back(effect.avatarEquipmentId);
      }
    }
    GardenManager::ActivateAvatarTabBadge();
  }

  void SubscribeShowFunc() {
    _fashionContestEntryButton.SubscribeShowFunc([this] {
      return _nextFashionContest && FashionContestUtil::CanEntry(_nextFashionContest) &&
             !FashionContestUtil::IsEntried(_nextFashionContest->id);
    });
    _oshamasEntryButton.SubscribeShowFunc([this] {
      return _nextOshamas && OshamasUtil::CanEntry(_nextOshamas) && !OshamasUtil::IsEntried(_nextOshamas->id);
    });
    std::vector<PetMB> pets;
    for (const PetMB& pet : GetMasterOf<PetMB>()) pets.push_back(pet);
    _petToggle.SubscribeShowFunc([pets] {
      return std::ranges::any_of(pets, [](const PetMB& pet) { return PetUtil::CanScoutPet(UserData(), pet); });
    });
  }

  void ActivateBadge() {
    _fashionContestEntryButton.ActivateBadge();
    _oshamasEntryButton.ActivateBadge();
    _petToggle.ActivateBadge();
  }

  Observable<Unit> OnClickFashionContestEntryObservable() {
    co_await FashionContestUtil::ConfirmToEntryFashionContestObservable(
        _nextFashionContest, _userAvatar, _initialUserAvatar, [this] { RefreshFooter(); });
    co_return {};
  }

  Observable<Unit> OnClickOshamasEntryObservable() {
    if (const char* refusal = OshamasUtil::FindEntryObstacle(_nextOshamas)) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ENTRY_FASHION_CONTEST_FAILED_TITLE]"),
                                                              Text(refusal));
      co_return {};
    }
    if (_isChange && _userAvatar.deckNo >= 0 && _userAvatar.deckNo <= _nextOshamas->maxSlotNumber) {
      if (!(co_await CommonDialogFactory::CreateConfirm(Text("[OSHAMAS_ENTRY_CONFIRM_TEXT]"))).IsYes()) co_return {};
      co_await OnClickChangeObservable(_userAvatar);
      _isChange = false;
      _changeButtonGrayOutPanel.SetActive(true);
      LocalPrefsUtil::Avatar::LastChangedTime.Set(QenEnv::Now());
    }
    co_await OshamasUtil::ConfirmToEntryOshamasObservable(_nextOshamas, [this] { RefreshFooter(); });
    co_return {};
  }

  // The settings are sent as the dialog leaves them, changed or not.
  Observable<Unit> OnClickOptionSettingsObservable() {
    AvatarOptionSettingsDialogRequest request;
    if (UserData().userOptionSettings) request.userOptionSettingsInfo = *UserData().userOptionSettings;
    const AvatarOptionSettingsDialogResponse answer =
        co_await AvatarOptionSettingsDialogFactory::Create(std::move(request));
    co_await APIConnection::OptionSettingsUpdate(answer.userOptionSettingsInfo);
    co_return {};
  }

  Observable<Unit> OnClickScreenShotObservable() {
    GardenManager::ShowOffFooter();
    Hold blocker = UIManager::ShowTapBlocker();
    _player->ShowBackground(true, false, GardenPlayer::kAnimationTime);
    widget().SetActive(false);
    const auto shown =
        std::make_shared<Hold>(Hold([self = std::static_pointer_cast<AvatarUIScript>(shared_from_this())] {
          self->ChangeFocusPosition(self->_currentTabValue);
          self->SetAvatarBackground(self->_currentTabValue);
          GardenManager::ShowOnFooter();
          self->widget().SetActive(true);
        }));
    auto released = std::make_shared<Hold>(std::move(blocker));
    co_await WhenAll(
        Delay(1).Do([released] { released->Release(); }),
        CameraController::PlayAnimationObservable(
            UIConfig::focusAnimationTime,
            _player->object().Position() + CameraController::avatarScreenShotFocusPosition(), false, Ease::OutCubic),
        ScreenShotPanelFactory::Create({.isAvatarScreenShot = true}).Select([] { return Unit{}; }));
    co_return {};
  }

  // Leaving.

  Observable<Unit> LeaveObservable(int value) {
    if (_isChange) {
      if (!(co_await CommonDialogFactory::CreateConfirm(Text("[NO_CHANGES_SAVED_CONFIRM]"))).IsYes()) co_return {};
      _userAvatar = _initialUserAvatar;
      SetPetObservable(_userAvatar.petId).Subscribe();
      SetAvatarAnimation(_userAvatar, true);
    }
    Sort::AvatarOrderByType.Set(static_cast<int32_t>(_orderByType));
    Sort::AvatarIsAscendingOrder.Set(_isAscendingOrder);
    PutCardAway();
    AnswerAndStay({.selectedTabValue = value});
    co_return {};
  }

  // The card and the veil fade out, and the avatar and its pet go back among the garden's things.
  void PutCardAway() {
    if (std::exchange(_isCardShown, false)) _player->ShowBackground(false, false, GardenPlayer::kAnimationTime);
  }

  // Parts of the template.
  std::vector<Widget> _togglePanelList = All<Widget>(this, "togglePanel");
  Widget _avatarPartsPanel{this, "avatarPartsPanel"};
  Widget _avatarPosePanel{this, "avatarPosePanel"};
  Widget _petPanel{this, "petPanel"};
  std::vector<Toggle> _tabList = All<Toggle>(this, "partsTab");
  Toggle _poseToggle{this, "poseToggle"};
  ToggleWithValueAndBadge _petToggle{this, "petToggle"};
  std::vector<Toggle> _avatarFashionToggleList = All<Toggle>(this, "fashionSlotToggle");
  std::vector<Toggle> _avatarFacePartsToggleList = All<Toggle>(this, "faceSlotToggle");
  RecyclingList<AvatarPartsIconItem> _avatarPartsInfiniteScroll{this, "avatarPartsList"};
  RecyclingList<AvatarActionIconItem> _avatarPoseInfiniteScroll{this, "avatarPoseList"};
  RecyclingList<AvatarPetScrollItem> _petInfiniteScroll{this, "petList"};
  Widget _noAvatarPartsText{this, "noAvatarPartsText"};
  Button _avatarFilterButton{this, "avatarFilterButton"};
  Label _avatarFilterButtonText{this, "avatarFilterButtonText"};
  Button _avatarSortButton{this, "avatarSortButton"};
  Toggle _isAscendingOrderToggle{this, "isAscendingOrderToggle"};
  Button _avatarSearchButton{this, "avatarSearchButton"};
  Child<AvatarPartsInfoPanel> _avatarPartsInfoPanel{this, "avatarPartsInfoPanel"};
  Child<AvatarPartsSelectPanel> _avatarPartsSelectPanel{this, "avatarPartsSelectPanel"};
  Child<AvatarPetSelectPanel> _avatarPetSelectPanel{this, "avatarPetSelectPanel"};
  Toggle _lockToggle{this, "lockToggle"};
  Image _avatarLockToggleImage{this, "avatarLockToggleImage"};
  Widget _itemFavoriteTypeDropdown{this, "itemFavoriteTypeDropdown"};
  Child<Dropdown> _favoriteDropdown{this, "favoriteDropdown"};
  Button _changeButton{this, "changeButton"};
  Widget _changeButtonGrayOutPanel{this, "changeButtonGrayOutPanel"};
  Button _undoAvatarEquipmentButton{this, "undoAvatarEquipmentButton"};
  Button _redoAvatarEquipmentButton{this, "redoAvatarEquipmentButton"};
  Widget _undoAvatarEquipmentButtonGrayOutPanel{this, "undoAvatarEquipmentButtonGrayOutPanel"};
  Widget _redoAvatarEquipmentButtonGrayOutPanel{this, "redoAvatarEquipmentButtonGrayOutPanel"};
  Button _resetDefaultAvatarButton{this, "resetDefaultAvatarButton"};
  Button _avatarPartsOptionSettingsButton{this, "avatarPartsOptionSettingsButton"};
  Button _screenShotButton{this, "screenShotButton"};
  Child<Dropdown> _avatarDeckDropdown{this, "avatarDeckDropdown"};
  Button _editDeckButton{this, "editDeckButton"};
  ButtonWithBadge _fashionContestEntryButton{this, "fashionContestEntryButton"};
  ButtonWithBadge _oshamasEntryButton{this, "oshamasEntryButton"};
  Widget _fashionContestEntryButtonBase{this, "fashionContestEntryButtonBase"};
  Widget _oshamasEntryButtonBase{this, "oshamasEntryButtonBase"};
  std::vector<Button> _footerDummyButtonList = All<Button>(this, "footerDummyButton");
  Button _footerDummyAvatarButton{this, "footerDummyAvatarButton"};
  Button _screenButton{this, "screenButton"};

  // State.
  std::shared_ptr<GardenPlayer> _player;
  UserAvatarInfo _userAvatar;
  UserAvatarInfo _initialUserAvatar;
  bool _isChange = false;
  bool _isCardShown = false;  // Until the window is left or closed.
  std::vector<const AvatarEquipmentMB*> _avatarEquipmentList;
  std::vector<AvatarEquipmentMB> _targetAvatarPartsList;
  std::vector<const ActionMB*> _targetActionList;
  std::vector<PetMB> _targetPetList;
  std::vector<const AvatarDeckMB*> _decks;
  std::vector<std::string> _targetAvatarDeckTagNameList;
  int _currentTabValue = kFashionTab;
  AvatarEquipmentType _currentAvatarEquipmentType = AvatarEquipmentType::None;
  OrderByType _orderByType = OrderByType::getTime;
  bool _isAscendingOrder = false;
  const FashionContestMB* _nextFashionContest = nullptr;
  const OshamasMB* _nextOshamas = nullptr;
  bool _isShowLockToggle = false;
  int64_t _currentAvatarEquipmentId = 0;
  AvatarEquipmentType _initialAvatarEquipmentType = AvatarEquipmentType::None;
  int64_t _initialAvatarEquipmentId = 0;
  std::vector<UserAvatarInfo> _avatarHistoryList;
  int _currentHistoryIndex = 0;
  std::vector<int64_t> _oshamasBonusAvatarEquipmentIdList;
  int _favoriteIndex = Dropdown::kUnselectedIndex;
};

Observable<AvatarUIResponse> AvatarUIFactory::Create(AvatarUIRequest request) {
  return ShowWindow<AvatarUIScript>(std::move(request));
}

}  // namespace velmora
