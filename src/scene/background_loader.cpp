/*
 * Builds the garden scene from the user data and the master tables, and keeps it up to date.
 * CreateGarden sets up the ground and the loader, which is later found again by its tag.
 * SetBackgroundObservable empties the scene and then runs the Create steps together, while the
 * Reload methods refresh farms, mines and animals one kind at a time. The steps reach their places
 * through the base objects of the ground, and those for clouds, house and treasure box look there
 * for what an earlier run placed, so they can be run again without doubling it.
 */
#include "scene/background_loader.h"

#include <utility>

#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "master/constants/garden.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "platform/navigation/navigation.h"
#include "rules/garden_progress.h"
#include "rules/heartplot.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_animal_property.h"
#include "scene/field/garden_farm_property.h"
#include "scene/field/garden_mine_manager.h"
#include "scene/garden_ground.h"
#include "scene/garden_manager.h"
#include "scene/input_source.h"
#include "server/context/application_context.h"
#include "services/core/config_data.h"
#include "ui/framework/overlays.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// Starting at -2.2 with a width of 4.4, it reaches to 2.2 and so lies evenly to both sides of the
// house's origin.
constexpr Rect kHouseFootprint{-2.2f, 0, 4.4f, 2.6f};

// Repeats until nothing is found, so several objects of the type under one base all go. The loop
// relies on FindPlaced no longer finding an object as soon as Destroy has returned; otherwise it
// would not end.
template <class T>
void ReleasePlaced(const WorldObject& base) {
  while (const std::shared_ptr<T> placed = FindPlaced<T>(base)) placed->object().Destroy();
}

// The partner is the shareUserId of the garden that is current, so the answer can change with the
// garden. Without such a garden it is false.
bool HasPresentFromPartner(std::initializer_list<ReceiveType> types) {
  const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
  return garden && FindIf(UserData().userPresentBoxList, [&](const UserPresentBoxInfo& present) {
           return !present.isDeleted && present.ownerUserId == garden->shareUserId &&
                  std::ranges::count(types, present.receiveType) > 0;
         });
}

template <class Box>
void PlaceTreasureBox(const WorldObject& base, const std::string& folder) {
  const std::string address = folder + "/1";
  // The check comes before the child is created, so a missing picture leaves no empty box behind
  // in the scene.
  if (!Pictures::Exists(address)) return;
  const WorldObject box = base.CreateChild("treasureBox");
  ShowTappablePicture(box, address);
  box.Add<Box>();
}

}  // namespace

std::shared_ptr<BackgroundLoader> BackgroundLoader::CreateGarden() {
  WorldObject::Create("InputSource").Add<InputSource>();
  // The ground has to exist first, as the loader is constructed with it and takes its base objects
  // from it.
  const auto ground = WorldObject::Create(GardenGroundProperty::kName).Add<GardenGroundProperty>();
  const WorldObject loader = WorldObject::Create("BackgroundLoader");
  loader.SetTag(kTag);
  return loader.Add<BackgroundLoader>(ground);
}

std::shared_ptr<BackgroundLoader> BackgroundLoader::Find() {
  return SceneObject::FindByTag(kTag).Get<BackgroundLoader>();
}

Hold BackgroundLoader::HoldReloads() {
  // The list of left holds is captured weakly, so a hold that outlives the loader finds no list
  // and leaves it alone.
  return Hold([held = std::make_shared<Hold>(_reloadHolds.Acquire()), left = std::weak_ptr(_leftReloadHolds)] {
    held->Release();
    // A flow that ends opens the gate for those that ended without opening it. The holds are taken out of the list
    // before they are let go, as each of them would empty it too.
    if (const auto holds = left.lock()) {
      const std::vector<Hold> opened = std::exchange(*holds, {});
    }
  });
}

Observable<Unit> BackgroundLoader::SetBackgroundObservable() {
  // The hold is a local of the coroutine, so the count stays raised across each co_await and drops
  // when the coroutine ends, also through an exception.
  const Hold loading = _loadingCount.Acquire();
  Log(Format("Start BackgroundLoader.SetBackgroundObservable : {0}", QenEnv::Now()));
  Clear();
  co_await NextFrame();
  // The steps are awaited as a group, so none of them may count on another having finished.
  co_await WhenAll(std::vector{CreateGardenFarmObservable(), CreateCloudObservable(), CreateGardenObjectsObservable(),
                               CreateGardenElementsObservable(), CreateGardenMinesObservable(),
                               CreateGardenHouseObservable(), CreateGardenTreasureBoxObservable(),
                               CreateLockableFieldObjectObservable()});
  Log(Format("End BackgroundLoader.SetBackgroundObservable : {0}", QenEnv::Now()));
  co_return {};
}

