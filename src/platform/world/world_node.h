// What a WorldObject points at. Only the platform sees it.
#pragma once

#include "platform/scene/node.h"
#include "platform/world/world_object.h"

namespace velmora {

class WorldNode : public Node {
 public:
  struct Trigger {
    std::vector<WorldObject> touching;
    Subject<WorldObject> entered;
    Subject<WorldObject> left;
  };

  explicit WorldNode(std::string_view name) : Node(Kind::World), name(name) {}

  // The parent of all top-level objects.
  static WorldNode& Root();
  // Null for an object that is absent or has been swept away.
  static WorldNode* Of(const WorldObject& object) { return static_cast<WorldNode*>(object.node()); }
  // The same, for a change that shows.
  static WorldNode* Changing(const WorldObject& object);
  // Whether anything has changed since the last call.
  static bool TakeChanged();
  // Whether anything has changed since the last call but the life of the world at rest.
  static bool TakeMoved() { return std::exchange(_hasMoved, false); }
  // While it lives, what changes is the life of the world at rest, such as the breath of a figure that stands: drawn in
  // every frame that comes, it brings no frame of its own.
  class RestingChanges {
   public:
    explicit RestingChanges(bool isResting) : _wasResting(std::exchange(_isResting, _isResting || isResting)) {}
    ~RestingChanges() { _isResting = _wasResting; }
    RestingChanges(const RestingChanges&) = delete;
    RestingChanges& operator=(const RestingChanges&) = delete;

   private:
    bool _wasResting;
  };
  // Another whenever anything changes, what is not drawn included: what was found of the world holds while it stays.
  static uint64_t Generation() { return _generation; }
  // Another whenever anything moves, comes, goes, or changes its collider or layer, but not for a change of look alone:
  // what touches what holds while it stays.
  static uint64_t PlaceGeneration() { return _placeGeneration; }
  // Another whenever anything comes, goes, shows, hides, or gains, loses or changes its collider, but not for a move:
  // which objects have colliders, and their order in the world, holds while it stays.
  static uint64_t ColliderGeneration() { return _colliderGeneration; }
  // A change that is not drawn, such as to a collider.
  static void NoteUnseenChange() { Note({.place = true, .colliders = true}); }
  static void UpdateTriggers();

  WorldObject Handle() { return WorldObject(weak_from_this()); }
  void Adopt(std::shared_ptr<WorldNode> child);
  Vec3 WorldPosition() const;
  float WorldScale() const;
  int EffectiveLayer() const;
  std::optional<Box> WorldCollider() const;
  Trigger& EnsureTrigger();

  // Calls `visit` for every node below this one that is active, as are those between.
  template <class Visit>
  void ForEachActive(const Visit& visit) {
    for (const std::shared_ptr<WorldNode>& child : children) {
      if (!child->isActive) continue;
      visit(*child);
      child->ForEachActive(visit);
    }
  }

  std::string Name() const override { return name; }
  void SetName(std::string_view value) override { name = value; }
  std::string Tag() const override { return tag; }
  void SetTag(std::string_view value) override { tag = value; }
  bool IsActive() const override { return isActive; }
  bool IsActiveInHierarchy() const override { return isActive && (!parent || parent->IsActiveInHierarchy()); }
  void SetActive(bool value) override {
    if (std::exchange(isActive, value) == value) return;
    Mark({.shown = true, .place = true, .colliders = true});
  }
  float Alpha() const override { return tint.a; }
  void SetAlpha(float value) override { ChangeLook(tint.a, value); }
  float Scale() const override { return scale; }
  void SetScale(float value) override { Change(scale, value); }
  float Rotation() const override { return rotation; }
  void SetRotation(float value) override { Change(rotation, value); }
  std::vector<std::shared_ptr<Node>> Children() override { return {children.begin(), children.end()}; }

  std::string name;
  std::string tag;
  WorldNode* parent = nullptr;
  std::vector<std::shared_ptr<WorldNode>> children;

  bool isActive = true;
  Vec3 localPosition;
  float scale = 1;
  float rotation = 0;
  Color tint;

  std::vector<Sprite> sprites;
  std::vector<GroundPolygon> polygons;
  Stance stance = Stance::Upright;
  bool isFlipped = false;
  bool isGroup = false;
  std::optional<DrawOrder> drawOrder;
  std::optional<int> layer;
  std::optional<Box> collider;
  // Another whenever something changes that it shows, and never the same for two objects.
  uint64_t version = NextVersion();
  // Where the last draw list put it among what it draws, from which the next list starts its sort.
  static constexpr uint32_t kNoDrawPlace = UINT32_MAX;
  mutable uint32_t drawPlace = kNoDrawPlace;

  static uint64_t NextVersion() { return ++_lastVersion; }
  // For a move, or another change to where it is or what it shows.
  void MarkChanged() { Mark({.shown = true, .place = true}); }
  // The same for a change to how it looks alone, which moves nothing.
  void MarkLookChanged() { Mark({.shown = true}); }
  // For an object that comes or goes, or a change to the world as a whole.
  static void NoteChange() { Note({.shown = true, .place = true, .colliders = true}); }

 protected:
  void Collect(std::vector<std::shared_ptr<Node>>& nodes) override;
  void Unlink() override;
  void Release() override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) MarkChanged();
  }
  template <class T>
  void ChangeLook(T& field, T value) {
    if (std::exchange(field, value) != value) MarkLookChanged();
  }

  // What a kind of change moves besides the generation, which every change moves.
  struct Moves {
    bool shown = false;      // what the world shows, which is drawn again
    bool place = false;      // what touches what
    bool colliders = false;  // which objects have colliders, and their order
  };
  static void Note(Moves moves) {
    _hasChanged |= moves.shown;
    _hasMoved |= moves.shown && !_isResting;
    ++_generation;
    if (moves.place) ++_placeGeneration;
    if (moves.colliders) ++_colliderGeneration;
  }
  // The same for a change to this object, which shows in its version.
  void Mark(Moves moves) {
    Note(moves);
    version = NextVersion();
  }

  static inline bool _hasChanged = false;
  static inline bool _hasMoved = false;
  static inline bool _isResting = false;
  static inline uint64_t _generation = 0;
  static inline uint64_t _placeGeneration = 0;
  static inline uint64_t _colliderGeneration = 0;
  static inline uint64_t _lastVersion = 0;
  std::unique_ptr<Trigger> _trigger;
};

}  // namespace velmora
