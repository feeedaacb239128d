// Scene objects, the things on screen, and the components that give them behaviour.
//
// A SceneObject is a weak handle: on a destroyed or absent object setters do nothing, getters give defaults and
// streams never emit. Widget (the interface) and WorldObject (the garden) are its two kinds.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/observable.h"

namespace velmora {

class Component;
class Node;

class SceneObject {
 public:
  SceneObject() = default;
  explicit SceneObject(std::weak_ptr<Node> node) : _node(std::move(node)) {}

  // Active objects anywhere in the interface or the world.
  static SceneObject FindByName(std::string_view name);
  static SceneObject FindByTag(std::string_view tag);

  // False from the moment Destroy is called.
  explicit operator bool() const;
  bool operator==(const SceneObject& other) const { return node() == other.node(); }

  std::string Name() const;
  void SetName(std::string_view name) const;
  std::string Tag() const;
  void SetTag(std::string_view tag) const;

  // An inactive object and everything below it is neither drawn nor tapped.
  void SetActive(bool isActive) const;
  bool IsActive() const;
  bool IsActiveInHierarchy() const;

  // Alpha and scale also apply to everything below. Rotation is counter-clockwise, in degrees.
  void SetAlpha(float alpha) const;
  float Alpha() const;
  void SetScale(float scale) const;
  float Scale() const;
  void SetRotation(float degrees) const;
  float Rotation() const;

  // Takes the object and all below it off the screen now. At the end of the frame their components get OnDestroy
  // and their streams, tweens and timers are dropped without completing.
  void Destroy() const;
  void DestroyChildren() const;
  // As DestroyChildren, from the last child to the first: their components get OnDestroy in that order.
  void DestroyChildrenLastFirst() const;

  // Ends with the object; already ended on a destroyed one.
  Lifetime& lifetime() const;

  // Makes a component that this object keeps until it is destroyed, then calls its Awake.
  template <class T, class... Arguments>
  std::shared_ptr<T> Add(Arguments&&... arguments) const {
    const Adoption adoption(*this);
    std::shared_ptr<T> component(new T(std::forward<Arguments>(arguments)...));
    Keep(component);
    return component;
  }

  template <class T>
  std::shared_ptr<T> Get() const {
    for (const std::shared_ptr<Component>& component : Components()) {
      if (auto match = std::dynamic_pointer_cast<T>(component)) return match;
    }
    return nullptr;
  }

  // For the platform's own use.
  Node* node() const;

 private:
  // Tells the component under construction which object it belongs to, so that its fields can bind at once.
  struct Adoption {
    explicit Adoption(const SceneObject& owner);
    ~Adoption();
  };

  void Keep(std::shared_ptr<Component> component) const;
  std::span<const std::shared_ptr<Component>> Components() const;

  std::weak_ptr<Node> _node;
};

// Made by SceneObject::Add. Shared-owned, so that a flow that is still running keeps it alive after its object is gone.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  const SceneObject& sceneObject() const { return _object; }
  // Subscriptions added to it may capture `this`.
  Lifetime& lifetime() const { return _object.lifetime(); }

  // How many components are alive; tests compare it before and after.
  static int LiveCount();

 protected:
  Component();

  // The first moment at which a member coroutine may be started.
  virtual void Awake() {}
  virtual void OnDestroy() {}

  // Calls `update` in every frame in which the object is active.
  void OnUpdate(std::function<void()> update) const;

 private:
  friend class Node;
  friend class SceneObject;

  SceneObject _object;
};

}  // namespace velmora