// The house and the treasure box are not removed here; their own Create steps replace or release
// what they find.
void BackgroundLoader::Clear() {
  for (const auto& field : GetGardenFarmPropertyList()) field->Release();
  for (const AreaMB& area : GetMasterOf<AreaMB>()) {
    if (!area.isIsland) GetGardenCloudBase(area).DestroyChildren();
  }
  for (const Obje& obje : gardenObjePropertyList()) obje->object().Destroy();
  GetLockableFieldObjectBase().DestroyChildren();
  GardenMineManager::Clear();
  GardenMineManager::Stop();
  GardenAnimalManager::Clear();
}

Observable<Unit> BackgroundLoader::CreateGardenFarmObservable() {
  const Hold loading = _loadingCount.Acquire();
  // A copy, because the loop below is suspended at co_await and the user data may change
  // meanwhile. A reference to the live list could leave the loop with invalid iterators.
  const std::vector<UserFarmInfo> farms = UserData().userFarmList;
  for (const auto& field : GetGardenFarmPropertyList()) {
    // Only a field whose farm has gone from the list is emptied. The others keep their crops and
    // are brought up to date below, which is why a reload can use this same method.
    if (field->userFarm && !FindBy(farms, &UserFarmInfo::id, field->userFarm->id)) field->Clear();
  }
  for (const UserFarmInfo& farm : farms) {
    const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), farm.userGardenId);
    if (!garden) continue;
    const bool isLove = GetMasterOf<GardenMB>().Require(garden->gardenId).isLove;
    // The slot number alone does not settle the field: slot 2 of an isLove garden and slot 2 of
    // any other garden are different fields.
    const auto* field = FindIf(GetGardenFarmPropertyList(), [&](const auto& candidate) {
      return candidate->isLove == isLove && candidate->slotNumber == farm.slotNumber;
    });
    if (!field) continue;
    // Farms are filled one after another, and SyncFarm runs only once the crop objects of its farm
    // are done.
    co_await (*field)->CreateCropObjects(farm);
    (*field)->SyncFarm(farm);
  }
  co_return {};
}

Observable<Unit> BackgroundLoader::ReloadFarmPropertyObservable() { return CreateGardenFarmObservable(); }

Observable<Unit> BackgroundLoader::CreateCloudObservable() {
  for (const AreaMB& area : GetMasterOf<AreaMB>()) {
    const WorldObject base = GetGardenCloudBase(area);
    // An area that the player has loses its panel, and any other gets one only if none stands
    // there yet. A repeated call therefore leaves the existing panels untouched.
    if (FindBy(UserData().userAreaList, &UserAreaInfo::areaId, area.id)) {
      ReleasePlaced<GardenGrayOutPanelProperty>(base);
    } else if (base && !FindPlaced<GardenGrayOutPanelProperty>(base)) {
      CreateGrayOutPanel(base, *GardenLayout::Instance().FindArea(area.id));
    }
  }
  UIManager::AdvanceLoadingProgressBar(ConstLoading::PercentageCloud());
  co_return {};
}

Observable<Unit> BackgroundLoader::CreateGardenMinesObservable() {
  GardenMineManager::SetParent(_ground->gardenMineBase);
  GardenMineManager::Clear();
  GardenMineManager::Start();
  co_return {};
}

void BackgroundLoader::ReloadMineProperty() {
  // Nothing waits for the result, so the mines may still be changing when this method returns.
  GardenMineManager::SyncMineObservable(UserData().userMineList).Subscribe();
}

void BackgroundLoader::ReloadAnimalProperty() {
  // The loop runs over a copy, since DestroyProperty may take the animal out of the manager's list
  // and so disturb a walk over the list itself.
  for (const auto& animal : std::vector(GardenAnimalManager::propertyList())) {
    const int64_t gardenId = animal->userAnimal().userGardenId;
    if (gardenId != ApplicationContext::userGardenId() && gardenId != ApplicationContext::currentUserGardenId()) {
      GardenAnimalManager::DestroyProperty(animal);
    }
  }
  GardenAnimalManager::Update();
}

