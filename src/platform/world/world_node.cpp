/*
 * Keeps the tree of world nodes and works out what a node takes from those above it: position,
 * scale and layer. Parents own their children through shared pointers, while a child points back
 * with a bare one, which has to be cleared when the two part. Changes advance shared generation
 * counters, and UpdateTriggers uses the one for places to skip the overlap search in frames where
 * nothing that matters to it has changed.
 */
#include "platform/world/world_node.h"

#include "platform/world/world.h"

namespace velmora {
namespace {

// Handles do not keep their objects alive: one whose node has gone tests false, and UpdateTriggers
// drops it.
std::vector<WorldObject> triggers;

bool Holds(const std::vector<WorldObject>& objects, const WorldObject& object) {
  return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

WorldNode& WorldNode::Root() {
  static const auto root = std::make_shared<WorldNode>("World");
  return *root;
}

WorldNode* WorldNode::Changing(const WorldObject& object) {
  NoteChange();
  return object ? Of(object) : nullptr;
}

bool WorldNode::TakeChanged() { return std::exchange(_hasChanged, false); }

// Taken by value because Unlink erases the old parent's owning pointer, and this copy keeps the
// node alive until the new parent holds it. Unlink also notes the change, even for a new child
// without a parent.
void WorldNode::Adopt(std::shared_ptr<WorldNode> child) {
  child->Unlink();
  child->parent = this;
  children.push_back(std::move(child));
}

// A parent at x = 10 with scale 2 puts a child with local x = 3 at 10 + 3 * 2 = 16. Rotation plays
// no part.
Vec3 WorldNode::WorldPosition() const {
  return parent ? parent->WorldPosition() + localPosition * parent->WorldScale() : localPosition;
}

float WorldNode::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

// The nearest layer set on the way up wins. An explicit 0 also ends the search, since only an
// absent layer defers to the parent.
int WorldNode::EffectiveLayer() const { return layer ? *layer : parent ? parent->EffectiveLayer() : 0; }

std::optional<Box> WorldNode::WorldCollider() const {
  if (!collider) return std::nullopt;
  const float factor = WorldScale();
  return Box{WorldPosition() + collider->center * factor, collider->size * factor};
}

WorldNode::Trigger& WorldNode::EnsureTrigger() {
  if (!_trigger) {
    _trigger = std::make_unique<Trigger>();
    triggers.push_back(Handle());
    // Moves the place generation, so that the next UpdateTriggers looks at this trigger even if
    // nothing else has moved.
    NoteUnseenChange();
  }
  return *_trigger;
}

void WorldNode::UpdateTriggers() {
  // While nothing has moved, come, gone or changed its collider, every trigger touches what it touched, however the
  // garden's life changes the look of things at rest. What the handlers below change is looked at in the next frame.
  static uint64_t lookedAt = 0;
  if (std::exchange(lookedAt, _placeGeneration) == _placeGeneration) return;
  std::erase_if(triggers, [](const WorldObject& object) { return !object; });
  // Goes through a copy, because a handler may call EnsureTrigger, which appends to the list.
  for (const WorldObject& object : std::vector(triggers)) {
    const std::optional<Box> box = object.WorldCollider();
    if (!box || !object.IsActiveInHierarchy()) continue;

    std::vector<WorldObject> touching = World::Overlap(*box);
    std::erase(touching, object);
    Trigger& trigger = *Of(object)->_trigger;
    // The new list is stored before any handler runs. With {A, B} before and {B, C} now, A is
    // reported as left, C as entered and B not at all.
    const std::vector<WorldObject> before = std::exchange(trigger.touching, touching);
    for (const WorldObject& other : before) {
      // An object that has been swept away is not reported as left, as its handle is already
      // empty.
      if (other && !Holds(touching, other)) trigger.left.OnNext(other);
    }
    for (const WorldObject& other : touching) {
      if (!Holds(before, other)) trigger.entered.OnNext(other);
    }
  }
}

void WorldNode::Collect(std::vector<std::shared_ptr<Node>>& nodes) {
  nodes.push_back(shared_from_this());
  for (const std::shared_ptr<WorldNode>& child : children) child->Collect(nodes);
}

void WorldNode::Unlink() {
  NoteChange();
  if (!parent) return;
  std::erase_if(std::exchange(parent, nullptr)->children, [this](const auto& child) { return child.get() == this; });
}

void WorldNode::Release() {
  _trigger.reset();
  // Children that something else still holds must not keep a pointer to this node, so each becomes
  // parentless.
  for (const std::shared_ptr<WorldNode>& child : std::exchange(children, {})) child->parent = nullptr;
}

SceneObject FindWorldObject(const Node::Match& match) {
  WorldObject found;
  WorldNode::Root().ForEachActive([&](WorldNode& node) {
    // The walk cannot be stopped early, so the check on `found` keeps the first match, with
    // parents visited before their children.
    if (!found && match(node.name, node.tag)) found = node.Handle();
  });
  return found;
}

}  // namespace velmora
