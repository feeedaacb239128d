#include <set>

#include "avatar/garden_player.h"
#include "base/lifetime.h"
#include "base/lists.h"
#include "base/scheduler.h"
#include "platform/app.h"
#include "platform/automation.h"
#include "platform/input.h"
#include "platform/ui/canvas.h"
#include "records/endpoints/farm.h"
#include "records/qen_env.h"
#include "scene/camera_controller.h"
#include "scene/field/field_marks.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_layout.h"
#include "scene/garden_manager.h"
#include "scene/garden_player_input.h"
#include "scene/input_source.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"
#include "tests/support/interface_test.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using CameraController::Position;

class Marker : public FieldObject {
 public:
  explicit Marker(TapPriority priority) : _priority(priority) {
    object().SetCollider(StandingBox(1, 1));
    SetOnClickAction([this] { ++clicks; });
  }
  TapPriority GetTapPriority() const override { return _priority; }

  int clicks = 0;

 private:
  TapPriority _priority;
};

class GardenInput : public GardenTest {
 protected:
  GardenInput() {
    CompleteTask(10030001);
    EnterGarden();
  }

  static std::shared_ptr<Marker> Mark(Vec3 place, TapPriority priority = TapPriority::Default) {
    return WorldObject::Create("marker", place).Add<Marker>(priority);
  }

  static Vec3 GroundAt(Vec2 point) { return CameraController::GetMainCamera().CanvasToGround(point); }
  // The point of a target "@x,y".
  static Vec2 Canvas(const std::string& target) {
    const size_t comma = target.find(',');
    return {std::stof(target.substr(1, comma - 1)), std::stof(target.substr(comma + 1))};
  }

  void DoubleTap(const std::string& first, const std::string& second) {
    Do("tap", {{"target", first}, {"settle", 0}});
    Tap(second);
  }
};

TEST_F(GardenInput, AfterPanningAndZoomingATapNearACornerHitsWhatIsDrawnThere) {
  GardenManager::ShowOffPanels(false);
  Drag({"@500,1500", "@700,900"});
  Wheel("@540,960", 3);
  ASSERT_LT(Position().y, 50);
  for (const Vec2 corner : {Vec2{70, 330}, Vec2{1010, 330}, Vec2{70, 1600}, Vec2{1010, 1600}}) {
    const auto marker = Mark(GroundAt(corner), TapPriority::NewAnimal);
    const float height = CameraController::GetMainCamera().ScaleAt(marker->object().Position());
    const auto isHitAt = [&](float share) {
      return GardenPlayerInput::GetFieldObjectAll(corner + Vec2{0, height * share}).at(0).fieldObject == marker;
    };
    EXPECT_TRUE(isHitAt(0.1f) && isHitAt(0.9f));
    EXPECT_FALSE(isHitAt(-0.15f) || isHitAt(1.15f));
    Tap(Format("@{0},{1}", corner.x, corner.y + height / 2));
    EXPECT_EQ(marker->clicks, 1);
  }
}

TEST_F(GardenInput, OverlappingObjectsResolveByPriorityAndThenByNearness) {
  const auto near = Mark({-2, 0, 2.5f});
  const auto far = Mark({-2, 0, 2.8f});
  const std::string both = At({-2, 0, 3.3f});
  Tap(both);
  EXPECT_EQ(std::pair(near->clicks, far->clicks), std::pair(1, 0));

  const auto animal = Mark({-2, 0, 3}, TapPriority::NewAnimal);
  Tap(both);
  EXPECT_EQ(std::pair(near->clicks, animal->clicks), std::pair(1, 1));
}

// A tap reaches the field object of the collider hit and no other: a bubble floating over a plot is only a picture,
// so a tap on it goes to what lies behind it, here the ground, and never to the plot below.
TEST_F(GardenInput, ABubbleIsNoColliderAndLeavesThePlotUnderItUntapped) {
  const auto plot = Mark({-2, 0, 2.5f});
  const WorldObject bubble = AddBubble(plot->object(), "Icon/bell", 3);
  Tap(At(bubble.Position() + Vec3{0, 0.5f, 0}));
  EXPECT_EQ(plot->clicks, 0);
  Tap(At(plot->object().Position() + Vec3{0, 0.5f, 0}));
  EXPECT_EQ(plot->clicks, 1);
}

