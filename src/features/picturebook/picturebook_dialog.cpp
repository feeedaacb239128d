/*
 * Runs the picturebook itself: tabs by category, the sheets of a tab, the entries of a sheet, and
 * the claiming of entry and sheet rewards. Control flows downwards from the tab to the sheet, for
 * avatar equipment on to the gacha box, and then to the entry grid and the bonus panel, each step
 * reading the ids the step before has chosen. Claims go to the server, after which flags kept on
 * the device, badges and panels are refreshed from the user data and the sheet records. CloseBook
 * ends the dialog and answers with a garden element to go to, or 0.
 */
#include "features/picturebook/picturebook_dialog.h"

#include <algorithm>

#include "avatar/ui/avatar_equipment_cells.h"
#include "avatar/ui/avatar_parts_detail_dialog.h"
#include "features/picturebook/picturebook_badges.h"
#include "features/picturebook/picturebook_detail_dialog.h"
#include "features/picturebook/picturebook_item.h"
#include "features/picturebook/picturebook_sheet_scroll_item.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "master/tables/avatar.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "master/tables/picturebook.h"
#include "prefs/badge.h"
#include "prefs/config.h"
#include "rules/item.h"
#include "scene/garden_manager.h"
#include "scene/hidden_panels.h"
#include "server/api/endpoints/picturebook.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/factory.h"
#include "ui/framework/layers.h"
#include "ui/items/harvest_basket_item.h"
#include "ui/items/reward_fly_in.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

using namespace PicturebookBadges;
using enum PicturebookCategoryType;

// A tab's value is also turned into a category by adding 1 when its badge is checked, so these
// values and the numbering of the categories must stay in step.
constexpr int CROP_TOGGLE_VALUE = 0;
constexpr int MATERIAL_TOGGLE_VALUE = 1;
constexpr int ANIMAL_TOGGLE_VALUE = 2;
constexpr int AVATAR_EQUIPMENT_TOGGLE_VALUE = 4;

// A list glides to the entry it points out, which then stands a little in from its start.
constexpr FocusOptions kFocusGlide{.offset = -20, .enableAnimation = true, .animationTime = 0.4f, .delayTime = 0.2f};

// Any value beyond the first three counts as avatar equipment, and that includes the -1 held
// before a tab has been chosen.
PicturebookCategoryType CategoryOfTab(int tabValue) {
  switch (tabValue) {
    case CROP_TOGGLE_VALUE: return Crop;
    case MATERIAL_TOGGLE_VALUE: return Material;
    case ANIMAL_TOGGLE_VALUE: return Animal;
    default: return AvatarEquipment;
  }
}

IconItemType IconTypeOf(PicturebookCategoryType category) {
  switch (category) {
    case Crop: return IconItemType::Crop;
    case Material: return IconItemType::Material;
    case Animal: return IconItemType::Animal;
    default: return IconItemType::AvatarEquipment;
  }
}

IconImageColor ColorOf(OpenState state) {
  switch (state) {
    case OpenState::Locked: return IconImageColor::Black;
    case OpenState::HalfLocked: return IconImageColor::Gray;
    default: return IconImageColor::White;
  }
}

// What a grid cell needs of a master row, whichever table the row comes from; this lets crops,
// materials and animals share one grid.
struct Entry {
  int64_t targetId = 0;
  std::string name;
};

// The started entries of a sheet, in book order.
template <class Row>
std::vector<Entry> EntriesOf(PicturebookCategoryType category, int64_t sheetId) {
  auto rows = GetMasterOf<Row>().FindAll([&](const Row& row) {
    return row.picturebookSheetId == sheetId && PicturebookUtil::IsStarted(category, row.id);
  });
  // The sort is stable, so rows with the same number keep the order in which the table gave them.
  std::ranges::stable_sort(rows, {}, [](const Row* row) { return row->number; });
  std::vector<Entry> entries;
  for (const Row* row : rows) entries.push_back({row->id, std::string(row->name())});
  return entries;
}

// The result points into the user data's own list, or is null for an entry without a record or not
// yet started. Code that waits for the server or for a tap keeps a copy or looks the record up
// again, as a reload may replace the list.
const UserPicturebookStatusInfo* StatusOf(PicturebookCategoryType category, int64_t targetId) {
  for (const UserPicturebookStatusInfo& status : ApplicationContext::UserData().userPicturebookStatusList) {
    if (status.category == category && status.targetId == targetId && PicturebookUtil::IsStarted(category, targetId)) {
      return &status;
    }
  }
  return nullptr;
}

// Every reward of the cleared stages that have started and are not yet received, in the order of the stages.
std::vector<ItemMI> UnreceivedRewardsOf(const std::vector<int64_t>& cleared) {
  const auto& received = ApplicationContext::UserData().userPicturebookList;
  std::vector<ItemMI> rewards;
  for (const int64_t id : cleared) {
    const PicturebookMB* row = GetMasterOf<PicturebookMB>().Get(id);
    // A stage whose start is exactly now still counts as not started.
    if (!row || row->startDate >= QenEnv::Now()) continue;
    if (std::ranges::find(received, id, &UserPicturebookInfo::picturebookId) != received.end()) continue;
    // Takes the stage's whole reward list, not just its first reward.
    rewards.insert(rewards.end(), row->rewardItemList.begin(), row->rewardItemList.end());
  }
  return rewards;
}

// The setting has no effect during the tutorial, where the reward dialog is shown regardless.
bool SkipsRewardDialog() {
  return LocalPrefsUtil::Config::SkipRewardDialogSetting.Get() && !TutorialManager::isPlayingTutorial();
}

