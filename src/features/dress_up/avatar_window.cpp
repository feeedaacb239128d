#include "features/dress_up/avatar_window.h"

#include "features/dress_up/avatar_window_script.h"

#include "avatar/ui/avatar_equipment_list.h"
#include "avatar/ui/avatar_filter_dialog.h"
#include "base/lists.h"
#include "base/strings.h"
#include "features/oshamas/oshamas_flows.h"
#include "master/constants/shop.h"
#include "master/enums/display_extends.h"
#include "master/master_record.h"
#include "prefs/sort.h"
#include "rules/avatar.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_pet_property.h"
#include "scene/garden_avatars.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/overlays.h"
#include "ui/screenshot/screen_shot_panels.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
namespace List = AvatarEquipmentList;
namespace Sort = LocalPrefsUtil::Sort;

}  // namespace

GenderType AvatarUIScript::Gender() { return UserData().userDetail ? UserData().userDetail->gender : GenderType::Male; }

bool AvatarUIScript::IsApplyFaceToAvatarDeck() {
  return UserData().userOptionSettings && UserData().userOptionSettings->isApplyFaceToAvatarDeck;
}

const UserAvatarEquipmentInfo* AvatarUIScript::OwnedRecord(int64_t avatarEquipmentId) {
  return List::FindOwned(UserData().userAvatarEquipmentList, avatarEquipmentId);
}

