/*
 * Reads skeletons from JSON, checks them and samples their timelines. Parse validates every index
 * and key list once, so that posing can use them unchecked. Load adds the lookup of the file and
 * shares the result among its users, and lookups by name are linear searches.
 */
#include "platform/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "platform/graphics/pictures.h"

namespace velmora {
namespace {

template <class Named>
const Named* FindByName(const std::vector<Named>& items, std::string_view name) {
  // The first of several items with the same name wins. The pointer leads into the vector, which
  // IndexByName relies on to get the index by subtraction.
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? nullptr : &*found;
}

template <class Named>
std::optional<int32_t> IndexByName(const std::vector<Named>& items, std::string_view name) {
  const Named* found = FindByName(items, name);
  if (!found) return std::nullopt;
  return static_cast<int32_t>(found - items.data());
}

// The last key at or before the time; the first key also holds for the time before it.
size_t KeyAt(const std::vector<float>& times, float time) {
  // With keys at 0, 1 and 2, time 1 finds key 1 and time -1 is held at key 0. Of keys at equal
  // times the last is taken. There must be at least one key, as the result for none would still be
  // 0.
  return std::max<ptrdiff_t>(std::ranges::upper_bound(times, time) - times.begin() - 1, 0);
}

// At a quarter of the way, Smooth gives 0.15625, In 0.0625 and Out 0.4375. Step stays at 0, so the
// value holds until the next key is reached.
float Shape(KeyCurve curve, float progress) {
  switch (curve) {
    case KeyCurve::Smooth: return progress * progress * (3 - 2 * progress);
    case KeyCurve::In: return progress * progress;
    case KeyCurve::Out: return progress * (2 - progress);
    case KeyCurve::Step: return 0;
    case KeyCurve::Linear: break;
  }
  return progress;
}

void Require(bool holds, const std::string& culprit) {
  if (!holds) throw std::runtime_error("Malformed skeleton: " + culprit);
}

// The sign is tested before the cast, which would turn -1 into a huge number.
bool IsBelow(int32_t index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

// Values and curves must both match the keys in number, though the last key's curve is never used.
// KeyAt's binary search needs the times sorted; equal times may stand side by side.
bool IsSound(const Timeline& timeline, const SkeletonData& data) {
  const size_t keys = timeline.times.size();
  const bool onSlot = timeline.property == KeyedProperty::Alpha || timeline.property == KeyedProperty::Attachment;
  const bool isKeyed = timeline.property == KeyedProperty::Attachment
                           ? timeline.attachments.size() == keys
                           : timeline.values.size() == keys && timeline.curves.size() == keys;
  return keys > 0 && isKeyed && std::ranges::is_sorted(timeline.times) &&
         IsBelow(timeline.target, onSlot ? data.slots.size() : data.bones.size());
}

void Validate(const SkeletonData& data) {
  Require(data.pixelsPerUnit > 0 && !data.skins.empty(), "no scale or no skin");
  for (size_t i = 0; i < data.bones.size(); ++i) {
    // Bounding the parent by the bone's own index rules out cycles and lets transforms be computed
    // in a single pass.
    Require(data.bones[i].parent == -1 || IsBelow(data.bones[i].parent, i), data.bones[i].name);
  }
  for (const SlotData& slot : data.slots) Require(IsBelow(slot.bone, data.bones.size()), slot.name);
  for (const Skin& skin : data.skins) {
    for (const RegionAttachment& region : skin.regions) Require(IsBelow(region.slot, data.slots.size()), region.name);
  }
  for (const SkeletalAnimation& animation : data.animations) {
    for (const Timeline& timeline : animation.timelines) Require(IsSound(timeline, data), animation.name);
  }
}

}  // namespace

float Timeline::ValueAt(float time) const {
  const size_t key = KeyAt(times, time);
  // Before the first key and from the last one on, the value holds. Otherwise the next key is
  // strictly later, since KeyAt takes the last of equal times, so the division below is never by
  // zero.
  if (key + 1 == times.size() || time <= times[key]) return values[key];
  const float progress = (time - times[key]) / (times[key + 1] - times[key]);
  // The curve belongs to the key being left. From 10 at 0 s to 20 at 2 s, time 0.5 gives 12.5 when
  // Linear and 11.5625 when Smooth.
  return std::lerp(values[key], values[key + 1], Shape(curves[key], progress));
}

std::string_view Timeline::AttachmentAt(float time) const { return attachments[KeyAt(times, time)]; }

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json) {
  auto data = std::make_shared<const SkeletonData>(FromJson<SkeletonData>(json));
  Validate(*data);
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view address) {
  // Shared while in use, for the whole process: a file read does not change while it runs.
  static std::map<std::string, std::weak_ptr<const SkeletonData>> inUse;

  const auto file = Pictures::Locate(address, ".json");
  if (!file) return nullptr;
  // The map holds weak pointers, so a skeleton goes when its last user does and is read anew after
  // that. It is keyed by the located file, so addresses that lead to the same file share one
  // skeleton.
  if (auto data = inUse[*file].lock()) return data;
  try {
    auto data = Parse(ReadFile(*file));
    inUse[*file] = data;
    return data;
  } catch (const std::exception& error) {
    // A failure is not remembered: the next call for the address reads the file and logs again.
    LogError(std::string(address) + ": " + error.what());
    return nullptr;
  }
}

std::optional<int32_t> SkeletonData::FindBone(std::string_view name) const { return IndexByName(bones, name); }

std::optional<int32_t> SkeletonData::FindSlot(std::string_view name) const { return IndexByName(slots, name); }

const Skin* SkeletonData::FindSkin(std::string_view name) const { return FindByName(skins, name); }

const SkeletalAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  return FindByName(animations, name);
}

}  // namespace velmora
