// Lists the open avatar boxes and what each can yield, and sends the partner a request for the piece tapped.

#include "features/coax/coax_send_dialog.h"

#include <algorithm>
#include <map>

#include "avatar/ui/avatar_equipment_cells.h"
#include "base/lists.h"
#include "features/coax/coax_send_confirm_dialog.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "prefs/sort.h"
#include "rules/coax_unit.h"
#include "rules/heartplot.h"
#include "server/api/endpoints/coax.h"
#include "server/api/endpoints/web_browser.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "services/util/sort_choices.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

// Returns a reference to the current user data, so each call sees the latest counts and nothing is
// copied.
const std::vector<UserAvatarEquipmentInfo>& OwnedEquipment() {
  return ApplicationContext::UserData().userAvatarEquipmentList;
}

// The count used is the largest among matching entries, not their sum: two entries of 1 give 1,
// which passes Possess but not ManyPossess. Equipment without an entry counts as 0 and passes
// NotPossess. Any other filter shows everything.
bool IsShownBy(FilterByType filter, int64_t equipmentId) {
  int64_t most = 0;
  for (const UserAvatarEquipmentInfo& owned : OwnedEquipment())
    if (owned.avatarEquipmentId == equipmentId) most = std::max<int64_t>(most, owned.num);
  switch (filter) {
    case FilterByType::NotPossess: return most <= 0;
    case FilterByType::Possess: return most > 0;
    case FilterByType::ManyPossess: return most > 1;
    default: return true;
  }
}

// An end date at or before the epoch means the box has no end. Otherwise the end must lie after
// now, so a box ending exactly now is already closed.
bool IsOpenAvatarBox(const GachaBoxInfo& box, DateTime now) {
  const DateTime end = box.openingCondition.endDate;
  return box.type == GachaBoxType::Avatar && (end <= QenEnv::Epoch() || end > now);
}

// Choosing a banner loads that box's contents, the filter narrows them, and tapping a piece starts
// Send. These steps share _currentGachaBox, which marks the banner, guards late replies and names
// the box a request is for. The window stays open after a request, so timeline entries pile up
// until it is closed.
class CoaxSendDialogUIScript : public GenericDialogBase<CoaxSendDialogRequest, CoaxSendDialogResponse> {
 public:
  static constexpr auto kTemplate = "coax_send_dialog";

