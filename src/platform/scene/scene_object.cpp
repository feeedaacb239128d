/*
 * Forwards each call on a handle to the node behind its weak pointer. Setters and the activity
 * checks pass through Live and ignore a doomed node, while the other getters still read it until
 * it is freed. For components, Add puts the owner on the adopters stack, the Component constructor
 * reads it from there, and Keep stores the result and wakes it.
 */
#include "platform/scene/scene_object.h"

#include "base/scheduler.h"
#include "platform/scene/node.h"

namespace velmora {
namespace {

// A stack, since a component's fields may add components of their own.
std::vector<SceneObject> adopters;
int liveComponents = 0;

// The interface comes first: the world is searched only when no widget matches.
SceneObject FindAnywhere(const Node::Match& match) {
  const SceneObject widget = FindWidget(match);
  return widget ? widget : FindWorldObject(match);
}

}  // namespace

SceneObject SceneObject::FindByName(std::string_view name) {
  return FindAnywhere([name](std::string_view itsName, std::string_view) { return itsName == name; });
}

SceneObject SceneObject::FindByTag(std::string_view tag) {
  return FindAnywhere([tag](std::string_view, std::string_view itsTag) { return itsTag == tag; });
}

// The share taken by lock ends with this line, so the pointer is good only while something else
// owns the node.
Node* SceneObject::node() const { return _node.lock().get(); }

namespace {

// What the handle points at, unless it is gone or going. Each look through the handle takes a share in the object and
// gives it back, an atomic change of its count each way: each of the many calls of every frame looks once.
Node* Live(const SceneObject& object) {
  Node* node = object.node();
  return node && !node->IsDoomed() ? node : nullptr;
}

}  // namespace

SceneObject::operator bool() const { return Live(*this); }

std::string SceneObject::Name() const {
  const Node* node = this->node();
  return node ? node->Name() : "";
}

std::string SceneObject::Tag() const {
  const Node* node = this->node();
  return node ? node->Tag() : "";
}

bool SceneObject::IsActive() const {
  const Node* node = Live(*this);
  return node && node->IsActive();
}

bool SceneObject::IsActiveInHierarchy() const {
  const Node* node = Live(*this);
  return node && node->IsActiveInHierarchy();
}

float SceneObject::Alpha() const {
  const Node* node = this->node();
  return node ? node->Alpha() : 0;
}

float SceneObject::Scale() const {
  const Node* node = this->node();
  return node ? node->Scale() : 1;
}

float SceneObject::Rotation() const {
  const Node* node = this->node();
  return node ? node->Rotation() : 0;
}

void SceneObject::SetName(std::string_view name) const {
  if (Node* node = Live(*this)) node->SetName(name);
}

void SceneObject::SetTag(std::string_view tag) const {
  if (Node* node = Live(*this)) node->SetTag(tag);
}

void SceneObject::SetActive(bool isActive) const {
  if (Node* node = Live(*this)) node->SetActive(isActive);
}

void SceneObject::SetAlpha(float alpha) const {
  if (Node* node = Live(*this)) node->SetAlpha(alpha);
}

void SceneObject::SetScale(float scale) const {
  if (Node* node = Live(*this)) node->SetScale(scale);
}

void SceneObject::SetRotation(float degrees) const {
  if (Node* node = Live(*this)) node->SetRotation(degrees);
}

void SceneObject::Destroy() const {
  if (Node* node = Live(*this)) node->Destroy();
}

void SceneObject::DestroyChildren() const {
  Node* node = Live(*this);
  if (!node) return;
  for (const std::shared_ptr<Node>& child : node->Children()) child->Destroy();
}

void SceneObject::DestroyChildrenLastFirst() const {
  Node* node = Live(*this);
  if (!node) return;
  const std::vector<std::shared_ptr<Node>> children = node->Children();
  // Each call appends a child's subtree to the doomed list, so the order of the calls becomes the
  // order of OnDestroy. Within one subtree parents still come first.
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

Lifetime& SceneObject::lifetime() const {
  if (Node* node = this->node()) return node->lifetime;
  // Shared by all handles whose node is gone, and ended anew on each request.
  static Lifetime ended;
  ended.End();
  return ended;
}

SceneObject::Adoption::Adoption(const SceneObject& owner) { adopters.push_back(owner); }
// Popping in a destructor restores the outer owner even when a component's constructor throws.
SceneObject::Adoption::~Adoption() { adopters.pop_back(); }

void SceneObject::Keep(std::shared_ptr<Component> component) const {
  // On an object that is gone the component is not stored, yet it still wakes, and it lives only
  // as long as the caller's pointer. Awake comes after the constructor because shared_from_this
  // has no owner before that.
  if (node()) node()->components.push_back(component);
  component->Awake();
}

std::span<const std::shared_ptr<Component>> SceneObject::Components() const {
  if (!node()) return {};
  // A view into the node's own vector, which adding a component may invalidate.
  return node()->components;
}

// A component built while no Add is running belongs to an empty handle.
Component::Component() : _object(adopters.empty() ? SceneObject() : adopters.back()) { ++liveComponents; }
Component::~Component() { --liveComponents; }

int Component::LiveCount() { return liveComponents; }

void Component::OnUpdate(std::function<void()> update) const {
  EveryFrame()
      .Subscribe([object = _object, update = std::move(update)] {
        if (object.IsActiveInHierarchy()) update();
      })
      .AddTo(_object);
}

}  // namespace velmora
