/*
 * Shows the gacha boxes of one tab and everything that belongs to the chosen box. ShowTab lists
 * the banners, picks the box remembered for the tab and passes it to SetGachaBox, which fills the
 * pick-up items, main banner, option buttons and period. A tap on a banner takes the same path
 * through ShowBox. Taps that lead out of the panel go to the hooks, and the countdown is bound to
 * the window's lifetime.
 */
#include "features/gacha/gacha_box_panel.h"

#include "base/lists.h"
#include "base/scheduler.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/condition.h"
#include "rules/condition.h"
#include "rules/gacha_cost.h"
#include "rules/game_calendar.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using namespace GachaRules;

}  // namespace

// The state is kept by reference and must outlive the panel; the hooks are moved in and belong to
// it.
GachaBoxPanel::GachaBoxPanel(const WidgetScript* window, const GachaState& state, Hooks hooks)
    : _state(state),
      _hooks(std::move(hooks)),
      _bannerInfiniteScroll(window, "bannerInfiniteScroll"),
      _pickUpItemInfiniteScroll(window, "pickUpItemInfiniteScroll"),
      _pickUpImage(window, "pickUpImage"),
      _mainBannerImage(window, "mainBannerImage"),
      _gachaEmptyPanel(window, "gachaEmptyPanel"),
      _gachaEmptyText(window, "gachaEmptyText"),
      _buttonBase(window, "buttonBase"),
      _timeText(window, "timeText"),
      _tradeButtonGrayoutPanel(window, "tradeButtonGrayoutPanel"),
      _itemDetaiButtonGrayoutPanel(window, "itemDetaiButtonGrayoutPanel"),
      _pointText(window, "pointText"),
      _paidCurrencyText(window, "paidCurrencyText"),
      _freeCurrencyText(window, "freeCurrencyText"),
      _tradeListPanel(window, "tradeListPanel"),
      _scrollListPanel(window, "scrollListPanel"),
      _goldScrollText(window, "goldScrollText"),
      _silverScrollText(window, "silverScrollText") {}

// The avatar tab and the revival tab share one remembered id, so a choice on one is looked for on
// the other. A tab outside the enum's cases gives 0.
int64_t GachaBoxPanel::CurrentBoxIdOf(int tab) const {
  switch (static_cast<GachaTabType>(tab)) {
    case GachaTabType::Avatar:
    case GachaTabType::GachaRevivalAvatar: return _currentAvatarGachaBoxId;
    case GachaTabType::Obje: return _currentObjeGachaBoxId;
    case GachaTabType::Vip: return _currentVipGachaBoxId;
  }
  return 0;
}

// Returns a copy, so the caller's box stays valid when the list is built anew.
GachaBoxInfo GachaBoxPanel::CurrentOrFirstBox() const {
  if (const GachaBoxInfo* box = FindListed(CurrentBoxId())) return *box;
  if (!_targetGachaBoxList.empty()) return _targetGachaBoxList.front();
  return {.type = BoxTypeOfTab(_tab)};
}

const GachaBoxInfo* GachaBoxPanel::FindListed(int64_t boxId) const {
  return FindBy(_targetGachaBoxList, &GachaBoxInfo::id, boxId);
}

// The order matters: the remembered id is chosen by `_tab`, and it is looked up in the list that
// ListBanners has just built.
void GachaBoxPanel::ShowTab(int tab) {
  _tab = tab;
  ListBanners(tab);
  const GachaBoxInfo box = CurrentOrFirstBox();
  SetGachaBox(box, tab);
  _tradeListPanel.SetActive(box.type == GachaBoxType::Avatar);
  _scrollListPanel.SetActive(box.type == GachaBoxType::Obje);
  ShowPoints(box);
  ShowScrolls();
}

// Stores the id without drawing anything. If the tab turns out not to list that box,
// CurrentOrFirstBox falls back to the first one.
void GachaBoxPanel::ChooseBox(GachaTabType tabType, int64_t boxId) {
  (tabType == GachaTabType::Avatar ? _currentAvatarGachaBoxId : _currentObjeGachaBoxId) = boxId;
}

// The remembered scroll position belongs to the pick-up items of the box shown before, so it goes
// back to 0 before the new items are laid out.
void GachaBoxPanel::ShowBox(const GachaBoxInfo& box) {
  _previousPickUpPanelPosition = 0;
  SetGachaBox(box, _tab);
  ShowPoints(box);
}

