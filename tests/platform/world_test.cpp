#include "platform/world/world.h"

#include <random>
#include <ranges>

#include "base/files.h"
#include "base/format.h"
#include "base/scheduler.h"
#include "platform/app.h"
#include "platform/automation.h"
#include "platform/graphics/bitmap.h"
#include "platform/motion.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/world/draw_list.h"
#include "tests/driver/ui_test.h"
#include "tests/support/log_sink.h"
#include "tests/support/logged_errors.h"

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

// Counts the frames in which the pictures of its object moved.
class PoseCounter : public Component {
 public:
  int count = 0;

 private:
  void Awake() override {
    OnUpdate([this] {
      const std::vector<Sprite>& now = WorldObject(sceneObject()).Sprites();
      count += now != _last;
      _last = now;
    });
  }

  std::vector<Sprite> _last;
};

class TheWorld : public UiTest {
 protected:
  static WorldObject Block(std::string_view name, Vec3 position, Color color) {
    Bitmap white(240, 240);
    std::ranges::fill(white.pixels(), 0xffffffff);
    Pictures::Register("block", white);
    const WorldObject block = WorldObject::Create(name, position);
    block.SetPicture("block");
    block.SetTint(color);
    block.SetCollider({.center = {0, 1, 0}, .size = {2, 2, 2}});
    return block;
  }

  static int64_t WrongPixels(const Bitmap& one, const Bitmap& other) {
    EXPECT_EQ(one.pixels().size(), other.pixels().size());
    return std::ranges::count_if(std::views::iota(size_t(0), std::min(one.pixels().size(), other.pixels().size())),
                                 [&](size_t at) { return one.pixels()[at] != other.pixels()[at]; });
  }

  static Color DrawnAt(Vec3 point) {
    const Vec2 pixel = World::MainCamera().WorldToCanvas(point) * Canvas::PixelScale();
    return Canvas::Capture().Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
};

TEST_F(TheWorld, ARayFindsWhatIsDrawnThereEvenInACorner) {
  const Camera camera = World::MainCamera();
  const Vec3 corner = camera.CanvasToGround({1000, 1750});
  const WorldObject block = Block("block", corner, kRed);
  const Vec3 onBlock = corner + Vec3{0, 1, 0};
  Advance(0.1);
  EXPECT_EQ(DrawnAt(onBlock), kRed);
  const std::vector<RaycastHit> hits = World::Raycast(camera.RayThrough(camera.WorldToCanvas(onBlock)));
  ASSERT_EQ(hits.size(), 1);
  EXPECT_EQ(hits[0].object, block);
  EXPECT_NEAR(camera.ScaleAt(camera.CanvasToGround({0, 1920})) / camera.ScaleAt({}), 0.84, 0.01);
}

TEST_F(TheWorld, TheNearerIsInFrontUnlessTheOrderSaysOtherwise) {
  Block("near", {0, 0, 0}, kRed);
  const WorldObject far = Block("far", {0, 0, 0.5f}, kBlue);
  Advance(0.1);
  EXPECT_EQ(DrawnAt({0, 1.5f, 0}), kRed);
  far.SetDrawOrder({.order = 1});
  Advance(0.1);
  EXPECT_EQ(DrawnAt({0, 1.5f, 0}), kBlue);
}

// Each list starts from the order of the one before: it must come out as a sort of its own would, whatever moved.
TEST_F(TheWorld, TheDrawListKeepsItsOrderThroughMovesComingsAndGoings) {
  struct Placed {
    WorldObject object;
    float x;  // tells the items apart
    float z = 0;
    int order = 0;
  };
  std::mt19937 random(7);
  std::uniform_real_distribution<float> depth(0, 10);
  std::vector<Placed> placed;
  const auto place = [&](Placed& one, float z, int order) {
    one.z = z;
    one.order = order;
    one.object.SetPosition({one.x, 0, z});
    one.object.SetDrawOrder({.order = order});
  };
  const auto add = [&] {
    const float x = static_cast<float>(placed.size()) / 100;
    placed.push_back({Block("block", {x, 0, 0}, kRed), x});
    place(placed.back(), depth(random), random() % 4 == 0);
  };
  for (int count = 0; count < 80; ++count) add();
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"the first list", [] {}},
      {"a few move a little",
       [&] {
         for (int moved = 0; moved < 3; ++moved) {
           Placed& one = placed[random() % placed.size()];
           place(one, one.z + (random() % 2 ? 0.05f : -0.05f), one.order);
         }
       }},
      {"one comes to the front", [&] { place(placed[random() % placed.size()], -1, 0); }},
      {"one goes to another order",
       [&] {
         Placed& one = placed[random() % placed.size()];
         place(one, one.z, 1 - one.order);
       }},
      {"a few hide and show",
       [&] {
         for (int shown = 0; shown < 4; ++shown) {
           const WorldObject& one = placed[random() % placed.size()].object;
           one.SetActive(!one.IsActive());
         }
       }},
      {"a few come and one goes",
       [&] {
         add();
         add();
         placed.front().object.Destroy();
         placed.erase(placed.begin());
       }},
      {"all move",
       [&] {
         for (Placed& one : placed) place(one, depth(random), one.order);
       }},
      {"many come",
       [&] {
         for (int count = 0; count < 40; ++count) add();
       }},
  };
  for (int round = 0; round < 3; ++round) {
    for (const auto& [change, make] : changes) {
      make();
      std::vector<const Placed*> expected;
      for (const Placed& one : placed) {
        if (one.object.IsActive()) expected.push_back(&one);
      }
      std::ranges::stable_sort(expected, {}, [](const Placed* one) { return std::pair(one->order, -one->z); });
      std::vector<float> drawn;
      for (const DrawItem& item : BuildDrawList(World::MainCamera())) drawn.push_back(item.position.x);
      EXPECT_TRUE(std::ranges::equal(drawn, expected, {}, {}, &Placed::x)) << change << " in round " << round;
    }
  }
}

