// The requests that the partner of one shared garden has sent: by kind in two tabs, by gacha box in a row of banners
// and by equipment in a list. From here the player gives what was asked for, goes to wear it or to its gacha, or
// drops the request. What has been seen is kept per garden, so that only new requests carry badges.

#include "features/coax/coax_box_dialog.h"

#include <algorithm>

#include "avatar/ui/avatar_equipment_cells.h"
#include "base/lists.h"
#include "features/present/send_present_dialog.h"
#include "features/shop/open_shop.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/shop.h"
#include "prefs/coax.h"
#include "prefs/sort.h"
#include "rules/avatar.h"
#include "rules/coax_unit.h"
#include "rules/heartplot.h"
#include "server/api/endpoints/coax.h"
#include "server/api/endpoints/present.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/sort_choices.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/badges.h"

namespace velmora {
namespace {

constexpr int COAX_PRESENT_TOGGLE_VALUE = 0;
// From this count on, a row's action can be taken.
constexpr int AVATAR_EQUIPMENT_OWN_MIN_NUM = 1;

// Only the present value leads to Present; a different value counts as the wear tab.
CoaxType CoaxTypeOfTab(int tabValue) {
  return tabValue != COAX_PRESENT_TOGGLE_VALUE ? CoaxType::Wear : CoaxType::Present;
}

// Read from the preferences at each use instead of being kept in a field, so the button text, the
// list and the text for an empty list follow the same setting.
FilterByType StoredFilter() { return static_cast<FilterByType>(LocalPrefsUtil::Sort::CoaxBoxFilterByType.Get()); }

// Gives a copy, or nothing if the player has no record of the item. Present keeps using it across
// dialogs and requests, during which the list it came from may change.
std::optional<UserAvatarEquipmentInfo> OwnedRecord(int64_t avatarEquipmentId) {
  const auto* owned = FindBy(ApplicationContext::UserData().userAvatarEquipmentList,
                             &UserAvatarEquipmentInfo::avatarEquipmentId, avatarEquipmentId);
  if (!owned) return std::nullopt;
  return *owned;
}

// Judges by the largest count among the records of the item, or 0 without one. An item owned once
// passes Possess but neither NotPossess nor ManyPossess; owned twice, it passes both Possess and
// ManyPossess. Other filters, None among them, keep everything.
bool IsKeptBy(FilterByType filter, int64_t avatarEquipmentId) {
  int64_t most = 0;
  for (const UserAvatarEquipmentInfo& owned : ApplicationContext::UserData().userAvatarEquipmentList)
    if (owned.avatarEquipmentId == avatarEquipmentId) most = std::max<int64_t>(most, owned.num);
  switch (filter) {
    case FilterByType::NotPossess: return most <= 0;
    case FilterByType::Possess: return most > 0;
    case FilterByType::ManyPossess: return most > 1;
    default: return true;
  }
}

// A copy given by someone else is not the player's to give again, nor is the one worn in an outfit.
int PresentableNum(const UserAvatarEquipmentInfo& owned, const std::vector<int64_t>& wornIdList) {
  // An owner id above 0 marks a copy that came from someone. With num 4, the owner ids 0, 12, 0, 0
  // and the item in an outfit, 1 is given and 1 is worn, which leaves 4 - 1 - 1 = 2.
  const auto given = std::ranges::count_if(owned.ownerUserIdList, [](int64_t ownerId) { return ownerId > 0; });
  // One copy is held back however many outfits use the item.
  const int worn = std::ranges::count(wornIdList, owned.avatarEquipmentId) > 0 ? 1 : 0;
  return static_cast<int>(owned.num - given) - worn;
}

// An item without a master row ranks as grade 0, so the sort puts it behind the higher grades.
int Grade(int64_t avatarEquipmentId) {
  const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(avatarEquipmentId);
  return row ? row->grade : 0;
}

class CoaxBoxDialogUIScript : public GenericDialogBase<CoaxBoxDialogRequest, CoaxBoxDialogResponse> {
 public:
  static constexpr auto kTemplate = "coax_box_dialog";