// A drag keeps the grabbed ground under the finger; released, the camera flings on only as far as the grabbed point's
// lag grew over the last half second: after a quick stroke from rest, not after a long one at an even pace, however
// fast, nor after one that slowed down or rested.
TEST_F(GardenInput, ADragKeepsTheGroundUnderTheFingerAndOnlyAQuickStrokeFlings) {
  const struct {
    const char* what;
    std::vector<std::string> path;
    double secondsPerLeg;
    double holdAfter;
    float atLeast;  // Of the way the camera goes, against the stroke's own.
    float atMost;
  } strokes[] = {
      // The slow strokes are long, for the way a finger goes before it drags is not followed.
      {"slow, released moving", {"@540,800", "@540,1300"}, 1.5, 0, 0.8f, 1.1f},
      {"long and even, released moving", {"@540,700", "@540,900", "@540,1100", "@540,1300"}, 0.25, 0, 0.8f, 1.1f},
      {"quick, released moving", {"@540,1000", "@540,1300"}, 0.25, 0, 1.5f, 3},
      {"rested before its release", {"@540,800", "@540,1300"}, 1, 0.2, 0.8f, 1.1f},
  };
  for (const auto& stroke : strokes) {
    Advance(3);
    const Vec3 start = Position();
    const Vec3 grabbed = GroundAt(Canvas(stroke.path.front()));
    const Vec3 along = grabbed - GroundAt(Canvas(stroke.path.back()));
    Drag(stroke.path, {.secondsPerLeg = stroke.secondsPerLeg, .holdAfter = stroke.holdAfter});
    if (stroke.holdAfter > 0) EXPECT_LT(Distance(GroundAt(Canvas(stroke.path.back())), grabbed), 1) << stroke.what;
    Advance(3);
    const float share = Dot(Position() - start, along) / along.SqrLength();
    EXPECT_GE(share, stroke.atLeast) << stroke.what;
    EXPECT_LE(share, stroke.atMost) << stroke.what;
    // Back where it began, for the next stroke.
    CameraController::GlideTo(start);
  }
}

// The glide has no time factor: a long frame moves the camera no further along than a short one.
TEST_F(GardenInput, TheCameraGlidesTheSameShareOfTheWayInEveryFrameHoweverLong) {
  Advance(2);
  const Vec3 target = CameraController::ClampPosition(Position() + Vec3{3, 0, 3});
  CameraController::SetNewPosition(target);
  for (const double frame : {1.0 / 60, 1.0 / 20, 0.25}) {
    const Vec3 before = Position();
    Scheduler::Advance(frame);
    EXPECT_LT(Distance(Position(), before + (target - before) * 0.5f), 1e-4f) << frame;
  }
}

TEST_F(GardenInput, TheViewStaysInsideTheGardenAndTheZoomInItsRange) {
  // A garden never zoomed starts at the lowest height.
  EXPECT_FLOAT_EQ(Position().y, CameraController::kMinZoomPosition);
  Wheel("@540,960", -40);
  Wheel("@540,960", -40);
  EXPECT_FLOAT_EQ(Position().y, CameraController::kMaxZoomPosition);
  const Rect bounds = GardenLayout::Instance().bounds;
  LookAt({500, 500}, Position().y);
  EXPECT_NEAR(GroundAt({1080, 960}).x, bounds.x + bounds.width, 0.1);
  EXPECT_NEAR(GroundAt({540, 1920}).z, bounds.y + bounds.height, 0.1);
  EXPECT_TRUE(CameraController::IsMainCameraInLoveArea());
  LookAt({-500, -500}, Position().y);
  EXPECT_NEAR(GroundAt({0, 960}).x, bounds.x, 0.1);
  EXPECT_NEAR(GroundAt({540, 0}).z, bounds.y, 0.1);
  Wheel("@540,960", 60);
  EXPECT_FLOAT_EQ(Position().y, CameraController::kMinZoomPosition);
}

TEST_F(GardenInput, OnTheLawnATapWalksAHoldWarpsAndADoubleTapZooms) {
  const WorldObject walker = avatar()->object();
  Tap(At({-2, 0, -0.8f}));
  Advance(2);
  EXPECT_LT(Distance(walker.Position(), {-2, 0, -0.8f}), 0.2f);

  LongPress(At({1.5f, 0, -0.8f}), 0.6);
  Advance(4);
  EXPECT_LT(Distance(walker.Position(), {1.5f, 0, -0.8f}), 0.2f);

  // From above the height that a double tap turns at, so that it zooms in.
  LookAt({0, 0}, 54);
  const float height = Position().y;
  DoubleTap(At({-2, 0, -0.8f}), At({-1, 0, -0.8f}));
  Advance(3);
  EXPECT_EQ(Position().y, height);

  const Vec3 standing = walker.Position();
  DoubleTap(At({4, 0, -0.8f}), At({4.3f, 0, -0.8f}));
  Advance(1);
  EXPECT_LT(Position().y, 32.5f);
  EXPECT_EQ(walker.Position(), standing);
}

