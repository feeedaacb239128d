#include "platform/scene/scene_object.h"

#include "base/scheduler.h"
#include "platform/scene/node.h"

namespace velmora {
namespace {

// A stack, since a component's fields may add components of their own.
std::vector<SceneObject> adopters;
int liveComponents = 0;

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

Node* SceneObject::node() const { return _node.lock().get(); }

SceneObject::operator bool() const { return node() && !node()->IsDoomed(); }

std::string SceneObject::Name() const { return node() ? node()->Name() : ""; }
std::string SceneObject::Tag() const { return node() ? node()->Tag() : ""; }
bool SceneObject::IsActive() const { return *this && node()->IsActive(); }
bool SceneObject::IsActiveInHierarchy() const { return *this && node()->IsActiveInHierarchy(); }
float SceneObject::Alpha() const { return node() ? node()->Alpha() : 0; }
float SceneObject::Scale() const { return node() ? node()->Scale() : 1; }
float SceneObject::Rotation() const { return node() ? node()->Rotation() : 0; }

void SceneObject::SetName(std::string_view name) const {
  if (*this) node()->SetName(name);
}

void SceneObject::SetTag(std::string_view tag) const {
  if (*this) node()->SetTag(tag);
}

void SceneObject::SetActive(bool isActive) const {
  if (*this) node()->SetActive(isActive);
}

void SceneObject::SetAlpha(float alpha) const {
  if (*this) node()->SetAlpha(alpha);
}

void SceneObject::SetScale(float scale) const {
  if (*this) node()->SetScale(scale);
}

void SceneObject::SetRotation(float degrees) const {
  if (*this) node()->SetRotation(degrees);
}

void SceneObject::Destroy() const {
  if (*this) node()->Destroy();
}

void SceneObject::DestroyChildren() const {
  if (!*this) return;
  for (const std::shared_ptr<Node>& child : node()->Children()) child->Destroy();
}

Lifetime& SceneObject::lifetime() const {
  if (node()) return node()->lifetime;
  static Lifetime ended;
  ended.End();
  return ended;
}

SceneObject::Adoption::Adoption(const SceneObject& owner) { adopters.push_back(owner); }
SceneObject::Adoption::~Adoption() { adopters.pop_back(); }

void SceneObject::Keep(std::shared_ptr<Component> component) const {
  if (node()) node()->components.push_back(component);
  component->Awake();
}

std::span<const std::shared_ptr<Component>> SceneObject::Components() const {
  if (!node()) return {};
  return node()->components;
}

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
