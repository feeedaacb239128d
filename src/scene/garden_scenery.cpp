#include "scene/garden_scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/format.h"
#include "base/scheduler.h"
#include "platform/graphics/pictures.h"
#include "platform/navigation/navigation.h"
#include "scene/garden_ground.h"

namespace velmora {
namespace {

constexpr int kButterflyKinds = 3;
constexpr std::string_view kGlint = "Garden/Scenery/glint";

std::string ButterflyPicture(int index) { return Format("Garden/Scenery/butterfly_{0}", index % kButterflyKinds + 1); }

// Parsed on a worker while the rest of the garden is made, for its first frame to find them so.
void ReadPicturesAhead(const GardenLayout& layout) {
  std::vector<std::string> pictures;
  for (const GardenLayout::Scenery& scenery : layout.scenery) pictures.push_back(scenery.picture);
  if (!layout.glints.empty()) pictures.emplace_back(kGlint);
  for (int index = 0; index < std::min<int>(std::ssize(layout.butterflies), kButterflyKinds); ++index) {
    pictures.push_back(ButterflyPicture(index));
  }
  Pictures::ReadAhead(pictures);
}

// Whether the life of the garden takes a step in this frame, for one that last stepped at `last`.
bool TakesStep(int64_t& last) {
  const auto step = static_cast<int64_t>(std::floor(Time::Now() * kAmbientStepsPerSecond));
  return std::exchange(last, step) != step;
}

// From -1 to 1 and back in `period` seconds.
float Wave(double period, float phase) {
  return static_cast<float>(std::sin(Time::Now() / period * 2 * std::numbers::pi + phase));
}

// Sets things apart that would otherwise move in step.
float PhaseAt(Vec3 place) { return place.x * 12.9f + place.z * 7.3f; }

// Whether anything within `reach` world units of the place may be on the screen.
bool IsInView(const Camera& camera, Vec3 place, float reach) {
  const float margin = reach * camera.ScaleAt(place);
  return Rect{-margin, -margin, kCanvasSize.x + 2 * margin, kCanvasSize.y + 2 * margin}.Contains(
      camera.WorldToCanvas(place));
}

// Gusts roll across the garden from the west.
float WindAt(Vec3 place) {
  return Wave(3.4, -place.x * 0.45f + place.z * 0.2f) * 0.75f + Wave(1.9, PhaseAt(place)) * 0.25f;
}

void Flutter(const WorldObject& butterfly, Vec3 home) {
  const float phase = PhaseAt(home);
  butterfly.SetLocalPosition(home + Vec3{2.6f * Wave(17, phase) + 0.7f * Wave(5.3, phase),
                                         1.2f + 0.2f * Wave(1.3, phase), 2.4f * Wave(23, phase * 2)});
  Sprite wings = butterfly.Sprites().front();
  wings.transform = Affine::Rotation(25 * Wave(5.3, phase)) * Affine::Scaling(0.65f + 0.35f * Wave(0.32, phase), 1);
  butterfly.SetSprites({std::move(wings)});
}

}  // namespace

GardenScenery::GardenScenery(const GardenLayout& layout) {
  ReadPicturesAhead(layout);
  for (const GardenLayout::Scenery& scenery : layout.scenery) Plant(scenery);
  for (const Vec2 at : layout.glints) {
    const WorldObject glint = object().CreateChild("glint", OnGround(at));
    glint.SetPicture(kGlint);
    glint.SetDrawOrder({GardenDrawLayer::kOnGround, -1});
    _glints.push_back({glint, OnGround(at)});
  }
  for (const Vec2 at : layout.butterflies) {
    const WorldObject butterfly = object().CreateChild("butterfly", OnGround(at));
    butterfly.SetSprites({{ButterflyPicture(static_cast<int>(std::ssize(_butterflies)))}});
    butterfly.SetDrawOrder({0, GardenDrawOrder::kButterflies});
    _butterflies.push_back({butterfly, OnGround(at)});
  }
}

void GardenScenery::Plant(const GardenLayout::Scenery& scenery) {
  const WorldObject piece = object().CreateChild("scenery", OnGround(scenery.at));
  piece.SetPicture(scenery.picture);
  if (scenery.isFlat) piece.SetDrawOrder({GardenDrawLayer::kOnGround});
  if (scenery.sway > 0) _plants.push_back({piece, OnGround(scenery.at), scenery.sway});
  if (const float width = scenery.footprint; width > 0) {
    piece.Add<NavigationShape>(GroundKind::Obstacle, Rect{-width / 2, 0, width, width});
  }
}

void GardenScenery::Awake() {
  OnUpdate([this] {
    if (TakesStep(_lastStep)) Animate();
  });
}

void GardenScenery::Animate() const {
  constexpr float kReach = 5;
  const Camera camera = World::MainCamera();
  // A plant leans anew only once its lean has moved by a share of its sway, a fraction of a pixel at its tip: its sway
  // is slow, and most steps would draw it again for a change no one sees.
  constexpr float kShareOfSway = 1.0f / 6;
  for (const Piece& plant : _plants) {
    if (!IsInView(camera, plant.place, kReach)) continue;
    const float lean = plant.sway * WindAt(plant.place);
    if (std::abs(lean - plant.object.Rotation()) >= kShareOfSway * plant.sway) plant.object.SetRotation(lean);
  }
  for (const Piece& glint : _glints) {
    if (!IsInView(camera, glint.place, kReach)) continue;
    const float phase = PhaseAt(glint.place);
    const float alpha = std::max(Wave(3.6, phase) * 0.7f + 0.3f, 0.0f);
    // Faded out, a glint keeps its place until it shows again: moving it would draw again what no one sees.
    if (alpha == 0 && glint.object.Alpha() == 0) continue;
    glint.object.SetAlpha(alpha);
    glint.object.SetLocalPosition(glint.place + Vec3{0.12f * Wave(7.2, phase), 0, 0});
  }
  for (const Piece& butterfly : _butterflies) {
    if (IsInView(camera, butterfly.place, kReach)) Flutter(butterfly.object, butterfly.place);
  }
}

void DriftingCloud::Awake() {
  object().SetPicture(_picture);
  OnUpdate([this] {
    if (TakesStep(_lastStep)) Drift();
  });
}

void DriftingCloud::Drift() const {
  constexpr float kReach = 8;
  const Vec3 place = object().Position();
  if (!IsInView(World::MainCamera(), place, kReach)) return;
  const Vec2 drift = Vec2{0.35f * Wave(13, PhaseAt(place)), 0.08f * Wave(7, PhaseAt(place))};
  object().SetSprites({{.address = _picture,
                        .transform = Affine::Translation(drift * kPictureUnitsPerWorldUnit),
                        .pivot = kFootPivot}});
}

}  // namespace velmora