class PicturebookDialogUIScript : public GenericDialogBase<PicturebookDialogRequest, PicturebookDialogResponse> {
 public:
  static constexpr auto kTemplate = "picturebook_dialog";

  // The sheet records are stored first, because the badge functions set up below read them. Those
  // functions capture the dialog and not the list, so they see the records that a later reload
  // puts in its place.
  void Init() override {
    _userPicturebookSheetList = param().userPicturebookSheetList;
    // The basket hangs under the dialog parent and not under this dialog, so CloseBook and
    // OnDestroy have to remove it.
    _harvestBasket = UIManager::CreateContent<HarvestBasketItem>(UIManager::DialogParent());
    InitializeBadges(_userPicturebookSheetList);
    // The avatar equipment tab appears once at least one of its sheets has started; a sheet
    // starting at this very moment counts.
    const bool hasFashion = GetMasterOf<PicturebookSheetMB>().Find([](const PicturebookSheetMB& sheet) {
      return sheet.category == AvatarEquipment && sheet.startDate <= QenEnv::Now();
    });
    for (const Toggle& tab : _tabs) {
      if (tab.Value() == AVATAR_EQUIPMENT_TOGGLE_VALUE) tab.SetActive(hasFashion);
    }
    OnTab(_tabs, [this](int tabValue) { OnTabChange(tabValue); });
    OnTapOnce(_closeButton, [this] { return CloseBook(0); });
    OnTapOnce(_screenButton, [this] { return CloseBook(0); });
    OnTap(_receiveButton, [this] { return ReceiveSheetReward(); });
    OnTap(_allReceiveButton, [this] { return CompleteAll(); });
    for (ToggleWithValueAndBadge& tab : _tabList) {
      tab.SubscribeShowFunc(std::function<bool(int64_t)>([this](int64_t tabValue) {
        // Tab value 0 asks for category 1, value 4 for category 5.
        return IsTabBadgeShown(static_cast<PicturebookCategoryType>(tabValue + 1), _userPicturebookSheetList);
      }));
    }
    ActivateTabBadge();
  }

  void OnDestroy() override {
    if (_harvestBasket) _harvestBasket->widget().Destroy();
  }

 private:
  PicturebookCategoryType GetCurrentCategoryType() const { return CategoryOfTab(_currentToggleValue); }
  bool IsAvatarTab() const { return _currentToggleValue == AVATAR_EQUIPMENT_TOGGLE_VALUE; }

  // Tapping the current tab again only scrolls to the first sheet with a badge and leaves the
  // chosen sheet alone. For a new tab the order matters: the sheet panel chooses the sheet, the
  // gacha boxes are read from that sheet, and the entries and the bonus depend on both.
  void OnTabChange(int tabValue) {
    if (tabValue == _currentToggleValue) {
      FocusTargetSheet(GetFocusTargetSheetId());
      return;
    }
    _currentToggleValue = tabValue;
    RefreshSheetPanel();
    if (IsAvatarTab()) RefreshSubSheetPanel();
    RefreshPicturebookPanel();
    RefreshBonusPanel();
  }

  // Sheets.

  void RefreshSheetPanel() {
    // Filling the panel also chooses a sheet anew, so a sheet the player had picked before is not
    // kept.
    _sheetList = PicturebookUtil::GetSelectableSheetList(ApplicationContext::UserData(), GetCurrentCategoryType());
    _currentSheetId = GetFocusTargetSheetId();
    _sheets->widget().SetActive(!IsAvatarTab());
    _brandSheets->widget().SetActive(IsAvatarTab());
    if (IsAvatarTab()) {
      // The list that is not in use is emptied as well as hidden, so it holds no cells of the
      // former tab.
      _sheets.Show(0, [](PicturebookSheetScrollItem&, int) {});
      _brandSheets.Show(_sheetList, [this](PicturebookSheetForAvatarEquipmentScrollItem& cell,
                                           const PicturebookSheetMB* sheet) { OnUpdateBrandSheet(cell, *sheet); });
    } else {
      _brandSheets.Show(0, [](PicturebookSheetForAvatarEquipmentScrollItem&, int) {});
      _sheets.Show(_sheetList, [this](PicturebookSheetScrollItem& cell, const PicturebookSheetMB* sheet) {
        // The mark compares with the member and not with a captured id, so updating the cells
        // after a tap moves the mark to the new sheet.
        cell.SetSelectionState(sheet->id == _currentSheetId);
        cell.badgeButton().SubscribeShowFunc(
            std::function<bool()>([sheetId = sheet->id] { return IsSheetBadgeShown(sheetId); }));
        cell.badgeButton().ActivateBadge();
        cell.SetName(sheet->title());
        cell.SetOnClickAction([this, &cell, sheetId = sheet->id] {
          // A tap on the chosen sheet keeps its mark and rebuilds nothing.
          if (sheetId == _currentSheetId) {
            cell.SetSelectionState(true);
            return;
          }
          // The id has to change before the refreshes, since the entries, the bonus and the marks
          // of the sheets all read it.
          _currentSheetId = sheetId;
          RefreshPicturebookPanel();
          RefreshBonusPanel();
          ActivateSheetBadge();
        });
      });
    }
    FocusTargetSheet(_currentSheetId);
  }

  // Prefers the first sheet with a badge, else the first one. For sheets 3, 5 and 8 with a badge
  // on 8 alone the result is 8; without badges it is 3. An empty list gives 0, which the panels
  // take as no sheet.
  int64_t GetFocusTargetSheetId() const {
    if (_sheetList.empty()) return 0;
    const auto badged =
        std::ranges::find_if(_sheetList, [](const PicturebookSheetMB* sheet) { return IsSheetBadgeShown(sheet->id); });
    return (badged != _sheetList.end() ? *badged : _sheetList.front())->id;
  }

