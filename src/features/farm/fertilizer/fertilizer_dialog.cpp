/*
 * Lets the player pick one fertilizer or a stored set of them, for the opened plot or a wider
 * range of plots, and buys what is missing for coins before answering. Rows and button texts are
 * worked out from the user data whenever the panel is refreshed; a tap then works out plots and
 * shortages afresh instead of relying on what was drawn. Purchases for other currencies are sent
 * to the shop. The answer carries the held records and the plots, while applying the fertilizer is
 * left to the caller. An empty answer means that nothing was chosen.
 */
#include "features/farm/fertilizer/fertilizer_dialog.h"

#include <utility>

#include "base/strings.h"
#include "features/farm/farm_flows.h"
#include "features/farm/fertilizer/fertilizer_my_set_box_dialog.h"
#include "features/farm/plots.h"
#include "features/shop/cells/shop_scroll_item.h"
#include "features/shop/open_shop.h"
#include "master/constants/garden.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "prefs/garden.h"
#include "prefs/sort.h"
#include "rules/farm_growth.h"
#include "rules/fertilizer.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "server/api/endpoints/shop.h"
#include "services/util/current_player.h"
#include "ui/cells/scroll_items.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using FarmUtil::UserFarmList;
using Needs = std::vector<FertilizerDataSet>;

constexpr int TAB_MY_SET = 1;

// One line of the single list. The goods are null where the row has no open offer attached to it.
struct FertilizerRow {
  const FertilizerMB* fertilizer = nullptr;
  const ShopItemMB* shopItem = nullptr;
};

// Looks the record up at each call, so a call after a purchase doesn't reuse the earlier count. A
// fertilizer that isn't held comes back with id 0, which UseSet filters on.
UserFertilizerInfo Held(int64_t fertilizerId) {
  return ItemUtil::HeldOrNone(UserData().userFertilizerList, &UserFertilizerInfo::fertilizerId, fertilizerId);
}

bool IsHiddenUnlessHeld(int64_t fertilizerId) {
  return Contains(Map(SplitNonEmpty(ConstFertilizer::InvisibleWhileNotOwnedFertilizerIds(), ","), ParseLong),
                  fertilizerId);
}

// Goods that pass here are later identified by the first entry of their item list alone.
bool IsFertilizerGoods(const ShopItemMB& goods) {
  return goods.category == ShopItemCategoryType::CommonItem && FarmUtil::SellsSingle(goods, ItemType::Fertilizer);
}

// The fertilizer goods open when the dialog opens; the rows keep to them until it is opened again.
std::vector<int64_t> OpenGoodsIds() {
  std::vector<int64_t> ids;
  for (const ShopItemMB& goods : GetMasterOf<ShopItemMB>().GetAll()) {
    if (IsFertilizerGoods(goods) && FarmUtil::IsOpenForFarming(UserData(), goods)) ids.push_back(goods.id);
  }
  return ids;
}

// One row, or one for each way to buy what is missing. None while its goods have yet to open.
std::vector<FertilizerRow> RowsOf(const FertilizerMB& fertilizer, int plotCount, const std::vector<int64_t>& openIds) {
  // Goods that aren't open yet still count as sold. This is what tells a fertilizer whose sale is
  // to come, which gets no row when short, from one that the shop never sells, which gets a plain
  // row.
  bool isEverSold = false;
  std::vector<FertilizerRow> offers;
  for (const ShopItemMB& goods : GetMasterOf<ShopItemMB>().GetAll()) {
    if (!IsFertilizerGoods(goods) || goods.itemList.front().itemId != fertilizer.id) continue;
    isEverSold = true;
    if (Contains(openIds, goods.id)) offers.push_back({&fertilizer, &goods});
  }
  const int held = Held(fertilizer.id).num;
  if (held == 0 && !isEverSold && IsHiddenUnlessHeld(fertilizer.id)) return {};
  // With no plot to treat, one piece is still the measure, so a fertilizer held 0 times counts as
  // short.
  const bool isShort = held < std::max(1, plotCount);
  // With 2 held for 5 plots and two open offers, this gives two rows. A fertilizer with a rising
  // purchase gets a single row without goods instead, as its button leads to the shop.
  if (isShort && isEverSold && !FarmUtil::FindRisingPurchaseOf(fertilizer.id)) return offers;
  if (isShort) return {{&fertilizer}};
  // Enough are held now; the first way to buy stays with the row for plots that grow by the tap.
  return {{&fertilizer, offers.empty() ? nullptr : offers.front().shopItem}};
}

// One need that can't be bought blocks the whole list; an empty list blocks nothing.
bool IsUnpurchasable(const Needs& needs) { return std::ranges::any_of(needs, &FertilizerDataSet::IsUnpurchasable); }

