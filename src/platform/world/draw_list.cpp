#include "platform/world/draw_list.h"

#include "platform/world/world_node.h"

namespace velmora {
namespace {

struct SortKey {
  DrawOrder order;
  float nearness = 0;
  int group = 0;
  int orderInGroup = 0;

  auto operator<=>(const SortKey&) const = default;
};

// What an object takes over from its parent.
struct Inherited {
  Vec3 position;
  float scale = 1;
  float rotation = 0;
  Color tint;
  int layer = 0;
  SortKey key;
  bool isInGroup = false;
};

Affine ToCanvas(const WorldNode& node, const Inherited& placed, const Camera& camera) {
  const Vec2 origin = camera.WorldToCanvas(placed.position);
  const float across = camera.ScaleAt(placed.position);
  const Vec2 up =
      node.stance == Stance::Flat ? camera.WorldToCanvas(placed.position + Vec3{0, 0, 1}) - origin : Vec2{0, across};
  const float size = placed.scale / kPictureUnitsPerWorldUnit;
  return Affine{across, 0, up.x, up.y, origin.x, origin.y} * Affine::Rotation(placed.rotation) *
         Affine::Scaling(node.isFlipped ? -size : size, size);
}

class Builder {
 public:
  // Room for as many items as `expected`.
  Builder(const Camera& camera, size_t expected) : _camera(camera) {
    _items.reserve(expected);
    _order.reserve(expected);
  }

  void Visit(const WorldNode& node, const Inherited& parent) {
    if (!node.isActive || node.tint.a <= 0) return;
    const Inherited placed = Place(node, parent);
    const bool showsSomething = !node.sprites.empty() || !node.polygons.empty();
    if (showsSomething && IsInMask(placed.layer, _camera.cullingMask)) {
      _order.emplace_back(placed.key, _items.size());
      _items.push_back({node.sprites, ToCanvas(node, placed, _camera), node.polygons, placed.position, placed.scale,
                        placed.tint, &node, node.version});
    }
    for (const std::shared_ptr<WorldNode>& child : node.children) Visit(*child, placed);
  }

  void Sort(std::vector<DrawItem>& sorted) {
    std::sort(_order.begin(), _order.end());
    sorted.clear();
    sorted.reserve(_items.size());
    for (const auto& [key, index] : _order) sorted.push_back(_items[index]);
  }

 private:
  Inherited Place(const WorldNode& node, const Inherited& parent) {
    Inherited placed{.position = parent.position + node.localPosition * parent.scale,
                     .scale = parent.scale * node.scale,
                     .rotation = parent.rotation + node.rotation,
                     .tint = parent.tint * node.tint,
                     .layer = node.layer.value_or(parent.layer),
                     .key = parent.key,
                     .isInGroup = parent.isInGroup || node.isGroup};
    if (!parent.isInGroup) {
      placed.key = {node.drawOrder.value_or(parent.key.order), -placed.position.z, ++_groups};
    } else if (node.drawOrder) {
      placed.key.orderInGroup = node.drawOrder->order;
    }
    return placed;
  }

  const Camera& _camera;
  std::vector<DrawItem> _items;
  std::vector<std::pair<SortKey, size_t>> _order;
  int _groups = 0;
};

}  // namespace

std::vector<DrawItem> BuildDrawList(const Camera& camera) {
  std::vector<DrawItem> list;
  BuildDrawList(camera, list);
  return list;
}

void BuildDrawList(const Camera& camera, std::vector<DrawItem>& list) {
  Builder builder(camera, list.capacity());
  builder.Visit(WorldNode::Root(), {});
  builder.Sort(list);
}

}  // namespace velmora
