// The builder's work on obje slots.
#include "base/format.h"
#include "base/lists.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "platform/navigation/navigation.h"
#include "rules/garden_progress.h"
#include "rules/heartplot.h"
#include "rules/obje_growth.h"
#include "scene/background_loader.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_feed_space_property.h"
#include "scene/garden_ground.h"
#include "server/api/endpoints/obje.h"
#include "server/context/application_context.h"
#include "services/core/config_data.h"
#include "ui/framework/overlays.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using Obje = BackgroundLoader::Obje;

constexpr Rect kObjeFootprint{-0.9f, 0, 1.8f, 1.2f};

struct UserObjeAndUserObjeSkillListSet {
  std::optional<UserObjeInfo> userObje;
  std::vector<UserObjeSkillInfo> userObjeSkillList;
};

std::vector<UserObjeSkillInfo> SkillsOf(int64_t userObjeId, const std::vector<UserObjeSkillInfo>& skills) {
  return Filter(skills, [=](const UserObjeSkillInfo& skill) { return skill.userObjeId == userObjeId; });
}

// An ordinary area has the single slot 0; an island has the numbers its master row lists, so none
// if that list is empty.
std::vector<int> SlotNumbersOf(const AreaMB& area) {
  if (!area.isIsland) return {0};
  return Map(area.islandObjeOpenTaskIdSetList, &IslandObjeOpenTaskIdSetMI::slotNumber);
}

// Depends on the garden being shown: with isParent set, only a child-only slot of a love area
// qualifies; without it, a parent-only slot does in any area. With no such garden the answer is
// no.
bool IsPartnersSlot(const AreaMB& area, FreeAreaType type) {
  const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
  if (!garden) return false;
  return garden->isParent ? type == FreeAreaType::CanPlaceOnlyChild && area.isLove
                          : type == FreeAreaType::CanPlaceOnlyParent;
}

// Asks the server for what is placed in the area. An ordinary area takes the reply's single obje
// as it is; for an island, the user data names the obje on this slot, which is then picked from
// the reply's list.
Observable<UserObjeAndUserObjeSkillListSet> GetUserObjeAndUserObjeSkillListObservable(UserAreaInfo userArea,
                                                                                      int slotNumber) {
  const ObjeGetPlacedObjeApiResponse placed = co_await APIConnection::ObjeGetPlacedObje(userArea.id);
  if (!GetMasterOf<AreaMB>().Require(userArea.areaId).isIsland) co_return {placed.userObje, placed.userObjeSkillList};
  const int64_t userObjeId = AreaUtil::GetPlacedShareUserObjeId(UserData(), userArea.id, slotNumber);
  const UserObjeInfo* userObje = FindBy(placed.islandUserObjeList, &UserObjeInfo::id, userObjeId);
  if (!userObje) co_return {};
  co_return {*userObje, SkillsOf(userObjeId, placed.islandUserObjeSkillList)};
}

// Replaces whatever stands on the base; null when there is no such picture.
Obje Place(const WorldObject& base, const std::string& name) {
  // Destroyed before the picture is checked, so a missing picture leaves the base bare rather than
  // with the former obje.
  if (const Obje former = FindPlaced<GardenObjeProperty>(base)) former->object().Destroy();
  const std::string address = ConfigData::Instance().gardenObjectPath + "/" + name;
  if (!base || !Pictures::Exists(address)) return nullptr;
  const WorldObject object = base.CreateChild("obje_" + name);
  ShowTappablePicture(object, address);
  object.Add<NavigationShape>(GroundKind::Obstacle, kObjeFootprint);
  return object.Add<GardenObjeProperty>();
}

std::vector<Obje> ObjesOnSlots(const GardenGroundProperty& ground) {
  std::vector<Obje> objes;
  for (const GardenLayout::Area& area : GardenLayout::Instance().areas) {
    for (const WorldObject& base : ground.BasesOf(area.id).objeBaseList) {
      if (Obje obje = FindPlaced<GardenObjeProperty>(base)) objes.push_back(std::move(obje));
    }
  }
  return objes;
}

}  // namespace

std::vector<Obje> BackgroundLoader::gardenObjePropertyList() const {
  return Filter(ObjesOnSlots(*_ground), [](const Obje& obje) { return !obje->IsEmpty(); });
}

Observable<Unit> BackgroundLoader::ReloadObjePropertyObservable() { return CreateGardenObjectsObservable(); }

Observable<Unit> BackgroundLoader::CreateGardenObjectsObservable() {
  const Hold loading = _loadingCount.Acquire();
  // A copy, since the loops below suspend and the user data could change meanwhile.
  const std::vector<UserAreaInfo> userAreas = UserData().userAreaList;
  for (const Obje& obje : ObjesOnSlots(*_ground)) {
    // Only objes whose user area is gone are removed here; FillObjeSlot settles the remaining ones
    // slot by slot.
    if (!FindBy(userAreas, &UserAreaInfo::id, obje->GetPlacedUserAreaId())) obje->object().Destroy();
  }
  const float share = ConstLoading::PercentageObje();
  if (userAreas.empty()) UIManager::AdvanceLoadingProgressBar(share);
  for (const UserAreaInfo& userArea : userAreas) {
    for (const int slotNumber : SlotNumbersOf(GetMasterOf<AreaMB>().Require(userArea.areaId))) {
      co_await FillObjeSlot(userArea, slotNumber);
    }
    UIManager::AdvanceLoadingProgressBar(share / static_cast<float>(userAreas.size()));
  }
  co_return {};
}

