/*
 * Runs a draw as a chain of coroutines: Draw asks for payment, puts the window into drawing mode
 * and awaits Request, which calls the server and hands the answer to PlayResult. PlayResult shows
 * the rewards and, on a tap to draw again, awaits Request once more, so repeated draws nest and
 * their rewards return as one list. The Hold from BeginDrawing spans the whole chain, and its
 * release runs EndDrawing. The current detail and ticket id are set for that span and tell the
 * grayout panel what another draw costs.
 */
#include "features/gacha/gacha_draw.h"

#include "base/observable_ops.h"
#include "features/coax/coax_present_achieve_dialog.h"
#include "features/gacha/select_gacha_ticket_dialog.h"
#include "features/shop/open_shop.h"
#include "master/master_record.h"
#include "rules/gacha_cost.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/endpoints/user.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/links/web_util.h"
#include "services/core/sound/sound_manager.h"
#include "services/util/text_util.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/items/reward_fly_in.h"
#include "ui/screenshot/camera_roll.h"
#include "ui/screenshot/screen_shot_panels.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using namespace GachaRules;

constexpr float EFFECT_INTERVAL_TIME = 0.2f;

PropertyGroupType GroupOfBox(const GachaBoxInfo& box) {
  return box.type == GachaBoxType::Avatar ? PropertyGroupType::GachaTicketGachaTicketPlusOrb
                                          : PropertyGroupType::ScrollOrb;
}

// Which bar shows what a draw was paid with.
std::optional<PropertyGroupType> GroupOfCost(const ItemMI& cost) {
  // A cost without a bar gives nullopt, and PlayResult then leaves the bar at None, where Request
  // put it.
  switch (cost.itemType) {
    case ItemType::Currency: return ItemUtil::IsPaidOrbs(cost) ? PropertyGroupType::PaidOrb : PropertyGroupType::Orb;
    case ItemType::GachaTicket: return PropertyGroupType::GachaTicket;
    case ItemType::Property:
      switch (static_cast<PropertyType>(cost.itemId)) {
        case PropertyType::GachaTicketPlus: return PropertyGroupType::GachaTicketPlus;
        case PropertyType::GoldScroll: return PropertyGroupType::GoldScroll;
        case PropertyType::ShilverScroll: return PropertyGroupType::SilverScroll;
        default: return std::nullopt;
      }
    case ItemType::Seed:
    case ItemType::Crop:
    case ItemType::Fertilizer:
    case ItemType::Obje:
    case ItemType::Material:
    case ItemType::AvatarEquipment:
    case ItemType::Stamp:
    case ItemType::Ribbon:
    case ItemType::VoteTicket:
    case ItemType::RoyalPass: break;
  }
  return std::nullopt;
}

}  // namespace

GachaDraw::GachaDraw(const WidgetScript* window, GachaState& state, GachaBoxPanel& panel,
                     std::function<void()> showPanelAgain)
    : ScriptPart(window),
      _window(window),
      _state(state),
      _panel(panel),
      _showPanelAgain(std::move(showPanelAgain)),
      _framePanel(window, "framePanel"),
      _headerPanel(window, "headerPanel"),
      _footerDummyButtonPanel(window, "footerDummyButtonPanel"),
      _animationFxBase(window, "animationFxBase"),
      _rewardPanel(window, "rewardPanel"),
      _rewardItemInfoPanel(window, "rewardItemInfoPanel"),
      _rewardItemInfoText(window, "rewardItemInfoText"),
      _reExecuteButtonBase(window, "reExecuteButtonBase"),
      _reExecuteButton(window, "reExecuteButton"),
      _reExecuteGrayoutPanel(window, "reExecuteGrayoutPanel"),
      _cancelButton(window, "cancelButton"),
      _gachaResultScreenShotButton(window, "gachaResultScreenShotButton"),
      _gachaResultScreenShotTargetBase(window, "gachaResultScreenShotTargetBase") {}

Observable<Unit> GachaDraw::Draw(GachaBoxInfo gachaBox, GachaBoxDetailInfo gachaDetail) {
  if (HasEndedBy(gachaBox, QenEnv::Now())) {
    co_await CommonDialogFactory::CreateConfirmOverPeriod();
    co_return {};
  }
  const Payment answer = co_await AskPayment(gachaBox, gachaDetail);
  PropertyManager::SetPropertyGroup(GroupOfBox(gachaBox));
  if (!answer.isOK) co_return {};

  // However the draw ends, the window comes back.
  const Hold drawing = BeginDrawing(gachaBox, gachaDetail, answer.userGachaTicketId);
  const std::vector<UserItemPtr> rewards = co_await Request(gachaBox, gachaDetail, answer.userGachaTicketId);
  // Still within the lifetime of the hold, so the window comes back after this dialog. The rewards
  // are those of the first draw and of its repeats.
  co_await OpenFulfilledCoaxes(rewards);
  co_return {};
}

