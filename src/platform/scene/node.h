// What a SceneObject points at. Only the platform sees it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace velmora {

class Node : public std::enable_shared_from_this<Node> {
 public:
  enum class Kind { Widget, World };
  using Match = std::function<bool(std::string_view name, std::string_view tag)>;

  explicit Node(Kind kind) : kind(kind) {}
  virtual ~Node() = default;

  // Ends every node that was destroyed since the last call.
  static void Sweep();

  virtual std::string Name() const = 0;
  virtual void SetName(std::string_view name) = 0;
  virtual std::string Tag() const = 0;
  virtual void SetTag(std::string_view tag) = 0;
  virtual bool IsActive() const = 0;
  virtual bool IsActiveInHierarchy() const = 0;
  virtual void SetActive(bool isActive) = 0;
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
  virtual float Scale() const = 0;
  virtual void SetScale(float scale) = 0;
  virtual float Rotation() const = 0;
  virtual void SetRotation(float degrees) = 0;
  virtual std::vector<std::shared_ptr<Node>> Children() = 0;

  void Destroy();
  bool IsDoomed() const { return _isDoomed; }

  const Kind kind;
  Lifetime lifetime;
  std::vector<std::shared_ptr<Component>> components;

 protected:
  // Adds this node and those below it, parents first.
  virtual void Collect(std::vector<std::shared_ptr<Node>>& nodes) = 0;
  // Takes the node out of its parent.
  virtual void Unlink() = 0;
  // Frees what the node stands for, once its components have ended.
  virtual void Release() = 0;

 private:
  void End();

  bool _isDoomed = false;
};

// The first active object that matches, in each of the two trees.
SceneObject FindWidget(const Node::Match& match);
SceneObject FindWorldObject(const Node::Match& match);

}  // namespace velmora