TEST_F(TheWorld, ASequenceWalksThroughATriggerAndOut) {
  const WorldObject walker = Block("walker", {-5, 0, 0}, kRed);
  Block("area", {}, kBlue);
  std::vector<std::string> events;
  walker.OnTriggerEnter().Subscribe([&](const WorldObject& other) { events.push_back("enter " + other.Name()); });
  walker.OnTriggerExit().Subscribe([&](const WorldObject& other) { events.push_back("leave " + other.Name()); });
  Tween::Sequence(walker)
      .Append(Tween::Move(walker, {}, 1))
      .Join(Tween::Fade(walker, 0.5f, 0.5f))
      .AppendCallback([&] { events.push_back("rest"); })
      .AppendInterval(1)
      .Append(Tween::Move(walker, {5, 0, 0}, 1).SetEase(Ease::InOutBack))
      .Finished()
      .Subscribe([&] { events.push_back("done"); });
  Advance(3.1);
  EXPECT_THAT(events, ElementsAre("enter area", "rest", "leave area", "done"));
  EXPECT_EQ(walker.Position(), (Vec3{5, 0, 0}));
  EXPECT_EQ(walker.Alpha(), 0.5f);
}

// Nothing moves here: what a trigger touches changes by colliders alone, and by objects that come and go out of sight,
// or whose parent does.
TEST_F(TheWorld, ATriggerAtRestSeesCollidersThatChangeAndObjectsThatComeAndGo) {
  const WorldObject sentry = Block("sentry", {}, kRed);
  const WorldObject post = Block("post", {5, 0, 0}, kBlue);
  std::vector<std::string> events;
  sentry.OnTriggerEnter().Subscribe([&](const WorldObject& other) { events.push_back("enter " + other.Name()); });
  sentry.OnTriggerExit().Subscribe([&](const WorldObject& other) { events.push_back("leave " + other.Name()); });
  Advance(0.1);
  post.SetCollider({.center = {-5, 1, 0}, .size = {2, 2, 2}});
  Advance(0.1);
  post.RemoveCollider();
  Advance(0.1);
  const WorldObject visitor = Block("visitor", {0.5f, 0, 0}, kBlue);
  Advance(0.1);
  visitor.SetActive(false);
  Advance(0.1);
  const WorldObject cart = WorldObject::Create("cart");
  Block("load", {0.5f, 0, 0}, kBlue).SetParent(cart);
  Advance(0.1);
  cart.SetActive(false);
  Advance(0.1);
  cart.SetActive(true);
  Advance(0.1);
  EXPECT_THAT(events, ElementsAre("enter post", "leave post", "enter visitor", "leave visitor", "enter load",
                                  "leave load", "enter load"));
}

