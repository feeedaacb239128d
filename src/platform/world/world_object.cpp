/*
 * Gives the rest of the program handles to world nodes that can be used even when the node is
 * gone: reads then return defaults and writes do nothing. The setters go through one of three
 * helpers, chosen by what the change affects: Write for place and look, WriteLook for look alone,
 * WriteUnseen for what is not drawn. That choice decides which generation counters advance, and so
 * whether the world is drawn again and whether triggers are looked at again. Creation and
 * reparenting end in WorldNode::Adopt, which notes the change itself.
 */
#include "platform/world/world_object.h"

#include "platform/graphics/pictures.h"
#include "platform/scene/scenes.h"
#include "platform/world/world_node.h"

namespace velmora {
namespace {

// What is set again as it was does not make the world be drawn again.
template <class Field, class Value>
void Write(const WorldObject& object, Field WorldNode::* field, Value&& value) {
  WorldNode* node = WorldNode::Of(object);
  if (!node || node->*field == value) return;
  node->MarkChanged();
  node->*field = std::forward<Value>(value);
}

// The node about to take `value` in a field that changes only how it is drawn, which leaves what touches what as it
// was, marked as such; none where the value is the one it has.
template <class Field, class Value>
WorldNode* LookChanging(const WorldObject& object, Field WorldNode::* field, const Value& value) {
  WorldNode* node = WorldNode::Of(object);
  if (!node || node->*field == value) return nullptr;
  node->MarkLookChanged();
  return node;
}

// LookChanging compares and marks before `value` is moved from, so the comparison still sees its
// contents.
template <class Field, class Value>
void WriteLook(const WorldObject& object, Field WorldNode::* field, Value&& value) {
  if (WorldNode* node = LookChanging(object, field, value)) node->*field = std::forward<Value>(value);
}

// What is not drawn, such as a collider.
template <class Field, class Value>
void WriteUnseen(const WorldObject& object, Field WorldNode::* field, Value&& value) {
  // Unlike the other helpers it does not compare first, so setting an equal collider still
  // advances the generations and has triggers looked at again.
  WorldNode* node = WorldNode::Of(object);
  if (!node) return;
  node->*field = std::forward<Value>(value);
  WorldNode::NoteUnseenChange();
}

// Returns a reference, so an absent object needs a node that outlives the call: a static one with
// default fields, no parent and no children. Callers can therefore read without checking first.
template <class Field>
const Field& Read(const WorldObject& object, Field WorldNode::* field) {
  static const WorldNode kAbsent("");
  const WorldNode* node = WorldNode::Of(object);
  return (node ? *node : kAbsent).*field;
}

}  // namespace

// WorldNode::Of casts without a check, so a node of another kind has to be turned into an absent
// handle here.
WorldObject::WorldObject(const SceneObject& object)
    : SceneObject(object.node() && object.node()->kind == Node::Kind::World ? object : SceneObject()) {}

// Differs from CreatePersistent only in handing the object to Scenes, which ties its life to the
// current scene.
WorldObject WorldObject::Create(std::string_view name, Vec3 position) {
  const WorldObject object = WorldNode::Root().Handle().CreateChild(name, position);
  Scenes::Own(object);
  return object;
}

WorldObject WorldObject::CreatePersistent(std::string_view name) {
  return WorldNode::Root().Handle().CreateChild(name);
}

// An absent parent yields an absent child, not a top-level object.
WorldObject WorldObject::CreateChild(std::string_view name, Vec3 localPosition) const {
  if (!*this) return {};
  const auto child = std::make_shared<WorldNode>(name);
  child->localPosition = localPosition;
  WorldNode::Of(*this)->Adopt(child);
  return child->Handle();
}

// The root is an inner detail, so a top-level object reports no parent, just as an absent one
// does.
WorldObject WorldObject::Parent() const {
  WorldNode* parent = Read(*this, &WorldNode::parent);
  return parent && parent != &WorldNode::Root() ? parent->Handle() : WorldObject();
}

std::vector<WorldObject> WorldObject::Children() const {
  std::vector<WorldObject> children;
  for (const auto& child : Read(*this, &WorldNode::children)) children.push_back(child->Handle());
  return children;
}

// Searches depth first: a child's whole subtree comes before its next sibling, so a deep match
// under the first child wins over a direct second child of that name.
WorldObject WorldObject::Find(std::string_view name) const {
  for (const auto& child : Read(*this, &WorldNode::children)) {
    const WorldObject found = child->name == name ? child->Handle() : child->Handle().Find(name);
    if (found) return found;
  }
  return {};
}

void WorldObject::SetParent(const WorldObject& parent) const {
  if (!*this) return;
  // An absent parent means the top level. In either case the object goes to the end of its new
  // parent's children, even if it was already among them.
  WorldNode& newParent = parent ? *WorldNode::Of(parent) : WorldNode::Root();
  newParent.Adopt(std::static_pointer_cast<WorldNode>(node()->shared_from_this()));
}

Vec3 WorldObject::Position() const { return node() ? WorldNode::Of(*this)->WorldPosition() : Vec3{}; }

void WorldObject::SetPosition(Vec3 position) const {
  const WorldNode* parent = Read(*this, &WorldNode::parent);
  // The parent is null for an absent object, and a world scale of 0 would make the division below
  // meaningless; the object then stays where it is.
  if (!parent || parent->WorldScale() == 0) return;
  // Undoes WorldNode::WorldPosition: with a parent at x = 10 and scale 2, a target of x = 16 gives
  // a local x of (16 - 10) / 2 = 3.
  SetLocalPosition((position - parent->WorldPosition()) / parent->WorldScale());
}

Vec3 WorldObject::LocalPosition() const { return Read(*this, &WorldNode::localPosition); }
const std::vector<Sprite>& WorldObject::Sprites() const { return Read(*this, &WorldNode::sprites); }
Color WorldObject::Tint() const { return Read(*this, &WorldNode::tint); }
int WorldObject::Layer() const { return node() ? WorldNode::Of(*this)->EffectiveLayer() : 0; }

void WorldObject::SetLocalPosition(Vec3 position) const { Write(*this, &WorldNode::localPosition, position); }
void WorldObject::SetSprites(std::vector<Sprite> sprites) const {
  WriteLook(*this, &WorldNode::sprites, std::move(sprites));
}
void WorldObject::ExchangeSprites(std::vector<Sprite>& sprites) const {
  // Swapping instead of copying lets the caller reuse the old vector's storage. If the sprites are
  // equal or the object is absent, the caller's vector is left as it was.
  if (WorldNode* node = LookChanging(*this, &WorldNode::sprites, sprites)) std::swap(node->sprites, sprites);
}
void WorldObject::SetStance(Stance stance) const { WriteLook(*this, &WorldNode::stance, stance); }
void WorldObject::SetFlipped(bool isFlipped) const { WriteLook(*this, &WorldNode::isFlipped, isFlipped); }
void WorldObject::SetTint(Color tint) const { WriteLook(*this, &WorldNode::tint, tint); }
void WorldObject::SetDrawOrder(DrawOrder order) const { WriteLook(*this, &WorldNode::drawOrder, order); }
std::optional<DrawOrder> WorldObject::OwnDrawOrder() const { return Read(*this, &WorldNode::drawOrder); }
void WorldObject::SetDrawnAsGroup(bool isGroup) const { WriteLook(*this, &WorldNode::isGroup, isGroup); }
// Goes through Write, not WriteLook, because rays and overlaps are filtered by layer, so the place
// generation has to advance too.
void WorldObject::SetLayer(int layer) const { Write(*this, &WorldNode::layer, layer); }
void WorldObject::SetCollider(Box box) const { WriteUnseen(*this, &WorldNode::collider, box); }
void WorldObject::RemoveCollider() const { WriteUnseen(*this, &WorldNode::collider, std::nullopt); }

void WorldObject::SetPolygons(std::vector<GroundPolygon> polygons) const {
  WriteLook(*this, &WorldNode::polygons, std::move(polygons));
}

void WorldObject::SetPicture(std::string_view address, Stance stance) const {
  // The stance is set even when the address is empty and the sprites are cleared.
  SetStance(stance);
  if (address.empty()) return SetSprites({});
  Pictures::Load(address);
  // An upright picture hangs from kFootPivot so that it stands on the position; a flat one keeps
  // the default pivot of Sprite.
  SetSprites({{.address = std::string(address), .pivot = stance == Stance::Upright ? kFootPivot : Sprite().pivot}});
}

std::optional<Box> WorldObject::WorldCollider() const {
  return node() ? WorldNode::Of(*this)->WorldCollider() : std::nullopt;
}

Observable<WorldObject> WorldObject::OnTriggerEnter() const {
  // The first request creates the trigger, so objects that nobody listens to take no part in the
  // overlap search. An absent object gives a default Observable.
  return *this ? WorldNode::Of(*this)->EnsureTrigger().entered.AsObservable() : Observable<WorldObject>();
}

Observable<WorldObject> WorldObject::OnTriggerExit() const {
  return *this ? WorldNode::Of(*this)->EnsureTrigger().left.AsObservable() : Observable<WorldObject>();
}

}  // namespace velmora
