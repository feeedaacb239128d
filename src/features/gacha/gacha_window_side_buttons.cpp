/*
 * Binds the buttons around the panel of boxes and carries out what they do. A handler typically
 * reads the current tab and box, waits for a server call or a dialog, and then calls SetProperty
 * to give the currency bar back to the window. Those that can change what the player owns or can
 * open also refresh the points, the badges or the whole panel. Because a handler is suspended
 * while it waits, what it needs afterwards is copied before the first wait.
 */
#include "features/gacha/gacha_window_script.h"

#include "avatar/ui/avatar_parts_detail_dialog.h"
#include "base/lists.h"
#include "features/gacha/gacha_catalog_dialog.h"
#include "features/gacha/gacha_point_trade_dialog.h"
#include "features/gacha/gacha_revival_box_dialog.h"
#include "features/obje/obje_status_dialog.h"
#include "features/shop/bonus/vip_dialog.h"
#include "features/shop/open_shop.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "rules/item.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/endpoints/quest.h"
#include "server/api/endpoints/web_browser.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/links/web_util.h"
#include "services/core/sound/sound_manager.h"
#include "services/util/text_util.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/items/reward_fly_in.h"
#include "ui/screenshot/camera_roll.h"
#include "ui/screenshot/screen_shot_panels.h"

