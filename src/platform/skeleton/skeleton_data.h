// A skeleton as content describes it: bones, slots in drawing order, skins of pictures and keyed animations.
//
// Skeletons are measured like the pictures they are made of: in picture units, y down, turning clockwise in degrees.
// content/art/studio/rig.py writes these files.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/describe.h"

namespace velmora {

struct BoneData {
  std::string name;
  int32_t parent = -1;  // always an earlier bone
  float x = 0;
  float y = 0;
  VELMORA_FIELDS(name, parent, x, y)
};

struct SlotData {
  std::string name;
  int32_t bone = 0;
  std::string attachment;  // shown in the setup pose; empty for none
  VELMORA_FIELDS(name, bone, attachment)
};

// A picture on a slot, with its top left corner at (x, y) from the slot's bone.
struct RegionAttachment {
  int32_t slot = 0;
  std::string name;
  std::string picture;  // an empty address draws nothing
  float x = 0;
  float y = 0;
  float scale = 1;
  VELMORA_FIELDS(slot, name, picture, x, y, scale)
};

struct Skin {
  std::string name;
  std::vector<RegionAttachment> regions;
  VELMORA_FIELDS(name, regions)
};

// The first five are keyed on a bone, the others on a slot.
VELMORA_ENUM(KeyedProperty, int32_t, X = 0, Y = 1, Turn = 2, ScaleX = 3, ScaleY = 4, Alpha = 5, Attachment = 6);

// How a value travels from a key to the next.
VELMORA_ENUM(KeyCurve, int32_t, Smooth = 0, Linear = 1, In = 2, Out = 3, Step = 4);

struct Timeline {
  int32_t target = 0;
  KeyedProperty property{};
  std::vector<float> times;
  std::vector<float> values;
  std::vector<KeyCurve> curves;
  std::vector<std::string> attachments;  // takes the place of values and curves for KeyedProperty::Attachment
  VELMORA_FIELDS(target, property, times, values, curves, attachments)

  float ValueAt(float time) const;
  std::string_view AttachmentAt(float time) const;
};

struct SkeletalAnimation {
  std::string name;
  float duration = 0;
  std::vector<Timeline> timelines;
  VELMORA_FIELDS(name, duration, timelines)
};

struct SkeletonData {
  float pixelsPerUnit = 0;  // picture units in one world unit
  float defaultMix = 0;     // seconds over which one animation gives way to the next
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;  // the first is the default skin, which fills the gaps of the others
  std::vector<SkeletalAnimation> animations;
  VELMORA_FIELDS(pixelsPerUnit, defaultMix, bones, slots, skins, animations)

  // Throws when the text is no skeleton or refers to bones, slots or keys that it lacks.
  static std::shared_ptr<const SkeletonData> Parse(std::string_view json);
  // The skeleton at an address of the art folders, shared among its users. None when it is missing or malformed.
  static std::shared_ptr<const SkeletonData> Load(std::string_view address);

  const Skin& defaultSkin() const { return skins.front(); }
  std::optional<int32_t> FindBone(std::string_view name) const;
  std::optional<int32_t> FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const SkeletalAnimation* FindAnimation(std::string_view name) const;
};

}  // namespace velmora