// Keeps the banner list and the remembered pick-up position, so the player returns to the item
// last looked at.
void GachaBoxPanel::ShowAgain() {
  SetGachaBox(CurrentOrFirstBox(), _tab);
  ShowPoints(CurrentOrFirstBox());
  RefreshCurrencies();
}

void GachaBoxPanel::ShowFirstBox() {
  if (_targetGachaBoxList.empty()) return;
  const GachaBoxInfo first = _targetGachaBoxList.front();
  if (_currentAvatarGachaBoxId != first.id) SetGachaBox(first, _tab);
  if (!_pickupItemList.empty()) _pickUpItemInfiniteScroll->ChangeScrollPositionEdge(false, true);
  // The banners run across the window: their first, the box just shown, is at the scroll bar's near end.
  _bannerInfiniteScroll->ChangeScrollPositionEdge(false, true);
}

void GachaBoxPanel::RememberPickUpPosition() {
  _previousPickUpPanelPosition = _pickUpItemInfiniteScroll->GetNormalizedPosition();
}

// Replaces the list, and resets the scroll only if the place may have lost its meaning: the tab
// has changed, or a box listed before has ended or has options that can no longer all be drawn.
// `_latestListedTab` starts at -1, so the first listing of a real tab counts as a change. One
// `now` serves both the new list and the test of the old one.
void GachaBoxPanel::ListBanners(int tab) {
  const std::vector<GachaBoxInfo> previous = std::exchange(_targetGachaBoxList, {});
  const DateTime now = QenEnv::Now();
  _targetGachaBoxList = _state.BoxesOfTab(tab, now);
  const bool isReset = tab != _latestListedTab || std::ranges::any_of(previous, [&](const GachaBoxInfo& box) {
                         return HasEndedBy(box, now) || !_state.AllOptionsDrawable(box);
                       });
  _latestListedTab = tab;
  _bannerInfiniteScroll.Show(_targetGachaBoxList,
                             [this](GachaBannerScrollItem& cell, const GachaBoxInfo& box) { FillBanner(cell, box); });
  if (isReset && !_targetGachaBoxList.empty()) _bannerInfiniteScroll->ChangeScrollPositionEdge(false, false);
}

// The actions capture copies of the box, since the list they come from is replaced by the next
// ListBanners. A recycled cell may keep an older veil action, but the veil is hidden when the VIP
// condition holds.
void GachaBoxPanel::FillBanner(GachaBannerScrollItem& cell, const GachaBoxInfo& box) {
  const bool isVipOk = ConditionUtil::ValidateUpperVipRankCondition(UserData(), box.conditionId);
  cell.SetImage(box.bannerId);
  cell.ShowGrayoutButton(!isVipOk, UpperVipRank(box.conditionId));
  cell.SetOnClickAction([this, box] { ShowBox(box); });
  if (!isVipOk) cell.SetOnClickGrayoutButtonAction([this, box] { return _hooks.openVipLockedBanner(box); });
}

// Takes the box by value because it sorts the option ids in place. They go by display order, then
// by id, and an option that the state does not know counts as order 0. For example, options 7
// (order 2), 9 (order 1) and 5 (order 1) come out as 5, 9, 7.
void GachaBoxPanel::SetGachaBox(GachaBoxInfo box, int tab) {
  std::ranges::sort(box.gachaBoxDetailIdList, [this](int64_t a, int64_t b) {
    const GachaBoxDetailInfo* first = _state.FindOption(a);
    const GachaBoxDetailInfo* second = _state.FindOption(b);
    const int orderA = first ? first->displayOrder : 0, orderB = second ? second->displayOrder : 0;
    return orderA != orderB ? orderA < orderB : a < b;
  });
  ShowPickUpItems(box);
  SetMainBanner(box.bannerId);
  // Must come before ShowPeriod, which grays out the buttons of an expired term; filling them
  // afterwards would undo that.
  ShowOptionButtons(box);
  // The previous box's countdown has to end before ShowPeriod, or it would go on writing its time
  // over the new text and later gray out the new box's buttons.
  StopCountDown();
  ShowPeriod(box);
  _tradeButtonGrayoutPanel.SetActive(box.id < 1);
  _itemDetaiButtonGrayoutPanel.SetActive(box.id < 1);
  // Remembers the box under its tab, so that CurrentBoxId finds it again when the player comes
  // back.
  switch (static_cast<GachaTabType>(tab)) {
    case GachaTabType::Obje: _currentObjeGachaBoxId = box.id; break;
    case GachaTabType::Vip: _currentVipGachaBoxId = box.id; break;
    case GachaTabType::Avatar:
    case GachaTabType::GachaRevivalAvatar: _currentAvatarGachaBoxId = box.id; break;
  }
}