// Switches the window to drawing mode and returns the Hold whose release switches it back. The
// closure captures this, so the GachaDraw must outlive the Hold; the box is captured by value and
// doesn't depend on the caller's copy.
Hold GachaDraw::BeginDrawing(const GachaBoxInfo& box, const GachaBoxDetailInfo& detail, int64_t userGachaTicketId) {
  _isGachaExecuting = true;
  _currentGachaDetail = detail;
  _currentUserGachaTicketId = userGachaTicketId;
  for (const Widget* part : std::initializer_list<const Widget*>{&_framePanel, &_headerPanel, &_reExecuteButtonBase,
                                                                 &_gachaResultScreenShotButton}) {
    part->SetActive(false);
  }
  GardenManager::ShowOffFooter();
  PropertyManager::SetPropertyGroup(PropertyGroupType::None);
  // Owned by the closure so that toasts stay held until EndDrawing has restored the window.
  auto toasts = std::make_shared<Hold>(ToastManager::HoldToasts());
  return Hold([this, box, toasts] {
    EndDrawing(box);
    toasts->Release();
    // The garden id is read after the fetch has answered, so the status is recalculated for the
    // garden current at that moment. Nothing waits for this; the subscription is tied to the
    // window's lifetime.
    APIConnection::UserFetch()
        .SelectMany([](const UserFetchApiResponse&) {
          return APIConnection::UserRecalculateStatus(ApplicationContext::currentUserGardenId());
        })
        .Subscribe()
        .AddTo(_window->lifetime());
  });
}

void GachaDraw::EndDrawing(const GachaBoxInfo& box) {
  // Cleared before _showPanelAgain is called, so the callback finds IsDrawing() false.
  _isGachaExecuting = false;
  _currentGachaDetail.reset();
  _currentUserGachaTicketId = 0;
  _framePanel.SetActive(true);
  _headerPanel.SetActive(true);
  ClearResultScreen();
  _rewardPanel.SetActive(false);
  _showPanelAgain();
  GardenManager::ShowOnFooter();
  _panel.RefreshCurrencies();
  _panel.ShowPoints(box);
  PropertyManager::Sync(0);
  PropertyManager::SetPropertyGroup(GroupOfBox(box));
}

// Yields isOK true in two cases: a ticket was chosen, or a payable cost of another kind was
// confirmed. If the cost can't be paid, isOK stays false even after a visit to the shop, so the
// player has to start the draw again.
Observable<GachaDraw::Payment> GachaDraw::AskPayment(GachaBoxInfo gachaBox, GachaBoxDetailInfo gachaDetail) {
  const bool isShopOpened = ShopUtil::IsOpened(UserData());
  // Refers into the coroutine's own copy of the parameter, so it stays valid across the awaits.
  const ItemMI& cost = gachaDetail.requiredItem;
  if (GachaCostUtil::CanPay(UserData(), cost, QenEnv::Now()) && cost.itemType == ItemType::GachaTicket) {
    const auto chosen =
        co_await SelectGachaTicketDialogFactory::Create({.gachaBox = gachaBox,
                                                         .gachaBoxDetail = gachaDetail,
                                                         .userGachaTicketList = UserData().userGachaTicketList,
                                                         .isShopOpened = isShopOpened});
    // An id of 0 counts as no choice and ends the draw before any request is sent.
    co_return Payment{.isOK = chosen.userGachaTicketId > 0, .userGachaTicketId = chosen.userGachaTicketId};
  }
  if (GachaCostUtil::CanPay(UserData(), cost, QenEnv::Now())) {
    const auto confirmed = co_await CommonDialogFactory::CreateConfirm(gachaDetail.display, gachaBox.name);
    co_return Payment{.isOK = confirmed.IsYes()};
  }
  // A GachaTicketPlus cost skips the shop even while it is open; like any shortage with a closed
  // shop, it gets the plain notice below.
  if (isShopOpened &&
      !(cost.itemType == ItemType::Property && cost.itemId == static_cast<int64_t>(PropertyType::GachaTicketPlus))) {
    co_await OfferShop(cost);
    co_return Payment{};
  }
  co_await CommonDialogFactory::CreateInformation(Text("[MISSING]", TextUtil::GetItemName(cost)), Text("[CONFIRM]"));
  co_return Payment{};
}

Observable<Unit> GachaDraw::OfferShop(ItemMI item) {
  const auto asked =
      co_await CommonDialogFactory::CreateConfirm(Text("[GACHA_DRAW_FAILURE_REASON]", TextUtil::GetItemName(item)));
  if (!asked.IsYes()) co_return {};
  co_await ShopUtil::OpenShopDialogObservable(
      item.itemType, item.itemId, item.itemType == ItemType::GachaTicket ? ShopTabType::Present : ShopTabType::Orb);
  co_return {};
}