  // Takes over the lists from the request and connects the controls. The badge functions are set
  // before the tab handler, because that handler ends in RefreshTabBadge, which asks them.
  void Init() override {
    _shareUserId = param().shareUserId;
    _userCoaxList = param().userCoaxList;
    _gachaBoxList = param().gachaBoxList;
    CreateNewUserCoaxList();
    SubscribeShowTabBadgeFunc();
    _filterText.SetText(FilterByTypeExtends::Name(StoredFilter()));
    OnTapOnce(_closeButton, [this] { Finish(CoaxBoxDialogResultType::Finish, std::nullopt); });
    OnTap(_filterButton, [this] { SwitchFilterByType(StoredFilter()); });
    const int initialTabValue = static_cast<int>(param().initialTabType);
    for (const Toggle& tab : _tabs)
      if (tab.Value() == initialTabValue) tab.SetOn(true);
    SetTabChangeAction();
  }

 private:
  // The requests of the garden shared with the partner that have not been seen in it yet.
  void CreateNewUserCoaxList() {
    const UserGardenInfo* garden = GardenUtil::FindGardenSharedWith(ApplicationContext::UserData(), _shareUserId);
    // Without a shared garden there is nowhere to look up what has been seen, so the requests are
    // dropped as well and both tabs come out empty.
    if (!garden) {
      _userCoaxList.clear();
      _newUserCoaxList.clear();
      return;
    }
    // Requests are compared in the form in which they are stored, not by their id. A request that
    // gives an equal unit counts as seen until Complete takes the unit out.
    const std::vector<CoaxUnit> seen = LocalPrefsUtil::Coax::ReceivedCoaxUnitList(garden->id).Get();
    _newUserCoaxList = Filter(_userCoaxList, [&seen](const UserCoaxInfo& coax) {
      return std::ranges::count(seen, CoaxUtil::CreateCoaxUnit(coax)) == 0;
    });
  }

  // The common test behind the badges of tabs, banners and rows. It reads the list made by
  // CreateNewUserCoaxList, not the preferences, so requests marked as seen since then still count
  // as new.
  bool IsNewOfKind(CoaxType coaxType, auto&& isWanted) const {
    return std::ranges::any_of(_newUserCoaxList,
                               [&](const UserCoaxInfo& coax) { return coax.coaxType == coaxType && isWanted(coax); });
  }

  // The other tab has a badge if it holds a new request at all. The current tab has one only for
  // new requests in boxes other than the chosen one, whose rows are already on show: with box 5
  // chosen, a new request in box 8 lights it and one in box 5 does not.
  void SubscribeShowTabBadgeFunc() {
    for (ToggleWithValueAndBadge& tab : _tabList) {
      tab.SubscribeShowFunc(std::function<bool(int64_t)>([this](int64_t tabValue) {
        const CoaxType kind = CoaxTypeOfTab(static_cast<int>(tabValue));
        if (tabValue != _currentTabValue) return IsNewOfKind(kind, [](const UserCoaxInfo&) { return true; });
        if (!_currentGachaBox) return false;
        return IsNewOfKind(kind,
                           [box = _currentGachaBox->id](const UserCoaxInfo& coax) { return coax.gachaBoxId != box; });
      }));
    }
  }

  // Has to run after the chosen box and the list of new requests are set, as the answers depend on
  // both.
  void RefreshTabBadge() {
    for (const ToggleWithValueAndBadge& tab : _tabList) tab.ActivateBadge(static_cast<int64_t>(tab.Value()));
  }

  void SetTabChangeAction() {
    OnTab(_tabs, [this](int tabValue) {
      // The current value starts at -1, which is neither tab, so the first report gets through and
      // draws the dialog. Later reports of the same tab stop here.
      if (tabValue == _currentTabValue) return;
      _currentTabValue = tabValue;
      _currentCoaxType = CoaxTypeOfTab(tabValue);
      RefreshFromFirstBox();
    });
  }