TEST_F(GardenInput, InputComesBackWhenTheLastHoldIsGone) {
  const auto marker = Mark({-2, 0, 2.5f});
  Hold first = avatar()->DisableInput();
  Hold second = avatar()->DisableInput();
  first.Release();
  Tap(At({-2, 0, 3}));
  EXPECT_EQ(marker->clicks, 0);
  second.Release();
  Tap(At({-2, 0, 3}));
  EXPECT_EQ(marker->clicks, 1);
}

// Switched off, the garden does not listen at all: a finger held on the lawn through a hold keeps its long tap for
// when the garden listens again, and then warps the avatar.
TEST_F(GardenInput, AFingerHeldWhileInputIsOffWarpsOnceItComesBack) {
  const WorldObject walker = avatar()->object();
  const Vec2 spot = Canvas(At({1.5f, 0, -0.8f}));
  Hold off = avatar()->DisableInput();
  Input::ReportTouch({.position = spot, .phase = TouchPhase::Began});
  Advance(0.6);
  off.Release();
  Advance(0.2);
  Input::ReportTouch({.position = spot, .phase = TouchPhase::Ended});
  Advance(4);
  EXPECT_LT(Distance(walker.Position(), {1.5f, 0, -0.8f}), 0.2f);
}

// The gestures alone, with nothing of the garden listening.
class Gestures : public InterfaceTest {
 protected:
  Gestures() { _host.Add<InputSource>(); }
  ~Gestures() override { _host.Destroy(); }

  static void Finger(TouchPhase phase) { Input::ReportTouch({.position = {540, 1500}, .phase = phase}); }

 private:
  WorldObject _host = WorldObject::Create("gestures");
};

// A long tap is spent only on someone who hears it: one who starts listening while the finger is still held gets it.
TEST_F(Gestures, ALongTapGoesToAListenerWhoComesWhileTheFingerIsHeld) {
  Finger(TouchPhase::Began);
  Advance(0.5);
  int longTaps = 0;
  // The gestures outlive the test: the listener goes with it.
  Lifetime listening;
  listening.Add(InputSource::On(InputSourceType::LongTap).Subscribe([&](const TouchInfo&) { ++longTaps; }));
  Advance(0.2);
  Finger(TouchPhase::Ended);
  Advance(0.2);
  EXPECT_EQ(longTaps, 1);
}

// The way a finger may go before it drags is counted in window pixels, while the touches come in canvas units: the
// test window shows the canvas at half its size, so that way is twice as long on the canvas.
TEST_F(Gestures, AFingerDragsOnlyPastTheThresholdInWindowPixels) {
  const float scale = Canvas::PixelScale();
  ASSERT_LT(scale, 1.0f) << "the canvas must be scaled for the case to tell the units apart";
  const float threshold = UIManager::ScaledDpi() / 160 * 5 / scale;
  const std::pair<float, bool> cases[] = {{threshold * 0.75f, false}, {threshold * 1.25f, true}};
  for (const auto& [way, isDrag] : cases) {
    std::vector<InputSourceType> seen;
    std::vector<Subscription> listening;
    for (const InputSourceType type : {InputSourceType::Tap, InputSourceType::Drag, InputSourceType::TapOut}) {
      listening.push_back(InputSource::On(type).Subscribe([&seen, type](const TouchInfo&) { seen.push_back(type); }));
    }
    const Vec2 from{540, 1500};
    Input::ReportTouch({.position = from, .phase = TouchPhase::Began});
    Advance(0.02);
    Input::ReportTouch({.position = from + Vec2{way, 0}, .phase = TouchPhase::Moved});
    Advance(0.02);
    Input::ReportTouch({.position = from + Vec2{way, 0}, .phase = TouchPhase::Ended});
    Advance(0.02);
    EXPECT_EQ(seen, std::vector{isDrag ? InputSourceType::TapOut : InputSourceType::Tap}) << "a way of " << way;
    for (const Subscription& subscription : listening) subscription.Dispose();
    Advance(0.5);
  }
}

