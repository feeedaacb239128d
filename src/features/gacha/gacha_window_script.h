// The gacha window's script, declared once for the files that define it: gacha_window.cpp opens it and holds the
// panel of boxes, gacha_window_draw.cpp the draw with its effects and results, and gacha_window_side_buttons.cpp the
// buttons beside the panel.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/lifetime.h"
#include "features/gacha/gacha_banner_scroll_item.h"
#include "features/gacha/gacha_effects.h"
#include "features/gacha/gacha_execute_button.h"
#include "features/gacha/gacha_state.h"
#include "features/gacha/gacha_window.h"
#include "master/enums/shop.h"
#include "master/item.h"
#include "records/user/item.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/locked_ui.h"
#include "ui/items/harvest_basket_item.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/badges.h"

namespace velmora {

// One object whose methods are defined over several source files but share the members below.
// _currentToggleValue and the box ids say what is on show, and a tap handler reads them to know
// which box it acts on. Handlers that return an Observable wait for dialogs and server calls, so
// the lists may have been replaced by the time they continue.
class GachaUIScript : public WindowWithLockedUIBase<GachaUIRequest, GachaUIResponse> {
 public:
  static constexpr auto kTemplate = "gacha_window";

  // What the check before a draw reports back. A default-made value means that the draw does not
  // go on and that no ticket was chosen.
  struct GachaDrawInfo {
    bool isOK = false;
    int64_t userGachaTicketId = 0;
  };

  void Init() override;
  void Open() override;
  void Close() override;
  // The raw value of the tab, to be cast to GachaTabType before it is compared with an enumerator.
  int GetCurrentGachaTabType() const { return _currentToggleValue; }

 private:
  static constexpr float kTabBarWidth = 1040, kTabHeight = 92;
  static constexpr std::string_view kEmptySprite = "Icon/gacha";

  // The panel.
  int64_t GetCurrentGachaBoxId(int tab) const;
  // Returned by value, so the caller's box stays valid when the lists are rebuilt.
  GachaBoxInfo CurrentOrFirstBox() const;
  void CreateScrollBanner(int value);
  void OnUpdateBannerItem(GachaBannerScrollItem& cell, const GachaBoxInfo& box);
  void OnClickGachaBannerScrollItemAction(const GachaBoxInfo& box);
  // Also called with the value already current, to rebuild the panel after a revival or a visit to
  // the shop has changed what it should show.
  void RefreshPanel(int value);
  void ActivateBadges() const;
  // Takes its own copy of the box, so an element of _targetGachaBoxList can be passed even if that
  // list changes during the call.
  void SetGachaBox(GachaBoxInfo gachaBox, int tabType);
  void CreatePickUpItem(const GachaBoxInfo& box);
  void SetMainBanner(int64_t bannerId);
  void ShowGachaButtons(const GachaBoxInfo& box);
  void FillGachaButton(GachaExecuteButton& button, const GachaBoxInfo& box, const GachaBoxDetailInfo& detail,
                       bool isVipOk);
  void SetPeriodText(const GachaBoxInfo& box);
  void SetTimer(DateTime end);
  // Empties _timer before the old subscription is disposed of, so the member does not hold on to a
  // finished timer and a second call meets just an empty subscription.
  void DisposeTimer() { std::exchange(_timer, {}).Dispose(); }
  void GrayOutAllButtons() const;
  // Takes the box explicitly, because after a trade the text is written for the box that was
  // traded.
  void SetPointText(const GachaBoxInfo& box);
  void SetScrollText() const;
  void SetCurrencyText(const UserCurrencyInfo& currency) const;
  void RefreshCurrencies();
  void SetProperty() const;
  bool IsShowBadge(int value) const;
  bool IsObjeTabLocked() const;
  void SaveReminders() const;

  // The draw.
  Observable<Unit> OnClickGachaExecute(GachaBoxInfo gachaBox, GachaBoxDetailInfo gachaDetail);
  Hold BeginDrawing(const GachaBoxInfo& box, const GachaBoxDetailInfo& detail, int64_t userGachaTicketId);
  void EndDrawing(const GachaBoxInfo& box);
  // Its answer carries both whether to go on and the ticket to use, which the draw below takes as
  // userGachaTicketId.
  Observable<GachaDrawInfo> OpenShopDialogIfNeededObservable(GachaBoxInfo gachaBox, GachaBoxDetailInfo gachaDetail);
  static ShopTabType GetShopTabType(const ItemMI& item);
  Observable<Unit> OpenShopDialogObservable(ItemMI item);

