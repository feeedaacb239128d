/*
 * Runs a window with two tabs: one sells feeds for the garden, the other hands out the rewards of
 * animal visits not yet collected. Init copies the request and the master rows into member lists,
 * and turning a tab on draws its list through ShowTab. Buying goes from dialog to server call to
 * redraw; collecting goes from server call to effects, a fresh history and a receipt. The list of
 * uncollected visits drives the badge, the count and the grey-out, so a change to it must be
 * followed by RefreshAnimalList and RefreshPresentMarks.
 */
#include "features/animal/feed_window.h"

#include <algorithm>

#include "avatar/ui/avatar_item_get_panel.h"
#include "base/lists.h"
#include "features/animal/buy_feed_dialog.h"
#include "master/constants/garden.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "prefs/animal.h"
#include "prefs/badge.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "rules/item.h"
#include "rules/picturebook.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_feed_space_property.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/animal.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/item_icon.h"
#include "services/util/picturebook_display.h"
#include "ui/cells/scroll_items.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_manager.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// Compared with > in IsOnOffer, so an orb price of exactly 1,000,000 is still listed and 1,000,001
// is not.
constexpr int kMaxOrbPrice = 1'000'000;

// Takes the history by value, so the caller's list stays whole. Visits with a received time are
// dropped and the rest are put newest first; visits with the same time keep the order they came
// in.
std::vector<UserAnimalAppearanceHistoryInfo> Unreceived(std::vector<UserAnimalAppearanceHistoryInfo> history) {
  std::erase_if(history, [](const auto& visit) { return DateTimeUtil::IsSet(visit.receivedTime); });
  std::ranges::stable_sort(history, std::greater<>{}, &UserAnimalAppearanceHistoryInfo::lastAppearTime);
  return history;
}

// A feed is open when the task of its effect is not above the constant open task, or has been
// completed. The price ceiling applies to Orb alone; PaidOrb and Coin feeds are listed at any
// price.
bool IsOnOffer(const FeedMB& feed) {
  const int64_t task = ConstAnimal::FeedEffectOpenTaskId(feed.effect);
  const bool isOpen = task <= ConstAnimal::OpenTaskId() || TaskUtil::IsCompletedAnywhere(UserData().userTaskList, task);
  return isOpen && !(feed.currencyType == ShopItemCurrencyType::Orb && feed.price > kMaxOrbPrice);
}

// Orb counts the whole balance but PaidOrb only the paid part: with a total of 500 of which 100
// are paid, a price of 300 passes as Orb and fails as PaidOrb. A missing currency record or
// another currency type gives false. The result only greys the row.
bool CanPay(const FeedMB& feed) {
  const auto& currency = UserData().userCurrency;
  switch (feed.currencyType) {
    case ShopItemCurrencyType::Orb: return currency && currency->total() >= feed.price;
    case ShopItemCurrencyType::PaidOrb: return currency && currency->paid >= feed.price;
    case ShopItemCurrencyType::Coin: return ItemUtil::GetPossessionNum(UserData(), PropertyType::Coin) >= feed.price;
    default: return false;
  }
}

}  // namespace

// A row for one animal visit: the base item shows the animal, and the two icons here show the
// decoration and the reward.
class AnimalFeedScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "animal_feed_scroll_item";

  void SetDecoration(int64_t decorationId) {
    _decorationIcon->SetIconImage(IconItemType::Decoration, decorationId);
    _decorationIcon->ShowNumText(false);
  }
  void SetGrayOutImage(bool isShow) const { _grayOutImage.SetActive(isShow); }
  void SetReward(const UserAnimalAppearanceHistoryInfo& history) {
    _rewardIcon->SetIconImage(history.itemType, history.itemId);
    _rewardIcon->SetNum(history.num);
  }

 private:
  Child<IconItem> _decorationIcon{this, "decorationIcon"};
  Child<IconItem> _rewardIcon{this, "rewardIcon"};
  Widget _grayOutImage{this, "grayOutImage"};
};

class FeedUIScript : public GenericWindowBase<FeedUIRequest, FeedUIResponse> {
 public:
  static constexpr auto kTemplate = "feed_window";
  static constexpr int FEED_PANEL_VALUE = 0, HISTORY_PANEL_VALUE = 1;

