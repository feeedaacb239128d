/*
 * Lists bulk actions for a garden: picking all materials, finding all animals and generating
 * materials in the mines. RefreshPanel decides which rows exist and each row's setup method fills
 * in its price and tap action, so the list is rebuilt after an action changes something. The tap
 * handlers share one pattern: check the preconditions, offer a shop when the currency is short,
 * call the server, bring the field into line with the answer and refresh. `_purchaseCount` carries
 * the generations bought so far, which set both the price and whether the limit is reached.
 */
#include "features/material_lab/material_lab_dialog.h"

#include "base/format.h"
#include "base/lists.h"
#include "features/animal/animal_discovery_dialog.h"
#include "features/shop/cells/shop_scroll_item.h"
#include "features/shop/open_shop.h"
#include "master/constants/garden.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "master/tables/material.h"
#include "master/tables/shop.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "rules/item.h"
#include "rules/picturebook.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_animal_property.h"
#include "scene/field/garden_mine_manager.h"
#include "server/api/endpoints/animal.h"
#include "server/api/endpoints/mine.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

enum class MaterialLabScrollItemType { PickAllMaterial = 0, FindAllAnimal = 1, GenerateMaterial = 2 };

int Coins() { return ItemUtil::GetPossessionNum(UserData(), PropertyType::Coin); }
// A user without a currency record counts as having no orbs.
int Orbs() { return UserData().userCurrency ? UserData().userCurrency->total() : 0; }

// The task must be completed in the current garden; completion in another one does not count.
bool HasCompletedHere(int64_t taskId) {
  return std::ranges::any_of(UserData().userTaskList, [&](const UserTaskInfo& task) {
    return task.taskId == taskId && task.userGardenId == ApplicationContext::currentUserGardenId() &&
           TaskUtil::IsCompleted(task);
  });
}

// Missing user details count as VIP level 0, and a level without a row in the table gives a limit
// of 0, so nothing can be generated.
int PurchaseLimit() {
  const int vipLevel = UserData().userDetail ? UserData().userDetail->vipLevel : 0;
  const VipBonusMB* vip = GetMasterOf<VipBonusMB>().Find(&VipBonusMB::level, vipLevel);
  return vip ? vip->materialPurchaseLimitNum : 0;
}

// Tells whether some VIP level would allow more, which keeps the generate row active for a player
// who has used up the present limit.
bool HasHigherLimit(int limit) {
  return std::ranges::any_of(GetMasterOf<VipBonusMB>(),
                             [&](const VipBonusMB& vip) { return vip.materialPurchaseLimitNum > limit; });
}

// Takes a text key, while Confirm below takes text that has already been looked up and formatted.
Observable<Unit> Notice(std::string key) {
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"), Text(key));
  co_return {};
}

Observable<bool> Confirm(std::string content) {
  CommonDialogRequest request{
      .type = CommonDialogInfo::DialogType::Confirm, .title = Text("[CONFIRM]"), .content = std::move(content)};
  co_return (co_await CommonDialogFactory::Create(std::move(request))).IsYes();
}

}  // namespace

// A shop row that can also hide its count of today's purchases, which only the generate row uses.
class MaterialLabScrollItem : public PropertyBigScrollItem {
 public:
  static constexpr auto kTemplate = "material_lab_scroll_item";

  void ShowBuyPanel(bool isShow) { _todayBuyCountPanel.SetActive(isShow); }
  void SetIcon(std::string_view sprite) { iconItem().SetIconImage(sprite); }

 private:
  Widget _todayBuyCountPanel{this, "todayBuyCountPanel"};
};

class MaterialLabDialogUIScript : public GenericDialogBase<MaterialLabDialogRequest, MaterialLabDialogResponse> {
 public:
  static constexpr auto kTemplate = "material_lab_dialog";