// Decides what stands on one slot, in this order: the user's own obje, nothing while the slot's
// task is uncleared, the partner's obje, and otherwise an empty field.
Observable<Unit> BackgroundLoader::FillObjeSlot(UserAreaInfo userArea, int slotNumber) {
  const int64_t userObjeId = AreaUtil::GetPlacedUserObjeId(UserData(), userArea.id, slotNumber);
  if (const UserObjeInfo* own = FindBy(UserData().userObjeList, &UserObjeInfo::id, userObjeId)) {
    // An own obje at level 0 or below changes nothing: whatever is on the slot stays.
    if (own->level <= 0) co_return {};
    // CreateObjeObservable yields no value when the picture is missing; Maybe keeps that from
    // ending this coroutine and the slots after it.
    co_await CreateObjeObservable(*own, SkillsOf(userObjeId, UserData().userObjeSkillList), userArea, slotNumber)
        .Maybe();
    co_return {};
  }

  const AreaMB& area = GetMasterOf<AreaMB>().Require(userArea.areaId);
  const IslandObjeOpenTaskIdSetMI slot = area.ObjeSlot(slotNumber);
  if (!TaskUtil::IsClearedTask(UserData(), slot.openTaskId)) {
    if (const Obje obje = FindPlaced<GardenObjeProperty>(GetGardenObjeBase(area, slotNumber))) obje->object().Destroy();
    co_return {};
  }

  UserObjeAndUserObjeSkillListSet partners;
  if (IsPartnersSlot(area, slot.freeAreaType)) {
    partners = co_await GetUserObjeAndUserObjeSkillListObservable(userArea, slotNumber);
  }
  const bool isFilled = partners.userObje && partners.userObje->objeId >= 1;
  co_await (isFilled ? CreateObjeObservable(*partners.userObje, partners.userObjeSkillList, userArea, slotNumber)
                     : CreateEmptyFieldObservable(userArea, slotNumber))
      .Maybe();
  co_return {};
}

Observable<Obje> BackgroundLoader::CreateObjeObservable(UserObjeInfo userObje,
                                                        std::vector<UserObjeSkillInfo> userObjeSkillList,
                                                        std::optional<UserAreaInfo> userArea, int slotNumber) {
  const WorldObject base =
      userArea ? GetGardenObjeBase(GetMasterOf<AreaMB>().Require(userArea->areaId), slotNumber) : GetTempObjeBase();
  const Obje obje = co_await CreateObjeObservable(userObje, base);
  // Set on a kept obje too, so its skills follow the user data.
  obje->userObjeSkillList = std::move(userObjeSkillList);
  if (userArea) {
    // Later runs rely on this id: CreateGardenObjectsObservable destroys an obje whose area id is
    // not in the user data.
    obje->SetPlacedUserAreaId(userArea->id);
    obje->SetSlotNumber(slotNumber);
  }
  co_return obje;
}

Observable<Obje> BackgroundLoader::CreateObjeObservable(UserObjeInfo userObje, WorldObject parent) {
  Obje obje = FindPlaced<GardenObjeProperty>(parent);
  // The object is reused when record id, objeId and build all agree. A change of level alone
  // therefore keeps it and only swaps the record, while a new build needs another picture and so a
  // new object.
  const bool isKept = obje && obje->userObje.id == userObje.id && obje->userObje.objeId == userObje.objeId &&
                      obje->userObje.build == userObje.build;
  if (!isKept) obje = Place(parent, Format("{0}_{1}", userObje.objeId, ObjeUtil::GetBuildStr(userObje.build)));
  // Awaiting an empty observable ends this coroutine without a result, so the lines below never
  // meet a null obje.
  if (!obje) co_await Observable<Unit>::Empty();
  obje->userObje = userObje;
  // A kept obje already has its feed space child, so only a new one gets it. The manager is given
  // the new property before it refreshes.
  if (!isKept && userObje.objeId == GardenFeedSpaceProperty::kObjeId) {
    GardenAnimalManager::SetGardenFeedSpaceProperty(
        obje->object().CreateChild("feedSpace").Add<GardenFeedSpaceProperty>());
    GardenAnimalManager::RefreshFeedSpace();
  }
  co_return obje;
}

Observable<Obje> BackgroundLoader::CreateEmptyFieldObservable(UserAreaInfo userArea, int slotNumber) {
  const WorldObject base = GetGardenObjeBase(GetMasterOf<AreaMB>().Require(userArea.areaId), slotNumber);
  Obje field = FindPlaced<GardenObjeProperty>(base);
  // A field is kept only if it is empty and belongs to the same user area; an obje or a field of
  // another area is replaced.
  if (field && field->IsEmpty() && field->GetPlacedUserAreaId() == userArea.id) co_return field;
  field = Place(base, "empty");
  if (!field) co_await Observable<Unit>::Empty();
  field->SetPlacedUserAreaId(userArea.id);
  field->SetSlotNumber(slotNumber);
  co_return field;
}

}  // namespace velmora
