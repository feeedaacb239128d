/*
 * Connects the app to a dev server owned by the fixture, registers and signs in a user, and gives
 * tests the steps that drive the garden. Steps that change the user on the server fetch the user
 * data again afterwards, because the app works on its own copy in ApplicationContext. Flows and
 * camera glides move on only while a step advances the frames.
 */
#include "tests/garden/garden_test.h"

#include "avatar/garden_player.h"
#include "base/scheduler.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "platform/app.h"
#include "records/endpoints/tutorial.h"
#include "scene/camera_controller.h"
#include "scene/garden_avatars.h"
#include "scene/garden_manager.h"
#include "server/api/connection.h"
#include "server/api/hooks.h"
#include "server/api/login.h"
#include "server/api/user_data.h"
#include "server/context/settings.h"
#include "services/core/scenes/scene_type.h"
#include "services/core/session.h"
#include "shell/app/server_wiring.h"
#include "ui/framework/ui_manager.h"

namespace velmora {

GardenTest::GardenTest(DevServer::Options options) : server(std::move(options)) {
  Platform::SetOptions({"--profile-folder", Platform::ProfileFolder(), "--settings", server.settingsPath()});
  // The settings that name this test's server.
  ForgetAppSettings();
  WireServerConnection();
  // There is no title here, so the garden stays to be looked at.
  ApiHooks().returnToTitle = [] {};
  // The welcome would cover the garden; the tutorial's own tests turn it back on.
  UIManager::isSkipTutorial = true;
  Run(APIConnection::RequestEndPoint().AsUnit());
  Run(ApplicationContext::EstablishSession());
  TutorialRegisterUserApiRequest registration;
  registration.name = "Mio";
  registration.gender = GenderType::Female;
  // The first user id must exist by now, so the session comes before this. The registration goes
  // straight to the server, hence the fetch after it.
  server.CallAs(server.UserIds().front(), registration);
  Run(APIConnection::GetUserInfo().AsUnit());
}

// Gives up after 600 steps of 0.05, 30 seconds in all. The flag is shared because a flow still
// running then keeps the callback after Run returns. The assertion leaves only Run: the caller
// goes on in a failed test.
void GardenTest::Run(const Observable<Unit>& flow) {
  const auto hasEnded = std::make_shared<bool>(false);
  flow.Finally([hasEnded] { *hasEnded = true; }).Subscribe();
  for (int step = 0; step < 600 && !*hasEnded; ++step) Advance(0.05);
  ASSERT_TRUE(*hasEnded);
}

void GardenTest::EnterGarden() {
  Run(controller->Activate({.isShowStartButton = false}));
  CameraController::SetCameraMode(SceneType::Garden);
  controller->OnLoadComplete();
  Advance(1);
}

void GardenTest::Rebuild() {
  Run(APIConnection::GetUserInfo().AsUnit());
  Run(loader()->SetBackgroundObservable());
}

void GardenTest::CompleteTask(int64_t taskId) {
  // A shared task counts for the garden that is current, so a test that needs a partner's garden
  // calls Pair first.
  const bool isShared = GetMasterOf<TaskMB>().Require(taskId).isLove;
  server.CompleteTask(ApplicationContext::userId(), taskId,
                      isShared ? ApplicationContext::currentUserGardenId() : ApplicationContext::userGardenId());
  Run(APIConnection::GetUserInfo().AsUnit());
}

ApiUser GardenTest::Pair() {
  ApiUser partner = server.NewUser("Ren", GenderType::Male);
  partner.currentGardenId = server.Pair(ApplicationContext::userId(), partner.id());
  ApplicationContext::SetAndSaveCurrentUserGardenId(partner.currentGardenId);
  Run(APIConnection::GetUserInfo().AsUnit());
  return partner;
}

void GardenTest::LookAt(Vec2 place, float height) {
  // The camera stands as far behind the place as it is high: place (5, 10) at height 40 gives (5,
  // 40, -30).
  CameraController::GlideTo({place.x, height, place.y - height});
  Advance(0.6);
}

std::string GardenTest::At(Vec3 point) {
  const Vec2 onCanvas = CameraController::GetOnUIPosition(point);
  return Format("@{0},{1}", static_cast<int>(onCanvas.x), static_cast<int>(onCanvas.y));
}

std::shared_ptr<GardenPlayer> GardenTest::avatar() {
  return SceneObject::FindByTag(GardenAvatars::kPlayerContainerTag).Get<GardenPlayer>();
}

}  // namespace velmora
