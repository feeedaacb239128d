#include "features/animal/buy_feed_dialog.h"

#include "master/master_record.h"
#include "master/tables/animal.h"
#include "server/context/locale/text.h"
#include "services/util/item_icon.h"
#include "ui/cells/scroll_items.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

class BuyFeedDialogUIScript : public GenericDialogBase<BuyFeedDialogRequest, BuyFeedDialogResponse> {
 public:
  static constexpr auto kTemplate = "buy_feed_dialog";

  void Init() override {
    _feed = param().feed;
    _exists = param().userFeed && param().userFeed->num > 0;
    CloseOnTap(_cancelButton, {CommonDialogResultType::No});
    OnTap(_buyButton, [this] { return BuyObservable(); });
    SetCostPanel();
    _cautionPanel.SetActive(_exists);
    RefreshPanel();
  }

 private:
  void SetCostPanel() const {
    if (!_feed) return;
    _currencyImage.SetPicture(_feed->currencyType == ShopItemCurrencyType::Coin
                                  ? CurrencyIconAddress(ShopItemCurrencyType::Coin)
                                  : CurrencyIconAddress(ShopItemCurrencyType::Orb));
    _priceText.SetText(std::to_string(_feed->price));
  }

  void RefreshPanel() {
    _list->Clear();
    if (!_feed) return;
    const FeedMB feed = *_feed;
    _list.Show(std::vector<FeedMB>{feed}, [](BigScrollItem& row, const FeedMB& shown) {
      row.SetName(shown.name());
      row.SetDescription(shown.description());
      row.iconItem().SetIconImage(ItemUtil::GetIconImagePath(IconItemType::Feed, shown.id));
      row.ShowCostPanelImage(false);
    });
  }

  Observable<Unit> BuyObservable() {
    if (_exists) {
      const FeedMB* current = GetMasterOf<FeedMB>().Get(param().userFeed->feedId);
      const std::string content = Text("[FEED_CONFIRM_CONTENT_3]", current ? current->name() : std::string());
      if (!(co_await CommonDialogFactory::CreateConfirm(content)).IsYes()) co_return {};
    }
    CloseAndAnswer({CommonDialogResultType::Yes});
    co_return {};
  }

  Button _cancelButton{this, "cancelButton"};
  Button _buyButton{this, "buyButton"};
  Image _currencyImage{this, "currencyImage"};
  Label _priceText{this, "priceText"};
  Widget _cautionPanel{this, "cautionPanel"};
  RecyclingList<BigScrollItem> _list{this, "feedList"};
  const FeedMB* _feed = nullptr;
  bool _exists = false;
};

Observable<BuyFeedDialogResponse> BuyFeedDialogFactory::Create(BuyFeedDialogRequest request) {
  return ShowDialog<BuyFeedDialogUIScript>(std::move(request),
                                           DialogOptions{.propertyGroupType = PropertyGroupType::CoinOrb});
}

}  // namespace velmora