namespace velmora {
namespace {

using namespace GachaRules;

}  // namespace

// The side buttons.

void GachaUIScript::BindSideButtons() {
  for (const Button& button : _footerDummyButtonList) {
    // The value is read once at binding and travels with the handler.
    OnTap(button, [this, value = button.Value()] { Leave(value); });
  }
  OnTap(_screenButton, [this] {
    // Leaving is blocked during a draw, and the check for an empty list protects front().
    if (!_isGachaExecuting && !_footerDummyButtonList.empty()) Leave(_footerDummyButtonList.front().Value());
  });
  OnTap(_footerDummyButton, [this] { ShowFirstAvatarBox(); });
  OnTap(_loginBonusButton, [this] { return OnClickSpotBonus(); });
  OnTap(_catalogButton, [this] { return OnClickCatalog(); });
  OnTap(_itemDetailButton, [this] { return OnClickItemDetail(); });
  OnTap(_tradeButton, [this] { return OnClickTrade(); });
  // The box is looked up at the tap and not at binding, so the link follows the box then on show.
  OnTap(_externalLinkButton, [this] { WebUtil::OpenGachaBoxExternalLink(CurrentOrFirstBox()); });
  OnTap(_vipButton, [this] { return OnClickVip(); });
  OnTap(_gachaRevivalButton, [this] { return OnClickRevival(); });
  // The general tap sound is off because the handler plays the sound of the camera itself.
  OnTap(_gachaResultScreenShotButton, [this] { return OnClickResultScreenShot(); }, {.isPlaySE = false});
}

Observable<Unit> GachaUIScript::OnClickResultScreenShot() {
  // Taken before the first wait, so the white flash that follows is not in the picture.
  Bitmap shot = CameraRollUtil::TakeGachaResultScreenShot(_gachaResultScreenShotTargetBase);
  SoundManager::Sfx().ForcePlay("Sound/SE/Garden/TakeScreenShot", true);
  co_await ScreenShotWhiteoutEffectItem::PlayAnimationObservable();
  // An empty bitmap means that no picture was made. The message comes after the flash, so the tap
  // looks the same up to this point.
  if (shot.empty()) {
    co_await ScreenShotCommonPanelFactory::Create(
        {.title = Text("[ERROR]"), .content = Text("[SCREENSHOT_ERROR_MESSAGE_1]")});
    co_return {};
  }
  co_await ScreenShotConfirmPanelFactory::Create({.texture = std::move(shot), .isAvatarScreenShot = false});
  co_return {};
}

void GachaUIScript::ShowFirstAvatarBox() {
  if (!_tabList.empty()) _tabList.front().SetOn(true);
  if (_targetGachaBoxList.empty()) return;
  // A copy, because the call to SetGachaBox may change the list it comes from.
  const GachaBoxInfo first = _targetGachaBoxList.front();
  // A box that is already the current one is not set again; the lists below still scroll back.
  if (_currentAvatarGachaBoxId != first.id) SetGachaBox(first, _currentToggleValue);
  if (!_pickupItemList.empty()) _pickUpItemInfiniteScroll->ChangeScrollPositionEdge(false, true);
  _bannerInfiniteScroll->ChangeScrollPositionEdge(true, true);
}

// Receives the bonus of the tab on show; a tab other than the avatar one asks for the obje bonus.
// Rewards are presented in one of two ways, flying from the button or listed in a dialog.
Observable<Unit> GachaUIScript::OnClickSpotBonus() {
  const bool isAvatarTab = _currentToggleValue == static_cast<int>(GachaTabType::Avatar);
  const SpotBonusType type =
      isAvatarTab ? SpotBonusType::AvatarGachaBonusButtonTapped : SpotBonusType::ObjeGachaBonusButtonTapped;
  // Skipping on and no tutorial gives true; skipping on during the tutorial gives false, and the
  // dialog appears.
  const bool isSkipping = _isSkipRewardDialog && !_isPlayingTutorial;
  if (isSkipping) {
    std::vector<ItemMI> flying;
    const DateTime now = QenEnv::Now();
    for (const SpotBonusMB* row : GetMasterOf<SpotBonusMB>().FindAll(&SpotBonusMB::type, type)) {
      // The start is exclusive and the end inclusive: for a row from 10:00 to 12:00, a tap at
      // exactly 10:00 adds nothing and one at exactly 12:00 still does.
      if (row->startDate < now && row->endDate >= now)
        flying.insert(flying.end(), row->rewardItemList.begin(), row->rewardItemList.end());
    }
    // Starts before the server has answered, which is why the rewards come from the master rows
    // and not from the response.
    ItemUtil::PlayRewardReceiveAnimationFromButton(flying, _loginBonusButton, *_harvestBasket);
  }
  const auto received = co_await APIConnection::SpotBonusReceive(type);
  if (!isSkipping) {
    co_await CommonReceiveDialogFactory::Create(ItemUtil::PutTogetherItemMI(received.rewardItemList));
  }
  // Comes after the server call because it asks again which bonuses are received. If another row
  // of the type is still open, the button stays uncovered.
  _loginBonusButtonGrayoutPanel.SetActive(!IsShowBadge(_currentToggleValue));
  ActivateBadges();
  RefreshCurrencies();
  SetProperty();
  co_return {};
}

Observable<Unit> GachaUIScript::OnClickCatalog() {
  // Read once before the wait, so that the items fetched and the box looked up below belong to the
  // same id even if the choice changes meanwhile.
  const int64_t boxId = GetCurrentGachaBoxId(_currentToggleValue);
  const auto information = co_await APIConnection::GachaGetGachaItemList(boxId);
  std::vector<ItemMI> items;
  // Flattens the tables by rarity into one list in the order received. An item listed in two
  // tables appears twice.
  for (const GachaRarityTableInfo& table : information.gachaRarityTableList) {
    for (const GachaAppearanceRateInfo& rate : table.gachaAppearanceRateList) {
      items.push_back({.itemType = rate.itemType, .itemId = rate.itemId});
    }
  }
  // Null if the box is no longer in the list; the dialog then gets an empty box along with the
  // items.
  const GachaBoxInfo* box = FindBy(_targetGachaBoxList, &GachaBoxInfo::id, boxId);
  co_await GachaCatalogDialogFactory::Create(
      {.gachaBox = box ? *box : GachaBoxInfo{},
       .gachaItemList = items,
       .isShowCoaxButton = _currentToggleValue == static_cast<int>(GachaTabType::Avatar)})
      .Maybe();
  SetProperty();
  co_return {};
}

Observable<Unit> GachaUIScript::OnClickItemDetail() {
  const int64_t boxId = GetCurrentGachaBoxId(_currentToggleValue);
  // The id is appended directly to the configured address, so for box 42 it ends in 42.
  co_await WebViewDialogFactory::CreatePage("[ITEM_DETAIL_DISPLAY]",
                                            ConfigData::Instance().velmoraGachaItemDetailURL + std::to_string(boxId))
      .Maybe();
  SetProperty();
  co_return {};
}

Observable<Unit> GachaUIScript::OnClickTrade() {
  const GachaBoxInfo* box = FindBy(_targetGachaBoxList, &GachaBoxInfo::id, GetCurrentGachaBoxId(_currentToggleValue));
  if (!box) co_return {};
  // Copied because the pointer leads into _targetGachaBoxList, which may be rebuilt while the
  // dialog is open.
  const GachaBoxInfo traded = *box;
  co_await GachaPointTradeDialogFactory::Create({.gachaBox = traded}).Maybe();
  // Points may have been spent in the dialog, so the text is written again for the same box.
  SetPointText(traded);
  SetProperty();
  co_return {};
}

Observable<Unit> GachaUIScript::OnClickVip() {
  co_await VipDialogFactory::Create({}).Maybe();
  SetProperty();
  co_return {};
}

// Lets the player bring back an ended box. The lists are fetched again only if a revival took
// place, but the panel is refreshed either way.
Observable<Unit> GachaUIScript::OnClickRevival() {
  // Stays raised over the dialog and both server calls, until the panel has been rebuilt from the
  // final state.
  _isSkipOpenMethod = true;
  const auto information = co_await APIConnection::GachaGetGachaRevivalInformation();
  GachaRevivalBoxDialogRequest request{.gachaBoxList = information.gachaBoxList};
  request.propertyGroupType = PropertyGroupType::GachaRevival;
  const auto answer = co_await GachaRevivalBoxDialogFactory::Create(std::move(request));
  if (answer.isExecutedRevival) {
    const auto boxes = co_await APIConnection::GachaGetGachaBoxList(false);
    // Has to precede RefreshPanel, which would otherwise show the boxes from before the revival.
    _state.Reload(boxes.gachaBoxList, boxes.gachaBoxDetailList);
  }
  SetProperty();
  RefreshPanel(_currentToggleValue);
  _isSkipOpenMethod = false;
  co_return {};
}

Observable<Unit> GachaUIScript::OnClickPickUpItem(ItemMI item) {
  // Noted before the dialog opens, while the list still has its position.
  _previousPickUpPanelPosition = _pickUpItemInfiniteScroll->GetNormalizedPosition();
  if (IsObjeTab(_currentToggleValue)) {
    co_await ObjeStatusDialogFactory::Create({.objeId = item.itemId}).Maybe();
  } else {
    co_await AvatarPartsDetailDialogFactory::Create({.avatarEquipmentId = item.itemId}).Maybe();
  }
  SetProperty();
  co_return {};
}

// Shows the locked box as an ordinary tap on its banner would, then explains the rank it needs and
// leads to the shop. The refresh at the end picks up a rank gained there.
Observable<Unit> GachaUIScript::OnClickVipLockedBanner(GachaBoxInfo box) {
  OnClickGachaBannerScrollItemAction(box);
  co_await CommonDialogFactory::CreateWithTitleAndContent(
      Text("[CONFIRM]"), Text("[OPEN_IN_VIP_LEVEL_CONTENT]", UpperVipRank(box.conditionId)));
  co_await ShopUtil::OpenOrbShopDialogObservable().Maybe();
  RefreshPanel(_currentToggleValue);
  SetProperty();
  co_return {};
}

std::vector<ToggleWithValueAndBadge> GachaUIScript::TabsOf() const {
  std::vector<ToggleWithValueAndBadge> tabs;
  // FindAll gives the tabs in the order of the template, and the first of them is the one
  // ShowFirstAvatarBox turns on.
  for (const Widget& tab : widget().FindAll("tab")) tabs.emplace_back(tab);
  return tabs;
}

}  // namespace velmora