  void Init() override {
    _purchaseCount = param().userMaterialPurchaseHistory.count;
    // A share user id above 0 means a garden shared with a partner; the texts then mention that
    // partner by name.
    _isLove = param().shareUserId > 0;
    CloseOnTap(_closeButton);
    const int64_t shown = _isLove ? param().shareUserId : ApplicationContext::userId();
    // The list is first drawn when this fetch answers, because the descriptions may contain the
    // name. An answer without data still draws it, with the name left empty.
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, shown)
        .Subscribe([this](const std::optional<UserDataInfo>& data) {
          if (data && data->userDetail) _userName = data->userDetail->name;
          RefreshPanel(true);
        })
        .AddTo(bindings());
  }

  void Open() override {
    // The first opening is skipped because the fetch in Init draws the list. Later ones, such as a
    // return from another dialog, redraw it without the animation.
    if (std::exchange(_isFirstTimeOpen, false)) return;
    RefreshPanel(false);
  }

 private:
  void RefreshPanel(bool enableAnimation) {
    _list->Clear();
    _list->widget().Set("enableAnimation", enableAnimation);
    // The order here is the order of the rows. The row callback looks its type up by index in this
    // member, so it must be filled before the list is shown.
    _targetPurchaseTypeList = {MaterialLabScrollItemType::PickAllMaterial};
    if (HasCompletedHere(ConstAnimal::OpenTaskId()))
      _targetPurchaseTypeList.push_back(MaterialLabScrollItemType::FindAllAnimal);
    _targetPurchaseTypeList.push_back(MaterialLabScrollItemType::GenerateMaterial);
    _list.Show(std::ssize(_targetPurchaseTypeList), [this](MaterialLabScrollItem& row, int index) {
      if (index < 0 || index >= std::ssize(_targetPurchaseTypeList)) return;
      switch (_targetPurchaseTypeList[index]) {
        case MaterialLabScrollItemType::PickAllMaterial: return SetPickAllMaterialInfo(row);
        case MaterialLabScrollItemType::FindAllAnimal: return SetFindAllAnimalInfo(row);
        case MaterialLabScrollItemType::GenerateMaterial: return SetGenerateAllMaterialInfo(row);
      }
    });
  }

  // The middle sentence, with the partner's name, is added only in a shared garden.
  std::string Joined(std::string_view first, std::string_view second, std::string_view third) const {
    std::string text = Text(first);
    if (_isLove) text += Text(second, _userName);
    return text + Text(third);
  }

  // Picking.

  void SetPickAllMaterialInfo(MaterialLabScrollItem& row) {
    // Picking has one price, taken from its group's row. Without such a row no cost is shown and
    // the cost passed on is 0, which the coin check lets through.
    const MaterialPurchaseTableMB* price = GetMasterOf<MaterialPurchaseTableMB>().Find(
        &MaterialPurchaseTableMB::groupId, MaterialPurchaseType::PickAllMaterial);
    row.SetName(Text("[PICK_ALL_MATERIAL]"));
    row.SetIcon("Icon/harvest");
    row.ShowBuyPanel(false);
    if (price) row.SetCost(price->currencyType, price->price);
    row.SetButtonText(Text("[EARN]"));
    row.SetDescription(
        Joined("[ALL_MATERIAL_PICK_CONTENT_1]", "[ALL_MATERIAL_PICK_CONTENT_2]", "[ALL_MATERIAL_PICK_CONTENT_3]"));
    row.SetGrayOutPanel(false);
    const int cost = price ? price->price : 0;
    row.SetOnClickAction([this, cost] { return OnClickPickAllObservable(cost); });
  }

  // Coins are checked before the mines, so a player short of them is led to the shop even when
  // nothing is ready. After the shop the action ends, and picking needs another tap.
  Observable<Unit> OnClickPickAllObservable(int cost) {
    if (Coins() < cost) {
      if (co_await Confirm(Text("[ALL_MATERIAL_PICK_FAILURE_REASON_1]")))
        co_await ShopUtil::OpenCoinShopDialogObservable();
      co_return {};
    }
    // A `materialId` above 0 marks a mine with something to pick; generating looks for mines where
    // it is 0.
    if (!std::ranges::any_of(UserData().userMineList, [](const UserMineInfo& mine) { return mine.materialId > 0; })) {
      co_return co_await Notice("[ALL_MATERIAL_PICK_FAILURE_REASON_2]");
    }
    const auto answer = co_await APIConnection::MinePickAll(0);
    if (answer.rewardItemList.empty()) {
      co_await Notice("[MATERIAL_PICK_FAILED_MESSAGE]");
    } else {
      CommonReceiveDialogRequest receipt;
      for (const ItemMI& item : answer.rewardItemList) {
        // A reward that cannot be turned into a user item is left off the receipt.
        if (UserItemPtr userItem = ItemUtil::CreateUserItemInfo(item)) receipt.userItemList.push_back(userItem);
      }
      co_await CommonReceiveDialogFactory::Create(std::move(receipt));
    }
    // This runs after an empty answer too, so the mines in the field match the user data either
    // way.
    co_await GardenMineManager::SyncMineObservable(UserData().userMineList);
    RefreshPanel(true);
    co_return {};
  }

  // Generating.

  void SetGenerateAllMaterialInfo(MaterialLabScrollItem& row) {
    const int limit = PurchaseLimit();
    // The price rises in steps, and the first row whose count exceeds the purchases made applies.
    // With rows for 1, 3 and 5 and one purchase made, the row for 3 is chosen, which relies on the
    // table being in ascending order. Past the last row there is no price.
    const MaterialPurchaseTableMB* price = GetMasterOf<MaterialPurchaseTableMB>().Find([&](const auto& step) {
      return step.groupId == MaterialPurchaseType::GenerateMaterial && step.count > _purchaseCount;
    });
    // Completing the task in any garden opens this row, unlike the animal row, which asks about
    // the current garden.
    const bool isOpen =
        TaskUtil::IsCompletedAnywhere(UserData().userTaskList, ConstMaterialLab::GenerateAllMaterialOpenTaskId());
    row.SetName(Text("[GENERATE_ALL_MATERIAL]"));
    row.SetIcon("Icon/lab");
    row.ShowBuyPanel(true);
    row.SetBuyPanel(_purchaseCount, limit);
    if (price) {
      row.SetCost(price->currencyType, price->price);
    } else {
      row.ShowCostPanelImage(false);
    }
    row.SetButtonText(Text("[GENERATE]"));
    row.SetDescription(Joined("[ALL_MATERIAL_GENERATE_CONTENT_1]", "[ALL_MATERIAL_GENERATE_CONTENT_2]",
                              "[ALL_MATERIAL_GENERATE_CONTENT_3]"));
    // At 3 purchases of 3 the row stays active if some VIP level allows more, so that a tap can
    // lead to the shop. It is gray when no level does, or while the task is still open.
    row.SetGrayOutPanel(!(isOpen && (_purchaseCount < limit || HasHigherLimit(limit))));
    // The step is copied by value, so the tap action does not depend on a pointer into the table.
    const std::optional<MaterialPurchaseTableMB> step = price ? std::optional(*price) : std::nullopt;
    row.SetOnClickAction([this, limit, step] { return OnClickGenerateObservable(limit, step); });
  }

  Observable<Unit> OnClickGenerateObservable(int limit, std::optional<MaterialPurchaseTableMB> price) {
    // `limit` and `price` are those of the last refresh, while the count is read at the tap.
    // Checking `price` here is also what allows it to be dereferenced further down.
    if (_purchaseCount >= limit || !price) {
      if (co_await Confirm(Text("[ALL_MATERIAL_GENERATION_FAILURE_REASON_1]")))
        co_await ShopUtil::OpenShopWithVipDialogObservable(ShopTabType::Orb);
      co_return {};
    }
    if (!std::ranges::any_of(UserData().userMineList, [](const UserMineInfo& mine) { return mine.materialId == 0; })) {
      co_return co_await Notice("[ALL_MATERIAL_GENERATION_FAILURE_REASON_2]");
    }
    // After a visit to the shop the list is redrawn, but nothing is generated until the player
    // taps again.
    if (Orbs() < price->price) {
      if (co_await Confirm(Text("[MISSING_ORB_MESSAGE]"))) {
        co_await ShopUtil::GetHistoryAndOpenDialogObservable(ShopTabType::Orb);
        RefreshPanel(true);
      }
      co_return {};
    }
    if (!(co_await Confirm(Text("[MATERIAL_GENERATION_CONFIRM_CONTENT]", price->price)))) co_return {};
    const auto answer = co_await APIConnection::MineGenerateAll();
    // The count comes from the server rather than being raised by one here, so the next refresh
    // picks its price step from the server's figure.
    _purchaseCount = answer.count;
    co_await GardenMineManager::SyncMineObservable(answer.userData ? answer.userData->userMineList
                                                                   : UserData().userMineList);
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), Text("[MATERIAL_GENERATED]"));
    RefreshPanel(true);
    co_return {};
  }

  // Finding.

  void SetFindAllAnimalInfo(MaterialLabScrollItem& row) {
    row.SetName(Text("[FIND_ALL_ANIMAL]"));
    row.SetIcon("Icon/pet");
    row.ShowBuyPanel(false);
    row.SetDescription(Text("[ALL_ANIMAL_FIND_CONTENT]"));
    row.SetButtonText(Text("[FIND_ANIMAL]"));
    // The price is one constant for the whole garden, however many animals are there.
    row.SetCost(ShopItemCurrencyType::Coin, ConstAnimal::CaptureAllConsumeCoinNum());
    row.SetGrayOutPanel(false);
    row.SetOnClickAction([this] { return OnClickFindAllObservable(); });
  }

  Observable<Unit> OnClickFindAllObservable() {
    // The animals not yet caught are collected before anything is awaited. The server's answer is
    // later matched against this same list, so an animal that turns up meanwhile is left alone.
    std::vector<GardenAnimalManager::Animal> candidates;
    for (const auto& animal : GardenAnimalManager::propertyList()) {
      if (animal && !DateTimeUtil::IsSet(animal->userAnimal().captureTime)) candidates.push_back(animal);
    }
    if (candidates.empty()) co_return co_await Notice("[ALL_ANIMAL_FIND_FAILURE_REASON_3]");
    if (Coins() < ConstAnimal::CaptureAllConsumeCoinNum()) {
      CommonDialogRequest request{.type = CommonDialogInfo::DialogType::Confirm,
                                  .title = Text("[NOTICE]"),
                                  .content = Text("[ALL_ANIMAL_FIND_FAILURE_REASON_1]")};
      if ((co_await CommonDialogFactory::Create(std::move(request))).IsYes())
        co_await ShopUtil::OpenCoinShopDialogObservable();
      co_return {};
    }
    // Which kinds are new must be asked before the capture, since afterwards the picturebook may
    // already contain them.
    std::vector<int64_t> newIds;
    for (const auto& animal : candidates) {
      const int64_t id = animal->userAnimal().animalId;
      if (PicturebookUtil::IsNew(UserData(), PicturebookCategoryType::Animal, id)) newIds.push_back(id);
    }
    const auto answer = co_await APIConnection::AnimalCaptureAll(0);
    std::vector<UserAnimalInfo> found;
    if (answer.userData) {
      // The answer may list other animals of the user, so only those with a capture time and the
      // record id of a candidate count as found.
      for (const UserAnimalInfo& animal : answer.userData->userAnimalList) {
        if (DateTimeUtil::IsSet(animal.captureTime) &&
            std::ranges::any_of(candidates, [&](const auto& each) { return each->userAnimal().id == animal.id; }))
          found.push_back(animal);
      }
    }
    if (found.empty()) {
      co_await Notice("[ANIMAL_FIND_FAILED_MESSAGE]");
    } else {
      // The effects for new kinds play one after another, each awaited, before the field changes
      // and the discovery dialog opens.
      for (const UserAnimalInfo& animal : found) {
        if (Contains(newIds, animal.animalId))
          co_await EffectUtil::PlayGetNewItemEffectObservable(PicturebookCategoryType::Animal, animal.animalId);
      }
      for (const auto& candidate : candidates) {
        // Matched by the id of the single animal, not by `animalId`, which names the kind and can
        // be shared by several.
        const UserAnimalInfo* caught = FindBy(found, &UserAnimalInfo::id, candidate->userAnimal().id);
        if (!caught) {
          // A candidate that the server did not report as caught is removed from the field.
          GardenAnimalManager::DestroyProperty(candidate);
          continue;
        }
        candidate->SetUserAnimal(*caught);
        candidate->RemoveEffect();
        const AnimalMB* row = GetMasterOf<AnimalMB>().Get(caught->animalId);
        ToastManager::Add(Text("[DISCOVERED]", row ? row->name() : std::string()));
      }
      // The field is updated before the dialog is awaited, so the caught animals are already
      // handled behind it.
      GardenAnimalManager::Update();
      co_await AnimalDiscoveryDialogFactory::Create({.userAnimalList = found});
    }
    // Reached after a failed search as well, so the field and the list are refreshed in both
    // cases.
    GardenAnimalManager::Update();
    GardenAnimalManager::RefreshGardenAnimalPushNotificationSettingsPropertyAnimation();
    RefreshPanel(true);
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  RecyclingList<MaterialLabScrollItem> _list{this, "materialLabList"};
  std::vector<MaterialLabScrollItemType> _targetPurchaseTypeList;
  int _purchaseCount = 0;
  bool _isFirstTimeOpen = true;
  bool _isLove = false;
  std::string _userName;
};

Observable<MaterialLabDialogResponse> MaterialLabDialogFactory::Create(MaterialLabDialogRequest request) {
  // The property group covers coins and orbs, the two balances that the tap handlers check.
  return ShowDialog<MaterialLabDialogUIScript>(std::move(request),
                                               DialogOptions{.propertyGroupType = PropertyGroupType::CoinOrb});
}

}  // namespace velmora