  // An id that is not in the list leaves the scroll position as it is.
  void FocusTargetSheet(int64_t sheetId) {
    const auto found = std::ranges::find(_sheetList, sheetId, &PicturebookSheetMB::id);
    if (found == _sheetList.end()) return;
    const int index = static_cast<int>(found - _sheetList.begin());
    IsAvatarTab() ? _brandSheets->FocusIndex(index, kFocusGlide) : _sheets->FocusIndex(index, kFocusGlide);
  }

  // Updates the cells on display in all three sheet lists, whichever tab is open; the unused ones
  // have been emptied or hidden.
  void ActivateSheetBadge() {
    _sheets->UpdateCurrentDisplayItems();
    _brandSheets->UpdateCurrentDisplayItems();
    _subSheets->UpdateCurrentDisplayItems();
  }

  // The avatar equipment: brand sheets, each with the gacha boxes of what the player has met.

  static bool IsEquipmentBadged(int64_t sheetId, int64_t gachaBoxId) {
    // A gacha box id of 0 stands for the whole sheet, which is how the brand sheets ask; the boxes
    // pass their own id. One started piece of equipment with its flag set is enough.
    const std::vector<int64_t> targets = PicturebookUtil::GetTargetIdListContainedSheet(sheetId);
    return std::ranges::any_of(
        ApplicationContext::UserData().userPicturebookStatusList, [&](const UserPicturebookStatusInfo& status) {
          if (status.category != AvatarEquipment) return false;
          if (std::ranges::find(targets, status.targetId) == targets.end()) return false;
          const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(status.targetId);
          // Equipment without a master row cannot be assigned to a box, so it counts for the whole
          // sheet but not for a single box.
          if (gachaBoxId >= 1 && (!row || row->gachaBoxId != gachaBoxId)) return false;
          return PicturebookUtil::IsStarted(AvatarEquipment, status.targetId) && EntryFlag(status);
        });
  }

  void OnUpdateBrandSheet(PicturebookSheetForAvatarEquipmentScrollItem& cell, const PicturebookSheetMB& sheet) {
    cell.SetSelectionState(sheet.id == _currentSheetId);
    cell.badgeButton().SubscribeShowFunc(
        std::function<bool()>([sheetId = sheet.id] { return IsEquipmentBadged(sheetId, 0); }));
    cell.badgeButton().ActivateBadge();
    // A sheet that belongs to no brand gets no picture set here.
    if (const BrandMB* brand = GetMasterOf<BrandMB>().Find(&BrandMB::picturebookSheetId, sheet.id)) {
      cell.SetImage(brand->id);
    }
    cell.SetName(sheet.title());
    cell.SetOnClickAction([this, &cell, sheetId = sheet.id] {
      cell.SetSelectionState(true);
      // A tap on the chosen brand scrolls its gacha boxes to one with something to claim and keeps
      // the chosen box.
      if (sheetId == _currentSheetId) {
        FocusTargetSubSheet();
        return;
      }
      _currentSheetId = sheetId;
      // The boxes come before the entries and the bonus: this call replaces the chosen box, and
      // both panels would otherwise be built from a box of the former brand.
      RefreshSubSheetPanel();
      RefreshPicturebookPanel();
      RefreshBonusPanel();
      ActivateSheetBadge();
    });
  }

  // Needs the current sheet to be chosen already. The first box becomes the chosen one, or 0 if
  // the sheet has none, and with 0 the equipment grid stays empty.
  void RefreshSubSheetPanel() {
    _subSheetIdList = PicturebookUtil::GetSelectableSubSheetIdList(ApplicationContext::UserData(), _currentSheetId);
    _currentSubSheetId = _subSheetIdList.empty() ? 0 : _subSheetIdList.front();
    _subSheets.Show(_subSheetIdList, [this](PicturebookSubSheetForAvatarEquipmentScrollItem& cell, int64_t boxId) {
      cell.SetSelectionState(boxId == _currentSubSheetId);
      cell.badgeButton().SubscribeShowFunc(
          std::function<bool()>([sheetId = _currentSheetId, boxId] { return IsEquipmentBadged(sheetId, boxId); }));
      cell.badgeButton().ActivateBadge();
      cell.SetImage(boxId);
      cell.SetOnClickAction([this, &cell, boxId] {
        cell.SetSelectionState(true);
        // The box changes before the panels are refreshed, since the equipment list and the
        // unclaimed count are taken from it.
        _currentSubSheetId = boxId;
        RefreshPicturebookPanel();
        RefreshBonusPanel();
        ActivateSheetBadge();
      });
    });
    if (!_subSheetIdList.empty()) FocusTargetSubSheet();
  }

  // Scrolls the gacha boxes to the first one with equipment still to claim; the chosen box stays as it is.
  void FocusTargetSubSheet() {
    // Uses the same narrower choice as the count on the panel, so the list does not scroll to a
    // box whose count would read 0.
    const auto found = std::ranges::find_if(_subSheetIdList, [](int64_t boxId) {
      return !UnclaimedEquipment(boxId, UnclaimedRows::WithPicturebookRowsOnly).empty();
    });
    if (found == _subSheetIdList.end()) return;
    _subSheets->FocusIndex(static_cast<int>(found - _subSheetIdList.begin()), kFocusGlide);
  }

  enum class UnclaimedRows { All, WithPicturebookRowsOnly };