TEST_F(TheWorld, AYoyoSequenceComesBackToItsStart) {
  const WorldObject block = Block("block", {}, kRed);
  Tween::Sequence(block)
      .Append(Tween::Scale(block, 2, 1))
      .Append(Tween::Scale(block, 5, 1))
      .SetLoops(4, LoopType::Yoyo);
  for (const float scale : {2, 5, 2, 1, 2, 5, 2, 1}) {
    Advance(1);
    EXPECT_NEAR(block.Scale(), scale, 0.05);
  }
}

// On the real clock: the frames a second of a scene whose life only steps, then the same with a glide over it.
TEST_F(TheWorld, AtRestAFrameComesForEachStepAndWhatGlidesHasEveryFrame) {
  const WorldObject block = Block("block", {}, kRed);
  Tween::Rotate(block, 360, 2).SetLoops(-1).SetStepsPerSecond(Platform::kRestingStepsPerSecond);
  Automation::DrawOnRequest(true);
  const auto framesInASecond = [] {
    const auto quit = Delay(1).Subscribe([] { Platform::Quit(); });
    const int64_t before = Time::FrameCount();
    Platform::Run();
    return Time::FrameCount() - before;
  };
  const int64_t atRest = framesInASecond();
  Tween::Move(block, {3, 0, 0}, 5);
  const int64_t gliding = framesInASecond();
  Automation::DrawOnRequest(false);
  // A busy machine makes for fewer frames of steps, but a timer that wakes a little early there may add a frame that
  // finds its step not yet due, and a few more come from the work around the window; far from the glide's.
  EXPECT_LE(atRest, Platform::kRestingStepsPerSecond + 6);
  EXPECT_GT(gliding, 2 * Platform::kRestingStepsPerSecond);
}

// On the real clock: a figure whose life is that of a scene at rest is posed in every frame that comes, but the frames
// of a second stay those of the steps; a glide beside it brings every frame, in each of which it is posed anew.
TEST_F(TheWorld, AFigureAtRestBringsNoFrameOfItsOwnAndIsPosedInEachThatComes) {
  Block("block", {}, kRed);
  const auto data = SkeletonData::Parse(R"({
    "pixelsPerUnit": 120,
    "bones": [{"name": "root"}, {"name": "arm", "parent": 0, "y": -100}],
    "slots": [{"name": "arm", "bone": 1, "attachment": "arm"}],
    "skins": [{"name": "default", "regions": [{"name": "arm", "picture": "block"}]}],
    "animations": [{"name": "breathe", "duration": 2, "timelines": [
      {"target": 1, "property": "Turn", "times": [0, 1, 2], "values": [0, 20, 0], "curves": [1, 1, 1]}]}]
  })");
  const WorldObject figure = WorldObject::Create("figure", {2, 0, 0});
  const auto breathing = figure.Add<SkeletonAnimation>(data);
  breathing->state().SetAnimation(0, "breathe", true);
  breathing->isAtRest = true;
  const auto poses = figure.Add<PoseCounter>();
  Automation::DrawOnRequest(true);
  const auto framesInASecond = [&] {
    const auto quit = Delay(1).Subscribe([] { Platform::Quit(); });
    const int64_t before = Time::FrameCount();
    poses->count = 0;
    Platform::Run();
    return Time::FrameCount() - before;
  };
  const int64_t atRest = framesInASecond();
  EXPECT_LE(atRest, Platform::kRestingStepsPerSecond + 6);
  const WorldObject glider = Block("glider", {-3, 0, 0}, kBlue);
  Tween::Move(glider, {3, 0, 0}, 5);
  const int64_t gliding = framesInASecond();
  const int posesGliding = poses->count;
  Automation::DrawOnRequest(false);
  EXPECT_GT(gliding, 2 * Platform::kRestingStepsPerSecond);
  EXPECT_GE(posesGliding, gliding * 3 / 4) << "posed in the frames of the glide";
}