  void Init() override {
    GardenManager::ShowOffPanels(false);
    _property = param().property;
    _userFeed = param().userFeed.value_or(UserFeedInfo{});
    // Read before SetFeed first sets the width. Read later, it would give the already shortened
    // bar, and each share would be taken of the wrong length.
    _progressBarRectWidth = _progressBar.Size().x;
    _targetUserAnimalAppearanceHistoryList = Unreceived(param().userAnimalAppearanceHistoryList);
    for (const FeedMB& feed : GetMasterOf<FeedMB>()) {
      if (IsOnOffer(feed)) _feedList.push_back(feed);
    }
    // The id comes last in the key, so feeds with equal sort order and currency still get a fixed
    // order.
    std::ranges::stable_sort(_feedList, [](const FeedMB& a, const FeedMB& b) {
      return std::tie(a.sortOrder, a.currencyType, a.id) < std::tie(b.sortOrder, b.currencyType, b.id);
    });

    OnTapOnce(_closeButton, [this] { return CloseWindowObservable(); });
    OnTapOnce(_backButton, [this] { return CloseWindowObservable(); });
    OnTapOnce(_screenButton, [this] { return CloseWindowObservable(); });
    // The ids are gathered at the tap, not here, so the button works on the list as the latest
    // refresh left it.
    OnTap(_receiveAllButton, [this] {
      return ReceiveRewardObservable(Map(_targetUserAnimalAppearanceHistoryList, &UserAnimalAppearanceHistoryInfo::id));
    });
    // The badge asks the list each time instead of holding a flag. It is registered before
    // RefreshPresentMarks, which activates that badge.
    _tabList.at(HISTORY_PANEL_VALUE).SubscribeShowFunc(std::function<bool()>([this] {
      return !_targetUserAnimalAppearanceHistoryList.empty();
    }));
    RefreshPresentMarks();
    for (const Toggle& tab : _tabList) {
      tab.OnValue()
          .Where([](bool isOn) { return isOn; })
          .Subscribe([this, value = tab.Value()](bool) { ShowTab(value); })
          .AddTo(bindings());
    }
    SetFeed();
    // Turned on after the subscriptions above, so that the change reaches ShowTab and draws the
    // first list.
    _tabList.at(param().tabType == FeedTabType::AnimalHistory ? HISTORY_PANEL_VALUE : FEED_PANEL_VALUE).SetOn(true);
    SpotPopupController::DisplaySpotPopupObservable("FeedUIScript").Subscribe().AddTo(bindings());
  }

  // Init has already drawn the chosen tab, so the first opening does nothing. Later openings
  // redraw the feed tab, because what the player can pay may have changed meanwhile; the scroll
  // position is kept and the row animation left out.
  void Open() override {
    if (std::exchange(_isFirstTimeOpen, false)) return;
    if (_currentToggleValue == FEED_PANEL_VALUE) {
      _previousFeedScroll = _feedInfiniteScroll->GetNormalizedPosition();
      RefreshFeedList(false);
    }
  }

  // Draws the feed out now anew from the user data of the garden on show.
  void SetFeed() {
    // When the user data has no row for this garden, _userFeed keeps what it held, at first the
    // feed from the request.
    if (const UserFeedInfo* now =
            FindBy(UserData().userFeedList, &UserFeedInfo::userGardenId, ApplicationContext::currentUserGardenId()))
      _userFeed = *now;
    const FeedMB* feed = GetMasterOf<FeedMB>().Get(_userFeed.feedId);
    _feedNameText.SetText(_userFeed.num < 1 || !feed ? Text("[FEED_NOT_SET]") : feed->name());
    // The share is capped at 1 and the divisor is at least 1, so a maximum of 0 cannot divide by
    // zero. With 30 of 120 and a full width of 400 the bar becomes 100 wide.
    const float share = std::min(static_cast<float>(_userFeed.num) / std::max(ConstAnimal::MaxFeedNum(), 1), 1.0f);
    _progressBar.SetWidth(share * _progressBarRectWidth);
  }

 private:
  // Tapping the tab already on show must not reset its scroll, hence the early return. A real
  // change starts both lists from the top again, and the feed list then plays its animation.
  void ShowTab(int value) {
    if (value == _currentToggleValue) return;
    _previousFeedScroll = _previousAnimalScroll = 0;
    _feedPanel.SetActive(value == FEED_PANEL_VALUE);
    _animalPanel.SetActive(value == HISTORY_PANEL_VALUE);
    if (value == HISTORY_PANEL_VALUE) {
      RefreshAnimalList();
    } else {
      RefreshFeedList(true);
    }
    _currentToggleValue = value;
  }

  // Brings the tab badge, the stored flag of this garden and the animal button in the garden into
  // line with the list. Call it after each change of the list.
  void RefreshPresentMarks() {
    _tabList.at(HISTORY_PANEL_VALUE).ActivateBadge();
    LocalPrefsUtil::Animal::ReceivablePresentExists(ApplicationContext::currentUserGardenId())
        .Set(!_targetUserAnimalAppearanceHistoryList.empty());
    GardenManager::ActivateAnimalButton();
  }

