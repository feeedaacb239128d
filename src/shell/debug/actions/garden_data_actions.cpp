// The developer tools of the garden's things: the currency bar, a pet scout and the pet battles, the material lab and
// its materials, and the reward dialogs of objes.
#include "base/enum.h"
#include "base/random.h"
#include "features/animal/scout_pet_dialog.h"
#include "features/material_lab/material_lab_dialog.h"
#include "features/obje/obje_build_up_reward_dialog.h"
#include "features/obje/obje_grade_up_reward_dialog.h"
#include "features/obje/secret_obje_box_dialog.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "master/tables/obje.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/develop.h"
#include "server/api/endpoints/mine.h"
#include "server/context/application_context.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::DebugActionSets {
namespace {

// Feeds four independent sets of debug entries, each with its own list function and its own
// factory at the end. Some tools work on made-up values, such as a random property group or a
// sample pet; others read the user's gardens and objes or ask the server first. Tools with several
// steps are coroutines that their entry starts with Subscribe, while the plain functions open a
// dialog and return at once. The two obje reward tools share one search, OwnedObjeWith, and one
// notice for when it finds nothing.
void SetRandomPropertyGroup() {
  PropertyManager::SetPropertyGroup(Random::Pick(EnumValues<PropertyGroupType>()), false);
}

EntryList PropertyEntries() { return {MakeEntry(DebugCategory::Dialog, "プロパティテスト", &SetRandomPropertyGroup)}; }

Observable<Unit> ScoutSamplePet() {
  // The dialog reads the row for as long as it is open.
  auto pet = std::make_shared<PetMB>();
  pet->name.forms.front() = "testAnimal";
  pet->requiredItemList = {{.itemType = ItemType::Property, .itemId = 47, .num = 15}};
  // The request holds only a raw pointer; the shared pointer in this coroutine's frame keeps the
  // row alive until the dialog has been answered.
  co_await ScoutPetDialogFactory::Create({.pet = pet.get()});
  co_return {};
}

EntryList PetEntries() {
  return {MakeEntry(DebugCategory::Dialog, "スカウトダイアログ動作テスト", [] { ScoutSamplePet().Subscribe(); })};
}

int64_t PartnerOfCurrentGarden() {
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    // The id of the user who shares the garden, taken from the first match; 0 is also the result
    // when no garden in the list has the current id.
    if (garden.id == ApplicationContext::currentUserGardenId()) return garden.shareUserId;
  }
  return 0;
}

Observable<Unit> OpenMaterialLab() {
  // Fetched before the dialog opens, since the history is part of its request. An answer without
  // one is replaced by an empty history.
  const MineGetMaterialPurchaseHistoryApiResponse answer = co_await APIConnection::MineGetMaterialPurchaseHistory();
  co_await MaterialLabDialogFactory::Create(
      {.shareUserId = PartnerOfCurrentGarden(),
       .userMaterialPurchaseHistory = answer.userMaterialPurchaseHistory.value_or(UserMaterialPurchaseHistoryInfo{})});
  co_return {};
}

Observable<Unit> GenerateEveryMaterial() {
  // Anything but yes ends the flow before the server is asked to generate.
  if (!(co_await CommonDialogFactory::CreateConfirm(
            "OKを押すと素材を発生箇所全てへ生成します\n※実行以降は素材が大量に出現します"))
           .IsYes()) {
    co_return {};
  }
  co_await APIConnection::DevelopMineForceGenerate();
  co_await CommonDialogFactory::CreateWithTitleAndContent(
      "素材生成完了", "庭をリロードします\n検証終了後はアカウントの破棄・切り替えをお勧めします");
  // Comes after the notice has been closed, because its text announces this reload, and after the
  // server's answer, so that the garden is rebuilt once the materials exist.
  co_await GardenManager::RefreshObservable(true);
  co_return {};
}

EntryList MaterialEntries() {
  return {
      MakeEntry(DebugCategory::Dialog, "素材研究所ダイアログ呼び出しテスト", [] { OpenMaterialLab().Subscribe(); }),
      MakeEntry(DebugCategory::Debug, "素材全生成", [] { GenerateEveryMaterial().Subscribe(); }),
  };
}

// The first owned obje whose row has rewards of the kind.
template <class Rewards>
std::optional<UserObjeInfo> OwnedObjeWith(Rewards ObjeMB::* rewards) {
  // The member pointer chooses which reward list is checked, so one search serves both kinds. The
  // order of the user's list decides, not that of the table: if rows 10 and 30 have rewards and
  // the user owns 20, 30 and 10 in that order, the result is 30.
  std::vector<int64_t> ids;
  for (const ObjeMB& obje : GetMasterOf<ObjeMB>()) {
    if (!(obje.*rewards).empty()) ids.push_back(obje.id);
  }
  for (const UserObjeInfo& owned : ApplicationContext::UserData().userObjeList) {
    if (std::ranges::find(ids, owned.objeId) != ids.end()) return owned;
  }
  return std::nullopt;
}

void ShowNotOwned() {
  // Not awaited, so the plain functions that call it need not be coroutines.
  CommonDialogFactory::CreateWithTitleAndContent("確認", "指定のオブジェを所有していません").Subscribe();
}

void OpenGradeUpRewards() {
  if (const auto obje = OwnedObjeWith(&ObjeMB::gradeUpRewardItemList)) {
    // The found record is copied into the request, so the dialog does not depend on this
    // function's local.
    ObjeGradeUpRewardDialogFactory::Create({.userObje = *obje}).Subscribe();
  } else {
    ShowNotOwned();
  }
}

void OpenBuildUpRewards() {
  if (const auto obje = OwnedObjeWith(&ObjeMB::buildUpRewardItemList)) {
    ObjeBuildUpRewardDialogFactory::Create({.userObje = *obje}).Subscribe();
  } else {
    ShowNotOwned();
  }
}

EntryList ObjeEntries() {
  using enum DebugCategory;
  return {
      MakeEntry(Dialog, "オブジェグレードアップ報酬ダイアログ", &OpenGradeUpRewards),
      MakeEntry(Dialog, "オブジェビルドアップ報酬ダイアログ", &OpenBuildUpRewards),
      MakeEntry(Dialog, "リメイクオブジェ一覧画面", [] { SecretObjeBoxDialogFactory::Create({}).Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Property() { return Stateless<&PropertyEntries>(); }
std::unique_ptr<ITestAction> Pet() { return Stateless<&PetEntries>(); }
std::unique_ptr<ITestAction> Material() { return Stateless<&MaterialEntries>(); }
std::unique_ptr<ITestAction> Obje() { return Stateless<&ObjeEntries>(); }

}  // namespace velmora::DebugActionSets