  // The full redraw, used for a tab change and after a request has been dealt with. New requests
  // are worked out first, because filling the equipment panel marks its requests as seen; done
  // afterwards, the rows would lose their badges before the player saw them.
  void RefreshFromFirstBox() {
    CreateNewUserCoaxList();
    CreateTargetGachaBoxList();
    // Without a box to show, the choice stays empty, and the equipment panel then shows its text
    // for an empty list.
    _currentGachaBox.reset();
    if (!_targetGachaBoxList.empty()) _currentGachaBox = _targetGachaBoxList.front();
    RefreshGachaBannerPanel();
    RefreshTargetAvatarEquipmentPanel(_currentGachaBox);
    RefreshTabBadge();
  }

  // Open avatar boxes that hold a request of the current kind, in their display order.
  void CreateTargetGachaBoxList() {
    const DateTime now = QenEnv::Now();
    _targetGachaBoxList = Filter(_gachaBoxList, [this, now](const GachaBoxInfo& box) {
      // An end date at or before the epoch means that the box has no end. Otherwise the box must
      // end later than now, so one that ends exactly now is left out.
      const DateTime end = box.openingCondition.endDate;
      const bool isOpen = end <= QenEnv::Epoch() || end > now;
      return box.type == GachaBoxType::Avatar && isOpen &&
             std::ranges::any_of(_userCoaxList, [&](const UserCoaxInfo& coax) {
               return coax.coaxType == _currentCoaxType && coax.gachaBoxId == box.id;
             });
    });
    // Boxes with the same display order keep the order in which they were passed in.
    std::ranges::stable_sort(_targetGachaBoxList, {}, &GachaBoxInfo::displayOrder);
  }

  void RefreshGachaBannerPanel() {
    _noBannerText.SetActive(_targetGachaBoxList.empty());
    _bannerGachaBoxList = _targetGachaBoxList;
    _bannerList.Show(_bannerGachaBoxList, [this](CoaxSendAvatarEquipmentScrollItem& row, const GachaBoxInfo& box) {
      OnUpdateGachaBannerItem(row, box);
    });
  }

  void OnUpdateGachaBannerItem(CoaxSendAvatarEquipmentScrollItem& row, const GachaBoxInfo& box) {
    row.SetImage(box.bannerId);
    row.SetSelectionState(_currentGachaBox && _currentGachaBox->id == box.id);
    // Asked with the box id whenever the badge is activated, so it goes by the choice of that
    // moment. The chosen box has no badge, since its requests are listed below the banners.
    row.SubscribeShowFunc(std::function<bool(int64_t)>([this](int64_t boxId) {
      if (_currentGachaBox && _currentGachaBox->id == boxId) return false;
      return IsNewOfKind(_currentCoaxType, [boxId](const UserCoaxInfo& coax) { return coax.gachaBoxId == boxId; });
    }));
    row.ActivateBadge(box.id);
    row.SetOnClickAction([this, box] { OnTapBanner(box); });
  }

  void OnTapBanner(const GachaBoxInfo& box) {
    if (_currentGachaBox && _currentGachaBox->id == box.id) {
      // Nothing changes: the banner stays on, and no badge is asked again.
      KeepBannersSelected(box.id);
      return;
    }
    // Made anew before the panel marks the tapped box's requests as seen. This drops what the
    // previous box showed, while the requests of the tapped box still count as new in its rows.
    CreateNewUserCoaxList();
    CreateTargetGachaBoxList();
    // Also makes the tapped box the current one, which the tab badges and the banner's own badge
    // below depend on.
    RefreshTargetAvatarEquipmentPanel(box);
    RefreshTabBadge();
    // The banners ring as one group: the tapped one alone is on, and its badge alone is asked again.
    KeepBannersSelected(box.id);
    for (int index = 0; index < std::ssize(_bannerGachaBoxList); ++index) {
      const auto banner = _bannerList.CellAt(index);
      if (banner && _bannerGachaBoxList[index].id == box.id) banner->ActivateBadge(box.id);
    }
  }

  // By the banners on show: the boxes worked out anew at a tap may have lost one that ended meanwhile.
  void KeepBannersSelected(int64_t boxId) {
    for (int index = 0; index < std::ssize(_bannerGachaBoxList); ++index) {
      // A banner may have no cell at the moment, and is then passed over; OnUpdateGachaBannerItem
      // gives it the right state when it is filled.
      if (const auto banner = _bannerList.CellAt(index))
        banner->SetSelectionState(_bannerGachaBoxList[index].id == boxId);
    }
  }

