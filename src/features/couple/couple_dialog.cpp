/*
 * Builds two confirmation dialogs over one template, one for offering to become a couple and one
 * for parting. A shared base fills in both users' thumbnails, turns the buttons into No and Yes
 * answers and opens the explanation pages. Each subclass calls the base Init first, then hides the
 * template parts meant for the other dialog and sets its own title and question. The parting
 * dialog adds a message, an optional tick before OK and the chosen present.
 */
#include "features/couple/couple_dialog.h"

#include "base/format.h"
#include "features/shop/cells/property_set_scroll_item.h"
#include "master/master_record.h"
#include "master/tables/shop.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/other_users.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

// What the two confirmations share: both users, the way out, and the explanations.
class CoupleDialogBaseUIScript : public GenericDialogBase<CoupleDialogRequest, CoupleDialogResponse> {
 public:
  static constexpr auto kTemplate = "couple_dialog";

  void Init() override {
    const int64_t partnerId = param().shareUserId;
    ShowPairThumbnails(*_myThumbnailIcon, *_shareUserThumbnailIcon, partnerId, {.isShowLoadingView = true});
    CloseOnTap(_cancelButton, {CommonDialogResultType::No});
    CloseOnTap(_okButton, {CommonDialogResultType::Yes});
    OnTap(_withdrawDetailButton, [] {
      return WebViewDialogFactory::CreatePage("[PAIR_WITHDRAW]", ConfigData::Instance().velmoraCoupleWithdrawURL);
    });
    OnTap(_accceptDetailButton, [] {
      return WebViewDialogFactory::CreatePage("[COUPLE_ACCEPT]", ConfigData::Instance().velmoraCoupleAcceptURL);
    });
  }

 protected:
  // With the partner's name in {0}.
  void SetConfirmText(const char* key) {
    // The lookup may answer after Init has returned, and key is held as a bare pointer until then:
    // pass a string literal, as both callers do. A partner that can't be found leaves the label as
    // it was. The subscription is tied to the dialog's bindings because the callback reaches
    // through this.
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, param().shareUserId)
        .Subscribe([this, key](const std::optional<UserDataInfo>& partner) {
          if (partner) _confirmText.SetText(Text(key, partner->userDetail.value().name));
        })
        .AddTo(bindings());
  }

  Button _withdrawDetailButton{this, "withdrawDetailButton"};
  Button _accceptDetailButton{this, "accceptDetailButton"};
  Button _cancelButton{this, "cancelButton"};
  Button _okButton{this, "okButton"};
  Label _confirmText{this, "confirmText"};
  Widget _attentionText{this, "attentionText"};
  Label _titleText{this, "titleText"};
  Widget _offerImage{this, "offerImage"};
  Widget _withdrawImage{this, "withdrawImage"};
  Widget _confirmDetailPanel{this, "confirmDetailPanel"};
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Child<ThumbnailIconButton> _shareUserThumbnailIcon{this, "shareUserThumbnailIcon"};
};

class CoupleOfferDialogUIScript : public CoupleDialogBaseUIScript {
 public:
  void Init() override {
    CoupleDialogBaseUIScript::Init();
    // The template is shared, so a part added to it for one dialog has to be switched off in the
    // other.
    for (const Widget& part : std::initializer_list<Widget>{_withdrawImage, _confirmDetailPanel, _presentPanel,
                                                            _userMessagePanel, _okButtonGrayoutPanel}) {
      part.SetActive(false);
    }
    _titleText.SetText(Text("[COUPLE_OFFER]"));
    SetConfirmText("[COUPLE_OFFER_CONFIRM_CONTENT]");
  }

 private:
  Widget _presentPanel{this, "presentPanel"};
  Widget _userMessagePanel{this, "userMessagePanel"};
  Widget _okButtonGrayoutPanel{this, "okButtonGrayoutPanel"};
};

class CoupleWithdrawDialogUIScript : public CoupleDialogBaseUIScript {
 public:
  // Horizontal offsets for ShowPresent, which changes x and keeps the current y. The heading pair
  // is picked by whether a shop item was found, not by its currency, whatever the names suggest.
  static constexpr float kOrbCostHeadingPanelPosition = 0;
  static constexpr float kMoneyCostHeadingPanelPosition = 108;
  static constexpr float kFreeOrbPosition = 48;
  static constexpr float kPaidOrbPosition = 24;

  void Init() override {
    CoupleDialogBaseUIScript::Init();
    const CoupleDialogRequest& request = param();
    _presentPanel.SetActive(request.isAfterSelectItem);
    _userMessagePanel.SetActive(!request.message.empty());
    _userMessageText.SetText(request.message);
    for (const Widget& part : std::initializer_list<Widget>{_offerImage, _attentionText, _accceptDetailButton})
      part.SetActive(false);
    _messageUserThumbnailIcon->SetThumbnail(request.shareUserId, {.isShowLoadingView = true});
    _messageUserThumbnailIcon->SetFrameImage(request.shareUserId);
    _titleText.SetText(Text("[PAIR_WITHDRAW]"));
    ShowConfirmDetailPanel(request.isShowConfirmDetailToggle);
    SetConfirmText("[PAIR_WITHDRAW_CONFIRM_MESSAGE]");
    // Without this flag the panel stays hidden and the item id is not looked at. With it, an id
    // that finds no shop item still fills the panel, in the look for no present.
    if (request.isAfterSelectItem) ShowPresent(request.presentShopItemId);
  }