  // Met equipment of a gacha box that has nothing claimed yet. The count on the panel leaves out equipment that the
  // book has no rows for, while claiming them all sends every one.
  static std::vector<UserPicturebookStatusInfo> UnclaimedEquipment(int64_t gachaBoxId, UnclaimedRows rows) {
    std::vector<UserPicturebookStatusInfo> unclaimed;
    const UserDataInfo& data = ApplicationContext::UserData();
    for (const UserPicturebookStatusInfo& status : data.userPicturebookStatusList) {
      if (status.category != AvatarEquipment) continue;
      const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(status.targetId);
      if (!row || row->gachaBoxId != gachaBoxId) continue;
      if (!PicturebookUtil::IsStarted(AvatarEquipment, status.targetId)) continue;
      // A single received stage takes the equipment off the list, even if it has further stages.
      if (PicturebookUtil::GetReceivedPicturebookCount(data, AvatarEquipment, status.targetId) >= 1) continue;
      if (rows == UnclaimedRows::WithPicturebookRowsOnly &&
          !GetMasterOf<PicturebookMB>().Find([&](const PicturebookMB& stage) {
            return stage.category == AvatarEquipment && stage.targetId == status.targetId;
          })) {
        continue;
      }
      // Copied by value, so the result stays valid when the user data is reloaded during a claim.
      unclaimed.push_back(status);
    }
    return unclaimed;
  }

  // Claims what is open in the chosen gacha box with one request. The list is taken before the
  // claim and used to the end, for the ids, for the callback of a refused claim and for clearing
  // the flags, because asking again afterwards would no longer return equipment that has been
  // received.
  Observable<Unit> CompleteAll() {
    const std::vector<UserPicturebookStatusInfo> receivable =
        UnclaimedEquipment(_currentSubSheetId, UnclaimedRows::All);
    std::vector<int64_t> ids;
    for (const UserPicturebookStatusInfo& status : receivable) {
      // Equipment without a cleared stage adds no id, yet its flag on the device is cleared below
      // with the rest.
      const std::vector<int64_t> cleared = PicturebookUtil::GetCompletedPicturebookIdList(&status);
      ids.insert(ids.end(), cleared.begin(), cleared.end());
    }
    const auto self = shared_from_this();
    const auto answer = co_await APIConnection::PicturebookCompleteList(
        ids, [self, this, receivable] { OnReceiveCompleteRewardError(receivable).Subscribe(); });
    // No reward dialog opens when the answer brings nothing.
    if (!answer.rewardItemList.empty()) {
      CommonReceiveDialogRequest request;
      request.title = Text("[REWARD]");
      request.content = Text("[REWARD_RECEIVED_CONTENT]");
      request.userItemList = ItemUtil::CreateUserItemInfo(answer.rewardItemList);
      co_await CommonReceiveDialogFactory::Create(std::move(request));
    }
    // The flags are cleared before the check for the widget, so they are kept even if the book has
    // closed, and before the badges are activated again.
    for (const UserPicturebookStatusInfo& status : receivable)
      LocalPrefsUtil::Badge::PicturebookIconBadge(status.id).Set(false);
    if (!widget()) co_return {};
    GardenManager::ActivatePicturebookButtonBadge();
    ActivateTabBadge();
    ActivateSheetBadge();
    RefreshBonusPanel();
    RefreshPicturebookPanel();
    GardenManager::ActivateHomeTabBadge();
    co_return {};
  }

  // Each tab passes its own value to the function registered in Init, which turns it into a
  // category.
  void ActivateTabBadge() {
    for (const ToggleWithValueAndBadge& tab : _tabList) tab.ActivateBadge(static_cast<int64_t>(tab.Value()));
  }

  // Entries.

  std::vector<Entry> SetItemList() {
    _avatarEquipmentList.clear();
    if (IsAvatarTab()) {
      _avatarEquipmentList = GetMasterOf<AvatarEquipmentMB>().FindAll([this](const AvatarEquipmentMB& row) {
        // The check for 1 and above keeps box id 0, meaning no box, from matching equipment whose
        // own box id is 0.
        return row.gachaBoxId == _currentSubSheetId && _currentSubSheetId >= 1 &&
               PicturebookUtil::IsStarted(AvatarEquipment, row.id);
      });
      std::ranges::stable_sort(_avatarEquipmentList, {}, [](const AvatarEquipmentMB* row) { return row->number; });
    }
    switch (_currentToggleValue) {
      case CROP_TOGGLE_VALUE: return EntriesOf<CropMB>(Crop, _currentSheetId);
      case MATERIAL_TOGGLE_VALUE: return EntriesOf<MaterialMB>(Material, _currentSheetId);
      case ANIMAL_TOGGLE_VALUE: return EntriesOf<AnimalMB>(Animal, _currentSheetId);
      default: return {};
    }
  }

  // Rebuilds the entries for the chosen sheet or box and scrolls back to the start. The grid not
  // in use is emptied, and without a sheet both are, leaving the text that says there is nothing.
  void RefreshPicturebookPanel() {
    _entries = SetItemList();
    const bool hasSheet = _currentSheetId >= 1;
    _noPicturebookText.SetActive(!hasSheet);
    _subSheets->widget().SetActive(IsAvatarTab());
    _grid->widget().SetActive(!IsAvatarTab());
    _avatarGrid->widget().SetActive(IsAvatarTab());
    if (!hasSheet || IsAvatarTab()) _grid.Show(0, [](PicturebookItem&, int) {});
    if (!hasSheet || !IsAvatarTab()) _avatarGrid.Show(0, [](AvatarPartsPicturebookItem&, int) {});
    if (!hasSheet) return;
    if (IsAvatarTab()) {
      _avatarGrid.Show(_avatarEquipmentList, [this](AvatarPartsPicturebookItem& cell, const AvatarEquipmentMB* row) {
        OnUpdateAvatarEquipmentPicturebookItem(cell, *row);
      });
      _avatarGrid->FocusIndex(0);
      return;
    }
    // The grid shows the full number of places whatever the number of entries, and
    // OnUpdatePicturebookItem handles the places left over. The equipment grid above has just as
    // many cells as rows.
    _grid.Show(ConstPicturebook::ItemCountPerSheet(),
               [this](PicturebookItem& cell, int index) { OnUpdatePicturebookItem(cell, index); });
    _grid->FocusIndex(0);
  }

