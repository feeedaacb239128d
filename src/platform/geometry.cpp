/*
 * Tests boxes against boxes and rays, and turns angles and colour codes into values. Both box
 * tests go axis by axis, which is enough because a box is never turned.
 */
#include "platform/geometry.h"

#include <charconv>
#include <limits>

namespace velmora {

bool Box::Overlaps(const Box& other) const {
  const Vec3 gap = center - other.center;
  // Boxes that merely touch overlap: sizes 2 and 4 reach 3, so centres 3 apart still count.
  const Vec3 reach = (size + other.size) / 2;
  return std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y && std::abs(gap.z) <= reach.z;
}

// Narrows the stretch of the ray that lies between the box's faces on every axis. From x = 0 along
// +x, a box centred at 5 with size 2 leaves 4 to 6, so the answer is 4. As `enter` starts at 0, an
// origin inside the box gives 0 and a box behind gives nothing.
std::optional<float> Ray::DistanceTo(const Box& box) const {
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
    const float low = box.center.*axis - box.size.*axis / 2 - origin.*axis;
    const float high = low + box.size.*axis;
    // Parallel to these two faces the ray never crosses them, and dividing by 0 would give no
    // usable distance.
    if (direction.*axis == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    enter = std::max(enter, std::min(low / direction.*axis, high / direction.*axis));
    leave = std::min(leave, std::max(low / direction.*axis, high / direction.*axis));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Affine Affine::Rotation(float degrees) {
  const float sine = std::sin(degrees * kRadiansPerDegree);
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  return {cosine, sine, -sine, cosine, 0, 0};
}

std::optional<Color> Color::Parse(std::string_view code) {
  if (code.starts_with('#')) code.remove_prefix(1);
  uint32_t bits = 0;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), bits, 16);
  if (error != std::errc() || end != code.data() + code.size()) return std::nullopt;

  const auto nibble = [&](int shift) { return static_cast<float>(bits >> shift & 0xf) / 15; };
  const auto byte = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  // Leading zeros are lost in `bits`, so the number of digits picks the layout: "#f80" gives
  // 15/15, 8/15 and 0.
  switch (code.size()) {
    case 3: return Color{nibble(8), nibble(4), nibble(0)};
    case 6: return Color{byte(16), byte(8), byte(0)};
    case 8: return Color{byte(24), byte(16), byte(8), byte(0)};
    default: return std::nullopt;
  }
}

}  // namespace velmora