  Observable<std::vector<UserItemPtr>> OnClickGachaExecuteObservable(GachaBoxInfo gachaBox,
                                                                     GachaBoxDetailInfo gachaDetail,
                                                                     int64_t userGachaTicketId);

  void RefreshGachaExecuteButton(const GachaBoxDetailInfo& detail) const;

  Observable<std::vector<UserItemPtr>> PlayGachaAnimationObservable(GachaDrawApiResponse response,
                                                                    GachaBoxInfo gachaBox,
                                                                    GachaBoxDetailInfo gachaDetail,
                                                                    int64_t userGachaTicketId);

  void MakeDrawEffects();
  Observable<Unit> ShowDrawCutShortObservable();
  Observable<Unit> OnceTapped(const Button& button);
  void ClearResultScreen() const;
  void SetRewardItemInfo(const std::vector<UserItemPtr>& rewards) const;
  void RefreshReExecuteGrayoutPanel() const;
  Observable<Unit> OpenFulfilledCoaxes(std::vector<UserItemPtr> rewards);

  // The side buttons.
  void BindSideButtons();
  Observable<Unit> OnClickResultScreenShot();
  // Reached from the footer buttons and from a tap beside the frame, which stands for the first of
  // them.
  void Leave(int value) { AnswerAndStay({.selectedTabValue = value}); }
  void ShowFirstAvatarBox();
  Observable<Unit> OnClickSpotBonus();
  Observable<Unit> OnClickCatalog();
  Observable<Unit> OnClickItemDetail();
  Observable<Unit> OnClickTrade();
  Observable<Unit> OnClickVip();
  Observable<Unit> OnClickRevival();
  Observable<Unit> OnClickPickUpItem(ItemMI item);
  Observable<Unit> OnClickVipLockedBanner(GachaBoxInfo box);

  // Parts of the template.
  Button _screenButton{this, "screenButton"};
  // Each part is looked up by the string beside it, so that string has to match the template,
  // whatever the member is called.
  Widget _framePanel{this, "framePanel"};
  Widget _buttonBase{this, "buttonBase"};
  // Filled by a member function while the object is still being constructed. TabsOf may therefore
  // use the base class, which is complete by then, but not members declared further down.
  std::vector<ToggleWithValueAndBadge> _tabList = TabsOf();
  Widget _tabBarRT{this, "tabBarRT"};
  Widget _objeTab{this, "objeTab"};
  RecyclingList<IconItem> _pickUpItemInfiniteScroll{this, "pickUpItemInfiniteScroll"};
  RecyclingList<GachaBannerScrollItem> _bannerInfiniteScroll{this, "bannerInfiniteScroll"};
  Label _paidCurrencyText{this, "paidCurrencyText"};
  Label _freeCurrencyText{this, "freeCurrencyText"};
  Label _pointText{this, "pointText"};
  Image _mainBannerImage{this, "mainBannerImage"};
  Widget _rewardPanel{this, "rewardPanel"};
  Widget _rewardItemInfoPanel{this, "rewardItemInfoPanel"};
  Label _rewardItemInfoText{this, "rewardItemInfoText"};
  Button _reExecuteButton{this, "reExecuteButton"};
  Widget _reExecuteGrayoutPanel{this, "reExecuteGrayoutPanel"};
  Widget _reExecuteButtonBase{this, "reExecuteButtonBase"};
  Button _cancelButton{this, "cancelButton"};
  Button _itemDetailButton{this, "itemDetailButton"};
  // The spelling inside the string is the key for the lookup; changing it here alone would lose
  // the part.
  Widget _itemDetaiButtonGrayoutPanel{this, "itemDetaiButtonGrayoutPanel"};
  Button _tradeButton{this, "tradeButton"};
  Widget _tradeButtonGrayoutPanel{this, "tradeButtonGrayoutPanel"};
  Widget _footerDummyButtonPanel{this, "footerDummyButtonPanel"};
  Button _footerDummyButton{this, "footerDummyButton"};
  // The first entry has a second role: its value is the answer for a tap beside the frame, so the
  // order counts.
  std::vector<Button> _footerDummyButtonList = All<Button>(this, "footerDummyLeaveButton");
  Widget _headerPanel{this, "headerPanel"};
  Widget _pickUpImage{this, "pickUpImage"};
  Label _timeText{this, "timeText"};
  Button _externalLinkButton{this, "externalLinkButton"};
  Button _catalogButton{this, "catalogButton"};
  // Besides taking the tap, it is the place from which the bonus rewards fly.
  ButtonWithBadge _loginBonusButton{this, "loginBonusButton"};
  Button _vipButton{this, "vipButton"};
  Widget _loginBonusButtonPanel{this, "loginBonusButtonPanel"};
  Widget _vipButtonPanel{this, "vipButtonPanel"};
  Widget _loginBonusButtonGrayoutPanel{this, "loginBonusButtonGrayoutPanel"};
  Widget _scrollListPanel{this, "scrollListPanel"};
  Widget _tradeListPanel{this, "tradeListPanel"};
  Label _goldScrollText{this, "goldScrollText"};
  Label _silverScrollText{this, "silverScrollText"};
  Label _gachaEmptyText{this, "gachaEmptyText"};
  Widget _gachaEmptyPanel{this, "gachaEmptyPanel"};
  Button _gachaRevivalButton{this, "gachaRevivalButton"};
  Widget _gachaRevivalButtonPanel{this, "gachaRevivalButtonPanel"};
  Button _gachaResultScreenShotButton{this, "gachaResultScreenShotButton"};
  // The part of the window that goes into the picture of the results.
  Widget _gachaResultScreenShotTargetBase{this, "gachaResultScreenShotTargetBase"};
  Widget _animationFxBase{this, "animationFxBase"};

