/*
 * Ends nodes in two steps: Destroy dooms a node with all that Collect finds below it and unlinks
 * it at once, and Sweep later ends their components and frees them.
 */
#include "platform/scene/node.h"

#include "base/log.h"

namespace velmora {
namespace {

std::vector<std::shared_ptr<Node>> doomed;

}  // namespace

void Node::Destroy() {
  if (_isDoomed) return;
  const size_t first = doomed.size();
  Collect(doomed);
  for (const std::shared_ptr<Node>& node : std::span(doomed).subspan(first)) node->_isDoomed = true;
  Unlink();
}

void Node::Sweep() {
  // OnDestroy may destroy further nodes. They land in the emptied list and get a round of their
  // own.
  while (!doomed.empty()) {
    const std::vector<std::shared_ptr<Node>> nodes = std::exchange(doomed, {});
    for (const std::shared_ptr<Node>& node : nodes) node->End();
    // Waits until every node of the round has ended, so OnDestroy can still reach the others.
    for (const std::shared_ptr<Node>& node : nodes) node->Release();
  }
}

void Node::End() {
  // A copy, as OnDestroy may add components to this node.
  for (const std::shared_ptr<Component>& component : std::vector(components)) {
    try {
      component->OnDestroy();
    } catch (const std::exception& error) {
      LogError("While destroying " + Name() + ": " + error.what());
    }
  }
  lifetime.End();
  std::exchange(components, {});
}

}  // namespace velmora