  void OnUpdatePicturebookItem(PicturebookItem& cell, int index) {
    // A place beyond the entries: with 9 entries that is index 9 and up. Badge and name are reset
    // because a recycled cell may still carry those of another entry.
    if (index >= std::ssize(_entries)) {
      cell.iconItemWithBadge().HideBadge();
      cell.SetName("");
      cell.ShowUnpublishedText();
      return;
    }
    const PicturebookCategoryType category = GetCurrentCategoryType();
    const Entry entry = _entries[index];
    // Null for an entry the player has no record of; the state, the badge and the buttons below
    // have to allow for that.
    const UserPicturebookStatusInfo* status = StatusOf(category, entry.targetId);
    const OpenState state = PicturebookUtil::GetOpenState(status);
    const int received =
        PicturebookUtil::GetReceivedPicturebookCount(ApplicationContext::UserData(), category, entry.targetId);

    IconItemWithBadge& icon = cell.iconItemWithBadge();
    icon.SetIconImage(IconTypeOf(category), entry.targetId);
    // Looks the record up again at each call, so the badge follows reloaded user data and does not
    // hold on to an old pointer.
    icon.SubscribeShowFunc(std::function<bool()>([category, targetId = entry.targetId] {
      const UserPicturebookStatusInfo* current = StatusOf(category, targetId);
      return current && EntryFlag(*current);
    }));
    icon.ActivateBadge();
    icon.SetIconColor(ColorOf(state));
    // A half-locked entry is grayed out as well, though unlike a locked one it shows its name.
    cell.SetGrayOutImage(state != OpenState::Opened);
    cell.SetCompletedStatus(received);
    // Both values are put back before SetBonusImage, as a reused cell may still hold those of the
    // entry it showed before.
    cell.widget().Set("bonusIndex", -1);
    cell.widget().Set("stageCount", 0);
    cell.SetBonusImage(status);
    cell.ShowReceiveBonusButton(state == OpenState::Opened && IsShowBadge(status));
    cell.SetName(state == OpenState::Locked ? Text("[???]") : entry.name);
    // A copy for the tap handler: the tap comes later, when the pointer may no longer be valid.
    // Without a record the handler does nothing.
    const std::optional<UserPicturebookStatusInfo> copy =
        status ? std::optional(*status) : std::optional<UserPicturebookStatusInfo>();
    const Widget from = cell.receiveBonusButtonRT();
    cell.SetOnClickReceiveBonusButtonAction([this, copy, from] {
      if (copy) ReceiveEntryReward(*copy, from).Subscribe();
    });
    // Captures the id alone, so OpenDetail works with the record as it is at the tap.
    cell.SetOnClickAction([this, category, targetId = entry.targetId] { return OpenDetail(category, targetId); });
  }

  // Follows the same pattern as the cells of the other grid: the badge looks the record up anew,
  // the receive button gets a copy. The differences are that rewards fly from the whole cell and
  // that a tap opens the dialog for avatar parts, bypassing OpenDetail.
  void OnUpdateAvatarEquipmentPicturebookItem(AvatarPartsPicturebookItem& cell, const AvatarEquipmentMB& row) {
    const UserPicturebookStatusInfo* status = StatusOf(AvatarEquipment, row.id);
    const OpenState state = PicturebookUtil::GetOpenState(status);
    cell.SetIconImage(IconItemType::AvatarEquipment, row.id);
    cell.SetGrayOutImage(state != OpenState::Opened);
    cell.SetGradeImage(row);
    cell.SetSelectionState(false);
    cell.SubscribeShowFunc(std::function<bool()>([equipmentId = row.id] {
      const UserPicturebookStatusInfo* current = StatusOf(AvatarEquipment, equipmentId);
      return current && EntryFlag(*current);
    }));
    cell.ActivateBadge();
    cell.ShowReceiveBonusButton(state == OpenState::Opened && IsShowBadge(status));
    const std::optional<UserPicturebookStatusInfo> copy =
        status ? std::optional(*status) : std::optional<UserPicturebookStatusInfo>();
    cell.SetOnClickReceiveBonusButtonAction([this, copy, widget = cell.widget()] {
      if (copy) ReceiveEntryReward(*copy, widget).Subscribe();
    });
    cell.SetOnClickAction([equipmentId = row.id] {
      return AvatarPartsDetailDialogFactory::Create({.avatarEquipmentId = equipmentId}).AsUnit();
    });
  }

