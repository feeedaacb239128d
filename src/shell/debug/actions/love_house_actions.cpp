// The developer tools of the love house: its window for the current garden, and the house built in the garden.
#include "scene/background_loader.h"
#include "scene/field_object.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/house.h"
#include "server/context/application_context.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/screen/love_house_window.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::DebugActionSets {
namespace {

Observable<Unit> OpenLoveHouse() {
  std::optional<UserHouseInfo> house;
  for (const UserHouseInfo& candidate : ApplicationContext::UserData().userHouseList) {
    if (candidate.userGardenId == ApplicationContext::currentUserGardenId()) {
      house = candidate;
      break;
    }
  }
  if (!house) {
    co_await CommonDialogFactory::CreateWithTitleAndContent("確認", "フレンドがいる状態でしかテストできません");
    co_return {};
  }
  const auto groups = co_await APIConnection::HouseGetObjeGroupList();
  co_await LoveHouseUIFactory::Create({.userHouse = *house, .userObjeGroupList = groups.userObjeGroupList});
  co_return {};
}

// The first house's picture under the garden's house base, whatever the user holds: a look at the house where it
// stands, also before any task has built it. Nothing keeps it; it is left where it stands.
void PlaceHouseObject() {
  const std::shared_ptr<BackgroundLoader> loader = GardenManager::GetBackgroundLoader();
  if (!loader) return;
  const WorldObject house = loader->GetGardenHouseBase().CreateChild("house_1");
  ShowTappablePicture(house, "Garden/Object/House/1");
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Develop, "ラブハウス画面", [] { OpenLoveHouse().Subscribe(); }),
      MakeEntry(Develop, "ラブハウス生成", &PlaceHouseObject),
  };
}

}  // namespace

std::unique_ptr<ITestAction> LoveHouse() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