Observable<Unit> BackgroundLoader::CreateGardenHouseObservable() {
  const std::vector<UserHouseInfo>& houses = UserData().userHouseList;
  const UserHouseInfo* userHouse = houses.empty() ? nullptr : &houses.front();
  if (const auto house = FindPlaced<GardenHouseProperty>(GetGardenHouseBase())) {
    // The picture depends on the level alone, so with the same id and level the placed house can
    // stay and only its data is replaced. A rise from level 2 to 3 falls through to a rebuild.
    if (userHouse && userHouse->id == house->userHouse.id && userHouse->level == house->userHouse.level) {
      house->userHouse = *userHouse;
      co_return {};
    }
    house->object().Destroy();
  }
  // An outdated house is already destroyed at this point, so a player without a house, or with the
  // opening task not cleared, is left with an empty place.
  if (!userHouse || !TaskUtil::IsClearedTask(UserData(), ConstHouse::OpenTaskId())) co_return {};

  const std::string address = Format("Garden/Object/House/{0}", userHouse->level);
  if (!Pictures::Exists(address)) co_return {};
  const WorldObject house = GetGardenHouseBase().CreateChild("house");
  ShowTappablePicture(house, address);
  house.Add<NavigationShape>(GroundKind::Obstacle, kHouseFootprint);
  house.Add<GardenHouseProperty>()->userHouse = *userHouse;
  co_return {};
}

Observable<Unit> BackgroundLoader::CreateGardenTreasureBoxObservable() {
  const WorldObject base = GetTreasureBoxBase();
  // Both kinds are released before either is placed, so at most one box stands and it vanishes
  // once no fitting present waits. If both kinds of present wait, the partner's own gifts win over
  // the ranking presents.
  ReleasePlaced<GardenTreasureBoxProperty>(base);
  ReleasePlaced<GardenGPRankingTreasureBoxProperty>(base);
  if (HasPresentFromPartner({ReceiveType::Present, ReceiveType::PurchasePresent})) {
    PlaceTreasureBox<GardenTreasureBoxProperty>(base, ConfigData::Instance().gardenTreasureBoxPath);
  } else if (HasPresentFromPartner({ReceiveType::GPRankingPresent, ReceiveType::BattleRankingPresent})) {
    PlaceTreasureBox<GardenGPRankingTreasureBoxProperty>(base, ConfigData::Instance().gardenGPRankingTreasureBoxPath);
  }
  co_return {};
}

WorldObject BackgroundLoader::GetGardenObjeBase(const AreaMB& area, int slotNumber) const {
  const std::vector<WorldObject>& bases = _ground->BasesOf(area.id).objeBaseList;
  // Slots count from 1, and any lower number takes the first base. A slot past the end of the list
  // gives an empty WorldObject, which callers can test as a condition, instead of a read out of
  // bounds.
  const size_t index = slotNumber >= 1 ? GardenManager::GetObjeSlotIndex(slotNumber) : 0;
  return index < bases.size() ? bases[index] : WorldObject();
}

WorldObject BackgroundLoader::GetGardenCloudBase(const AreaMB& area) const {
  return _ground->BasesOf(area.id).cloudBase;
}

WorldObject BackgroundLoader::GetGardenElementBase(const AreaMB& area) const {
  return _ground->BasesOf(area.id).elementBase;
}

WorldObject BackgroundLoader::GetGardenEffectBase(const AreaMB& area) const {
  return _ground->BasesOf(area.id).effectBase;
}

WorldObject BackgroundLoader::GetGardenHouseBase() const { return _ground->gardenHouseBase; }
WorldObject BackgroundLoader::GetTreasureBoxBase() const { return _ground->gardenTreasureBoxBase; }
WorldObject BackgroundLoader::GetLockableFieldObjectBase() const { return _ground->lockableFieldObjectBase; }
WorldObject BackgroundLoader::GetTempObjeBase() const { return _ground->tempObjeBase; }

// This is the ground's own list and not a copy, so the reference must not be kept longer than the
// ground lives.
const std::vector<std::shared_ptr<GardenFarmProperty>>& BackgroundLoader::GetGardenFarmPropertyList() const {
  return _ground->gardenFarmPropertyList;
}

}  // namespace velmora