TEST_F(TheWorld, ObjectsEndWithTheirScene) {
  Scenes::Load("Garden");
  const WorldObject tree = WorldObject::Create("tree");
  const WorldObject rig = WorldObject::CreatePersistent("rig");
  Scenes::Load("Battle", Scenes::Mode::Additive);
  const WorldObject enemy = WorldObject::Create("enemy");
  Scenes::Unload("Battle");
  EXPECT_TRUE(tree && !enemy);
  Scenes::Load("Title");
  EXPECT_TRUE(rig && !tree);
}

// The ground's picture is kept once it has been drawn twice alike, and must still follow the camera and the ground.
TEST_F(TheWorld, TheKeptGroundFollowsTheCameraAndItsChanges) {
  World::SetBackground(kBlue);
  const WorldObject ground = WorldObject::Create("ground");
  ground.SetDrawOrder({.layer = -1});
  // Blinks far away, so that the world is drawn in every frame, as it is around walking avatars.
  const WorldObject blinker = Block("blinker", {6, 0, 6}, kRed);
  const auto paint = [&](Color fill) {
    ground.SetPolygons({{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, fill}});
    for (const Color tint : {kRed, kBlue, kRed}) {
      blinker.SetTint(tint);
      Advance(0.05);
      Canvas::Capture();
    }
  };
  paint(kRed);
  EXPECT_EQ(DrawnAt({}), kRed);

  World::MainCameraObject().SetPosition(World::MainCameraObject().Position() + Vec3{3, 0, 0});
  paint(kRed);
  EXPECT_EQ(DrawnAt({}), kRed);
  EXPECT_EQ(DrawnAt({-3, 0, 0}), kBlue);

  paint(kBlue);
  EXPECT_EQ(DrawnAt({}), kBlue);
}

