/*
 * Runs the buttons beside the gacha panel: which of them show for a tab, and what each tap starts.
 * ShowFor works from the tab and box it is given, while the flows ask the panel for its current
 * tab or box. They reach the window through the hooks, and those that finish a dialog or a bonus
 * call setProperty to put its bar back. Init has to run before a bonus is taken, as it creates the
 * basket and reads the flags that TakeSpotBonus uses.
 */
#include "features/gacha/gacha_side_buttons.h"

#include "features/gacha/gacha_catalog_dialog.h"
#include "features/gacha/gacha_point_trade_dialog.h"
#include "features/gacha/gacha_revival_box_dialog.h"
#include "features/shop/bonus/vip_dialog.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "prefs/config.h"
#include "rules/item.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/endpoints/quest.h"
#include "server/api/endpoints/web_browser.h"
#include "services/core/config_data.h"
#include "services/core/links/web_util.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/items/reward_fly_in.h"

namespace velmora {

// The state and the panel are held by reference, so both must outlive this object.
GachaSideButtons::GachaSideButtons(const WidgetScript* window, GachaState& state, const GachaBoxPanel& panel,
                                   Hooks hooks)
    : ScriptPart(window),
      _state(state),
      _panel(panel),
      _hooks(std::move(hooks)),
      _loginBonusButton(window, "loginBonusButton"),
      _loginBonusButtonPanel(window, "loginBonusButtonPanel"),
      _loginBonusButtonGrayoutPanel(window, "loginBonusButtonGrayoutPanel"),
      _catalogButton(window, "catalogButton"),
      _itemDetailButton(window, "itemDetailButton"),
      _tradeButton(window, "tradeButton"),
      _externalLinkButton(window, "externalLinkButton"),
      _vipButton(window, "vipButton"),
      _vipButtonPanel(window, "vipButtonPanel"),
      _gachaRevivalButton(window, "gachaRevivalButton"),
      _gachaRevivalButtonPanel(window, "gachaRevivalButtonPanel") {}

void GachaSideButtons::Init(const Widget& window) {
  _harvestBasket = UIManager::CreateContent<HarvestBasketItem>(window);
  // Both flags are read once here; a setting changed later, or a tutorial that ends, is not
  // noticed until Init runs again.
  _isPlayingTutorial = TutorialManager::isPlayingTutorial();
  _isSkipRewardDialog = LocalPrefsUtil::Config::SkipRewardDialogSetting.Get();
}

void GachaSideButtons::ShowFor(int tab, const GachaBoxInfo& box) const {
  const bool isAvatarTab =
      tab == static_cast<int>(GachaTabType::Avatar) || tab == static_cast<int>(GachaTabType::GachaRevivalAvatar);
  _externalLinkButton.SetActive(!box.url.empty());
  // An id of 0 or below hides the catalogue even on an avatar tab; OpenCatalog sends the panel's
  // box id to the server.
  _catalogButton.SetActive(isAvatarTab && box.id > 0);
  ShowBonusLeft();
  _loginBonusButtonPanel.SetActive(tab == static_cast<int>(GachaTabType::Avatar) ||
                                   tab == static_cast<int>(GachaTabType::Obje));
  _vipButtonPanel.SetActive(tab == static_cast<int>(GachaTabType::Vip));
  _gachaRevivalButtonPanel.SetActive(tab == static_cast<int>(GachaTabType::GachaRevivalAvatar));
}

// Only the grey cover changes here; whether the button's panel shows at all is up to ShowFor.
void GachaSideButtons::ShowBonusLeft() const { _loginBonusButtonGrayoutPanel.SetActive(!_hooks.hasBonus()); }

Observable<Unit> GachaSideButtons::TakeSpotBonus() {
  const bool isAvatarTab = _panel.tab() == static_cast<int>(GachaTabType::Avatar);
  // Every tab but Avatar counts as obje here, which fits ShowFor: it shows the bonus on those two
  // tabs alone.
  const SpotBonusType type =
      isAvatarTab ? SpotBonusType::AvatarGachaBonusButtonTapped : SpotBonusType::ObjeGachaBonusButtonTapped;
  // The tutorial shows the reward dialog even when the setting skips it.
  const bool isSkipping = _isSkipRewardDialog && !_isPlayingTutorial;
  if (isSkipping) {
    // The flight starts before the server answers, so its rewards are worked out from the master
    // rows of this bonus type that are running now. The dialog on the other path shows the
    // server's own list instead.
    std::vector<ItemMI> flying;
    const DateTime now = QenEnv::Now();
    for (const SpotBonusMB* row : GetMasterOf<SpotBonusMB>().FindAll(&SpotBonusMB::type, type)) {
      // The end date still counts and the start date does not: a row from 10:00 to 12:00 is taken
      // at 12:00 sharp but not at 10:00 sharp.
      if (row->startDate < now && row->endDate >= now)
        flying.insert(flying.end(), row->rewardItemList.begin(), row->rewardItemList.end());
    }
    ItemUtil::PlayRewardReceiveAnimationFromButton(flying, _loginBonusButton, *_harvestBasket);
  }
  const auto received = co_await APIConnection::SpotBonusReceive(type);
  if (!isSkipping) {
    co_await CommonReceiveDialogFactory::Create(ItemUtil::PutTogetherItemMI(received.rewardItemList));
  }
  // Comes after the server's answer on both paths, since the bonus just taken can change what is
  // left, the badges and the currencies.
  ShowBonusLeft();
  _hooks.activateBadges();
  _panel.RefreshCurrencies();
  _hooks.setProperty();
  co_return {};
}

Observable<Unit> GachaSideButtons::OpenCatalog() {
  // Read once before the wait, so the items and the box looked up below belong to the same id even
  // if the panel has moved on.
  const int64_t boxId = _panel.CurrentBoxId();
  const auto information = co_await APIConnection::GachaGetGachaItemList(boxId);
  // Flattens the nested tables into one list in the server's order. The rates are left out, and an
  // item found in two tables appears twice.
  std::vector<ItemMI> items;
  for (const GachaRarityTableInfo& table : information.gachaRarityTableList) {
    for (const GachaAppearanceRateInfo& rate : table.gachaAppearanceRateList) {
      items.push_back({.itemType = rate.itemType, .itemId = rate.itemId});
    }
  }
  // A box that is no longer listed does not stop the catalogue: it opens with a default
  // GachaBoxInfo and the items received.
  const GachaBoxInfo* box = _panel.FindListed(boxId);
  co_await GachaCatalogDialogFactory::Create(
      {.gachaBox = box ? *box : GachaBoxInfo{},
       .gachaItemList = items,
       .isShowCoaxButton = _panel.tab() == static_cast<int>(GachaTabType::Avatar)})
      .Maybe();
  _hooks.setProperty();
  co_return {};
}

Observable<Unit> GachaSideButtons::OpenItemDetail() {
  const int64_t boxId = _panel.CurrentBoxId();
  // The id is appended directly to the configured address, so that address has to end where an id
  // can follow.
  co_await WebViewDialogFactory::CreatePage("[ITEM_DETAIL_DISPLAY]",
                                            ConfigData::Instance().velmoraGachaItemDetailURL + std::to_string(boxId))
      .Maybe();
  _hooks.setProperty();
  co_return {};
}

Observable<Unit> GachaSideButtons::OpenTrade() {
  const GachaBoxInfo* box = _panel.FindListed(_panel.CurrentBoxId());
  if (!box) co_return {};
  // The copy keeps the box usable through the wait, whatever becomes of the list the pointer leads
  // into; ShowPoints needs it afterwards.
  const GachaBoxInfo traded = *box;
  co_await GachaPointTradeDialogFactory::Create({.gachaBox = traded}).Maybe();
  _panel.ShowPoints(traded);
  _hooks.setProperty();
  co_return {};
}

void GachaSideButtons::OpenExternalLink() const { WebUtil::OpenGachaBoxExternalLink(_panel.CurrentOrFirstBox()); }

Observable<Unit> GachaSideButtons::OpenVip() {
  co_await VipDialogFactory::Create({}).Maybe();
  _hooks.setProperty();
  co_return {};
}

Observable<Unit> GachaSideButtons::OpenRevival() {
  // The hold begins before the first wait and ends after refreshPanel, so the window takes up its
  // box again only once the lists are renewed.
  _hooks.holdShowing(true);
  const auto information = co_await APIConnection::GachaGetGachaRevivalInformation();
  GachaRevivalBoxDialogRequest request{.gachaBoxList = information.gachaBoxList};
  // Assigned separately because the member comes from the base struct, which a designated
  // initializer cannot name.
  request.propertyGroupType = PropertyGroupType::GachaRevival;
  const auto answer = co_await GachaRevivalBoxDialogFactory::Create(std::move(request));
  // The lists are fetched again only after a revival. Reload replaces the boxes and options but
  // keeps the counts of draws.
  if (answer.isExecutedRevival) {
    const auto boxes = co_await APIConnection::GachaGetGachaBoxList(false);
    _state.Reload(boxes.gachaBoxList, boxes.gachaBoxDetailList);
  }
  _hooks.setProperty();
  _hooks.refreshPanel();
  _hooks.holdShowing(false);
  co_return {};
}

}  // namespace velmora
