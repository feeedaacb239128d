// The avatar window's script, declared once for the files that define it: avatar_window.cpp opens it and holds its
// tabs and equipment list, avatar_window_try_on.cpp trying on with its marks and locks, avatar_window_history.cpp
// undoing and saving, avatar_window_poses_pets.cpp, avatar_window_decks.cpp, and avatar_window_contests.cpp the
// contests, settings, screenshot and leaving.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/avatar_thumbnail_manager.h"
#include "avatar/garden_player.h"
#include "avatar/ui/avatar_equipment_cells.h"
#include "avatar/ui/avatar_select_panels.h"
#include "avatar/ui/avatar_widgets.h"
#include "features/dress_up/avatar_window.h"
#include "master/tables/animal.h"
#include "master/tables/avatar.h"
#include "master/tables/contest.h"
#include "records/user/avatar.h"
#include "records/user/item.h"
#include "services/util/sort_choices.h"
#include "ui/framework/locked_ui.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/dropdown.h"

namespace velmora {

// Lets the player change an avatar's clothes, face, pose and pet, and see the result before
// saving. It works on two outfits: _userAvatar, which choices edit and the player model shows, and
// _initialUserAvatar, the last one saved. Saving copies the first to the second; leaving without
// saving copies the second back. _isChange says whether they are to be treated as different, and
// has to be set after an edit and cleared after a save. Flows that wait for a dialog or the server
// are coroutines, so state they need unchanged over a wait is passed by value.
class AvatarUIScript : public WindowWithLockedUIBase<AvatarUIRequest, AvatarUIResponse> {
 public:
  static constexpr auto kTemplate = "avatar_window";

  void Init() override;

  // Whatever closes the window, such as a flow that closes them all, the avatar leaves its card for the garden.
  void Close() override { PutCardAway(); }

 private:
  // The values of _currentTabValue, which the screenshot uses to bring back the focus and
  // background of the tab it left.
  static constexpr int kFashionTab = 0, kFaceTab = 1, kPoseTab = 2, kPetTab = 3;

  static GenderType Gender();
  // Decides how far Reset goes: when false, the face worn before is put back over the default one.
  static bool IsApplyFaceToAvatarDeck();
  static const UserAvatarEquipmentInfo* OwnedRecord(int64_t avatarEquipmentId);

  // Opening.
  void BindListControls();
  void BindOutfitControls();
  void BindTabs();
  void BindFooter();
  void OpenInitialSlot();

  // The outfit on the avatar.
  void RefreshUserAvatar(const UserAvatarInfo& userAvatar, bool isHistory, bool isRestore = false);
  // LeaveObservable passes true for isRestore when it puts the saved outfit back; new choices and
  // Reset leave it false.
  void SetAvatarAnimation(const UserAvatarInfo& userAvatar, bool isRestore = false);
  Observable<Unit> OnErrorAction();
  // To be called after the choice has been written to _userAvatar, as the pose and pet tabs do.
  void SetChanged();
  void AfterOptionChoice();

  // Tabs and panels.
  void ChooseTab(int value);
  void ShowOtherTab(int value);
  void ShowTogglePanel(int value);
  void RefreshPanel(int tabValue, AvatarEquipmentType type);
  void ChangeFocusPosition(int tabValue);
  void SetAvatarBackground(int tabValue) const;
  void HideItemPanels();
  void ShowListPanel(int tabValue);

  // The equipment list.
  void RefreshAvatarEquipmentList();
  void RefreshAvatarFilterButton();
  void SortList();
  void RefreshAvatarPartsPanel(AvatarEquipmentType type, std::string_view word = {});
  void OnUpdateItem(int index, AvatarPartsIconItem& cell);
  Observable<Unit> OnClickFilterObservable();
  Observable<Unit> OnClickSearchObservable();

  // Trying on.
  void OnClickAvatarPartsIconItem(AvatarEquipmentMB item);
  // A later item replaces an earlier one in the same slot. KeepFace relies on this to lay the old
  // face over the defaults.
  void SetAvatarEquipment(const AvatarEquipmentMB& item);
  // The index is a place in the item's colour list, so the item itself has to be set first.
  void SetAvatarEquipmentColor(AvatarEquipmentType type, int64_t index);
  void SetAvatarEquipmentSizeOrPosition(AvatarEquipmentType type, int64_t index);
  AvatarEquipmentMB CurrentTarget() const;
  void RefreshItemPanels(const AvatarEquipmentMB& item, bool isForced);
  void SetAvatarPartsInformationPanel();

  // History.
  void AddAvatarHistory();
  // Needed after each change to the list or the index, as the buttons do not follow them by
  // themselves.
  void SetHistoryGrayoutPanel();
  // True steps to the older outfit, false to the newer; a step past either end is ignored.
  void SetAvatarHistory(bool isUndo);
  void ClearHistory();
  void Reset();
  // Needs a copy taken before _userAvatar was emptied, because it writes to _userAvatar while
  // reading base.
  void KeepFace(const UserAvatarInfo& base);

  // Saving: the outfit, then its picture. Every hold is scoped, so a failure anywhere leaves no blocker.
  Observable<Unit> OnClickSaveObservable();
  // Leaves _isChange and the grey panel to its callers, which update them only when it has
  // finished.
  Observable<Unit> OnClickChangeObservable(UserAvatarInfo outfit);
  static Observable<ThumbanilCacheContainer> RenderThumbnail(UserAvatarInfo outfit);