  // Shows the detail that fits the entry's state and afterwards brings the book up to date. Only
  // an opened entry has its flag stored and the sheets reloaded; a half-locked one changes nothing
  // unless the player chose to go to a decoration.
  Observable<Unit> OpenDetail(PicturebookCategoryType category, int64_t targetId) {
    const UserPicturebookStatusInfo* status = StatusOf(category, targetId);
    const OpenState state = PicturebookUtil::GetOpenState(status);
    if (state == OpenState::Locked) {
      // There may be no record here, so the request is built from category and target id alone.
      co_await PicturebookDetailDialogFactory::CreateLockedDialog(
          {.userPicturebookStatus = {.category = category, .targetId = targetId}, .openState = state});
      co_return {};
    }
    // Past this point the record is read without a null check, which relies on GetOpenState giving
    // Locked for an entry without a record. It is copied because the dialog may stay open across a
    // reload.
    const UserPicturebookStatusInfo record = *status;
    const auto answer = state == OpenState::Opened ? co_await PicturebookDetailDialogFactory::CreateUnlockedDialog(
                                                         {.userPicturebookStatus = record, .openState = state})
                                                   : co_await PicturebookDetailDialogFactory::CreateLockedDialog(
                                                         {.userPicturebookStatus = record, .openState = state});
    if (state == OpenState::Opened) {
      // The flag is stored before the sheet marks and the garden's button are worked out again.
      StoreEntryFlag(record);
      RefreshPicturebookSheetBadgePrefs(_userPicturebookSheetList, _currentSheetId);
      GardenManager::ActivatePicturebookButtonBadge();
      if (widget()) _grid->UpdateCurrentDisplayItems();
    }
    // Going to a decoration closes the book at once with the element's id, so the sheets are not
    // loaded again.
    if (answer.selectedElementId >= 1) co_return co_await CloseBook(answer.selectedElementId);
    if (state != OpenState::Opened) co_return {};
    co_await ReloadSheets();
    co_return {};
  }

  // Rewards.

  // With the reward dialog skipped, the rewards fly from the button at the tap, before the claim is sent.
  Observable<Unit> ReceiveEntryReward(UserPicturebookStatusInfo record, Widget from) {
    // The record comes as a copy, so it stays valid through every wait below. If it is not opened
    // or has no cleared stage, no claim is sent.
    const std::vector<int64_t> cleared = PicturebookUtil::GetCompletedPicturebookIdList(&record);
    if (PicturebookUtil::GetOpenState(&record) != OpenState::Opened || cleared.empty()) co_return {};
    const auto self = shared_from_this();
    // Decided once for the whole claim: either the rewards fly or the dialog shows them, even if
    // the setting changes in between.
    const bool skips = SkipsRewardDialog();
    if (skips && from && _harvestBasket) {
      // Has to run before the claim, because UnreceivedRewardsOf leaves out stages already in the
      // received list.
      ItemUtil::PlayRewardReceiveAnimationFromButton(UnreceivedRewardsOf(cleared), from, *_harvestBasket);
    }
    // The claim carries one id, the highest cleared one, so cleared stages 31, 32 and 33 send 33,
    // while the rewards that fly are those of each stage not yet received.
    const int64_t picturebookId = *std::ranges::max_element(cleared);
    const auto answer = co_await APIConnection::PicturebookComplete(
        picturebookId, [self, this, record] { OnReceiveCompleteRewardError({record}).Subscribe(); });
    if (!skips) co_await CommonReceiveDialogFactory::Create(answer.rewardItemList);
    // What the claim marks is kept once the sheet records have come back.
    const std::function<void()> mark = [record, picturebookId] {
      if (PicturebookUtil::IsMax(picturebookId)) {
        LocalPrefsUtil::Badge::PicturebookCompletedUserPicturebookStatusIdList.Add(record.id);
      }
      StoreEntryFlag(record);
    };
    // Equipment shows its unclaimed count in place of a sheet bonus, so the sheets are not loaded
    // again and the marks are made straight away.
    if (record.category == AvatarEquipment) {
      mark();
      if (!widget()) co_return {};
      GardenManager::ActivatePicturebookButtonBadge();
      ActivateTabBadge();
      ActivateSheetBadge();
      RefreshBonusPanel();
      _avatarGrid->UpdateCurrentDisplayItems();
      co_return {};
    }
    // An entry's claim runs to its end also when the book has closed meanwhile: the marks kept on the device and the
    // garden's button follow the new sheet records all the same.
    co_await ReloadSheets(mark, true);
    GardenManager::ActivateHomeTabBadge();
    co_return {};
  }

  // The sheet records anew, and everything that they mark; without the book, only what outlives it when asked to.
  Observable<Unit> ReloadSheets(std::function<void()> onAnswer = {}, bool isMarkedWithoutBook = false) {
    // The order after the answer counts: onAnswer stores its marks first, then the sheet marks are
    // worked out from the new records, and the badges come last. onAnswer runs even if the book
    // has closed.
    const auto answer = co_await APIConnection::PicturebookGetSheetList();
    if (onAnswer) onAnswer();
    // With the book closed, the new records are used further only for a caller that asked for it;
    // an ordinary reload stops here.
    if (!widget() && !isMarkedWithoutBook) co_return {};
    _userPicturebookSheetList = answer.userPicturebookSheetList;
    RefreshPicturebookSheetBadgePrefs(_userPicturebookSheetList, _currentSheetId);
    GardenManager::ActivatePicturebookButtonBadge();
    if (!widget()) co_return {};
    ActivateTabBadge();
    ActivateSheetBadge();
    RefreshBonusPanel();
    _grid->UpdateCurrentDisplayItems();
    co_return {};
  }

  // Used when an entry's claim is refused. The user data is fetched first, without the loading
  // view, so that the redraw shows what the server holds; the flags are stored before the badges
  // are redrawn.
  Observable<Unit> OnReceiveCompleteRewardError(std::vector<UserPicturebookStatusInfo> records) {
    co_await APIConnection::GetUserInfo({.displayLoadingView = false});
    for (const UserPicturebookStatusInfo& record : records) StoreEntryFlag(record);
    co_await RedrawAfterRefusal();
    co_return {};
  }

  // The counterpart for a sheet's claim: it works the sheet marks out again from the records at
  // hand and stores no entry flag.
  Observable<Unit> OnReceiveSheetRewardError() {
    co_await APIConnection::GetUserInfo({.displayLoadingView = false});
    RefreshPicturebookSheetBadgePrefs(_userPicturebookSheetList, _currentSheetId);
    co_await RedrawAfterRefusal();
    co_return {};
  }