// The result points into the list passed in, so it must not outlive that list.
const FertilizerDataSet* FindTimeReduction(const Needs& needs) {
  return FindIf(needs, &FertilizerDataSet::GetIsTimeReductionFertilizer);
}

// One that the shop sells for something other than coins: only the shop shows what it costs.
const FertilizerDataSet* FindNotForCoins(const Needs& needs) {
  return FindIf(needs, [](const FertilizerDataSet& need) {
    // Needs without goods are passed over here.
    const ShopItemMB* goods = GetMasterOf<ShopItemMB>().Get(need.shopItemId);
    return goods && goods->currencyType != ShopItemCurrencyType::Coin;
  });
}

int CoinPrice(const Needs& needs) {
  int price = 0;
  for (const FertilizerDataSet& need : needs) price += need.GetTotalCoinPrice();
  return price;
}

// Needs of 300 and 200 coins show a cost of 500. A time reduction fertilizer among the needs turns
// the button into the way to the shop, with no cost shown. The cost panel is set in both cases,
// because a recycled cell may still show that of another row.
void ShowNeeds(ScrollItem& cell, const Needs& needs) {
  const bool isForSale = !IsUnpurchasable(needs);
  const bool buys = isForSale && !FindTimeReduction(needs) && CoinPrice(needs) > 0;
  const bool leadsToShop = isForSale && FindTimeReduction(needs);
  cell.SetButtonText(Text(leadsToShop                              ? "[GO_SHOP]"
                          : buys && ShopUtil::IsOpened(UserData()) ? "[BUY_AND_USE]"
                                                                   : "[USE]"));
  if (buys) cell.SetCost(ShopItemCurrencyType::Coin, CoinPrice(needs));
  cell.ShowCostPanelImage(buys);
}

Observable<Unit> Caution(const char* contentKey) {
  return CommonDialogFactory::CreateWithTitleAndContent(Text("[CAUTION]"), Text(contentKey)).AsUnit();
}

// A rising purchase overrides the tab that the caller asked for.
Observable<Unit> OpenShopFor(int64_t fertilizerId, ShopTabType defaultTab) {
  if (FarmUtil::FindRisingPurchaseOf(fertilizerId))
    return ShopUtil::GetHistoryAndOpenDialogObservable(ShopTabType::RisingPurchase).AsUnit();
  return ShopUtil::OpenShopDialogObservable(ItemType::Fertilizer, fertilizerId, defaultTab).AsUnit();
}

class FertilizerDialogUIScript : public GenericDialogBase<FertilizerDialogRequest, FertilizerDialogResponse> {
 public:
  static constexpr auto kTemplate = "fertilizer_dialog";

  void Init() override {
    const auto& usesAll = LocalPrefsUtil::Sort::FertilizerUseAllToggleIsActive;
    _openGoodsIds = OpenGoodsIds();
    CloseOnTap(_closeButton);
    // The stored choice is put back before the handler is attached.
    _useAllToggle.SetOn(usesAll.Get());
    // Open fills the list. A change of scope lays the rows out again where they stand, with no entry.
    OnToggleChange(_useAllToggle, [this](bool isOn) {
      usesAll.Set(isOn);
      RefreshPanel(false);
    });
    _tabBar.SetActive(ConditionUtil::ValidateUserCondition(ConstFertilizer::MySetOpenConditionId()));
    OnTab(_tabs, [this](int tab) {
      // Selecting the tab that is already shown does nothing. The value starts at 0, the single
      // list, so the set list appears only after a real change.
      if (std::exchange(_currentTabValue, tab) == tab) return;
      _singleList->widget().SetActive(tab != TAB_MY_SET);
      _setList->widget().SetActive(tab == TAB_MY_SET);
      RefreshPanel(true);
    });
  }

  // Also on the way back from the shop or from editing a set.
  void Open() override { RefreshPanel(true); }

 private:
  // Fills both lists, whichever tab is shown. The animation flag must be set before the rows are
  // shown for it to apply to them.
  void RefreshPanel(bool withAnimation) {
    _singleList->widget().Set("enableAnimation", withAnimation);
    _setList->widget().Set("enableAnimation", withAnimation);
    std::vector<FertilizerRow> rows;
    for (const FertilizerMB& fertilizer : GetMasterOf<FertilizerMB>().GetAll()) {
      // The plot count is taken for each fertilizer separately, because plots that conflict with
      // it drop out.
      std::ranges::copy(RowsOf(fertilizer, static_cast<int>(TargetPlots(&fertilizer).size()), _openGoodsIds),
                        std::back_inserter(rows));
    }
    // The stable order keeps several offers of one fertilizer in the order of the shop table.
    std::ranges::stable_sort(rows, {}, [](const FertilizerRow& row) { return row.fertilizer->sortOrder; });
    _singleList.Show(rows, [this](ShopScrollItem& cell, const FertilizerRow& row) { FillSingle(cell, row); });
    if (!rows.empty()) _singleList->ChangeScrollPositionEdge(true);
    _setList.Show(ConstFertilizer::MySetNum(),
                  [this](FertilizerMySetScrollItem& cell, int index) { FillSet(cell, index); });
  }

