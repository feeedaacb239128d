#include "avatar/garden_player.h"
#include "scene/camera_controller.h"
#include "scene/field/field_marks.h"
#include "scene/garden_layout.h"
#include "scene/garden_manager.h"
#include "scene/garden_player_input.h"
#include "tests/garden/garden_test.h"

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

// A newcomer taps the water drop over a dry plot, not the soil under it.
TEST_F(GardenInput, ABubbleTakesTheTapsOfWhatItFloatsOver) {
  const auto plot = Mark({-2, 0, 2.5f});
  const WorldObject bubble = AddBubble(plot->object(), "Icon/bell", 3);
  Tap(At(bubble.Position() + Vec3{0, 0.5f, 0}));
  EXPECT_EQ(plot->clicks, 1);
}

TEST_F(GardenInput, ADragKeepsTheGroundUnderTheFingerAndFlingsOnlyWhenReleasedInMotion) {
  const Vec3 grabbed = GroundAt({540, 1500});
  Drag({"@540,1500", "@640,1000"}, {.secondsPerLeg = 1});
  EXPECT_LT(Distance(GroundAt({640, 1000}), grabbed), 1);

  const float before = Position().z;
  Drag({"@540,1000", "@540,1300"}, {.holdAfter = 0});
  Advance(2);
  const float dragged = GroundAt({540, 1300}).z - GroundAt({540, 1000}).z;
  EXPECT_GT(before - Position().z, dragged * 1.3f);
}

TEST_F(GardenInput, TheViewStaysInsideTheGardenAndTheZoomInItsRange) {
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

}  // namespace
}  // namespace velmora
