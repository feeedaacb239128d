#include "features/farm/planting/seed_dialog.h"

#include "features/farm/plots.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "master/tables/task.h"
#include "prefs/sort.h"
#include "rules/crop_quests.h"
#include "rules/farm_growth.h"
#include "rules/item.h"
#include "server/api/endpoints/shop.h"
#include "services/util/crop_category.h"
#include "ui/cells/scroll_items.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// The tutorial points at the cell of its own seed.
constexpr auto kTutorialSeedTag = "seedDialogFirstSeed";
// The frame with its tabs, and without them for the seeds of one quest.
constexpr float SEED_DIALOG_HEIGHT = 1581;
constexpr float SEED_FILTERED_CROP_DIALOG_HEIGHT = 1463;

struct SeedRow {
  UserSeedInfo seed;  // With a count of 0 when none is held.
  CropCategoryType category{};
  const ShopItemMB* shopItem = nullptr;
};

UserSeedInfo HeldSeed(int64_t seedId) {
  return ItemUtil::HeldOrNone(UserData().userSeedList, &UserSeedInfo::seedId, seedId);
}

// The seed goods that are open, in the shop's order.
std::vector<const ShopItemMB*> OpenSeedShopItems() {
  return GetMasterOf<ShopItemMB>().FindAll([](const ShopItemMB& shopItem) {
    return shopItem.category == ShopItemCategoryType::Seed && FarmUtil::IsOpenForFarming(UserData(), shopItem);
  });
}

// Goods that hold this one item and nothing else offer the seed; the row buys from the first goods that start with it.
bool IsSoldAlone(const std::vector<const ShopItemMB*>& shopItems, int64_t seedId) {
  return std::ranges::any_of(shopItems, [seedId](const ShopItemMB* shopItem) {
    return shopItem->itemList.size() == 1 && shopItem->itemList.front().itemId == seedId;
  });
}

const ShopItemMB* RowShopItem(const std::vector<const ShopItemMB*>& shopItems, int64_t seedId) {
  const auto found = std::ranges::find_if(shopItems, [seedId](const ShopItemMB* shopItem) {
    return !shopItem->itemList.empty() && shopItem->itemList.front().itemId == seedId;
  });
  return found == shopItems.end() ? nullptr : *found;
}

// The seeds for that kind of garden that are held or on sale.
std::vector<SeedRow> AvailableSeeds(bool isLove) {
  const std::vector<const ShopItemMB*> shopItems = OpenSeedShopItems();
  std::vector<SeedRow> rows;
  for (const SeedMB& seed : GetMasterOf<SeedMB>().GetAll()) {
    const auto* evolution =
        FindBy(GetMasterOf<SeedConditionToEvolutionMB>().GetAll(), &SeedConditionToEvolutionMB::seedId, seed.id);
    if (seed.isLove != isLove || !evolution) continue;
    const SeedRow row{HeldSeed(seed.id), GetMasterOf<CropMB>().Require(evolution->cropId).category,
                      RowShopItem(shopItems, seed.id)};
    if (row.seed.num > 0 || IsSoldAlone(shopItems, seed.id)) rows.push_back(row);
  }
  return rows;
}

class SeedDialogUIScript : public GenericDialogBase<SeedDialogRequest, SeedDialogResponse> {
 public:
  static constexpr auto kTemplate = "seed_dialog";

  void Init() override {
    const auto& plantsAll = LocalPrefsUtil::Sort::SeedPlantAllToggleIsActive;
    // The held seeds stay in the order of their ids for whatever reads them next.
    std::ranges::sort(UserData().userSeedList, {}, &UserSeedInfo::seedId);
    _seeds = AvailableSeeds(param().userFarm.userGardenId != ApplicationContext::userGardenId());
    _category = param().cropCategoryType;
    _tabPanel.SetActive(!IsForQuest());
    widget().Set("frameHeight", IsForQuest() ? SEED_FILTERED_CROP_DIALOG_HEIGHT : SEED_DIALOG_HEIGHT);
    _tabs.at(static_cast<int>(_category) - 1).SetOn(true);
    _plantAllToggle.SetOn(plantsAll.Get());
    CloseOnTap(_closeButton);
    OnTab(_tabs, [this](int index) {
      _category = static_cast<CropCategoryType>(index + 1);
      RefreshSeedPanel();
    });
    // The tab that is on has filled the list already.
    OnToggleChange(_plantAllToggle, [this](bool isOn) {
      plantsAll.Set(isOn);
      RefreshSeedPanel();
    });
  }