// What a finger's way raises, one name per event and one for a run of drags: "Tap*" ends a double tap. A pinch whose
// fingers lift together forgets the finger it began with, so that a touch on the interface after it stays the
// interface's own, with no long tap or drag.
TEST_F(Gestures, EachWayOfAFingerRaisesItsOwnEvents) {
  using enum InputSourceType;
  using enum TouchPhase;
  const auto touch = [](TouchPhase phase, int finger = 0, bool isOverUi = false) {
    Input::ReportTouch({.fingerId = finger, .position = {540, 1500}, .phase = phase, .isOverUi = isOverUi});
  };
  const auto move = [] { Input::ReportTouch({.position = {540, 1700}, .phase = Moved}); };
  struct Case {
    const char* what;
    std::function<void()> play;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {"on the interface", [&] { touch(Began, 0, true), Advance(0.5), move(), Advance(0.1), touch(Ended); }, {}},
      {"held", [&] { touch(Began), Advance(0.5), touch(Ended); }, {"TapStart", "LongTap", "TapOut"}},
      {"dragged",
       [&] { touch(Began), Advance(0.02), move(), Advance(0.02), move(), Advance(0.02), touch(Ended); },
       {"TapStart", "Drag", "TapOut"}},
      {"three quick taps",
       [&] {
         for (int tap = 0; tap < 3; ++tap) touch(Began), Advance(0.02), touch(Ended), Advance(0.02);
       },
       {"TapStart", "Tap", "TapStart", "Tap*", "TapStart", "Tap"}},
      {"switched off mid-drag",
       [&] {
         touch(Began), Advance(0.02), move(), Advance(0.02), InputSource::isEnabled = false, touch(Ended);
         Advance(0.1), InputSource::isEnabled = true, Advance(0.02);
       },
       {"TapStart", "TapOut(0,0)"}},
      {"a pinch lifted at once, then the interface",
       [&] {
         touch(Began), Advance(0.02), touch(Began, 1), Advance(0.02), touch(Ended), touch(Began, 1), Advance(0.02);
         Advance(0.5), touch(Began, 0, true), Advance(0.5), move(), Advance(0.1), touch(Ended);
       },
       {"TapStart", "Pinch", "Pinch"}},
  };
  const std::pair<InputSourceType, const char*> kinds[] = {
      {TapStart, "TapStart"}, {Tap, "Tap"}, {LongTap, "LongTap"}, {Drag, "Drag"}, {Pinch, "Pinch"}, {TapOut, "TapOut"}};
  for (const Case& c : cases) {
    std::vector<std::string> seen;
    Lifetime listening;
    for (const auto& [type, kind] : kinds) {
      listening.Add(InputSource::On(type).Subscribe([&seen, type, kind](const TouchInfo& info) {
        std::string name(kind);
        if (info.isDoubleTap) name += "*";
        if (type == TapOut && info.basePosition == Vec2{}) name += "(0,0)";
        if (seen.empty() || seen.back() != name || type != Drag) seen.push_back(name);
      }));
    }
    c.play();
    Advance(0.1);
    EXPECT_EQ(seen, c.seen) << c.what;
    listening.End();
    Advance(0.5);
  }
}

// Every plot of the own garden holds a ripe tomato.
class FarmStrokes : public GardenTest {
 protected:
  FarmStrokes() {
    const int64_t user = ApplicationContext::userId();
    const UserDataInfo before = server.UserData(user);
    std::vector<int64_t> plots;
    for (const UserFarmInfo& farm : before.userFarmList) {
      if (farm.userGardenId == ApplicationContext::userGardenId()) plots.push_back(farm.id);
    }
    server.Grant(user, {{.itemType = ItemType::Seed, .itemId = kTomatoSeed, .num = static_cast<int>(plots.size())}});
    const UserDataInfo granted = server.UserData(user);
    FarmPlantListApiRequest planting;
    for (const int64_t plot : plots) {
      planting.plantSeedSetList.push_back({FindBy(granted.userSeedList, &UserSeedInfo::seedId, kTomatoSeed)->id, plot});
    }
    server.MoveClock(TimeSpan::FromSeconds(server.CallAs(user, planting).userFarmList.at(0).harvestDuration));
    Run(APIConnection::GetUserInfo().AsUnit());
    EnterGarden();
  }