void AvatarUIScript::Init() {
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

// Opening.

void AvatarUIScript::BindListControls() {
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

void AvatarUIScript::BindOutfitControls() {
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

void AvatarUIScript::BindTabs() {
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

void AvatarUIScript::BindFooter() {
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

void AvatarUIScript::OpenInitialSlot() {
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

void AvatarUIScript::RefreshUserAvatar(const UserAvatarInfo& userAvatar, bool isHistory, bool isRestore) {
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
void AvatarUIScript::SetAvatarAnimation(const UserAvatarInfo& userAvatar, bool isRestore) {
  auto blocker = std::make_shared<Hold>(UIManager::ShowTapBlocker());
  std::weak_ptr<AvatarUIScript> self = std::static_pointer_cast<AvatarUIScript>(shared_from_this());
  _player->SetAvatarAnimation(
      userAvatar, false, false, [blocker] { blocker->Release(); },
      [self, blocker, isRestore] {
        blocker->Release();
        if (const auto window = self.lock(); window && !isRestore) window->OnErrorAction().Subscribe();
      });
}

Observable<Unit> AvatarUIScript::OnErrorAction() {
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ERROR]"), Text("[AVATAR_CHANGE_FAILED]"));
  RefreshUserAvatar(_initialUserAvatar, false, true);
  RefreshPanel(_currentTabValue, _currentAvatarEquipmentType);
  co_return {};
}

void AvatarUIScript::SetChanged() {
  _isChange = true;
  _changeButtonGrayOutPanel.SetActive(false);
}

void AvatarUIScript::AfterOptionChoice() {
  SetAvatarAnimation(_userAvatar);
  SetChanged();
  _avatarPartsSelectPanel->ShowOutfit(_userAvatar);
}

// Tabs and panels.

void AvatarUIScript::ChooseTab(int value) {
  _currentTabValue = value;
  ShowTogglePanel(value);
  ChangeFocusPosition(value);
  SetAvatarBackground(value);
  const std::vector<Toggle>& slots = value == kFaceTab ? _avatarFacePartsToggleList : _avatarFashionToggleList;
  RefreshAvatarPartsPanel(static_cast<AvatarEquipmentType>(slots.at(0).Value()));
  slots.at(0).SetOn(true);
}

void AvatarUIScript::ShowOtherTab(int value) {
  _currentTabValue = value;
  ShowTogglePanel(value);
  ChangeFocusPosition(value);
  SetAvatarBackground(value);
  RefreshPanel(value, _currentAvatarEquipmentType);
}

void AvatarUIScript::ShowTogglePanel(int value) {
  for (int index = 0; index < std::ssize(_togglePanelList); ++index) _togglePanelList[index].SetActive(index == value);
}

void AvatarUIScript::RefreshPanel(int tabValue, AvatarEquipmentType type) {
  if (tabValue == kPoseTab) return RefreshAvatarPosePanel();
  if (tabValue == kPetTab) return RefreshPetPanel();
  RefreshAvatarPartsPanel(type);
}

void AvatarUIScript::ChangeFocusPosition(int tabValue) {
  const Vec3 offset = tabValue == kFashionTab ? CameraController::avatarFocusPosition()
                      : tabValue == kFaceTab  ? CameraController::avatarFaceFocusPosition()
                      : tabValue == kPoseTab  ? CameraController::avatarPoseFocusPosition()
                                              : CameraController::avatarPetFocusPosition();
  CameraController::PlayAnimationObservable(UIConfig::focusAnimationTime, _player->object().Position() + offset, false,
                                            Ease::OutCubic)
      .Subscribe()
      .AddTo(bindings());
}

void AvatarUIScript::SetAvatarBackground(int tabValue) const {
  _player->ShowBackground(tabValue != kFaceTab, true, GardenPlayer::kAnimationTime);
}

void AvatarUIScript::HideItemPanels() {
  _avatarPartsSelectPanel->widget().SetActive(false);
  _avatarPartsInfoPanel->widget().SetActive(false);
  _avatarPetSelectPanel->widget().SetActive(false);
  _lockToggle.SetActive(false);
  _itemFavoriteTypeDropdown.SetActive(false);
}

void AvatarUIScript::ShowListPanel(int tabValue) {
  _avatarPartsPanel.SetActive(tabValue <= kFaceTab);
  _avatarPosePanel.SetActive(tabValue == kPoseTab);
  _petPanel.SetActive(tabValue == kPetTab);
}

// The equipment list.

void AvatarUIScript::RefreshAvatarEquipmentList() {
  _avatarEquipmentList = List::Filtered(UserData().userAvatarEquipmentList, List::Filter::Stored(),
                                        ConstAvatar::IsEnabledOptimizedAvatarEquipmentFilter());
}

void AvatarUIScript::RefreshAvatarFilterButton() {
  const bool isActive = List::Filter::Stored().IsActive();
  _avatarFilterButton.Set("icon", isActive ? "Icon/filter_active" : "Icon/filter_inactive");
  _avatarFilterButtonText.SetText(Text(isActive ? "[FILTER_ON]" : "[FILTER_OFF]"));
  _avatarFilterButtonText.SetColor(
      TextUtil::GetColorFromHex(TextColorTypeExtends::Color(isActive ? TextColorType::White : TextColorType::Gray)));
  _avatarFilterButton.Set("tone", isActive ? "leaf" : "cream");
}

void AvatarUIScript::SortList() {
  List::Sort(_avatarEquipmentList, _orderByType, _isAscendingOrder, UserData().userAvatarEquipmentList);
}

void AvatarUIScript::RefreshAvatarPartsPanel(AvatarEquipmentType type, std::string_view word) {
  _currentAvatarEquipmentType = type;
  HideItemPanels();
  ShowListPanel(kFashionTab);
  _targetAvatarPartsList = List::ForSlot(_avatarEquipmentList, type, word);
  _noAvatarPartsText.SetActive(_targetAvatarPartsList.empty());
  _avatarPartsInfiniteScroll.Show(static_cast<int>(_targetAvatarPartsList.size()),
                                  [this](AvatarPartsIconItem& cell, int index) { OnUpdateItem(index, cell); });
  const auto initial = std::ranges::find(_targetAvatarPartsList, _initialAvatarEquipmentId, &AvatarEquipmentMB::id);
  if (type == _initialAvatarEquipmentType && _initialAvatarEquipmentId > 0 && initial != _targetAvatarPartsList.end()) {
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

void AvatarUIScript::OnUpdateItem(int index, AvatarPartsIconItem& cell) {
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

Observable<Unit> AvatarUIScript::OnClickFilterObservable() {
  const auto answer = co_await AvatarFilterDialogFactory::Create({.filterTargetType = AvatarFilterTargetType::Avatar});
  if (!answer.IsYes()) co_return {};
  RefreshAvatarEquipmentList();
  RefreshAvatarFilterButton();
  SortList();
  RefreshPanel(_currentTabValue, _currentAvatarEquipmentType);
  co_return {};
}

Observable<Unit> AvatarUIScript::OnClickSearchObservable() {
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

Observable<AvatarUIResponse> AvatarUIFactory::Create(AvatarUIRequest request) {
  return ShowWindow<AvatarUIScript>(std::move(request));
}

}  // namespace velmora