Observable<std::vector<UserItemPtr>> GachaDraw::Request(GachaBoxInfo gachaBox, GachaBoxDetailInfo gachaDetail,
                                                        int64_t userGachaTicketId) {
  PropertyManager::SetPropertyGroup(PropertyGroupType::None);
  const GachaDrawApiResponse drawn = co_await APIConnection::GachaDraw(gachaBox.id, gachaDetail.id, userGachaTicketId);
  // The count has to be taken before the result plays, because RefreshReExecuteGrayoutPanel asks
  // _state whether another draw is left.
  _state.TakeDraw(gachaDetail.id, drawn.drawnCount);
  _panel.RefreshOptionButton(gachaDetail);
  co_return co_await PlayResult(drawn, gachaBox, gachaDetail, userGachaTicketId);
}

// Returns the rewards of this draw followed by those of its repeats: if three draws give 10, 10
// and 1 rewards, the innermost call returns 1, the middle one 11 and the outermost 21. The
// recursion ends when the player stops or the box's period is over.
Observable<std::vector<UserItemPtr>> GachaDraw::PlayResult(GachaDrawApiResponse response, GachaBoxInfo gachaBox,
                                                           GachaBoxDetailInfo gachaDetail, int64_t userGachaTicketId) {
  std::vector<UserItemPtr> rewards =
      ItemUtil::CreateUserItemInfo(Map(response.gachaItemInfoList, &GachaItemInfo::item));
  // Reversed before anything reads the list, so icons, stars and the returned list share one
  // order.
  std::ranges::reverse(rewards);
  const int grade = ItemUtil::GetGrade(rewards);

  _footerDummyButtonPanel.SetActive(false);
  SetRewardItemInfo(rewards);
  MakeDrawEffects();
  _gachaRewardFx->SetRewardItem(rewards);
  _gachaAnimationFx->widget().SetActive(true);
  co_await _gachaAnimationFx->PlayAnimationObservable(grade);
  _rewardPanel.SetActive(true);
  _gachaAnimationFx->SetCircleLight(grade);
  _gachaRewardFx->SetStarPanel(rewards);
  co_await _gachaRewardFx->ShowRewardItemObservable(rewards.size() == 1, EFFECT_INTERVAL_TIME);

  // For a ticket cost the chosen ticket is synced first, so that the bar is switched on after it
  // knows which ticket to count.
  if (const auto group = GroupOfCost(gachaDetail.requiredItem)) {
    if (gachaDetail.requiredItem.itemType == ItemType::GachaTicket) PropertyManager::Sync(userGachaTicketId);
    PropertyManager::SetPropertyGroup(*group);
  }
  RefreshReExecuteGrayoutPanel();
  for (const Widget* part : std::initializer_list<const Widget*>{&_reExecuteButtonBase, &_reExecuteButton,
                                                                 &_cancelButton, &_gachaResultScreenShotButton}) {
    part->SetActive(true);
  }
  bool isAgain =
      co_await Merge(OnceTapped(_reExecuteButton).Select([] { return true; }), OnceTapped(_cancelButton).Select([] {
        return false;
      })).First();
  // The result screen can stay open past the end of the period, so the check made in Draw is
  // repeated here. Rewards already won are still returned.
  if (isAgain && HasEndedBy(gachaBox, QenEnv::Now())) {
    co_await CommonDialogFactory::CreateConfirmOverPeriod().Maybe();
    isAgain = false;
  }
  // Needed before a repeat as well: the tree and circle light of this draw are switched on without
  // clearing earlier ones, so they would remain beside those of the next.
  ClearResultScreen();
  if (!isAgain) co_return rewards;
  std::vector<UserItemPtr> next = co_await Request(gachaBox, gachaDetail, userGachaTicketId);
  rewards.insert(rewards.end(), next.begin(), next.end());
  co_return rewards;
}

// The effects of a draw hold two dozen item icons, so a window that is only looked at goes without them.
void GachaDraw::MakeDrawEffects() {
  // Both effects are created and released together, so this one pointer answers for both.
  if (_gachaAnimationFx) return;
  _gachaAnimationFx = UIManager::CreateContent<GachaAnimationFx>(_animationFxBase);
  _gachaAnimationFx->widget().SetActive(false);
  _gachaRewardFx = UIManager::CreateContent<GachaRewardFx>(_gachaResultScreenShotTargetBase);
  // Must precede ResetRewardItem, which puts this sprite into the slots.
  _gachaRewardFx->SetEmptySprite(std::string(GachaBoxPanel::kEmptySprite));
  _gachaRewardFx->ResetRewardItem();
}