// Keeps its own copy of the items for the list and for the later check in ShowFirstBox. A tap
// saves the scroll position before the hook opens the item.
void GachaBoxPanel::ShowPickUpItems(const GachaBoxInfo& box) {
  _pickupItemList = box.pickupItemList;
  _pickUpImage.SetActive(!_pickupItemList.empty());
  _pickUpItemInfiniteScroll.Show(_pickupItemList, [this](IconItem& cell, const ItemMI& item) {
    cell.SetItem(item);
    cell.SetNumText("");
    cell.SetOnClickAction([this, item] {
      RememberPickUpPosition();
      return _hooks.openPickUpItem(item);
    });
  });
  if (_pickupItemList.empty()) return;
  _pickUpItemInfiniteScroll->ChangeScrollPositionEdge(false, false);
  // Comes after the move to the edge, so the remembered position is the one that remains.
  _pickUpItemInfiniteScroll->FocusSpecifiedPosition(_previousPickUpPanelPosition);
}

// An id below 1 marks the empty box: the panel with the expiry text takes the banner's place. For
// a real id whose address is empty, the picture stays as it was.
void GachaBoxPanel::SetMainBanner(int64_t bannerId) {
  if (bannerId < 1) {
    _mainBannerImage.SetPicture(kEmptySprite);
    _gachaEmptyPanel.SetActive(true);
    _gachaEmptyText.SetText(Text("[GACHA_EMPTY_CONTENT_2]", ConstGacha::RevivalExpirationDays()));
    return;
  }
  _gachaEmptyPanel.SetActive(false);
  _currentMainBannerId = bannerId;
  if (const std::string address = GachaMainBannerAddress(bannerId); !address.empty()) {
    _mainBannerImage.SetPicture(address);
    SizeToPicture(_mainBannerImage, address);
  }
}

// The box is set again on every showing of the window, and a box whose options are the same keeps their buttons: only
// what they show and do is set anew.
void GachaBoxPanel::ShowOptionButtons(const GachaBoxInfo& box) {
  // These point at the state's own options and are used within this call alone; what the buttons
  // keep for later is copied.
  std::vector<const GachaBoxDetailInfo*> shown;
  for (const int64_t id : box.gachaBoxDetailIdList) {
    const GachaBoxDetailInfo* detail = _state.FindOption(id);
    if (detail && _state.IsShown(*detail)) shown.push_back(detail);
  }
  // Compares ids, length and order: 5, 9 against 5, 9 keeps the buttons, while 9, 5 or a third
  // option rebuilds them.
  const bool isSameOptions =
      std::ranges::equal(shown, _gachaExecuteButtonList, {}, &GachaBoxDetailInfo::id,
                         [](const std::shared_ptr<GachaExecuteButton>& button) { return button->GetGachaDetailId(); });
  if (!isSameOptions) {
    // The widgets and the scripts that drive them go together, so no script is left holding a
    // destroyed button.
    _buttonBase.DestroyChildren();
    _gachaExecuteButtonList.clear();
    for (size_t index = 0; index < shown.size(); ++index)
      _gachaExecuteButtonList.push_back(UIManager::CreateContent<GachaExecuteButton>(_buttonBase));
  }
  const bool isVipOk = ConditionUtil::ValidateUpperVipRankCondition(UserData(), box.conditionId);
  for (size_t index = 0; index < shown.size(); ++index)
    FillOptionButton(*_gachaExecuteButtonList[index], box, *shown[index], isVipOk);
}

// The button is usable when the VIP condition holds and today's draws are below the option's
// limit. The draw action holds copies of the box and the detail, because it runs long after the
// references passed in may have ended.
void GachaBoxPanel::FillOptionButton(GachaExecuteButton& button, const GachaBoxInfo& box,
                                     const GachaBoxDetailInfo& detail, bool isVipOk) {
  button.Init(detail);
  const bool isUsable =
      isVipOk && GachaCostUtil::IsBelowDrawLimit(_state.DrawnToday(detail.id), detail.dailyLimitCount);
  button.SetGrayOutPanel(!isUsable);
  button.SetOnClickAction([this, box, detail] { return _hooks.draw(box, detail); });
}