  static int CropsShown() {
    int shown = 0;
    for (const UserFarmInfo& farm : ApplicationContext::UserData().userFarmList) {
      const auto plot = farm.userGardenId == ApplicationContext::userGardenId()
                            ? GardenManager::GetGardenFarmProperty(farm)
                            : nullptr;
      shown += plot && plot->HasCropObject();
    }
    return shown;
  }

  Vec2 PlotAt(int slot) { return Look(Format("farm{0}", slot)).at(0).rect.Center() + Vec2{0, 60}; }

  void MoveFinger(Vec2 from, Vec2 to) {
    for (int step = 1; step <= 10; ++step) {
      Automation::MoveTo(Lerp(from, to, static_cast<float>(step) / 10));
      Advance(0.02);
    }
  }

  static constexpr int64_t kTomatoSeed = 10130001;
};

TEST_F(FarmStrokes, APauseInMidStrokeTellsTheStrokeFailedAndSendsNothing) {
  const int plots = CropsShown();
  Automation::Press(PlotAt(1));
  Advance(0.02);
  MoveFinger(PlotAt(1), PlotAt(2));
  ASSERT_TRUE(Sees("tap_tracker_icon"));
  EXPECT_LT(CropsShown(), plots) << "the sickle cut the crops it passed";
  Platform::Raise(Platform::DeviceEvent::Pause);
  Advance(0.1);
  Platform::Raise(Platform::DeviceEvent::Resume);
  Advance(1);
  EXPECT_TRUE(Sees("[HARVEST_FAILED_CONTENT]")) << "told before the finger lifts";
  EXPECT_FALSE(Sees("tap_tracker_icon"));
  Shot("farm_stroke_paused");

  // The finger goes on over the other ripe plots and lifts.
  MoveFinger(PlotAt(2), PlotAt(4));
  Automation::Release(PlotAt(4));
  Advance(1);
  Tap("common_dialog/okButton");
  Advance(2);
  EXPECT_TRUE(server.Requests("farm/harvestList").empty());
  EXPECT_EQ(CropsShown(), plots) << "the cut crops are back";
}

// A plot's wetness changes only while a crop grows on it: a ripe crop and an empty plot keep what they had.
TEST_F(GardenInput, OnlyAGrowingCropMakesThePlotWetAnew) {
  using enum UserFarmCurrentStateType;
  constexpr int64_t kCrop = 201;  // Grows for 60 seconds and needs water every 30.
  const UserFarmInfo plot = *FindIf(ApplicationContext::UserData().userFarmList, [](const UserFarmInfo& farm) {
    return farm.userGardenId == ApplicationContext::userGardenId();
  });
  const auto field = GardenManager::GetGardenFarmProperty(plot);
  ASSERT_TRUE(field);
  const auto sync = [&](UserFarmCurrentStateType state, int plantedSecondsAgo, int wateredSecondsAgo) {
    UserFarmInfo record = plot;
    record.currentState = state;
    record.seedId = state == None ? 0 : 20130001;
    record.cropId = state == None ? 0 : kCrop;
    record.plantTime = QenEnv::Now().AddSeconds(-plantedSecondsAgo);
    record.lastSprinkleWaterTime = QenEnv::Now().AddSeconds(-wateredSecondsAgo);
    record.harvestDuration = 60;
    Run(field->CreateCropObjects(record));
    field->SyncFarm(record);
    Advance(0.1);
  };
  const struct {
    const char* what;
    UserFarmCurrentStateType before, after;
    int wateredSecondsAgo;  // Of the growing crop.
    bool isWet;
  } cases[] = {
      {"a watered crop harvested leaves a wet plot", Farming, None, 0, true},
      {"a dry crop harvested leaves a dry plot", Farming, None, 40, false},
      {"a crop that dried before it ripened stays dry", Farming, WaitingForHarvest, 40, false},
      {"a watered crop that ripens stays wet", Farming, WaitingForHarvest, 0, true},
  };
  // The soil looks the same wet or dry: the watering icon alone says that a crop wants water.
  const auto soil = [&] { return field->object().Find("soil").Sprites().at(0).address; };
  std::set<std::string> soilLooks;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sync(c.before, 10, c.wateredSecondsAgo);
    ASSERT_TRUE(field->HasCropObject());
    soilLooks.insert(soil());
    sync(c.after, 70, c.wateredSecondsAgo);
    EXPECT_EQ(field->IsWet(), c.isWet);
    soilLooks.insert(soil());
  }
  EXPECT_EQ(soilLooks.size(), 1u) << *soilLooks.begin();
}

}  // namespace
}  // namespace velmora