  void Init() override {
    // The saved filter must be restored before the banners are built, because building them also
    // starts filling the equipment list through that filter.
    _filterByType = static_cast<FilterByType>(LocalPrefsUtil::Sort::CoaxSendFilterByType.Get());
    RefreshSelectableGachaBannerPanel();
    _filterText.SetText(FilterByTypeExtends::Name(_filterByType));
    // The timeline entries gathered by Send reach the caller only through this answer.
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({.userTimelineList = _userTimelineList}); });
    OnTap(_filterButton, [this] {
      _filterByType = NextInRing(FilterConfig::coaxSendFilterList, _filterByType);
      _filterText.SetText(FilterByTypeExtends::Name(_filterByType));
      LocalPrefsUtil::Sort::CoaxSendFilterByType.Set(static_cast<int>(_filterByType));
      // Without a chosen box only the label and the saved setting change. With one, contents
      // already loaded are filtered again without another server call.
      if (_currentGachaBox) RefreshSelectableAvatarEquipmentPanel(*_currentGachaBox).Subscribe();
    });
  }

 private:
  // Runs at the start and again when a request is refused, so boxes that have closed meanwhile
  // drop out. The choice goes back to the first box each time.
  void RefreshSelectableGachaBannerPanel() {
    const DateTime now = QenEnv::Now();
    _selectableGachaBoxList =
        Filter(param().gachaBoxList, [now](const GachaBoxInfo& box) { return IsOpenAvatarBox(box, now); });
    // Boxes with equal display order keep the order in which the caller listed them.
    std::ranges::stable_sort(_selectableGachaBoxList, {}, &GachaBoxInfo::displayOrder);
    _currentGachaBox.reset();
    if (!_selectableGachaBoxList.empty()) _currentGachaBox = _selectableGachaBoxList.front();
    _bannerList.Show(_selectableGachaBoxList, [this](CoaxSendAvatarEquipmentScrollItem& row, const GachaBoxInfo& box) {
      row.SetImage(box.bannerId);
      // Compared when the row is drawn, so a new choice shows only after the visible rows are
      // updated.
      row.SetSelectionState(_currentGachaBox && _currentGachaBox->id == box.id);
      row.SetOnClickAction([this, box] { RefreshSelectableAvatarEquipmentPanel(box).Subscribe(); });
    });
    // With no open box both the equipment and the empty notice are cleared, since that notice
    // speaks for a box whose filtered list is empty.
    if (_selectableGachaBoxList.empty()) {
      _equipmentList.Show(0, [](AvatarPartsIconItem&, int) {});
      _noItemPanel.SetActive(false);
      return;
    }
    // The banners run down the window, so the first box, which is the one chosen, is at the top edge.
    _bannerList->ChangeScrollPositionEdge(true, false);
    RefreshSelectableAvatarEquipmentPanel(_selectableGachaBoxList.front()).Subscribe();
  }

  // Takes the box by value because the banner list it came from may be rebuilt during the wait.
  // The choice is marked and the old pieces are cleared before loading, so pieces of the previous
  // box are not left under the new banner.
  Observable<Unit> RefreshSelectableAvatarEquipmentPanel(GachaBoxInfo box) {
    _currentGachaBox = box;
    _bannerList->UpdateCurrentDisplayItems();
    _selectableAvatarEquipmentList.clear();
    _equipmentList.Show(0, [](AvatarPartsIconItem&, int) {});
    _noItemPanel.SetActive(false);
    // Contents are fetched once per box and kept while the window lives, so returning to a banner
    // or changing the filter reuses them.
    if (!_gachaItemListDict.contains(box.id)) {
      const auto info = co_await APIConnection::GachaGetGachaItemList(box.id);
      std::vector<ItemMI> items;
      for (const GachaRarityTableInfo& table : info.gachaRarityTableList)
        for (const GachaAppearanceRateInfo& rate : table.gachaAppearanceRateList)
          items.push_back({.itemType = rate.itemType, .itemId = rate.itemId});
      _gachaItemListDict[box.id] = std::move(items);
    }
    // Another banner may have been tapped during the wait. If A was tapped and then B, the late
    // reply for A is kept for later use, but the list is left to B.
    if (!_currentGachaBox || _currentGachaBox->id != box.id) co_return {};
    const std::vector<ItemMI>& contents = _gachaItemListDict[box.id];
    // Walking the master rows instead of the box contents lists a piece once, even if it appears
    // in several rarity tables.
    for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
      const bool inBox = std::ranges::any_of(contents, [&](const ItemMI& item) { return item.itemId == row.id; });
      if (inBox && IsShownBy(_filterByType, row.id)) _selectableAvatarEquipmentList.push_back(row);
    }
    // Highest grade first, then lowest id: grade 3 id 20, grade 5 id 9 and grade 5 id 4 come out
    // as 4, 9, 20.
    std::ranges::stable_sort(_selectableAvatarEquipmentList,
                             [](const AvatarEquipmentMB& a, const AvatarEquipmentMB& b) {
                               return a.grade != b.grade ? a.grade > b.grade : a.id < b.id;
                             });
    _noItemPanel.SetActive(_selectableAvatarEquipmentList.empty());
    _equipmentList.Show(_selectableAvatarEquipmentList,
                        [this](AvatarPartsIconItem& cell, const AvatarEquipmentMB& row) {
                          cell.SetRemoveText(false);
                          cell.ShowIconImage(true);
                          cell.SetIconImage(IconItemType::AvatarEquipment, row.id);
                          cell.SetGradeImage(row);
                          // The tap action holds its own copy of the row, as the list behind it is
                          // cleared on the next refresh.
                          cell.SetOnClickAction([this, row] { return Send(row); });
                        });
    _equipmentList->ChangeScrollPositionEdge(true, false);
    co_return {};
  }

  Observable<Unit> Send(AvatarEquipmentMB equipment) {
    if (!_currentGachaBox) co_return {};
    // Copied so that the check, the confirmation and the request all concern the same box,
    // whatever happens to the choice during the waits.
    const GachaBoxInfo box = *_currentGachaBox;
    const UserDataInfo& data = ApplicationContext::UserData();
    std::string errorKey;
    // Checked again at the tap, since the box may have closed after the list was drawn. On refusal
    // errorKey names the text to show, and the banners are rebuilt once that notice is closed.
    if (!CoaxUtil::CanSendCoax(box, data.userGardenList, ApplicationContext::currentUserGardenId(),
                               param().userTaskList, errorKey, QenEnv::Now())) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"), Text(errorKey));
      RefreshSelectableGachaBannerPanel();
      co_return {};
    }
    // The chat opens this for the partner of its own garden; without a shared garden there is nobody to ask.
    const UserGardenInfo* garden = GardenUtil::FindGardenSharedWith(data, param().shareUserId);
    if (!garden) co_return {};
    // The id is taken out before the first wait, so the pointer into the user data need not stay
    // valid across it.
    const int64_t gardenId = garden->id;
    const auto partner =
        co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, param().shareUserId);
    // A missing profile only leaves the name empty, and the request can still be sent.
    const std::string name = partner && partner->userDetail ? partner->userDetail->name : std::string();
    // The type None offers both kinds, so the answer decides what is sent. The equipment is passed
    // as a pointer to the master row, not to this coroutine's copy.
    const auto answer = co_await CoaxSendConfirmDialogFactory::Create(
        {.shareUserId = param().shareUserId,
         .shareUserName = name,
         .gachaBox = box,
         .avatarEquimpentList = {&GetMasterOf<AvatarEquipmentMB>().Require(equipment.id)},
         .type = CoaxType::None});
    if (answer.coaxType == CoaxType::None) co_return {};
    const ItemGachaBoxSetMI wish{.item = {.itemType = ItemType::AvatarEquipment, .itemId = equipment.id},
                                 .GachaBoxId = box.id};
    // Low errors get a handler that does nothing, while medium ones go to the action supplied by
    // the caller.
    const auto sent = co_await APIConnection::CoaxSend(gardenId, answer.coaxType, {wish},
                                                       {.onLowError = [] {}, .onMediumError = param().onErrorAction});
    // Added to the earlier entries, because several requests can be sent before the window closes.
    _userTimelineList.insert(_userTimelineList.end(), sent.userTimelineList.begin(), sent.userTimelineList.end());
    co_await CommonDialogFactory::CreateWithTitleAndContent(
        Text("[COMPLETE]"),
        Text(answer.coaxType == CoaxType::Present ? "[SENT_COAX_PRESENT]" : "[SENT_COAX_WEAR]", name));
    co_return {};
  }

  Label _filterText{this, "filterText"};
  Button _closeButton{this, "closeButton"};
  Button _filterButton{this, "filterButton"};
  Widget _noItemPanel{this, "noItemPanel"};
  RecyclingList<CoaxSendAvatarEquipmentScrollItem> _bannerList{this, "bannerList"};
  RecyclingList<AvatarPartsIconItem> _equipmentList{this, "equipmentList"};

  FilterByType _filterByType{};
  std::optional<GachaBoxInfo> _currentGachaBox;
  std::vector<GachaBoxInfo> _selectableGachaBoxList;
  std::vector<AvatarEquipmentMB> _selectableAvatarEquipmentList;
  std::vector<UserTimelineInfo> _userTimelineList;
  // Keyed by box id. An entry is written only once its reply has been turned into items, so a
  // present key means the contents are loaded.
  std::map<int64_t, std::vector<ItemMI>> _gachaItemListDict;
};

}  // namespace

Observable<CoaxSendDialogResponse> CoaxSendDialogFactory::Create(CoaxSendDialogRequest request) {
  return ShowDialog<CoaxSendDialogUIScript>(std::move(request));
}

}  // namespace velmora
