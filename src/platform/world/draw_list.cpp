#include "platform/world/draw_list.h"

#include <algorithm>

#include "platform/world/world_node.h"

namespace velmora {
namespace {

static_assert(DrawItem::kNoPlace == WorldNode::kNoDrawPlace);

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

// An item's place in the order, and the item: no two are alike.
using Entry = std::pair<SortKey, size_t>;

// Sorts entries that are mostly in order by moving each one back past those that belong after it, unless that would
// take more than `mostMoves` moves in all, which leaves them out of order.
bool IsPutRightByMoving(std::span<Entry> entries, size_t mostMoves) {
  size_t moves = 0;
  for (size_t next = 1; next < entries.size(); ++next) {
    if (!(entries[next] < entries[next - 1])) continue;
    const Entry moving = entries[next];
    size_t place = next;
    for (; place > 0 && moving < entries[place - 1]; --place) entries[place] = entries[place - 1];
    entries[place] = moving;
    moves += next - place;
    if (moves > mostMoves) return false;
  }
  return true;
}

// What a build works in, kept from one list to the next for its room.
struct Room {
  std::vector<DrawItem> items;
  std::vector<Entry> order;
  std::vector<Entry> sorted;
  std::vector<uint32_t> atPlace;
  std::vector<uint32_t> placeless;
};

class Builder {
 public:
  Builder(const Camera& camera, Room& room) : _camera(camera), _room(room), _items(room.items), _order(room.order) {
    _items.clear();
    _order.clear();
  }

  void Visit(const WorldNode& node, const Inherited& parent) {
    if (!node.isActive || node.tint.a <= 0) return;
    const Inherited placed = Place(node, parent);
    const bool showsSomething = !node.sprites.empty() || !node.polygons.empty();
    if (showsSomething && IsInMask(placed.layer, _camera.cullingMask)) {
      _order.emplace_back(placed.key, _items.size());
      _items.push_back({node.sprites, ToCanvas(node, placed, _camera), node.polygons, placed.position, placed.scale,
                        placed.tint, &node, node.version, placed.key.order, placed.key.orderInGroup, node.drawPlace});
    }
    for (const std::shared_ptr<WorldNode>& child : node.children) Visit(*child, placed);
  }

  // Mostly the order is the one of the last list, in which each object found its place: the items are laid out in
  // those places first and put right by moving back each one that is out of order, and those that had no place, as
  // what has just come, are put into theirs one by one. Where that would take long, as for the first list or another
  // camera's, they are sorted anew.
  void Sort(std::vector<DrawItem>& sorted) {
    constexpr size_t kMostPlaceless = 16;
    constexpr uint32_t kNoItem = WorldNode::kNoDrawPlace;
    const size_t count = _order.size();
    std::vector<uint32_t>& atPlace = _room.atPlace;
    atPlace.assign(count, kNoItem);
    std::vector<uint32_t>& placeless = _room.placeless;
    placeless.clear();
    for (uint32_t item = 0; item < count; ++item) {
      const uint32_t place = _items[item].placeBefore;
      if (place < count && atPlace[place] == kNoItem) {
        atPlace[place] = item;
      } else {
        placeless.push_back(item);
      }
    }
    std::vector<Entry>& order = _room.sorted;
    order.clear();
    for (const uint32_t item : atPlace) {
      if (item != kNoItem) order.push_back(_order[item]);
    }
    if (placeless.size() <= kMostPlaceless && IsPutRightByMoving(order, 4 * count)) {
      for (const uint32_t item : placeless) order.insert(std::ranges::upper_bound(order, _order[item]), _order[item]);
    } else {
      std::swap(order, _order);
      std::ranges::sort(order);
    }
    sorted.clear();
    sorted.reserve(count);
    for (uint32_t place = 0; place < count; ++place) {
      const DrawItem& item = _items[order[place].second];
      static_cast<const WorldNode*>(item.object)->drawPlace = place;
      sorted.push_back(item);
    }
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
  Room& _room;
  std::vector<DrawItem>& _items;
  std::vector<Entry>& _order;
  int _groups = 0;
};

}  // namespace

std::vector<DrawItem> BuildDrawList(const Camera& camera) {
  std::vector<DrawItem> list;
  BuildDrawList(camera, list);
  return list;
}

uint64_t BuildDrawList(const Camera& camera, std::vector<DrawItem>& list) {
  // Lists are built on the main thread alone.
  static Room room;
  static uint64_t lastNumber = 0;
  Builder builder(camera, room);
  builder.Visit(WorldNode::Root(), {});
  builder.Sort(list);
  return ++lastNumber;
}

}  // namespace velmora
