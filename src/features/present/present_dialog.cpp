// Chooses one of the user's avatar items or objes and sends it to the partner; it stays open for the next one, and
// hands back what the sends wrote to the timeline.

#include "features/present/present_dialog.h"

#include <span>

#include "avatar/ui/avatar_filter_dialog.h"
#include "base/format.h"
#include "base/lists.h"
#include "features/present/present_history_box_dialog.h"
#include "features/present/send_present_dialog.h"
#include "features/shop/open_shop.h"
#include "master/enums/display_extends.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/obje.h"
#include "master/tables/shop.h"
#include "prefs/coax.h"
#include "prefs/sort.h"
#include "rules/avatar.h"
#include "rules/item.h"
#include "rules/obje_power.h"
#include "server/api/endpoints/present.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/sort_choices.h"
#include "services/util/text_util.h"
#include "ui/cells/scroll_item.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

namespace Sort = LocalPrefsUtil::Sort;

// The avatar tab; any other toggle value counts as the obje tab.
constexpr int kAvatarToggleValue = 0;

// What sets one tab's sorting apart: where its order and direction are stored, and the cycle its
// button steps through. It owns none of them, so they must outlive it.
struct Tab {
  const LocalPrefsUtil::IntKey* orderKey;
  const LocalPrefsUtil::FlagKey* ascendingKey;
  std::span<const OrderByType> orders;
};

const Tab kAvatarTab{&Sort::SendPresentAvatarOrderByType, &Sort::SendPresentAvatarIsAscendingOrder,
                     FilterConfig::presentAvatarOrderList};
const Tab kObjeTab{&Sort::SendPresentObjeOrderByType, &Sort::SendPresentObjeIsAscendingOrder,
                   FilterConfig::presentObjeOrderList};

// An empty filter lets everything pass. With grades 3 and 4 stored, a 3 passes and a 2 does not.
template <class List, class Value>
bool PassesFilter(const List& stored, const Value& value) {
  return stored.empty() || Contains(stored, value);
}

// Reads the same four preferences that TargetItems filters by; a filter added there must be added
// here too, or the button would show off while items are hidden.
bool IsAvatarFilterActive() {
  return !Sort::PresentAvatarFilteredFavoriteTypeList.Get().empty() ||
         !Sort::PresentAvatarFilteredGradeList.Get().empty() || !Sort::PresentAvatarFilteredBrandIdList.Get().empty() ||
         !Sort::PresentAvatarFilteredTypeList.Get().empty();
}

// A row of the list: an item the user can give, with its grade and whether it was given before.
class PresentSelectScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "present_select_scroll_item";

  // An obje shows the grade it came with, an avatar item its grade; the stars stay shown for every grade.
  void SetGrade(int grade, bool isInitial) {
    _gradeText.SetActive(!isInitial);
    _initialGradeText.SetActive(isInitial);
    // Counted from 1, the images up to the grade are full: a grade of 3 with five images gives
    // three full stars and two empty ones.
    for (size_t n = 0; n < _gradeImageList.size(); ++n)
      _gradeImageList[n].SetPicture(static_cast<int>(n) + 1 <= grade ? "Icon/star" : "Icon/star_empty");
  }
  void SetLocked(bool isLocked) { _lockedPanel.SetActive(isLocked); }
  void SetPresentButtonGrayOut(bool isShow) { _presentButtonGrayOutPanel.SetActive(isShow); }
  void ShowSentBadge(bool isShow) { _sentBadge.SetActive(isShow); }

 private:
  Widget _gradeText{this, "gradeText"};
  Widget _initialGradeText{this, "initialGradeText"};
  std::vector<Image> _gradeImageList = All<Image>(this, "gradeImage");
  Widget _lockedPanel{this, "lockedPanel"};
  Widget _presentButtonGrayOutPanel{this, "presentButtonGrayOutPanel"};
  Widget _sentBadge{this, "sentBadge"};
};

// Both tabs share one list and one set of sort fields. A handler first changes the state and
// stores what should last, then calls RefreshPanel, which works out the limit, the items and the
// rows again from that state, the preferences and the user data.
class PresentDialogUIScript : public GenericDialogBase<PresentDialogRequest, PresentDialogResponse> {
 public:
  static constexpr auto kTemplate = "present_dialog";