// The window draws the world again only where something has changed, and must still show what a fresh picture does.
TEST_F(TheWorld, WhatIsDrawnAgainOnlyWhereItChangedLooksAsIfAllWere) {
  constexpr Color kGreen{0, 1, 0};
  World::SetBackground({1, 1, 1});
  const WorldObject still = Block("still", {0, 0, 0}, kRed);
  const WorldObject walker = Block("walker", {-3, 0, 0.5f}, kBlue);
  const WorldObject faller = Block("faller", {2, 0, -1}, kGreen);
  // A figure of three blocks, whose limbs move on their own.
  const WorldObject figure = Block("figure", {-2, 0, -1.5f}, {1, 1, 1});
  const auto limb = [](Vec2 at, float size, Color tint) {
    return Sprite{.address = "block", .transform = Affine::Translation(at) * Affine::Scaling(size, size), .tint = tint};
  };
  std::vector<Sprite> limbs{limb({0, 0}, 0.5f, kRed), limb({-100, 40}, 0.3f, kBlue), limb({0, 140}, 0.4f, kGreen)};
  const auto moveLimb = [&](size_t index, Vec2 by) {
    limbs[index].transform = Affine::Translation(by) * limbs[index].transform;
    figure.SetSprites(limbs);
  };
  figure.SetSprites(limbs);
  // Stands just behind the figure, over which the figure's order can put it.
  const WorldObject behindFigure = Block("behind the figure", {-2, 0, -1.4f}, kGreen);
  WorldObject newcomer;
  const std::vector<std::pair<std::string, std::function<void()>>> steps{
      {"nothing yet", [] {}},
      {"walks behind", [&] { walker.SetPosition({-1, 0, 0.5f}); }},
      {"walks on behind", [&] { walker.SetPosition({0.5f, 0, 0.5f}); }},
      {"comes to the front", [&] { walker.SetPosition({0.5f, 0, -0.5f}); }},
      {"is put behind by its order", [&] { walker.SetDrawOrder({.order = -1}); }},
      {"changes colour", [&] { still.SetTint(kGreen); }},
      {"turns", [&] { faller.SetRotation(30); }},
      {"fades out", [&] { faller.SetAlpha(0); }},
      {"comes back", [&] { faller.SetAlpha(1); }},
      {"moves one limb", [&] { moveLimb(1, {-30, 0}); }},
      {"moves a limb across another", [&] { moveLimb(1, {110, 20}); }},
      {"moves a limb and tints another",
       [&] {
         moveLimb(2, {10, -20});
         limbs[0].tint = kBlue;
         figure.SetSprites(limbs);
       }},
      {"the figure is put behind what stood behind it by its order", [&] { figure.SetDrawOrder({.order = -1}); }},
      {"the figure comes back in front as a limb moves",
       [&] {
         figure.SetDrawOrder({});
         moveLimb(2, {0, 10});
       }},
      {"moves the whole figure", [&] { figure.SetPosition({-2.5f, 0, -1.5f}); }},
      {"loses a limb",
       [&] {
         limbs.pop_back();
         figure.SetSprites(limbs);
       }},
      {"changes with another far off",
       [&] {
         still.SetTint(kRed);
         faller.SetPosition({3, 0, -1});
       }},
      {"hides", [&] { still.SetActive(false); }},
      {"comes in", [&] { newcomer = Block("newcomer", {-0.5f, 0, 0}, kRed); }},
      {"goes", [&] { walker.Destroy(); }},
      {"the camera moves",
       [&] { World::MainCameraObject().SetPosition(World::MainCamera().position + Vec3{1, 0, 0}); }},
      {"after the camera", [&] { newcomer.SetPosition({1, 0, 1}); }},
      // Then nothing hides what lies beneath the world, which must show through where the blocks leave it bare.
      {"the background goes", [] { World::SetBackground({0, 0, 0, 0}); }},
      {"moves with the background gone", [&] { newcomer.SetPosition({-1, 0, 1}); }},
      {"the background comes back", [] { World::SetBackground({1, 1, 1}); }},
      {"moves over it again", [&] { newcomer.SetPosition({1, 0, 1}); }},
  };
  // Of each step, what the window showed and what a fresh picture of the world does.
  std::vector<std::pair<Bitmap, Bitmap>> shownAndFresh;
  for (const auto& [step, change] : steps) {
    change();
    Advance(0.05);
    Automation::Draw();
    // What the frames left in the window, before a capture draws all of it anew.
    shownAndFresh.emplace_back(Automation::Shown(), Bitmap());
    const Bitmap shown = Canvas::Capture();
    shownAndFresh.back().second = World::Capture(World::MainCamera(), shown.width(), shown.height());
    if (World::MainCamera().background.a >= 1)
      EXPECT_EQ(WrongPixels(shown, shownAndFresh.back().second), 0) << "pixels off after the block " << step;
  }

  // The window with nothing of the world on it.
  World::SetBackground({0, 0, 0, 0});
  for (const WorldObject& block : {still, faller, figure, behindFigure, newcomer}) block.Destroy();
  Advance(0.05);
  Automation::Draw();
  const Bitmap bare = Automation::Shown();
  // Where the world is opaque the window shows it, and where it is bare, what lies beneath. The smoothed edges of the
  // blocks, neither, are left out.
  for (size_t step = 0; step < steps.size(); ++step) {
    const auto& [onScreen, fresh] = shownAndFresh[step];
    Bitmap expected = onScreen;
    for (size_t at = 0; at < std::min(expected.pixels().size(), fresh.pixels().size()); ++at) {
      const uint32_t world = fresh.pixels()[at];
      if (world >> 24 == 0xff) expected.pixels()[at] = world;
      if (world >> 24 == 0) expected.pixels()[at] = bare.pixels()[at];
    }
    EXPECT_EQ(WrongPixels(onScreen, expected), 0) << "pixels left as they were after the block " << steps[step].first;
  }
}

