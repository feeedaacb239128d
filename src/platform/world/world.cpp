#include "platform/world/world.h"

#include "platform/world/world_node.h"

namespace velmora {
namespace {

constexpr float kSine45 = 0.70710678f;
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, kSine45, kSine45};
constexpr Vec3 kForward{0, -kSine45, kSine45};
// What lies nearer than this, or behind the camera, is projected as if it were this near.
constexpr float kNearest = 1;

Camera mainCamera;
WorldObject mainCameraObject;

// Asked for several times for each item drawn, in every step, of a field of view that hardly ever changes: the last one
// is kept, for each thread.
float FocalLength(const Camera& camera) {
  thread_local float lastFieldOfView = 0;
  thread_local float lastFocalLength = 0;
  if (camera.fieldOfView != lastFieldOfView || lastFocalLength == 0) {
    lastFieldOfView = camera.fieldOfView;
    lastFocalLength = kCanvasSize.y / 2 / std::tan(camera.fieldOfView / 2 * kRadiansPerDegree);
  }
  return lastFocalLength;
}

Camera& ChangingMainCamera() {
  WorldNode::Changing(mainCameraObject);
  return mainCamera;
}

// The objects with a collider that are active, as are all above them, in the order of the world. A trigger looks for
// what it touches in every step in which anything moves, as the marks over a garden at rest bob in each: they are found
// again only once something comes, goes, shows, hides or changes its collider, rather than in a walk of the whole world
// each time.
const std::vector<WorldNode*>& Colliders() {
  static std::vector<WorldNode*> colliders;
  static std::optional<uint64_t> foundAt;
  if (foundAt != WorldNode::ColliderGeneration()) {
    colliders.clear();
    WorldNode::Root().ForEachActive([](WorldNode& node) {
      if (node.collider) colliders.push_back(&node);
    });
    foundAt = WorldNode::ColliderGeneration();
  }
  return colliders;
}

template <class Visit>
void ForEachCollider(uint32_t layerMask, const Visit& visit) {
  for (WorldNode* node : Colliders()) {
    // An object's layer is found among those above it, which a mask of every layer need not ask.
    if (layerMask == kAllLayers || IsInMask(node->EffectiveLayer(), layerMask)) visit(*node, *node->WorldCollider());
  }
}

}  // namespace

float Camera::DepthOf(Vec3 point) const { return Dot(point - position, kForward); }

float Camera::ScaleAt(Vec3 point) const { return FocalLength(*this) / std::max(DepthOf(point), kNearest); }

Vec2 Camera::WorldToCanvas(Vec3 point) const {
  const Vec3 seen = point - position;
  return kCanvasSize / 2 + Vec2{Dot(seen, kRight), Dot(seen, kUp)} * ScaleAt(point);
}

Ray Camera::RayThrough(Vec2 canvasPoint) const {
  const Vec2 offset = (canvasPoint - kCanvasSize / 2) / FocalLength(*this);
  const Vec3 direction = kForward + kRight * offset.x + kUp * offset.y;
  return {position, direction / direction.Length()};
}

Vec3 Camera::CanvasToGround(Vec2 canvasPoint) const {
  const Ray ray = RayThrough(canvasPoint);
  const Vec3 point = ray.PointAt(-ray.origin.y / ray.direction.y);
  return {point.x, 0, point.z};
}

namespace World {

WorldObject MainCameraObject() {
  if (!mainCameraObject) {
    mainCameraObject = WorldObject::CreatePersistent("MainCamera");
    mainCameraObject.SetPosition(Camera().position);
  }
  return mainCameraObject;
}

Camera MainCamera() {
  mainCamera.position = MainCameraObject().Position();
  return mainCamera;
}

void SetFieldOfView(float degrees) { ChangingMainCamera().fieldOfView = degrees; }
void SetCullingMask(uint32_t mask) { ChangingMainCamera().cullingMask = mask; }
void SetBackground(Color color) { ChangingMainCamera().background = color; }

std::vector<RaycastHit> Raycast(const Ray& ray, uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  ForEachCollider(layerMask, [&](WorldNode& node, const Box& box) {
    if (const auto distance = ray.DistanceTo(box)) hits.push_back({node.Handle(), ray.PointAt(*distance), *distance});
  });
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::vector<WorldObject> Overlap(const Box& box, uint32_t layerMask) {
  std::vector<WorldObject> objects;
  ForEachCollider(layerMask, [&](WorldNode& node, const Box& other) {
    if (box.Overlaps(other)) objects.push_back(node.Handle());
  });
  return objects;
}

}  // namespace World
}  // namespace velmora