  Observable<Unit> CloseWindowObservable() {
    // Ends the subscriptions first, so that no tab change redraws a list while the closing
    // animation runs.
    bindings().Clear();
    co_await CloseObservable(WindowAnimationType::FooterWindowRight);
    LocalPrefsUtil::Badge::AnimalHistoryLastSeenTime.Set(QenEnv::Now());
    GardenManager::ShowOnPanels();
    CameraController::MoveToInitialPosition(false);
    // Comes last, so that whoever awaits the window goes on only once the garden panels and the
    // camera are back.
    Answer();
    co_return {};
  }

  // Feeds.

  void RefreshFeedList(bool enableAnimation) {
    _feedInfiniteScroll->Clear();
    // Set before Show, which is what fills the rows.
    _feedInfiniteScroll->widget().Set("enableAnimation", enableAnimation);
    if (_feedList.empty()) return;
    _feedInfiniteScroll.Show(_feedList, [this](BigScrollItem& row, const FeedMB& feed) {
      row.SetName(feed.name());
      row.iconItem().SetIconImage(IconItemType::Feed, feed.id);
      row.SetDescription(feed.description());
      row.SetCost(feed.currencyType, feed.price);
      row.SetButtonText(Text("[BUY]"));
      // A feed that cannot be paid for still opens the dialog; the server refuses it.
      row.SetGrayOutPanel(!CanPay(feed));
      // Captures the id by value, since the feed reference belongs to this call and the tap comes
      // later.
      row.SetOnClickAction([this, id = feed.id] { return BuyObservable(id); });
    });
    // A position can only be restored once the rows exist, so this follows Show.
    _feedInfiniteScroll->FocusSpecifiedPosition(_previousFeedScroll);
  }

  Observable<Unit> BuyObservable(int64_t feedId) {
    // Saved before the dialog, because RefreshFeedList clears the list and needs a position to
    // return to.
    _previousFeedScroll = _feedInfiniteScroll->GetNormalizedPosition();
    const FeedMB* feed = GetMasterOf<FeedMB>().Get(feedId);
    if (!feed) co_return {};
    if (!(co_await BuyFeedDialogFactory::Create({.feed = feed, .userFeed = _userFeed})).IsYes()) co_return {};
    // Sends the id of the feed record now laid out together with the id of the feed bought.
    // SetFeed must run afterwards, as it rereads the user data.
    const auto answer = co_await APIConnection::AnimalFeed(_userFeed.id, feedId);
    SetFeed();
    RefreshFeedList(false);
    GardenAnimalManager::Start();
    // The request may carry no feed space; the purchase then stands without a change to the field
    // object or an effect.
    if (_property) {
      _property->RefreshFeedObject(&answer.userFeed);
      EffectUtil::PlaySetFeedEffect(_property->object());
    }
    co_return {};
  }

  // Presents.

  void RefreshAnimalList() {
    _rewardNumText.SetText(Text("[COUNT]", std::ssize(_targetUserAnimalAppearanceHistoryList)));
    _receiveAllGrayOut.SetActive(_targetUserAnimalAppearanceHistoryList.empty());
    // Shown even when empty, so that the list says there is nothing to collect.
    _animalInfiniteScroll.Show(
        _targetUserAnimalAppearanceHistoryList,
        [this](AnimalFeedScrollItem& row, const UserAnimalAppearanceHistoryInfo& visit) {
          // May be null for an animal the master data lacks. The row is still drawn, with a
          // placeholder name and no rarity, so its reward can be collected.
          const AnimalMB* animal = GetMasterOf<AnimalMB>().Get(visit.animalId);
          // One state decides the name, the icon colour and the grey-out, so the three cannot
          // disagree.
          const OpenState state =
              PicturebookUtil::GetOpenState(UserData(), PicturebookCategoryType::Animal, visit.animalId);
          row.SetName(!animal ? Text("[???]") : PicturebookUtil::GetNameText(animal->name(), state));
          row.iconItem().SetIconImage(IconItemType::Animal, visit.animalId);
          row.iconItem().SetRarity(animal ? animal->rarity : RarityType::None);
          row.iconItem().ShowNumText(false);
          row.iconItem().SetIconColor(PicturebookUtil::GetIconImageColor(state));
          row.SetGrayOutImage(PicturebookUtil::IsShowGrayOutImage(state));
          row.SetDecoration(visit.decorationId);
          row.SetReward(visit);
          row.SetOnClickAction([this, id = visit.id] {
            _previousAnimalScroll = _animalInfiniteScroll->GetNormalizedPosition();
            return ReceiveRewardObservable({id});
          });
        });
    _animalInfiniteScroll->FocusSpecifiedPosition(_previousAnimalScroll);
  }

