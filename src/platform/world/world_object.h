// The scene objects of the garden: flat art at places in a 3D world, with x right, y up and z away.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/pictures.h"
#include "platform/scene/scene_object.h"

namespace velmora {

inline constexpr float kPictureUnitsPerWorldUnit = 120;

enum class Stance {
  Upright,  // Faces the camera.
  Flat,     // Lies on the ground, its top pointing away.
};

// A filled outline on the ground, in (x, z) around its object.
struct GroundPolygon {
  std::vector<Vec2> points;
  Color fill;

  bool operator==(const GroundPolygon&) const = default;
};

// Objects are drawn by layer, then by order, then from far to near.
struct DrawOrder {
  int layer = 0;
  int order = 0;

  auto operator<=>(const DrawOrder&) const = default;
};

class WorldObject : public SceneObject {
 public:
  WorldObject() = default;
  // Absent unless the object is in the world.
  explicit WorldObject(const SceneObject& object);

  // A top-level object that ends with the current scene.
  static WorldObject Create(std::string_view name, Vec3 position = {});
  // A top-level object that outlives scenes.
  static WorldObject CreatePersistent(std::string_view name);
  WorldObject CreateChild(std::string_view name, Vec3 localPosition = {}) const;

  WorldObject Parent() const;
  std::vector<WorldObject> Children() const;
  // Among all descendants, active or not.
  WorldObject Find(std::string_view name) const;
  // Keeps the local position.
  void SetParent(const WorldObject& parent) const;

  Vec3 Position() const;
  void SetPosition(Vec3 position) const;
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position) const;

  // What it shows, first sprite at the back, in picture units around its position.
  void SetSprites(std::vector<Sprite> sprites) const;
  // The same, handing back in `sprites` what it showed before, for one that fills the same room again and again.
  // Sprites alike to those it shows leave it as it is.
  void ExchangeSprites(std::vector<Sprite>& sprites) const;
  const std::vector<Sprite>& Sprites() const;
  // One picture standing on the object's position, or centred on it when flat. An empty address shows nothing.
  void SetPicture(std::string_view address, Stance stance = Stance::Upright) const;
  void SetStance(Stance stance) const;
  void SetPolygons(std::vector<GroundPolygon> polygons) const;
  // Mirrors its own sprites left to right.
  void SetFlipped(bool isFlipped) const;
  // Multiplies the colours of this object and all below it.
  void SetTint(Color tint) const;
  Color Tint() const;

  // An object without one takes its parent's.
  void SetDrawOrder(DrawOrder order) const;
  // Absent when it takes its parent's.
  std::optional<DrawOrder> OwnDrawOrder() const;
  // Draws this object and all below it as one, at this object's depth; inside, by order and then as they were made.
  void SetDrawnAsGroup(bool isGroup) const;

  // The bit of a culling or picking mask, from 0 to 31, that stands for this object and all below it.
  void SetLayer(int layer) const;
  int Layer() const;

  // The box, around the object and scaled with it, that rays and triggers find.
  void SetCollider(Box box) const;
  void RemoveCollider() const;
  std::optional<Box> WorldCollider() const;
  // Other colliders that come to overlap this one, or cease to; looked at once a frame.
  Observable<WorldObject> OnTriggerEnter() const;
  Observable<WorldObject> OnTriggerExit() const;

 private:
  explicit WorldObject(std::weak_ptr<Node> node) : SceneObject(std::move(node)) {}
  friend class WorldNode;
};

class WorldScript : public Component {
 public:
  const WorldObject& object() const { return _worldObject; }

 private:
  WorldObject _worldObject{sceneObject()};
};

}  // namespace velmora