 private:
  void ShowConfirmDetailPanel(bool isShow) {
    _confirmDetailPanel.SetActive(isShow);
    // Cleared before the early return, so that a parting without the tick box starts with OK
    // uncovered.
    _okButtonGrayoutPanel.SetActive(false);
    if (!isShow) return;
    OnToggle(_confirmDetailToggle, [this](bool isOn) {
      // The panel is the grey look and SetInteractable governs the button itself, so the two must
      // change together: ticked means uncovered and usable, unticked means covered and not.
      _okButtonGrayoutPanel.SetActive(!isOn);
      _okButton.SetInteractable(isOn);
    });
  }

  // The one present chosen, or the look of parting without one.
  void ShowPresent(int64_t presentShopItemId) {
    // Null is an expected result and means no present, so each use of goods below has a fallback.
    // A paid-orb item priced 300 puts the heading at 0, the cost at 300 and the orb icon at 24,
    // with the paid label showing; the same price in plain orbs moves the icon to 48 and hides
    // that label. With no item the heading moves to 108 and the cost is a dash.
    const ShopItemMB* goods = GetMasterOf<ShopItemMB>().Get(presentShopItemId);
    const ShopItemCurrencyType currency = goods ? goods->currencyType : ShopItemCurrencyType{};
    _headingPanelRect.SetOffset(
        {goods ? kOrbCostHeadingPanelPosition : kMoneyCostHeadingPanelPosition, _headingPanelRect.Offset().y});
    _presentCostText.SetText(goods ? Format("{0}", goods->price) : "-");
    _coinIcon.SetActive(currency == ShopItemCurrencyType::Coin);
    const bool isOrb = currency == ShopItemCurrencyType::Orb || currency == ShopItemCurrencyType::PaidOrb;
    _orbIconRect.SetActive(isOrb);
    _orbIconRect.SetOffset(
        {currency == ShopItemCurrencyType::PaidOrb ? kPaidOrbPosition : kFreeOrbPosition, _orbIconRect.Offset().y});
    _paidOrbText.SetActive(currency == ShopItemCurrencyType::PaidOrb);

    // Holds one row in either case: a copy of the item, or a default-built record standing for no
    // present. As a member it outlasts this call.
    _targetList = {goods ? *goods : ShopItemMB{}};
    _infiniteScroll.Show(_targetList, [](PropertySetScrollItem& cell, const ShopItemMB& row) {
      // Set before the return, because a recycled cell may still carry the state of an earlier row
      // and both cases must overwrite it.
      cell.SetPanelEmptyState(row.id < 1);
      if (row.id < 1) return;
      cell.SetName(row.name());
      std::vector<ItemMI> items;
      for (const DistributionItemMI& item : row.itemList) items.push_back(item.CreateItemMI());
      cell.CreateSetItem(items);
      cell.ShowDescriptionPanel(false);
      cell.SetLimitTimesPanel(row.limitType, row.limitTimes);
      // Already chosen: the row only shows what goes to the partner.
      cell.button().SetActive(false);
    });
  }

  Widget _presentPanel{this, "presentPanel"};
  Widget _userMessagePanel{this, "userMessagePanel"};
  RecyclingList<PropertySetScrollItem> _infiniteScroll{this, "infiniteScroll"};
  Label _userMessageText{this, "userMessageText"};
  Child<ThumbnailIconButton> _messageUserThumbnailIcon{this, "messageUserThumbnailIcon"};
  Widget _orbIconRect{this, "orbIconRect"};
  Widget _coinIcon{this, "coinIcon"};
  Widget _paidOrbText{this, "paidOrbText"};
  Widget _headingPanelRect{this, "headingPanelRect"};
  Toggle _confirmDetailToggle{this, "confirmDetailToggle"};
  Label _presentCostText{this, "presentCostText"};
  Widget _okButtonGrayoutPanel{this, "okButtonGrayoutPanel"};
  std::vector<ShopItemMB> _targetList;
};

}  // namespace

Observable<CoupleDialogResponse> CoupleDialogFactory::CreateOffer(CoupleDialogRequest request) {
  return ShowDialog<CoupleOfferDialogUIScript>(std::move(request));
}

// Takes the same request type as the offer, which reads nothing from it but shareUserId.
Observable<CoupleDialogResponse> CoupleDialogFactory::CreateWithdraw(CoupleDialogRequest request) {
  return ShowDialog<CoupleWithdrawDialogUIScript>(std::move(request));
}

}  // namespace velmora