  // The garden's button follows the reloaded data also when the book has closed meanwhile.
  Observable<Unit> RedrawAfterRefusal() {
    // Goes on to rebuild everything from the sheets down, in the same order as a change of tab.
    // That also chooses the sheet and the box anew, so the player may end up on another sheet than
    // before.
    GardenManager::ActivatePicturebookButtonBadge();
    if (!widget()) co_return {};
    ActivateTabBadge();
    RefreshSheetPanel();
    if (IsAvatarTab()) RefreshSubSheetPanel();
    RefreshPicturebookPanel();
    RefreshBonusPanel();
    co_return {};
  }

  // The state of a sheet's bonus: the level shown, how many entries have reached it, and whether
  // it can be claimed now. Levels count from 1.
  struct Bonus {
    int nextLevel = 1;
    int reached = 0;
    bool canReceive = false;
  };

  // Works the bonus out from the sheet records and the user data on each call. Nothing is stored,
  // so it matches whatever was loaded last.
  Bonus BonusOfCurrentSheet() const {
    Bonus bonus;
    const PicturebookSheetMB* sheet = GetMasterOf<PicturebookSheetMB>().Get(_currentSheetId);
    const int levels = sheet ? static_cast<int>(sheet->rewardItemList.size()) : 0;
    bool isUnreceived = false;
    // The highest level on record for this sheet; it stays 0 without records.
    int max = 0;
    bool hasRows = false;
    for (const UserPicturebookSheetInfo& row : _userPicturebookSheetList) {
      if (row.picturebookSheetId != _currentSheetId) continue;
      hasRows = true;
      // Only the epoch itself marks a level not yet received here.
      isUnreceived |= row.receivedTime == QenEnv::Epoch();
      max = std::max(max, row.bonusLevel);
    }
    // Example with 3 levels: no records give level 1. Level 1 on record and received gives 2, but
    // if it is still unreceived the level stays 1. With level 3 received there is no further one,
    // so it stays 3.
    bonus.nextLevel = !hasRows ? 1 : (max != levels && !isUnreceived ? max + 1 : max);
    const std::vector<int64_t> targets = PicturebookUtil::GetTargetIdListContainedSheet(_currentSheetId);
    const PicturebookCategoryType category = GetCurrentCategoryType();
    const UserDataInfo& data = ApplicationContext::UserData();
    for (const UserPicturebookStatusInfo& status : data.userPicturebookStatusList) {
      if (status.category != category || std::ranges::find(targets, status.targetId) == targets.end()) continue;
      // Entries that have not started or have a count of 0 do not add to the sheet's progress.
      if (!PicturebookUtil::IsStarted(category, status.targetId) || status.num <= 0) continue;
      // The comparison adds 1 or 0. At level 2, entries with 3, 2 and 1 received stages add 1 + 1
      // + 0 = 2.
      bonus.reached += PicturebookUtil::GetReceivedPicturebookCount(data, category, status.targetId) >= bonus.nextLevel;
    }
    // Each place of the sheet has to be filled by an entry that reached the level, so a sheet with
    // fewer started entries than places cannot be claimed yet. The second half ends the claims
    // once the last level is received.
    bonus.canReceive =
        bonus.reached == ConstPicturebook::ItemCountPerSheet() && (isUnreceived || !hasRows || max != levels);
    return bonus;
  }

  // The panel has two forms. Avatar equipment shows how many pieces are unclaimed in the chosen
  // box and a button to claim them together; the other tabs show the sheet's level, its progress
  // and the next reward.
  void RefreshBonusPanel() {
    _bonusLevelPanel.SetActive(!IsAvatarTab());
    _receiveButtonBase.SetActive(!IsAvatarTab());
    _allReceiveButtonBase.SetActive(IsAvatarTab());
    if (IsAvatarTab()) {
      const auto unclaimed = UnclaimedEquipment(_currentSubSheetId, UnclaimedRows::WithPicturebookRowsOnly);
      _bonusPanelHeadingText.SetText(Text("[UNRECEIVED]"));
      _bonusScoreText.SetText(Text("[COUNT]", static_cast<int>(unclaimed.size())));
      _rewardItem->widget().SetActive(false);
      _allReceiveButtonGrayoutPanel.SetActive(unclaimed.empty());
      return;
    }
    const Bonus bonus = BonusOfCurrentSheet();
    // The badge keeps the result of this very refresh, so it changes only when the panel is
    // refreshed again.
    _receiveButton.SubscribeShowFunc(std::function<bool()>([canReceive = bonus.canReceive] { return canReceive; }));
    _receiveButton.ActivateBadge();
    // Level 1 uses index 0 and level 5 index 4; the bounds keep a level without a picture from
    // reading past the array.
    _bonusLevelImage.SetPicture(bonus.nextLevel >= 1 && bonus.nextLevel <= std::ssize(kBonusLevelSprites)
                                    ? kBonusLevelSprites[bonus.nextLevel - 1]
                                    : std::string_view());
    _bonusPanelHeadingText.SetText(Text("[EARN_NUM]"));
    _bonusScoreText.SetText(Format("{0}/{1}", bonus.reached, ConstPicturebook::ItemCountPerSheet()));
    _receiveButtonGrayoutPanel.SetActive(!bonus.canReceive);
    const PicturebookSheetMB* sheet = GetMasterOf<PicturebookSheetMB>().Get(_currentSheetId);
    // The reward list has its own length, so the level is checked against it separately before it
    // is used as an index. The item is hidden if the sheet is unknown or the level has no reward.
    const bool hasReward = sheet && bonus.nextLevel >= 1 && bonus.nextLevel <= std::ssize(sheet->rewardItemList);
    _rewardItem->widget().SetActive(hasReward);
    if (hasReward) {
      // The count is written as the plain number.
      const ItemMI& reward = sheet->rewardItemList[bonus.nextLevel - 1];
      _rewardItem->SetIcon(reward);
      _rewardItem->SetNumText(ToString(reward.num));
    }
  }