// Changes all over the view in one frame are more areas than are painted apart, so some are joined, and what marks an
// area for the window to draw again marks another in the next frame: the window shows every change all the same.
TEST_F(TheWorld, ManyChangesApartInOneFrameAreAllDrawnAgain) {
  World::SetBackground({1, 1, 1});
  std::vector<WorldObject> blocks;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 6; ++column) {
      blocks.push_back(Block("block", {static_cast<float>(column) * 1.4f - 3.5f, 0, static_cast<float>(row) * 2 - 8},
                             row % 2 ? kRed : kBlue));
      blocks.back().SetScale(0.2f);
    }
  }
  Advance(0.05);
  Automation::Draw();
  for (int round = 0; round < 3; ++round) {
    for (size_t index = 0; index < blocks.size(); ++index) {
      const WorldObject& block = blocks[index];
      index % 3 == 0 ? block.SetTint(round % 2 ? kBlue : kRed)
                     : block.SetPosition(block.Position() + Vec3{index % 3 == 1 ? 0.3f : -0.3f, 0, 0});
    }
    Advance(0.05);
    Automation::Draw();
    const Bitmap shown = Automation::Shown();
    EXPECT_EQ(WrongPixels(shown, World::Capture(World::MainCamera(), shown.width(), shown.height())), 0)
        << "pixels off after the round " << round;
  }
}