Observable<Unit> GachaDraw::OnceTapped(const Button& button) {
  return ButtonExtension::OnClickIntentAsObservable(button, ButtonClickIntent::OnlyOneTap).First();
}

// Can run before MakeDrawEffects, when a draw ends without a result, hence the checks on both
// pointers.
void GachaDraw::ClearResultScreen() const {
  _footerDummyButtonPanel.SetActive(true);
  for (const Widget* part :
       {&_rewardPanel, &_reExecuteButtonBase, &_reExecuteGrayoutPanel, static_cast<const Widget*>(&_cancelButton),
        static_cast<const Widget*>(&_gachaResultScreenShotButton)}) {
    part->SetActive(false);
  }
  if (_gachaAnimationFx) {
    _gachaAnimationFx->widget().SetActive(false);
    _gachaAnimationFx->HideEffect();
  }
  if (_gachaRewardFx) _gachaRewardFx->ResetRewardItem();
}

void GachaDraw::SetRewardItemInfo(const std::vector<UserItemPtr>& rewards) const {
  _rewardItemInfoPanel.SetActive(rewards.size() == 1);
  if (rewards.size() != 1) return;
  const UserItemInfo& item = *rewards.front();
  const bool isNamedAlone = item.itemType() == ItemType::AvatarEquipment || item.itemType() == ItemType::Obje;
  _rewardItemInfoText.SetText(isNamedAlone ? TextUtil::GetItemName(item)
                                           : Text("[MULTIPLY_NUM_2]", TextUtil::GetItemName(item), item.num));
}

// Grays out the repeat button when the balance is below the cost or _state allows no more draws.
// With a cost of 10, a balance of 9 grays it out and 10 does not. Outside a draw there is no
// current detail and nothing changes.
void GachaDraw::RefreshReExecuteGrayoutPanel() const {
  if (!_currentGachaDetail) return;
  const GachaBoxDetailInfo& detail = *_currentGachaDetail;
  const ItemMI& cost = detail.requiredItem;
  int held = 0;
  // A chosen ticket counts by itself: other tickets don't add to the balance, and one that is no
  // longer usable counts as 0.
  if (_currentUserGachaTicketId > 0) {
    const UserGachaTicketInfo* ticket = UsableTicket(UserData(), _currentUserGachaTicketId, QenEnv::Now());
    held = ticket ? ticket->num : 0;
  } else if (cost.itemType == ItemType::Property) {
    held = PropertyCount(UserData(), static_cast<PropertyType>(cost.itemId));
  } else {
    held = Orbs(UserData(), ItemUtil::IsPaidOrbs(cost));
  }
  _reExecuteGrayoutPanel.SetActive(held < cost.num || !_state.CanDraw(detail));
}

// Goes through the requests rather than the rewards, so a request is listed once even if its item
// was drawn several times. Type and id must both match, and one dialog shows all the matches.
Observable<Unit> GachaDraw::OpenFulfilledCoaxes(std::vector<UserItemPtr> rewards) {
  std::vector<UserCoaxInfo> fulfilled;
  for (const UserCoaxInfo& coax : _userCoaxList) {
    const bool isDrawn = std::ranges::any_of(rewards, [&coax](const UserItemPtr& item) {
      return item->itemType() == coax.itemType && item->itemId() == coax.itemId;
    });
    if (coax.coaxType == CoaxType::Present && isDrawn) fulfilled.push_back(coax);
  }
  if (fulfilled.empty()) co_return {};
  co_await CoaxPresentAchieveDialogFactory::Create({.userCoaxList = fulfilled});
  co_return {};
}

Observable<Unit> GachaDraw::TakeResultScreenShot() const {
  // Taken before the whiteout, so the flash isn't in the picture. An empty bitmap means failure,
  // which is reported after the sound and the flash have played.
  Bitmap shot = CameraRollUtil::TakeGachaResultScreenShot(_gachaResultScreenShotTargetBase);
  SoundManager::Sfx().ForcePlay("Sound/SE/Garden/TakeScreenShot", true);
  co_await ScreenShotWhiteoutEffectItem::PlayAnimationObservable();
  if (shot.empty()) {
    co_await ScreenShotCommonPanelFactory::Create(
        {.title = Text("[ERROR]"), .content = Text("[SCREENSHOT_ERROR_MESSAGE_1]")});
    co_return {};
  }
  co_await ScreenShotConfirmPanelFactory::Create({.texture = std::move(shot), .isAvatarScreenShot = false});
  co_return {};
}

// Drops both pointers, so the next draw builds new effects. PlayResult uses them across its
// awaits, so this must not run while a draw is playing.
void GachaDraw::ReleaseEffects() {
  _gachaAnimationFx.reset();
  _gachaRewardFx.reset();
}

}  // namespace velmora