  // The plots in scope that are growing at the moment of the call. With a fertilizer given, those
  // it conflicts with are left out too; without one, as for sets, conflicts are not looked at
  // here.
  UserFarmList TargetPlots(const FertilizerMB* fertilizer = nullptr) const {
    return Filter(FarmUtil::PlotsInScope(param().userFarm, _useAllToggle.IsOn()),
                  [fertilizer](const UserFarmInfo& plot) {
                    return FarmUtil::IsGrowing(plot) && !(fertilizer && FarmUtil::Conflicts(*fertilizer, plot));
                  });
  }

  void FillSingle(ShopScrollItem& cell, const FertilizerRow& row) {
    const Needs needs =
        FarmUtil::CreateNeedBuyShopDataSetList(UserData(), {row.fertilizer->id}, TargetPlots(row.fertilizer));
    // For a time reduction fertilizer the way leads through the shop, so an open shop is enough;
    // for others there must be a coin price.
    const bool canGet = FindTimeReduction(needs) ? ShopUtil::IsOpened(UserData()) : CoinPrice(needs) > 0;
    const UserFertilizerInfo held = Held(row.fertilizer->id);
    cell.SetItem(held);
    // The count stands on the icon.
    cell.SetNumText("");
    cell.iconItem().SetNum(held.num);
    cell.iconItem().ShowNumText(true);
    ShowNeeds(cell, needs);
    // With no needs the row is never grayed, whatever the shop offers.
    cell.SetGrayOutPanel(!needs.empty() && (!canGet || IsUnpurchasable(needs)));
    // The row is captured by value, since the list it comes from is local to RefreshPanel.
    cell.SetOnClickAction([this, row] { return UseSingle(row); });
    // The tutorial points at the fertilizer that ripens a crop at once.
    const bool isGuided = row.fertilizer->id == ConstFertilizer::MachFertilizerId();
    // Cells are recycled, so the tag is also cleared on the other rows.
    cell.button().SetTag(isGuided ? "fertilizerDialogUseButton" : "");
  }

  // Each check ends the tap with its own message or with the shop, and nothing is bought or closed
  // for good until all have passed, except that having no plots left closes the dialog.
  Observable<Unit> UseSingle(FertilizerRow row) {
    const int64_t id = row.fertilizer->id;
    const UserFarmList plots = TargetPlots(row.fertilizer);
    if (plots.empty()) co_return co_await ShowNoTargetFarmErrorDialogAndClose();
    // With the wider scope other plots may remain although the opened one conflicts; the use is
    // refused then as well.
    if (FarmUtil::Conflicts(*row.fertilizer, param().userFarm))
      co_return co_await Caution("[FERTILIZER_USE_FAILURE_REASON_1]");
    // 5 plots with 2 held leave 3 missing, and at a price of 100 the player needs 300 coins. Zero
    // or less skips the whole purchase part.
    const int missing = static_cast<int>(plots.size()) - Held(id).num;
    if (missing > 0) {
      const auto currency = row.shopItem ? row.shopItem->currencyType : ShopItemCurrencyType{};
      if (FarmUtil::FindRisingPurchaseOf(id) || currency == ShopItemCurrencyType::Orb)
        co_return co_await OpenShopFor(id, ShopTabType::RisingPurchase);
      if (currency != ShopItemCurrencyType::Coin)
        co_return co_await CommonDialogFactory::CreateNotice(Text("[FERTILIZER_USE_FAILURE_REASON_2]")).AsUnit();
      if (!CanPay(missing * row.shopItem->price)) co_return co_await ShowCoinShortageErrorDialog();
    }
    // The dialog closes before the purchase, so the answer is sent separately once the server is
    // done.
    co_await CloseObservable();
    // A fertilizer that the first plot carries already is not bought again: what is held goes on as it is.
    const bool buys =
        missing > 0 && !Contains(plots.front().usedFertilizerIdList, row.shopItem->itemList.front().itemId);
    if (buys) co_await APIConnection::BuyItem(row.shopItem->id, missing);
    Answer({{Held(id)}, plots});
    co_return {};
  }