// Clearing the downloaded art deletes it under a garden that is still on screen, until the title takes over. What the
// garden has drawn stays, and what it asks for next of that art is awaited with the next download rather than called
// missing; a picture that art never held is missing as ever.
TEST_F(TheWorld, DeletedArtLeavesWhatIsDrawnAndIsAwaitedQuietly) {
  AllowError("Fail LoadAsset");
  const LoggedLines logged([](LogLevel level, std::string_view) { return level != LogLevel::Info; });
  World::SetBackground(kBlue);
  const TemporaryFolder downloads;
  const std::string folder = downloads.path() + "/files";
  for (const char* name : {"drawn", "later"}) {
    WriteFileAtomically(Format("{0}/{1}.svg", folder, name),
                        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 240">)"
                        R"(<rect width="240" height="240" fill="#fff"/></svg>)");
  }
  Pictures::AddFolder(folder);
  const WorldObject drawn = WorldObject::Create("drawn");
  drawn.SetPicture("drawn");
  drawn.SetTint(kRed);
  Advance(0.1);
  ASSERT_EQ(DrawnAt({0, 0.5f, 0}), kRed);

  Pictures::ForgetFolders(downloads.path());
  RemovePath(downloads.path());
  const WorldObject later = WorldObject::Create("later", {3, 0, 0});
  later.SetPicture("later");
  const WorldObject never = WorldObject::Create("never", {-3, 0, 0});
  never.SetPicture("Never_Held");
  Advance(0.1);
  EXPECT_EQ(DrawnAt({0, 0.5f, 0}), kRed);
  EXPECT_EQ(DrawnAt({3, 0.5f, 0}), kBlue);
  EXPECT_THAT(logged.lines(), testing::ElementsAre("Fail LoadAsset<T> Path : never_held"));
}

// A name looked for in vain is looked for again once the folders change, as when a download brings its file.
TEST_F(TheWorld, AFileLookedForInVainIsFoundOnceItsFolderIsAdded) {
  const TemporaryFolder downloads;
  EXPECT_FALSE(Pictures::Locate("arrived", ".json"));
  WriteFileAtomically(downloads.path() + "/arrived.json", "{}");
  Pictures::AddFolder(downloads.path());
  EXPECT_THAT(Pictures::Locate("arrived", ".json"), testing::Optional(testing::EndsWith("/arrived.json")));
  Pictures::ForgetFolders(downloads.path());
  EXPECT_FALSE(Pictures::Locate("arrived", ".json"));
}

// A picture the app does not hold is warned of as every missing built-in resource is, its address in lower case and
// with forward slashes, once for each object given it, however often it is drawn; what is drawn goes on without it.
TEST_F(TheWorld, AMissingPictureIsWarnedOfAtEachLoadByItsAddress) {
  AllowError("Fail LoadAsset");
  const LoggedLines logged([](LogLevel level, std::string_view) { return level != LogLevel::Info; });
  World::SetBackground(kBlue);
  const WorldObject first = WorldObject::Create("first");
  first.SetPicture("Icon\\No_Such_Picture");
  const WorldObject second = WorldObject::Create("second", {3, 0, 0});
  second.SetPicture("Icon\\No_Such_Picture");
  for (int frame = 0; frame < 3; ++frame) {
    Advance(0.1);
    Automation::Draw();
  }
  EXPECT_EQ(DrawnAt({0, 0.5f, 0}), kBlue);
  EXPECT_THAT(logged.lines(), testing::ElementsAre("Fail LoadAsset<T> Path : icon/no_such_picture",
                                                   "Fail LoadAsset<T> Path : icon/no_such_picture"));
}

// A registered picture is the one shown by its address, whether a file of that name was read before or looked for in
// vain, and the file shows again once the picture is unregistered.
TEST_F(TheWorld, ARegisteredPictureGoesBeforeTheFileOfItsName) {
  const TemporaryFolder art;
  WriteFileAtomically(art.path() + "/filed.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 120">)"
                                                 R"(<rect width="240" height="120" fill="#f00"/></svg>)");
  Pictures::AddFolder(art.path());
  const Bitmap square(60, 60);
  for (const std::string address : {"filed", "unfiled"}) {
    SCOPED_TRACE(address);
    const bool isFiled = address == "filed";
    EXPECT_EQ(Pictures::Exists(address), isFiled);
    Pictures::Register(address, square);
    EXPECT_EQ(Pictures::SizeOf(address), (Vec2{60, 60}));
    Pictures::Unregister(address);
    EXPECT_EQ(Pictures::SizeOf(address), (isFiled ? Vec2{240, 120} : Vec2{}));
  }
  Pictures::ForgetFolders(art.path());
}

// What was read ahead shows as what is read at its first use: a drawing, a bitmap where there is no drawing, and
// nothing for a file that cannot be read or is not there, all of it looked for in the folders as they were.
TEST_F(TheWorld, PicturesReadAheadAreThoseReadAtTheirFirstUse) {
  World::SetBackground(kBlue);
  const TemporaryFolder art;
  WriteFileAtomically(art.path() + "/square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 120">)"
                                                  R"(<rect width="240" height="120" fill="#f00"/></svg>)");
  WriteFileAtomically(art.path() + "/broken.svg", "<svg");
  WriteFileAtomically(art.path() + "/flat.png", Bitmap(30, 20).Encode());
  Pictures::AddFolder(art.path());
  Pictures::ReadAhead({"square", "broken", "flat", "missing", "square"});

  EXPECT_EQ(Pictures::SizeOf("square"), (Vec2{240, 120}));
  EXPECT_EQ(Pictures::SizeOf("flat"), (Vec2{30, 20}));
  // Where the reading found a file is known as had it been looked for here: it is not looked for again.
  RemovePath(art.path() + "/flat.png");
  EXPECT_THAT(Pictures::Locate("flat", ".png"), testing::Optional(testing::EndsWith("/flat.png")));
  for (const char* address : {"broken", "missing"}) EXPECT_FALSE(Pictures::Exists(address)) << address;
  EXPECT_FALSE(Pictures::Locate("missing", ".png"));
  const WorldObject square = WorldObject::Create("square");
  square.SetPicture("square");
  Advance(0.1);
  EXPECT_EQ(DrawnAt({0, 0.25f, 0}), kRed);

  // What is still being read when the folders change is let go of, and looked for afresh.
  Pictures::ReadAhead({"gone"});
  WriteFileAtomically(art.path() + "/gone.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)");
  Pictures::AddFolder(art.path() + "/more");
  EXPECT_EQ(Pictures::SizeOf("gone"), (Vec2{10, 10}));
}

// Parsed drawings are let go of a few seconds after their last raster; a size that was not drawn before is parsed anew.
TEST_F(TheWorld, ADrawingLetGoOfIsParsedAgainForANewSize) {
  World::SetBackground(kBlue);
  const TemporaryFolder art;
  WriteFileAtomically(art.path() + "/square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 240">)"
                                                  R"(<rect width="240" height="240" fill="#f00"/></svg>)");
  Pictures::AddFolder(art.path());
  const WorldObject square = WorldObject::Create("square");
  square.SetPicture("square");
  Advance(0.1);
  ASSERT_EQ(DrawnAt({0, 0.5f, 0}), kRed);

  Advance(10);
  Pictures::TrimUnused();
  square.SetScale(3);
  Advance(0.1);
  EXPECT_EQ(DrawnAt({0, 2, 0}), kRed);
}

// Registers a red square of 240 pixels made on demand under the address, and gives the count of its makings.
std::shared_ptr<int> RegisterRedMadeOnDemand(const std::string& address) {
  const auto made = std::make_shared<int>(0);
  Pictures::Register(address, [made] {
    ++*made;
    Bitmap red(240, 240);
    std::ranges::fill(red.pixels(), 0xffff0000);
    return red;
  });
  return made;
}

// A bitmap made on demand, such as a thumbnail decoded from its file, is made once for the rasters of a few seconds,
// let go of after them, and made again for the next raster.
TEST_F(TheWorld, ABitmapMadeOnDemandIsLetGoOfAndMadeAgainForTheNextRaster) {
  World::SetBackground(kBlue);
  const std::shared_ptr<int> made = RegisterRedMadeOnDemand("made");
  const WorldObject square = WorldObject::Create("square");
  square.SetPicture("made");
  Advance(0.1);
  ASSERT_EQ(DrawnAt({0, 0.5f, 0}), kRed);
  square.SetScale(2);
  Advance(0.1);
  EXPECT_EQ(*made, 1);

  Advance(10);
  Pictures::TrimUnused();
  square.SetScale(3);
  Advance(0.1);
  EXPECT_EQ(DrawnAt({0, 2, 0}), kRed);
  EXPECT_EQ(*made, 2);
  Pictures::Unregister("made");
}

// What was made for a bitmap, such as the parts of an avatar's thumbnail, is let go of a few seconds after it was
// painted, though no view closed meanwhile.
TEST_F(TheWorld, WhatABitmapWasPaintedFromIsLetGoOfSoonAfter) {
  const std::shared_ptr<int> made = RegisterRedMadeOnDemand("made");
  const Sprite sprite{.address = "made"};
  const auto paint = [&](int pixels) { return Bitmap::Render({&sprite, 1}, {-120, -120, 240, 240}, pixels, pixels); };
  paint(60);
  Advance(1);
  paint(90);
  EXPECT_EQ(*made, 1);

  Advance(10);
  EXPECT_EQ(paint(120).Pixel(60, 60), kRed);
  EXPECT_EQ(*made, 2);
  Pictures::Unregister("made");
}

}  // namespace
}  // namespace velmora