// Updates one option after its detail or draw count has changed, without rebuilding the row; a
// detail that has no button changes nothing.
void GachaBoxPanel::RefreshOptionButton(const GachaBoxDetailInfo& detail) const {
  for (const auto& button : _gachaExecuteButtonList) {
    if (button->GetGachaDetailId() != detail.id) continue;
    button->widget().SetActive(_state.IsShown(detail));
    button->SetGrayOutPanel(_state.DrawnToday(detail.id), detail.dailyLimitCount);
  }
}

// The first rule that applies wins: a term with both dates set, then a limit counted from the
// player's registration, then no limit. With just one of the two dates set, the term is skipped. A
// limit of 72 hours ends exactly three days after registration.
void GachaBoxPanel::ShowPeriod(const GachaBoxInfo& box) {
  const OpeningConditionInfo& opening = box.openingCondition;
  if (DateTimeUtil::IsSet(opening.startDate) && DateTimeUtil::IsSet(opening.endDate)) {
    _timeText.SetText(ForeignVersionUtil::GetTermTextWithEndTime(opening.startDate, opening.endDate));
    return;
  }
  const ConditionMB* condition = GetMasterOf<ConditionMB>().Get(box.conditionId);
  if (condition && condition->lowerLimitHoursFromUserRegist > 0 && UserData().user) {
    const DateTime end = UserData().user->registerTime.AddHours(condition->lowerLimitHoursFromUserRegist);
    _timeText.SetText(TextUtil::GetRemindTimeText(end, true));
    // A term that is already over gets no countdown, so its buttons are grayed out here at once.
    if (end > QenEnv::Now()) {
      CountDownTo(end);
    } else {
      GrayOutAllButtons();
    }
    return;
  }
  // The empty box has an id below 1 and gets a dash instead of the text for a box that is always
  // held.
  _timeText.SetText(box.id < 1 ? "-" : Text("[ALWAYS_HOLD]"));
}

// Each tick rewrites the text first and then tests the end, so the last tick still shows the final
// time before the buttons are grayed out. The callback uses the panel, hence the binding to the
// window's lifetime; a change of box ends it earlier through StopCountDown.
void GachaBoxPanel::CountDownTo(DateTime end) {
  if (end <= QenEnv::Now()) return;
  _countDown = Interval(1)
                   .Subscribe([this, end] {
                     _timeText.SetText(TextUtil::GetRemindTimeText(end, true));
                     if (end - QenEnv::Now() > TimeSpan()) return;
                     GrayOutAllButtons();
                     StopCountDown();
                   })
                   .AddTo(_hooks.bindings());
}

void GachaBoxPanel::GrayOutAllButtons() const {
  for (const auto& button : _gachaExecuteButtonList) button->SetGrayOutPanel(true);
}

// A box without an entry in the player's point list shows 0, and an Obje box shows a dash whatever
// the list holds.
void GachaBoxPanel::ShowPoints(const GachaBoxInfo& box) const {
  const auto* point = FindBy(UserData().userGachaPointList, &UserGachaPointInfo::gachaBoxId, box.id);
  _pointText.SetText(box.type == GachaBoxType::Obje ? std::string("-") : Format("{0}", point ? point->num : 0));
}

void GachaBoxPanel::ShowScrolls() const {
  _goldScrollText.SetText(Format("{0}", PropertyCount(UserData(), PropertyType::GoldScroll)));
  _silverScrollText.SetText(Format("{0}", PropertyCount(UserData(), PropertyType::ShilverScroll)));
}

void GachaBoxPanel::ShowCurrency(const UserCurrencyInfo& currency) const {
  _paidCurrencyText.SetText(Format("{0}", currency.paid));
  _freeCurrencyText.SetText(Format("{0}", currency.free));
}

// Without currency data the two currency texts stay as they are, while the scroll counts are
// refreshed either way.
void GachaBoxPanel::RefreshCurrencies() const {
  if (UserData().userCurrency) ShowCurrency(*UserData().userCurrency);
  ShowScrolls();
}

}  // namespace velmora
