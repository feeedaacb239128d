#include "scene/field/garden_mine_manager.h"

#include <cmath>

#include "base/format.h"
#include "base/lists.h"
#include "base/scheduler.h"
#include "master/constants/garden.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/tables/tutorial.h"
#include "rules/picturebook.h"
#include "scene/field/field_marks.h"
#include "server/api/endpoints/mine.h"
#include "server/context/application_context.h"

namespace velmora {

using ApplicationContext::UserData;

void GardenMineProperty::SetUserMine(const UserMineInfo& userMine) {
  _userMine = userMine;
  object().SetPosition({userMine.scrollX, 0, userMine.scrollZ});
  object().SetActive(userMine.materialId > 0);
  // Only its own sparkles go: what others put on the spot, such as the tutorial's guide, outlasts the periodic update.
  if (_twinkle) _twinkle.Destroy();
  _twinkle = {};
  if (userMine.materialId < 1) return;
  object().SetPicture(Format("Image/Mine/{0}", userMine.materialId));
  object().SetCollider(StandingBox(1.5f, 1.5f));
  _twinkle = AddTwinkle(object(), 0.4f,
                        PicturebookUtil::IsNew(UserData(), PicturebookCategoryType::Material, userMine.materialId));
}

namespace GardenMineManager {
namespace {

constexpr auto kFirstMineTag = "firstMine";

WorldObject mineBase;
Subscription cycle;

std::shared_ptr<GardenMineProperty> MineOf(int64_t userMineId) {
  for (const WorldObject& object : mineBase.Children()) {
    if (auto mine = object.Get<GardenMineProperty>(); mine && mine->userMine().id == userMineId) return mine;
  }
  return mineBase.CreateChild("mine").Add<GardenMineProperty>();
}

Observable<Unit> UpdateOnce() {
  // What is known is shown even if the server does not answer.
  if (ValidateUpdate()) co_await APIConnection::MineUpdate().Maybe();
  co_return co_await SyncMineObservable(UserData().userMineList);
}

// The tutorial points at the first mine of the own garden that holds something.
// The mines of the obje whose mines the tutorial fills come first, as the tutorial's camera looks at them; other
// mines may hold something by then too.
bool IsTutorialMine(const UserMineInfo& userMine) {
  const UserObjeInfo* obje = FindBy(UserData().userObjeList, &UserObjeInfo::id, userMine.userObjeId);
  return obje && obje->objeId == ConstTutorial::MineGenerateObjeId();
}

// Across the screen, where the tutorial step that points at the first mine has its camera; without such a step,
// nothing is preferred.
std::optional<float> TutorialLookX() {
  const TutorialMB* step =
      GetMasterOf<TutorialMB>().Find([](const TutorialMB& row) { return row.targetName == kFirstMineTag; });
  if (!step || !step->cameraWork) return std::nullopt;
  return step->cameraWork->targetPositionX;
}

// Of the tutorial's mines, the one nearest the middle of the tutorial's picture, so that the guide is not at its edge
// under the side buttons; without any, the lowest id of the own garden.
void TagFirstMine() {
  std::vector<WorldObject> own;
  std::vector<WorldObject> tutorial;
  for (const WorldObject& object : mineBase.Children()) {
    const auto mine = object.Get<GardenMineProperty>();
    object.SetTag("");
    if (!object.IsActive() || mine->userMine().userGardenId != ApplicationContext::userGardenId()) continue;
    own.push_back(object);
    if (IsTutorialMine(mine->userMine())) tutorial.push_back(object);
  }
  const std::vector<WorldObject>& candidates = tutorial.empty() ? own : tutorial;
  if (candidates.empty()) return;
  const std::optional<float> lookX = tutorial.empty() ? std::nullopt : TutorialLookX();
  const auto rank = [&](const WorldObject& object) {
    return std::pair{lookX ? std::abs(object.Position().x - *lookX) : 0.0f,
                     object.Get<GardenMineProperty>()->userMine().id};
  };
  std::ranges::min(candidates, {}, rank).SetTag(kFirstMineTag);
}

}  // namespace

void SetParent(WorldObject parent) { mineBase = std::move(parent); }

void Start() {
  if (cycle.IsActive()) return;
  cycle = Interval(ConstMine::UpdateTimeInSeconds()).StartWith({}).Subscribe(UpdateOnce).AddTo(mineBase);
}

void Stop() { cycle.Dispose(); }
void Clear() { mineBase.DestroyChildren(); }

bool ValidateUpdate() {
  const auto generatesMines = [](const UserObjeInfo& obje) {
    return obje.objeId == ConstTutorial::MineGenerateObjeId() && obje.level > 0;
  };
  return std::ranges::any_of(UserData().userObjeList, generatesMines) &&
         FindBy(UserData().userMineList, &UserMineInfo::materialId, 0);
}

Observable<Unit> SyncMineObservable(const std::vector<UserMineInfo>& userMineList) {
  for (const UserMineInfo& userMine : userMineList) MineOf(userMine.id)->SetUserMine(userMine);
  for (const WorldObject& object : mineBase.Children()) {
    const int64_t gardenId = object.Get<GardenMineProperty>()->userMine().userGardenId;
    const bool isShown =
        gardenId == ApplicationContext::userGardenId() || gardenId == ApplicationContext::currentUserGardenId();
    if (!isShown) object.SetActive(false);
  }
  TagFirstMine();
  return Observable<Unit>::Return();
}

}  // namespace GardenMineManager
}  // namespace velmora