 private:
  bool IsForQuest() const { return param().quest && param().quest->target != TargetValueConditionType::All; }

  std::vector<UserFarmInfo> TargetPlots() const {
    if (!_plantAllToggle.IsOn()) return {param().userFarm};
    return Filter(FarmUtil::PlotsInScope(param().userFarm, true),
                  [](const UserFarmInfo& plot) { return plot.currentState == UserFarmCurrentStateType::None; });
  }

  void RefreshSeedPanel() {
    const auto questSeedIds = IsForQuest() ? FarmUtil::GetSeedIdListFromQuest(*param().quest) : std::vector<int64_t>();
    const auto isShown = [&](const SeedRow& row) {
      return IsForQuest() ? Contains(questSeedIds, row.seed.seedId) : row.category == _category;
    };
    // Worked out each time a row is filled, and kept for its tap: a row plants the plots that its words counted.
    _list.Show(Filter(_seeds, isShown),
               [this](SmallScrollItem& cell, const SeedRow& row) { Fill(cell, row, TargetPlots()); });
    _list->ChangeScrollPositionEdge(true);
  }

  void Fill(SmallScrollItem& cell, const SeedRow& row, const std::vector<UserFarmInfo>& plots) {
    const bool isShort = row.seed.num < std::ssize(plots);
    const bool buys = isShort && row.shopItem;
    cell.SetItem(row.seed);
    cell.SetCategoryImage(CropCategoryIcon(row.category));
    cell.SetHarvestDurationText(row.seed.seedId);
    cell.ShowHarvestDurationPanel(row.seed.seedId != ConstTutorial::SeedId());
    cell.SetGrayOutPanel(isShort && !buys);
    cell.SetButtonText(Text(buys ? "[BUY_AND_PLANT]" : "[PLANT]"));
    if (buys) cell.SetCost(row.shopItem->currencyType, row.shopItem->price);
    cell.ShowCostPanelImage(buys);
    cell.SetOnClickAction([this, row, plots] { return Plant(row, plots); });
    cell.button().SetTag(row.seed.seedId == ConstTutorial::SeedId() ? kTutorialSeedTag : "");
  }

  const char* Refusal(const SeedRow& row, int missing) const {
    if (missing < 1) return nullptr;
    if (!row.shopItem) return "[ALL_SEEDS_PLANT_FAILURE_REASON_1]";
    if (ItemUtil::GetPossessionNum(UserData(), PropertyType::Coin) >= missing * row.shopItem->price) return nullptr;
    return _plantAllToggle.IsOn() ? "[ALL_SEEDS_PLANT_FAILURE_REASON_2]" : "[SEEDS_PLANT_FAILURE_REASON]";
  }

  Observable<Unit> Plant(SeedRow row, std::vector<UserFarmInfo> plots) {
    const int missing = static_cast<int>(plots.size()) - row.seed.num;
    if (const char* refusal = Refusal(row, missing)) {
      co_await CommonDialogFactory::CreateNotice(Text(refusal));
      co_return {};
    }
    co_await CloseObservable();
    UserSeedInfo seed = row.seed;
    if (missing > 0) {
      // What is planted is the held record of what the purchase brought, among those that hold any.
      const auto bought = (co_await APIConnection::BuyItem(row.shopItem->id, missing)).rewardItemList;
      const int64_t seedId = bought.empty() ? 0 : bought.front().itemId;
      const UserSeedInfo* held = FindIf(UserData().userSeedList, [seedId](const UserSeedInfo& each) {
        return each.seedId == seedId && each.num > 0;
      });
      seed = held ? *held : UserSeedInfo{};
    }
    Answer({seed.id, plots});
    co_return {};
  }

  std::vector<SeedRow> _seeds;
  CropCategoryType _category{};
  Widget _tabPanel{this, "tabPanel"};
  std::vector<Toggle> _tabs = All<Toggle>(this, "tab");
  Toggle _plantAllToggle{this, "plantAllToggle"};
  RecyclingList<SmallScrollItem> _list{this, "list"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<SeedDialogResponse> SeedDialogFactory::Create(SeedDialogRequest request) {
  return ShowDialog<SeedDialogUIScript>(std::move(request), {.propertyGroupType = PropertyGroupType::Coin});
}

}  // namespace velmora
