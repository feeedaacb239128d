/*
 * Turns a figure's pose into the sprites that draw it. The pose holds offsets from the setup pose,
 * which Apply overwrites from an animation and MoveTowards blends with another pose. FillSprites
 * then picks a picture for each slot from the skins, BoneTransforms chains the offsets down the
 * bone tree, and the sprites come out in slot order, which is the drawing order.
 */
#include "platform/skeleton/skeleton.h"

namespace velmora {
namespace {

constexpr Vec2 kTopLeftPivot{0, 1};
// The data has y down and sprites have y up, so this one flip, put at the root, carries every bone
// over.
constexpr Affine kUpsideDown = Affine::Scaling(1, -1);

}  // namespace

// Values replace what the pose held, and whatever no timeline keys stays as it was, so the pose
// needs a reset first if nothing is to linger. Targets are used as indices unchecked: the pose
// must be sized for the data that the animation belongs to.
void SkeletonPose::Apply(const SkeletalAnimation& animation, float time) {
  for (const Timeline& timeline : animation.timelines) {
    switch (timeline.property) {
      case KeyedProperty::X: bones[timeline.target].x = timeline.ValueAt(time); break;
      case KeyedProperty::Y: bones[timeline.target].y = timeline.ValueAt(time); break;
      case KeyedProperty::Turn: bones[timeline.target].turn = timeline.ValueAt(time); break;
      case KeyedProperty::ScaleX: bones[timeline.target].scaleX = timeline.ValueAt(time); break;
      case KeyedProperty::ScaleY: bones[timeline.target].scaleY = timeline.ValueAt(time); break;
      case KeyedProperty::Alpha: slots[timeline.target].alpha = timeline.ValueAt(time); break;
      case KeyedProperty::Attachment: slots[timeline.target].attachment = timeline.AttachmentAt(time); break;
    }
  }
}

// Turn is blended as a plain number, not along the shorter arc: halfway from 350 to 10 is 180. The
// other pose needs at least as many bones and slots as this one.
void SkeletonPose::MoveTowards(const SkeletonPose& other, float amount) {
  for (size_t i = 0; i < bones.size(); ++i) {
    for (const auto value : {&Bone::x, &Bone::y, &Bone::turn, &Bone::scaleX, &Bone::scaleY}) {
      bones[i].*value = Lerp(bones[i].*value, other.bones[i].*value, amount);
    }
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i].alpha = Lerp(slots[i].alpha, other.slots[i].alpha, amount);
    // A picture has no halfway state, so it changes over at the middle of the blend.
    if (amount >= 0.5f) slots[i].attachment = other.slots[i].attachment;
  }
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) { SetToSetupPose(); }

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* skin = _data->FindSkin(name);
  if (skin) _skin = *skin;
  return skin != nullptr;
}

void Skeleton::ResetPose() {
  pose.bones.assign(_data->bones.size(), {});
  pose.slots.clear();
  // The attachment is a view of a string in the data, which stays valid because the skeleton
  // shares ownership of it.
  for (const SlotData& slot : _data->slots) pose.slots.push_back({.attachment = slot.attachment});
}

void Skeleton::SetToSetupPose() {
  ResetPose();
  _tints.assign(_data->slots.size(), Color{});
}

void Skeleton::BoneTransforms(std::vector<Affine>& transforms) const {
  const Affine base = Affine::Scaling(scaleX, 1) * kUpsideDown;
  transforms.clear();
  transforms.reserve(pose.bones.size());
  for (size_t i = 0; i < pose.bones.size(); ++i) {
    const BoneData& setup = _data->bones[i];
    const SkeletonPose::Bone& bone = pose.bones[i];
    // Read from right to left: a point is scaled, turned, moved to the bone's place, then taken
    // through the parent. The parent's transform is already in the list because a bone's parent
    // comes before it.
    transforms.push_back((setup.parent < 0 ? base : transforms[setup.parent]) *
                         Affine::Translation({setup.x + bone.x, setup.y + bone.y}) * Affine::Rotation(bone.turn) *
                         Affine::Scaling(bone.scaleX, bone.scaleY));
  }
}

std::optional<Vec2> Skeleton::BonePosition(std::string_view name) const {
  const auto bone = _data->FindBone(name);
  if (!bone) return std::nullopt;
  BoneTransforms(_bones);
  return _bones[*bone].Apply({});
}

std::vector<Sprite> Skeleton::Sprites(float scale) const {
  std::vector<Sprite> sprites;
  FillSprites(sprites, scale);
  return sprites;
}

void Skeleton::FillSprites(std::vector<Sprite>& sprites, float scale) const {
  _shown.assign(pose.slots.size(), nullptr);
  // The skeleton's own skin comes second, so its region replaces the default one for the same
  // slot, and the default shows where the skin has none.
  for (const Skin* skin : {&_data->defaultSkin(), &_skin}) {
    for (const RegionAttachment& region : skin->regions) {
      if (region.name == pose.slots[region.slot].attachment) _shown[region.slot] = &region;
    }
  }

  BoneTransforms(_bones);
  size_t count = 0;
  for (size_t slot = 0; slot < _shown.size(); ++slot) {
    const RegionAttachment* region = _shown[slot];
    const float alpha = _tints[slot].a * pose.slots[slot].alpha;
    if (!region || region->picture.empty() || alpha <= 0) continue;
    // The negative height undoes the flip at the root, without which each picture would stand on
    // its head.
    const Affine onBone = Affine::Translation({region->x, region->y}) * Affine::Scaling(region->scale, -region->scale);
    // Sprites left from an earlier call are overwritten in place and new ones are added only
    // beyond them; the resize at the end cuts off what a fuller pose left behind.
    if (count == sprites.size()) sprites.emplace_back();
    Sprite& sprite = sprites[count++];
    sprite.address.assign(region->picture);
    sprite.transform = Affine::Scaling(scale, scale) * _bones[_data->slots[slot].bone] * onBone;
    sprite.tint = _tints[slot].WithAlpha(alpha);
    sprite.pivot = kTopLeftPivot;
  }
  sprites.resize(count);
}

}  // namespace velmora