  void Init() override {
    _sentCount = param().sentCount;
    _sent = param().sentUserPresentHistoryList;
    _got = param().gotUserPresentHistoryList;
    // The stored order and direction must be in place before the toggle is bound: binding runs the
    // handler, which stores the value shown, and a toggle not yet set would overwrite the player's
    // saved direction.
    SetSortInfo();
    SetSortUI();
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({.userTimelineList = _timeline}); });
    OnTap(_presentHistoryButton, [this] {
      return PresentHistoryBoxDialogFactory::Create(
                 {.userPresentHistoryList = _sent, .userPresentFromOtherHistoryList = _got})
          .AsUnit();
    });
    OnTap(_avatarFilterButton, [this] { return OpenAvatarFilter(); });
    OnTap(_filterButton, [this] {
      _order = NextOrder();
      tab().orderKey->Set(static_cast<int32_t>(_order));
      // The kept position belongs to the old order, so it is dropped.
      _previousScrollPositionValue = 0;
      SetSortUI();
      RefreshPanel();
    });
    // Bound with the value it shows, which is stored at once for the tab.
    OnToggle(_isAscendingOrderToggle, [this](bool isOn) {
      _isAscending = isOn;
      _previousScrollPositionValue = 0;
      tab().ascendingKey->Set(isOn);
      SetSortUI();
      RefreshPanel();
    });
    OnTab(All<Toggle>(this, "tabToggle"), [this](int value) {
      if (value == _currentToggleValue) return;
      // Must change before the calls below, because tab() picks the preferences by it.
      _currentToggleValue = value;
      _previousScrollPositionValue = 0;
      SetSortInfo();
      SetSortUI();
      RefreshPanel();
    });
    RefreshPanel();
  }

 private:
  bool IsAvatarTab() const { return _currentToggleValue == kAvatarToggleValue; }
  const Tab& tab() const { return IsAvatarTab() ? kAvatarTab : kObjeTab; }

  void SetSortInfo() {
    _order = static_cast<OrderByType>(tab().orderKey->Get());
    _isAscending = tab().ascendingKey->Get();
  }

  void SetSortUI() {
    _filterText.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_order)));
    _isAscendingOrderToggle.SetOn(_isAscending);
  }

  // Steps through the tab's cycle and wraps at the end: after the last of three orders comes the
  // first. A stored order that is not in the cycle also leads to the first. The cycle must hold at
  // least one order, as front() has no meaning on an empty span.
  OrderByType NextOrder() const {
    const auto orders = tab().orders;
    const auto at = std::ranges::find(orders, _order);
    if (at == orders.end() || std::next(at) == orders.end()) return orders.front();
    return *std::next(at);
  }

  void RefreshPanel() {
    const int vipLevel = ApplicationContext::UserData().userDetail.value().vipLevel;
    const auto& vips = GetMasterOf<VipBonusMB>();
    const VipBonusMB* vip = vips.Find([vipLevel](const VipBonusMB& row) { return row.level == vipLevel; });
    // A level without a row gives a limit of 0, and with it each send is met by the limit
    // question.
    _limitCount = vip ? vip->presentLimit : 0;
    // Looks at all levels, not just the next one. With limits of 3, 5 and 10, it is true at 5 and
    // false at 10.
    _existsBonusIncreasesPresentLimit =
        vips.Find([this](const VipBonusMB& row) { return row.presentLimit > _limitCount; }) != nullptr;
    _cautionTextPanel.SetActive(!IsAvatarTab());
    _avatarFilterButton.SetActive(IsAvatarTab());
    _sentCountText.SetText(Format("{0}/{1}", _sentCount, _limitCount));
    RefreshAvatarFilterButton();
    _items = TargetItems();
    SortItems();
    _list.Show(_items, [this](PresentSelectScrollItem& cell, const UserItemPtr& item) { FillRow(cell, item); });
    // Runs after the rows are in place. The position is the one Send saved, or 0 after a change of
    // order, direction or tab.
    _list->FocusSpecifiedPosition(_items.empty() ? 0 : _previousScrollPositionValue);
  }

  void RefreshAvatarFilterButton() {
    const bool isActive = IsAvatarFilterActive();
    _avatarFilterActiveSprite.SetActive(isActive);
    _avatarFilterInactiveSprite.SetActive(!isActive);
    _avatarFilterText.SetText(Text(isActive ? "[FILTER_ON]" : "[FILTER_OFF]"));
    _avatarFilterText.SetColor(
        TextUtil::GetColorFromHex(TextColorTypeExtends::Color(isActive ? TextColorType::White : TextColorType::Gray)));
  }

  // Gives copies of the user's records, each in a shared pointer, so that a row and a send under
  // way keep their item when the user data changes or the list is rebuilt.
  std::vector<UserItemPtr> TargetItems() const {
    const UserDataInfo& data = ApplicationContext::UserData();
    std::vector<UserItemPtr> items;
    if (!IsAvatarTab()) {
      for (const UserObjeInfo& obje : data.userObjeList) {
        if (ObjeUtil::CanPresent(data, obje, ApplicationContext::currentUserGardenId(),
                                 ApplicationContext::userGardenId()))
          items.push_back(std::make_shared<UserObjeInfo>(obje));
      }
      return items;
    }
    const auto favourites = Sort::PresentAvatarFilteredFavoriteTypeList.Get();
    const auto grades = Sort::PresentAvatarFilteredGradeList.Get();
    const auto brands = Sort::PresentAvatarFilteredBrandIdList.Get();
    const auto types = Sort::PresentAvatarFilteredTypeList.Get();
    for (const UserAvatarEquipmentInfo& equipment : AvatarUtil::GetSendableEquipmentList(data, param().shareUserId)) {
      const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(equipment.avatarEquipmentId);
      // Grade looks this row up again without a test, so an item that lacks it must stay out of
      // the list.
      if (!row) continue;
      // An item can carry several marks, and one that the filter names is enough. An item without
      // marks passes only when this filter is empty.
      const bool isFavourite =
          favourites.empty() || std::ranges::any_of(equipment.itemFavoriteTypeList, [&](ItemFavoriteType mark) {
            return Contains(favourites, static_cast<int64_t>(mark));
          });
      if (isFavourite && PassesFilter(grades, row->grade) && PassesFilter(brands, int64_t{row->brandId}) &&
          PassesFilter(types, static_cast<int32_t>(row->type)))
        items.push_back(std::make_shared<UserAvatarEquipmentInfo>(equipment));
    }
    return items;
  }

  // Casts by the item type, with anything but an obje taken for an avatar item. That holds because
  // TargetItems creates just these two.
  static int Grade(const UserItemInfo& item) {
    if (item.itemType() == ItemType::Obje)
      return GetMasterOf<ObjeMB>().Require(static_cast<const UserObjeInfo&>(item).objeId).initialGrade;
    return GetMasterOf<AvatarEquipmentMB>()
        .Require(static_cast<const UserAvatarEquipmentInfo&>(item).avatarEquipmentId)
        .grade;
  }

  // Casts without looking at the type, so it is for items of the obje tab only.
  static int CategoryOf(const UserItemInfo& item) {
    const auto& obje = static_cast<const UserObjeInfo&>(item);
    return static_cast<int>(GetMasterOf<ObjeMB>().Require(obje.objeId).category);
  }

  // Turns the chosen order into one number per item, so that SortItems needs a single comparison
  // for all of them. A case that breaks out of the switch sorts by item id.
  int64_t SortKey(const UserItemInfo& item) const {
    switch (_order) {
      case OrderByType::getTime: return item.modifyAt.Ticks();
      case OrderByType::count: return item.num;
      // Each tab sorts by its own grade; the other tab's goes by the id, as any order outside the cycle does.
      case OrderByType::grade:
        if (IsAvatarTab()) return Grade(item);
        break;
      case OrderByType::initialGrade:
        if (!IsAvatarTab()) return Grade(item);
        break;
      case OrderByType::id:
        // Here the objes go by the grade in the user's record, which is not the initialGrade that
        // the rows show.
        if (!IsAvatarTab()) return static_cast<const UserObjeInfo&>(item).grade;
        break;
      default: break;
    }
    return item.itemId();
  }

  void SortItems() {
    // The direction applies to the first key alone; ties go by ascending item id. Descending by
    // count, items 12, 7 and 9 held 5, 2 and 5 times come out as 9, 12, 7.
    std::ranges::stable_sort(_items, [this](const UserItemPtr& a, const UserItemPtr& b) {
      const int64_t keyA = SortKey(*a);
      const int64_t keyB = SortKey(*b);
      if (keyA != keyB) return _isAscending ? keyA < keyB : keyA > keyB;
      // By the obje order id, objes of one grade go by category, always ascending.
      if (!IsAvatarTab() && _order == OrderByType::id) {
        const int categoryA = CategoryOf(*a);
        const int categoryB = CategoryOf(*b);
        if (categoryA != categoryB) return categoryA < categoryB;
      }
      return a->itemId() < b->itemId();
    });
  }

  // Looks the record up by its own id in the current user data, not in the copy the list holds. A
  // record no longer there counts as unlocked.
  static bool IsLocked(const UserItemInfo& item) {
    const UserDataInfo& data = ApplicationContext::UserData();
    if (item.itemType() == ItemType::AvatarEquipment) {
      const auto* held = FindBy(data.userAvatarEquipmentList, &UserAvatarEquipmentInfo::id, item.id);
      return held && held->isLocked;
    }
    const auto* held = FindBy(data.userObjeList, &UserObjeInfo::id, item.id);
    return held && held->isLocked;
  }

  void FillRow(PresentSelectScrollItem& cell, const UserItemPtr& item) {
    const bool isLocked = IsLocked(*item);
    // Compares the kind of item, not the single record, so the badge also marks another copy of
    // something already given.
    const bool isSent = std::ranges::any_of(_sent, [&](const UserPresentHistoryInfo& entry) {
      return entry.itemType == item->itemType() && entry.itemId == item->itemId();
    });
    cell.iconItem().SetIcon(*item);
    cell.SetName(TextUtil::GetItemName(item->itemType(), item->itemId()));
    cell.SetNumText(ToString(item->num));
    cell.SetGrayOutPanel(isLocked);
    cell.SetLocked(isLocked);
    // At the limit the button is grayed only when no level allows more; otherwise it stays plain,
    // since the shop that a tap offers can still raise the limit.
    cell.SetPresentButtonGrayOut(_sentCount >= _limitCount && !_existsBonusIncreasesPresentLimit);
    cell.ShowSentBadge(isSent && !isLocked);
    cell.SetGrade(Grade(*item), !IsAvatarTab());
    cell.SetOnClickAction([this, item, isLocked] { return Send(item, isLocked); });
  }

  // The new filter reaches TargetItems through the preferences, not through the answer, so a
  // refresh is all it takes.
  Observable<Unit> OpenAvatarFilter() {
    const AvatarFilterDialogResponse answer =
        co_await AvatarFilterDialogFactory::Create({.filterTargetType = AvatarFilterTargetType::Present});
    if (answer.IsYes()) RefreshPanel();
    co_return {};
  }

  Observable<Unit> Send(UserItemPtr item, bool isLocked) {
    if (isLocked) co_return {};
    // Saved before a dialog opens, so that the refresh at the end returns the player to the same
    // place.
    _previousScrollPositionValue = _list->GetNormalizedPosition();
    if (_sentCount >= _limitCount) {
      const auto answer = co_await CommonDialogFactory::CreateConfirm(Text("[PRESENT_FAILURE_REASON]"));
      if (!answer.IsYes()) co_return {};
      co_await ShopUtil::OpenShopWithVipDialogObservable(ShopTabType::Orb);
      // A higher level may have come from the shop, so the limit is worked out again. The item
      // itself is not sent; that takes another tap.
      RefreshPanel();
      co_return {};
    }
    const SendPresentDialogResponse confirmed = co_await SendPresentDialogFactory::Create(
        {.userItem = item, .shareUserId = param().shareUserId, .sentCount = _sentCount, .isObje = !IsAvatarTab()});
    const PresentSendApiResponse sent =
        co_await APIConnection::PresentSend(param().shareUserId, *item, confirmed.num, param().onErrorAction);
    // The server's total replaces the count instead of adding to it, so the number chosen in the
    // dialog needs no sum here.
    _sentCount = sent.presentSendCount;
    _timeline.insert(_timeline.end(), sent.userTimelineList.begin(), sent.userTimelineList.end());
    LocalPrefsUtil::Coax::RemoveReceivedCoaxUnit(param().targetUserGardenId, CoaxType::Present, 0, item->itemType(),
                                                 item->itemId());
    const auto history =
        co_await APIConnection::PresentGetSentHistory(param().targetUserGardenId, param().onErrorAction);
    _sent = history.sentUserPresentHistoryList;
    _got = history.gotUserPresentHistoryList;
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[COMPLETE]"), Text("[SENT_PRESENT]"));
    RefreshPanel();
    co_return {};
  }

  int _currentToggleValue = kAvatarToggleValue;
  OrderByType _order{};
  bool _isAscending = false;
  int _sentCount = 0;
  int _limitCount = 0;
  bool _existsBonusIncreasesPresentLimit = false;
  float _previousScrollPositionValue = 0;
  std::vector<UserItemPtr> _items;
  std::vector<UserTimelineInfo> _timeline;
  std::vector<UserPresentHistoryInfo> _sent;
  std::vector<UserPresentHistoryInfo> _got;

  Button _closeButton{this, "closeButton"};
  Button _presentHistoryButton{this, "presentHistoryButton"};
  Button _filterButton{this, "filterButton"};
  Label _filterText{this, "filterText"};
  Button _avatarFilterButton{this, "avatarFilterButton"};
  Label _avatarFilterText{this, "avatarFilterText"};
  Widget _avatarFilterActiveSprite{this, "avatarFilterActiveSprite"};
  Widget _avatarFilterInactiveSprite{this, "avatarFilterInactiveSprite"};
  Toggle _isAscendingOrderToggle{this, "isAscendingOrderToggle"};
  Label _sentCountText{this, "sentCountText"};
  Widget _cautionTextPanel{this, "cautionTextPanel"};
  RecyclingList<PresentSelectScrollItem> _list{this, "list"};
};

}  // namespace

Observable<PresentDialogResponse> PresentDialogFactory::Create(PresentDialogRequest request) {
  return ShowDialog<PresentDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

}  // namespace velmora
