// The developer tool that plants one seed in every empty farm of the own garden, buying what is missing.
#include "base/format.h"
#include "master/tables/farm.h"
#include "master/tables/shop.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/farm.h"
#include "server/api/endpoints/shop.h"
#include "server/context/application_context.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/actions/shared_flows.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_input_dialog.h"

namespace velmora::DebugActionSets {
namespace {

using DebugActionFlows::InputError;

// Collects the ids of the empty farms first, then asks for a seed id, buys the seeds that are
// short and plants the whole list with one request. PlantOrShowError is the outer flow: it picks
// the farms and turns whatever PlantEverywhere throws into an error dialog. PlantEverywhere
// therefore reports bad input simply by throwing, and no later step runs after a throw. The
// garden's farms are reloaded only after the planting has been answered.
constexpr std::string_view kTitle = "空いている畑に種を全て植える";

std::optional<UserSeedInfo> SeedStack(int64_t seedId) {
  for (const UserSeedInfo& seed : ApplicationContext::UserData().userSeedList) {
    if (seed.seedId == seedId) return seed;
  }
  return std::nullopt;
}

Observable<Unit> PlantEverywhere(std::vector<int64_t> emptyFarms) {
  CommonInputDialogRequest request;
  request.title = std::string(kTitle);
  request.content = "植える種のIDを入力してください";
  const std::string typed = (co_await CommonInputDialogFactory::Create(std::move(request))).input;
  const int64_t seedId = DebugActionFlows::RequireLong(typed);
  if (!GetMasterOf<SeedMB>().Get(seedId)) throw InputError("存在する種IDを入力してください");
  std::optional<UserSeedInfo> stack = SeedStack(seedId);
  // With 5 empty farms and a stack of 2 the shortfall is 3, and 3 are bought; with a stack of 5 or
  // more it is zero or negative and the shop is skipped. No stack counts as 0.
  const int shortfall = static_cast<int>(emptyFarms.size()) - (stack ? stack->num : 0);
  if (shortfall >= 1) {
    const ShopItemMB* goods = GetMasterOf<ShopItemMB>().Find([seedId](const ShopItemMB& row) {
      return std::ranges::any_of(row.itemList,
                                 [seedId](const DistributionItemMI& item) { return item.itemId == seedId; });
    });
    if (!goods) throw InputError(Format("種ID{0}を売る商品がありません", seedId));
    co_await APIConnection::BuyItem(goods->id, shortfall, 0);
    // The stack found earlier is a copy taken before the purchase, so it is looked up again; a
    // seed owned for the first time gets its stack id only here.
    stack = SeedStack(seedId);
  }
  if (!stack) throw InputError(Format("種ID{0}を持っていません", seedId));
  std::vector<PlantSeedSetMI> plants;
  for (const int64_t farmId : emptyFarms) plants.push_back({.userSeedId = stack->id, .userFarmId = farmId});
  co_await APIConnection::PlantSeedList(plants);
  co_await GardenManager::ReloadFarmObservable();
  co_await CommonDialogFactory::CreateWithTitleAndContent(std::string(kTitle), "種を植えました");
  co_return {};
}

Observable<Unit> PlantOrShowError() {
  std::vector<int64_t> emptyFarms;
  for (const UserFarmInfo& farm : ApplicationContext::UserData().userFarmList) {
    if (farm.userGardenId == ApplicationContext::userGardenId() &&
        farm.currentState == UserFarmCurrentStateType::None) {
      emptyFarms.push_back(farm.id);
    }
  }
  // Stops before the input dialog opens, so PlantEverywhere can count on at least one farm.
  if (emptyFarms.empty()) co_return {};
  std::string failure;
  try {
    co_await PlantEverywhere(std::move(emptyFarms));
  } catch (const std::exception& error) {
    // C++ allows no co_await inside a catch block, so the message is carried out of it and shown
    // below.
    failure = error.what();
  }
  if (!failure.empty()) co_await DebugActionFlows::ShowError(failure);
  co_return {};
}

EntryList Entries() {
  return {MakeEntry(DebugCategory::Debug, "畑に種を全て植える", [] { PlantOrShowError().Subscribe(); })};
}

}  // namespace

std::unique_ptr<ITestAction> FarmContest() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