  std::vector<ToggleWithValueAndBadge> TabsOf() const;

  // State.
  GachaState _state;
  std::vector<UserCoaxInfo> _userCoaxList;
  // The boxes in which the side buttons look up the current id. It may be empty or lack that id,
  // so a lookup has to allow for finding nothing.
  std::vector<GachaBoxInfo> _targetGachaBoxList;
  // Checked for being empty before the pick-up list is scrolled to its edge.
  std::vector<ItemMI> _pickupItemList;
  // Starts at 0, which is GachaTabType::Avatar.
  int _currentToggleValue = 0;
  // Kept apart by tab, so choosing a box in one tab does not disturb the choice in another.
  int64_t _currentAvatarGachaBoxId = 0, _currentObjeGachaBoxId = 0, _currentVipGachaBoxId = 0;
  std::shared_ptr<GachaAnimationFx> _gachaAnimationFx;
  std::shared_ptr<GachaRewardFx> _gachaRewardFx;
  std::vector<std::shared_ptr<GachaExecuteButton>> _gachaExecuteButtonList;
  // While true, a tap beside the frame does not leave the window.
  bool _isGachaExecuting = false;
  std::optional<GachaBoxDetailInfo> _currentGachaDetail;
  int64_t _currentUserGachaTicketId = 0;
  int64_t _currentMainBannerId = 0;
  // Written just before the details of a pick-up item open, while the list still stands where the
  // player left it.
  float _previousPickUpPanelPosition = 0;
  // Where the rewards of the spot bonus fly to. It must be set before that flight starts, since it
  // is dereferenced there.
  std::shared_ptr<HarvestBasketItem> _harvestBasket;
  // Raised for the length of the revival flow and lowered after its last refresh.
  bool _isSkipOpenMethod = false;
  // Takes precedence over _isSkipRewardDialog: during the tutorial the reward dialog is shown even
  // if skipping is on.
  bool _isPlayingTutorial = false;
  bool _isSkipRewardDialog = false;
  // Ended through DisposeTimer, which leaves an empty subscription behind.
  Subscription _timer;
  // No tab has the value -1, so at the start it is equal to none of them.
  int _latestCreateScrollBannerGachaTabType = -1;
};

}  // namespace velmora