  // The requests of the current kind for the box, as the stored filter keeps them, the finest first.
  std::vector<UserCoaxInfo> GetFilteredUserCoaxList(const GachaBoxInfo& box) const {
    const FilterByType filter = StoredFilter();
    std::vector<UserCoaxInfo> list = Filter(_userCoaxList, [&](const UserCoaxInfo& coax) {
      return coax.coaxType == _currentCoaxType && coax.gachaBoxId == box.id && IsKeptBy(filter, coax.itemId);
    });
    // Higher grades come first, and equal grades go by rising item id: items 30 (grade 2), 12
    // (grade 5) and 10 (grade 2) become 12, 10, 30.
    std::ranges::stable_sort(list, [](const UserCoaxInfo& a, const UserCoaxInfo& b) {
      const int gradeA = Grade(a.itemId);
      const int gradeB = Grade(b.itemId);
      return gradeA != gradeB ? gradeA > gradeB : a.itemId < b.itemId;
    });
    return list;
  }

  // Chooses the box and lists its requests. Called with no box, it empties the list but leaves the
  // current box as it is, so a caller that wants no choice must reset it first.
  void RefreshTargetAvatarEquipmentPanel(const std::optional<GachaBoxInfo>& box) {
    _targetUserCoaxList.clear();
    if (box) {
      _currentGachaBox = box;
      _targetUserCoaxList = GetFilteredUserCoaxList(*box);
      // Only listed requests are marked as seen. One that the filter hides stays new and keeps its
      // badge until it has really been on show.
      for (const UserCoaxInfo& coax : _targetUserCoaxList)
        LocalPrefsUtil::Coax::AddReceivedCoaxUnit(coax.userGardenId, coax);
    }
    const bool isEmpty = _targetUserCoaxList.empty();
    _noListText.SetActive(isEmpty);
    // With a filter set, the list may be empty because of the filter, so the text differs from the
    // one for no requests at all.
    if (isEmpty)
      _noListText.SetText(Text(StoredFilter() != FilterByType::None ? "[NO_SHOWABLE_COAX_BOX]" : "[NO_COAX_BOX]"));
    _equipmentList.Show(_targetUserCoaxList, [this](CoaxBoxAvatarEquipmentScrollItem& row, const UserCoaxInfo& coax) {
      OnUpdateAvatarEquipmentItem(row, coax);
    });
    _equipmentList->ChangeScrollPositionEdge(true, false);
  }

  // The number shown depends on the tab: for wearing, what the player owns; for giving, what is
  // left after received and worn copies. An item without a record counts as 0.
  int CountOf(const UserCoaxInfo& coax, bool isPresent) const {
    const std::optional<UserAvatarEquipmentInfo> owned = OwnedRecord(coax.itemId);
    if (!owned) return 0;
    if (!isPresent) return static_cast<int>(owned->num);
    return PresentableNum(*owned, AvatarUtil::GetAllAvatarDecksEquipmentIdList(ApplicationContext::UserData()));
  }