  // The index counts from 0 while the name counts from 1. An empty set can be edited but not used.
  void FillSet(FertilizerMySetScrollItem& cell, int index) {
    const std::vector<int64_t> ids = LocalPrefsUtil::Farm::FertilizerMySetFertilizerIdList(index).Get();
    const Needs needs = FarmUtil::CreateNeedBuyShopDataSetList(UserData(), ids, TargetPlots());
    cell.SetName(Text("[FERTILIZER_MY_SET]") + ToString(index + 1));
    cell.SetItemList(Map(ids, [](int64_t id) { return Held(id).CreateItemMI(); }));
    ShowNeeds(cell, needs);
    cell.button().SetInteractable(!ids.empty() && !IsUnpurchasable(needs));
    cell.SetOnClickEditAction([this, index] { return EditSet(index); });
    // The tap uses the ids as they were drawn, which is why EditSet refreshes the panel after
    // storing a new selection.
    cell.SetOnClickAction([this, ids] { return UseSet(ids); });
  }

  Observable<Unit> EditSet(int index) {
    const auto stored = LocalPrefsUtil::Farm::FertilizerMySetFertilizerIdList(index);
    const auto edit = co_await FertilizerMySetBoxDialogFactory::Create({.selectedFertilizerIdList = stored.Get()});
    // Any result other than Yes leaves the stored set as it was.
    if (edit.result == CommonDialogResultType::Yes) stored.Set(edit.selectedFertilizerIdList);
    RefreshPanel(true);
    co_return {};
  }

  Observable<Unit> UseSet(std::vector<int64_t> ids) {
    const UserFarmList plots = TargetPlots();
    if (plots.empty()) co_return co_await ShowNoTargetFarmErrorDialogAndClose();
    const Needs needs = FarmUtil::CreateNeedBuyShopDataSetList(UserData(), ids, plots);
    if (const FertilizerDataSet* need = FindTimeReduction(needs))
      co_return co_await OpenShopFor(need->fertilizerId, ShopTabType::Expensive);
    // Only coins are spent here; what costs more is bought where its price is shown.
    if (const FertilizerDataSet* need = FindNotForCoins(needs))
      co_return co_await OpenShopFor(need->fertilizerId, ShopTabType::Expensive);
    // Every fertilizer of the set must be usable on every plot. With 3 ids and 4 plots each use
    // must number 4; if one comes to 3, the count is 2 instead of 3 and the set is refused before
    // any coin is spent.
    const Needs uses = FarmUtil::CreateNeedUsedShopDataSetList(ids, plots);
    if (std::ranges::count(uses, std::ssize(plots), &FertilizerDataSet::num) != std::ssize(ids))
      co_return co_await Caution("[FERTILIZER_USE_FAILURE_REASON_6]");
    if (!CanPay(CoinPrice(needs))) co_return co_await ShowCoinShortageErrorDialog();
    // Unlike UseSingle, this buys while the dialog is still open and closes it together with the
    // answer. Fertilizers still not held after that are dropped from the answer.
    co_await FarmUtil::BuyNeedFertilizerObservable(ids, plots);
    CloseAndAnswer({Filter(Map(ids, Held), [](const UserFertilizerInfo& held) { return held.id != 0; }), plots});
    co_return {};
  }

  // Having exactly the price is enough.
  static bool CanPay(int coins) { return ItemUtil::GetPossessionNum(UserData(), PropertyType::Coin) >= coins; }

  Observable<Unit> ShowCoinShortageErrorDialog() const {
    // The wording depends on the scope toggle, as a wider scope raises the number needed.
    return CommonDialogFactory::CreateNotice(
               Text(_useAllToggle.IsOn() ? "[FERTILIZER_USE_FAILURE_REASON_3]" : "[FERTILIZER_USE_FAILURE_REASON_4]"))
        .AsUnit();
  }

  Observable<Unit> ShowNoTargetFarmErrorDialogAndClose() {
    co_await Caution("[FERTILIZER_USE_FAILURE_REASON_5]");
    // The empty answer makes the plot's window treat this as no choice.
    CloseAndAnswer();
    co_return {};
  }

  int _currentTabValue = 0;
  std::vector<int64_t> _openGoodsIds;
  Widget _tabBar{this, "tabBar"};
  std::vector<Toggle> _tabs = All<Toggle>(this, "tab");
  Toggle _useAllToggle{this, "useAllToggle"};
  RecyclingList<ShopScrollItem> _singleList{this, "singleList"};
  RecyclingList<FertilizerMySetScrollItem> _setList{this, "setList"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<FertilizerDialogResponse> FertilizerDialogFactory::Create(FertilizerDialogRequest request) {
  return ShowDialog<FertilizerDialogUIScript>(std::move(request), {.propertyGroupType = PropertyGroupType::CoinOrb});
}

}  // namespace velmora