  // Poses.
  void RefreshAvatarPosePanel();

  // Pets.
  void RefreshPetPanel();
  void OnUpdatePetItem(int index, AvatarPetScrollItem& cell);
  // A pet with id 0 stands for none and takes the current one away.
  Observable<Unit> ChoosePetObservable(PetMB pet);
  Observable<Unit> ScoutObservable(PetMB pet);
  // Only the id is passed; the place is read from _userAvatar, which must be up to date before the
  // call.
  Observable<Unit> SetPetObservable(int64_t petId);

  // Marks and locks.
  void RefreshLockToggle(const AvatarEquipmentMB& item);
  Observable<Unit> OnLockChanged(bool isOn);
  static ItemFavoriteType FavoriteOf(const UserAvatarEquipmentInfo* record);
  void InitItemFavoriteTypeDropdown();
  void RefreshItemFavoriteTypeDropdown(const AvatarEquipmentMB& item);
  void ShowFavorite(int index);
  Observable<Unit> OnItemFavoriteTypeSelected(int index);

  // Decks.
  void RefreshAvatarDeckDropdown();
  void OnUpdateAvatarDeckItem(int index, bool isOn, AvatarDeckDropdownItem& item);
  int DeckIndexOf(int32_t deckNo) const;
  Observable<Unit> OnAvatarDeckSelected(int index);
  Observable<Unit> CopyDeckObservable(int32_t deckNo, std::string label);
  Observable<Unit> OnClickEditAvatarDeckObservable();

  // Contests, settings and the screenshot.
  void RefreshFooter();
  // The functions given here look at the members each time they run, so a later RefreshFooter
  // needs no new subscription.
  void SubscribeShowFunc();
  void ActivateBadge();
  Observable<Unit> OnClickFashionContestEntryObservable();
  Observable<Unit> OnClickOshamasEntryObservable();
  Observable<Unit> OnClickOptionSettingsObservable();
  Observable<Unit> OnClickScreenShotObservable();

  // Leaving.
  Observable<Unit> LeaveObservable(int value);
  // May be called more than once; only the first call after the card was shown has an effect.
  void PutCardAway();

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
  // The three lists reuse their cells, so the function that fills a cell must set whatever another
  // entry could have left in it.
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
  // Lies over the save button while there is nothing to save; both saving paths turn it on again.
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
  // The bases are what is shown or hidden as contests come and go, while the buttons inside carry
  // the badges.
  Widget _fashionContestEntryButtonBase{this, "fashionContestEntryButtonBase"};
  Widget _oshamasEntryButtonBase{this, "oshamasEntryButtonBase"};
  std::vector<Button> _footerDummyButtonList = All<Button>(this, "footerDummyButton");
  Button _footerDummyAvatarButton{this, "footerDummyAvatarButton"};
  Button _screenButton{this, "screenButton"};

  // State.
  std::shared_ptr<GardenPlayer> _player;
  // The outfit as now worn in the window, saved or not.
  UserAvatarInfo _userAvatar;
  // Replaced only after the new outfit and its picture have been sent. Until then it also gives
  // the key of the cached thumbnail to be dropped.
  UserAvatarInfo _initialUserAvatar;
  bool _isChange = false;
  bool _isCardShown = false;  // Until the window is left or closed.
  std::vector<const AvatarEquipmentMB*> _avatarEquipmentList;
  std::vector<AvatarEquipmentMB> _targetAvatarPartsList;
  // Points into the master table and owns nothing; it is refilled each time the pose tab is
  // refreshed.
  std::vector<const ActionMB*> _targetActionList;
  // Holds copies, as its last entry, with id 0, is made up for removing the pet and has no row in
  // the table.
  std::vector<PetMB> _targetPetList;
  std::vector<const AvatarDeckMB*> _decks;
  std::vector<std::string> _targetAvatarDeckTagNameList;
  int _currentTabValue = kFashionTab;
  AvatarEquipmentType _currentAvatarEquipmentType = AvatarEquipmentType::None;
  // The order and its direction are written to the preferences on leaving, and not when the player
  // stays after the question about unsaved changes.
  OrderByType _orderByType = OrderByType::getTime;
  bool _isAscendingOrder = false;
  // Both contests are set by RefreshFooter and are null when none is open, so they need a test
  // before use.
  const FashionContestMB* _nextFashionContest = nullptr;
  const OshamasMB* _nextOshamas = nullptr;
  bool _isShowLockToggle = false;
  int64_t _currentAvatarEquipmentId = 0;
  AvatarEquipmentType _initialAvatarEquipmentType = AvatarEquipmentType::None;
  int64_t _initialAvatarEquipmentId = 0;
  // Newest first, with the worn outfit included, so it holds one entry more than the number of
  // steps back.
  std::vector<UserAvatarInfo> _avatarHistoryList;
  // The place of the worn outfit in the list: 0 is the newest, undo raises it, and recording a new
  // outfit sets it back to 0.
  int _currentHistoryIndex = 0;
  // Refilled from the preferences by RefreshFooter while _nextOshamas is set.
  std::vector<int64_t> _oshamasBonusAvatarEquipmentIdList;
  int _favoriteIndex = Dropdown::kUnselectedIndex;
};

}  // namespace velmora