  void OnUpdateAvatarEquipmentItem(CoaxBoxAvatarEquipmentScrollItem& row, const UserCoaxInfo& coax) {
    const bool isPresent = _currentTabValue == COAX_PRESENT_TOGGLE_VALUE;
    if (const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(coax.itemId)) {
      row.SetName(equipment->name());
      row.SetHeaderIcon(equipment->type);
      row.SetGrade(equipment->grade);
      row.SetBrandImage(equipment->brandId);
    }
    row.iconItem().SetIconImage(IconItemType::AvatarEquipment, coax.itemId);
    // Requests are listed for one box, so the period comes from the current box and not from the
    // request.
    if (_currentGachaBox) row.SetPeriodText(false, *_currentGachaBox);
    row.ShowPossessStatusPanel(false);
    row.ShowExternalLinkIcon(false);
    row.ShowGrayoutPanel(false);
    row.ShowButton(true);
    row.SetPossessHeadingText(isPresent);
    const int count = CountOf(coax, isPresent);
    row.SetNumText(std::to_string(count));
    // The second value is true when there is nothing to act with: a count of 0 gives true, and 1
    // gives false.
    row.SetActionButton(isPresent, count < AVATAR_EQUIPMENT_OWN_MIN_NUM);
    row.ActivateBadge([this, coax] {
      return IsNewOfKind(_currentCoaxType, [&](const UserCoaxInfo& other) { return other.itemId == coax.itemId; });
    });
    // The row's actions keep a copy of the request, as the list behind the rows is replaced after
    // each deletion or gift.
    row.SetOnClickDeleteButton([this, coax] { Delete(coax).Subscribe(); });
    row.SetOnClickGachaButton([this, coax] { Finish(CoaxBoxDialogResultType::MoveToGacha, coax); });
    row.SetOnClickActionButton([this, coax, isPresent] {
      // Wearing takes place elsewhere, so the dialog closes and hands the request back. Giving is
      // done from here, and the dialog stays open.
      if (!isPresent) return Finish(CoaxBoxDialogResultType::MoveToAvatar, coax);
      Present(coax).Subscribe();
    });
  }

  // Moves one step on in the ring of filters. The new value must be stored before the panel is
  // refreshed, because the list reads the filter from the preferences.
  void SwitchFilterByType(FilterByType filterType) {
    const FilterByType next = NextInRing(FilterConfig::coaxBoxFilterList, filterType);
    LocalPrefsUtil::Sort::CoaxBoxFilterByType.Set(static_cast<int>(next));
    _filterText.SetText(FilterByTypeExtends::Name(next));
    RefreshTargetAvatarEquipmentPanel(_currentGachaBox);
  }

  // The one way out of the dialog. Whatever the reason for closing, the caller also gets the
  // requests completed and the timeline entries gathered while it was open.
  void Finish(CoaxBoxDialogResultType resultType, std::optional<UserCoaxInfo> userCoax) {
    CloseAndAnswer({.resultType = resultType,
                    .userCoax = std::move(userCoax),
                    .completedUserCoaxList = _completedUserCoaxList,
                    .userTimelineList = _userTimelineList});
  }

  // Called once the server call has returned. Taking the unit out of the seen ones lets the same
  // request show as new if the partner makes it again.
  void Complete(const UserCoaxInfo& coax) {
    _completedUserCoaxList.push_back(coax);
    LocalPrefsUtil::Coax::RemoveReceivedCoaxUnit(coax.userGardenId, coax.coaxType, coax.gachaBoxId, coax.itemType,
                                                 coax.itemId);
  }

  // Takes the request by value, since the rows it came from can be redrawn while this waits. A no
  // ends it before anything is sent; after a yes, the request is deleted, recorded as completed,
  // and the list is fetched again.
  Observable<Unit> Delete(UserCoaxInfo coax) {
    if (!(co_await CommonDialogFactory::CreateConfirm(Text("[COAX_RECEIVE_DELETE]"))).IsYes()) co_return {};
    co_await APIConnection::CoaxDelete({coax.id}, param().onErrorAction);
    Complete(coax);
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"), Text("[COAX_DELETE_COMPLETE_TEXT]"));
    co_await RefreshByCoaxGet(coax.userGardenId);
    co_return {};
  }