  // The action holds a shared pointer to the window, so the object lives until a failed call has
  // run it. It loads the history again, as the list on screen may no longer match the server.
  ApiErrorAction RecoverOnError() {
    const auto self = std::static_pointer_cast<FeedUIScript>(shared_from_this());
    return [self] { self->RefreshHistoryObservable().Subscribe(); };
  }

  // Replaces the whole list with the server's answer instead of removing the collected ids, then
  // redraws the list and its marks.
  Observable<Unit> RefreshHistoryObservable() {
    const auto answer = co_await APIConnection::AnimalGetHistory(0, 0, true);
    _targetUserAnimalAppearanceHistoryList = Unreceived(answer.userAnimalAppearanceHistoryList);
    RefreshAnimalList();
    RefreshPresentMarks();
    co_return {};
  }

  // Takes the ids by value: the coroutine outlives the tap handler that built them. An empty list
  // sends no request.
  Observable<Unit> ReceiveRewardObservable(std::vector<int64_t> ids) {
    if (ids.empty()) co_return {};
    const auto answer = co_await APIConnection::AnimalReceiveAppearanceReward(ids, RecoverOnError());
    for (const ItemMI& item : answer.rewardItemList) {
      if (item.itemType != ItemType::AvatarEquipment) continue;
      const auto panel = UIManager::CreateContent<AvatarItemGetPanel>(UIManager::ToastParent());
      // Destroys the panel at the end of each pass, also when the await throws. Avatar items
      // therefore play one after another, never on top of each other.
      const Hold removePanel([panel] { panel->widget().Destroy(); });
      panel->widget().SendToBack();
      co_await panel->PlayEffectObservable(item.itemId).First();
    }
    // The history is renewed before the receipt opens, so the rows behind it are already gone.
    co_await RefreshHistoryObservable();
    CommonReceiveDialogRequest receipt;
    for (const ItemMI& item : answer.rewardItemList) {
      // Items that yield no user item are left out of the receipt.
      if (UserItemPtr userItem = ItemUtil::CreateUserItemInfo(item)) receipt.userItemList.push_back(userItem);
    }
    co_await CommonReceiveDialogFactory::Create(std::move(receipt));
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  Button _backButton{this, "backButton"};
  Button _screenButton{this, "screenButton"};
  Button _receiveAllButton{this, "receiveAllButton"};
  Widget _receiveAllGrayOut{this, "receiveAllButtonGrayOutPanel"};
  Label _feedNameText{this, "feedNameText"};
  Label _rewardNumText{this, "rewardNumText"};
  Widget _progressBar{this, "progressBar"};
  Widget _feedPanel{this, "feedPanel"};
  Widget _animalPanel{this, "animalPanel"};
  std::vector<ToggleWithValueAndBadge> _tabList = All<ToggleWithValueAndBadge>(this, "feedTab");
  RecyclingList<BigScrollItem> _feedInfiniteScroll{this, "feedList"};
  RecyclingList<AnimalFeedScrollItem> _animalInfiniteScroll{this, "animalList"};

  std::shared_ptr<GardenFeedSpaceProperty> _property;
  UserFeedInfo _userFeed;
  std::vector<FeedMB> _feedList;
  std::vector<UserAnimalAppearanceHistoryInfo> _targetUserAnimalAppearanceHistoryList;
  // No tab has the value -1, so the first ShowTab gets past its early return.
  int _currentToggleValue = -1;
  bool _isFirstTimeOpen = true;
  float _progressBarRectWidth = 0;
  float _previousFeedScroll = 0;
  float _previousAnimalScroll = 0;
};

Observable<FeedUIResponse> FeedUIFactory::Create(FeedUIRequest request) {
  const Observable<FeedUIResponse> window = ShowWindow<FeedUIScript>(
      std::move(request),
      {.animationType = WindowAnimationType::FooterWindowRight, .propertyGroupType = PropertyGroupType::CoinOrb});
  // Runs when the window gives its answer, and puts the wider currency group in place of the coin
  // and orb one used while it was open.
  return window.Do([] { PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb); });
}

// The cast gives null when the top window is another one or there is none. False then tells the
// caller that nothing was redrawn.
bool FeedUIFactory::SetFeedIfCurrent() {
  const auto window = std::dynamic_pointer_cast<FeedUIScript>(UIManager::CurrentWindow());
  if (!window) return false;
  window->SetFeed();
  return true;
}

}  // namespace velmora