  Observable<Unit> ReceiveSheetReward() {
    // Keeps the dialog's script alive while the claim, the effect and the reward dialog are waited
    // for. The widget can still go in the meantime, hence the check after each wait.
    const auto self = shared_from_this();
    // The sheet's claim ends with the book.
    const auto answer = co_await APIConnection::PicturebookReceiveSheetReward(
        _currentSheetId, [self, this] { OnReceiveSheetRewardError().Subscribe(); });
    if (!widget()) co_return {};
    // The steps run one after another: first the effect, then the reward dialog, and only when
    // that is done do the new sheet records change the panel behind it.
    co_await EffectUtil::PlayPicturebookCompleteEffectObservable(UIManager::DialogParent());
    if (!widget()) co_return {};
    co_await CommonReceiveDialogFactory::Create(answer.rewardItemList);
    if (!widget()) co_return {};
    co_await ReloadSheets();
    if (!widget()) co_return {};
    GardenManager::ActivateHomeTabBadge();
    co_return {};
  }

  // Reached from the close button, from the screen button and from a chosen decoration. The first
  // call wins, so a later tap can neither close the book twice nor replace the answer.
  Observable<Unit> CloseBook(int64_t selectedElementId) {
    if (_isClosed) co_return {};
    _isClosed = true;
    if (_harvestBasket) _harvestBasket->widget().Destroy();
    // The garden's button is brought up to date before the closing starts, and the answer follows
    // when the closing has ended.
    GardenManager::ActivatePicturebookButtonBadge();
    co_await CloseObservable();
    Answer({.selectedElementId = selectedElementId});
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  Button _screenButton{this, "screenButton"};
  // Bound to the same widgets as _tabs: this list handles the badges, the other one the choice of
  // a tab.
  std::vector<ToggleWithValueAndBadge> _tabList = All<ToggleWithValueAndBadge>(this, "tab");
  std::vector<Toggle> _tabs = All<Toggle>(this, "tab");
  // Three lists share the work by tab: this one and _grid serve crops, materials and animals,
  // while the brand sheets, the sub sheets and the avatar grid serve equipment.
  RecyclingList<PicturebookSheetScrollItem> _sheets{this, "sheetList"};
  RecyclingList<PicturebookItem> _grid{this, "grid"};
  RecyclingList<PicturebookSheetForAvatarEquipmentScrollItem> _brandSheets{this, "brandSheetList"};
  RecyclingList<PicturebookSubSheetForAvatarEquipmentScrollItem> _subSheets{this, "subSheetList"};
  RecyclingList<AvatarPartsPicturebookItem> _avatarGrid{this, "avatarGrid"};
  Widget _bonusLevelPanel{this, "bonusLevelPanel"};
  Widget _receiveButtonBase{this, "receiveButtonBase"};
  Widget _allReceiveButtonBase{this, "allReceiveButtonBase"};
  Button _allReceiveButton{this, "allReceiveButton"};
  Widget _allReceiveButtonGrayoutPanel{this, "allReceiveButtonGrayoutPanel"};
  Widget _noPicturebookText{this, "noPicturebookText"};
  // One picture for each level of a sheet's bonus, level 1 first.
  static constexpr std::string_view kBonusLevelSprites[] = {
      "Icon/picturebook_bonus_level_1", "Icon/picturebook_bonus_level_2", "Icon/picturebook_bonus_level_3",
      "Icon/picturebook_bonus_level_4", "Icon/picturebook_bonus_level_5"};
  Image _bonusLevelImage{this, "bonusLevelImage"};
  Label _bonusPanelHeadingText{this, "bonusPanelHeadingText"};
  Label _bonusScoreText{this, "bonusScoreText"};
  Child<IconItem> _rewardItem{this, "rewardItem"};
  // Also carries a badge, which is lit while the sheet's bonus can be claimed.
  ButtonWithBadge _receiveButton{this, "receiveButton"};
  Widget _receiveButtonGrayoutPanel{this, "receiveButtonGrayoutPanel"};

  std::shared_ptr<HarvestBasketItem> _harvestBasket;
  // The dialog's own copy of the sheet records, taken from the request and replaced as a whole by
  // ReloadSheets.
  std::vector<UserPicturebookSheetInfo> _userPicturebookSheetList;
  std::vector<const PicturebookSheetMB*> _sheetList;
  // The grid's cells read this by index, so it is rebuilt before the grid is shown again.
  std::vector<Entry> _entries;
  std::vector<const AvatarEquipmentMB*> _avatarEquipmentList;
  std::vector<int64_t> _subSheetIdList;
  // The chosen gacha box, used on the equipment tab; 0 means that the sheet offers none.
  int64_t _currentSubSheetId = 0;
  // The chosen sheet, 0 if the tab has none to choose from.
  int64_t _currentSheetId = 0;
  // Starts at a value no tab constant has, so the first tab to be reported counts as a change and
  // fills the panels.
  int _currentToggleValue = -1;
  bool _isClosed = false;
};

}  // namespace

Observable<PicturebookDialogResponse> PicturebookDialogFactory::Create(PicturebookDialogRequest request) {
  const auto dialog = ShowDialog<PicturebookDialogUIScript>(
      std::move(request), {.displayingOnDialog = true, .animationType = DialogAnimationType::Left});
  // The function passed along gives true for each response, whether or not an element was chosen.
  return WithGardenPanelsHidden(dialog, [](const PicturebookDialogResponse&) { return true; });
}

}  // namespace velmora