  // Checks from the cheapest to the dearest before a gift: the record and its lock are known
  // locally, and the number already sent takes a request. Only then does the gift dialog open.
  Observable<Unit> Present(UserCoaxInfo coax) {
    const std::optional<UserAvatarEquipmentInfo> owned = OwnedRecord(coax.itemId);
    if (!owned) co_return {};
    if (owned->isLocked) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"), Text("[ITEM_IS_LOCKED_MESSAGE]"));
      co_return {};
    }
    const UserDataInfo& data = ApplicationContext::UserData();
    const int vipLevel = data.userDetail ? data.userDetail->vipLevel : 0;
    // The daily allowance or other limit is read from the row of the player's VIP level. Without
    // such a row it is 0, and the comparison below then stops even the first gift.
    const VipBonusMB* vip =
        GetMasterOf<VipBonusMB>().Find([vipLevel](const VipBonusMB& row) { return row.level == vipLevel; });
    const int limit = vip ? vip->presentLimit : 0;
    const int sentCount = (co_await APIConnection::PresentGetSendingCount(0)).count;
    // Reaching the limit is enough to stop: with a limit of 5, the player can go on after 4 gifts
    // but not after 5. A yes leads to the shop, and the gift is not taken up again afterwards.
    if (sentCount >= limit) {
      if ((co_await CommonDialogFactory::CreateConfirm(Text("[PRESENT_FAILURE_REASON]"))).IsYes())
        co_await ShopUtil::OpenShopWithVipDialogObservable(ShopTabType::Orb);
      co_return {};
    }
    // The dialog and the request share this clone, apart from the player's own record.
    const UserItemPtr item = owned->Clone();
    const SendPresentDialogResponse confirmed = co_await SendPresentDialogFactory::Create(
        {.userItem = item, .shareUserId = _shareUserId, .sentCount = sentCount, .isObje = false});
    const PresentSendApiResponse sent =
        co_await APIConnection::PresentSend(_shareUserId, *item, confirmed.num, param().onErrorAction);
    // Appended, not replaced, because several gifts can be sent before the dialog closes and
    // Finish returns their entries together.
    _userTimelineList.insert(_userTimelineList.end(), sent.userTimelineList.begin(), sent.userTimelineList.end());
    Complete(coax);
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[COMPLETE]"), Text("[SENT_PRESENT]"));
    co_await RefreshByCoaxGet(coax.userGardenId);
    co_return {};
  }

  // The tab stays; the first box is chosen again.
  Observable<Unit> RefreshByCoaxGet(int64_t userGardenId) {
    // The server's list replaces the local one, so the completed request goes, and requests that
    // arrived in the meantime come in.
    _userCoaxList = (co_await APIConnection::CoaxGet(userGardenId, param().onErrorAction)).userCoaxList;
    RefreshFromFirstBox();
    co_return {};
  }

  // Both lists wrap the same tab widgets: this one serves the badges, the next one the selection.
  std::vector<ToggleWithValueAndBadge> _tabList = All<ToggleWithValueAndBadge>(this, "tab");
  std::vector<Toggle> _tabs = All<Toggle>(this, "tab");
  Label _filterText{this, "filterText"};
  Button _closeButton{this, "closeButton"};
  Button _filterButton{this, "filterButton"};
  RecyclingList<CoaxSendAvatarEquipmentScrollItem> _bannerList{this, "bannerList"};
  RecyclingList<CoaxBoxAvatarEquipmentScrollItem> _equipmentList{this, "equipmentList"};
  Label _noBannerText{this, "noBannerText"};
  Label _noListText{this, "noListText"};

  int _currentTabValue = -1;
  int64_t _shareUserId = 0;
  CoaxType _currentCoaxType = CoaxType::Present;
  std::optional<GachaBoxInfo> _currentGachaBox;
  std::vector<UserCoaxInfo> _userCoaxList;
  std::vector<UserCoaxInfo> _targetUserCoaxList;
  std::vector<UserCoaxInfo> _completedUserCoaxList;
  // A snapshot of the unseen requests, renewed on a tab change, a tap on another banner or a
  // reload. It lags behind the preferences on purpose, so that rows keep their badges while they
  // are on show.
  std::vector<UserCoaxInfo> _newUserCoaxList;
  std::vector<GachaBoxInfo> _gachaBoxList;
  std::vector<GachaBoxInfo> _targetGachaBoxList;
  std::vector<GachaBoxInfo> _bannerGachaBoxList;  // The boxes whose banners stand in the list, in its order.
  std::vector<UserTimelineInfo> _userTimelineList;
};

}  // namespace

Observable<CoaxBoxDialogResponse> CoaxBoxDialogFactory::Create(CoaxBoxDialogRequest request) {
  return ShowDialog<CoaxBoxDialogUIScript>(std::move(request));
}

}  // namespace velmora
