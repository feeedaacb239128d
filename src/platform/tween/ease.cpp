/*
 * Bends progress by one formula per curve family, mirroring it for the other two forms.
 */
#include "platform/tween/ease.h"

#include <numbers>

namespace velmora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas, worked out on mirrored time. For t = 0.5, u is 1.375 and the second hop gives
// 0.234375.
float BounceIn(float t) {
  const float u = (1 - t) * 2.75f;
  const auto hop = [u](float top, float height) { return 1 - (u - top) * (u - top) - height; };
  if (u < 1) return hop(0, 0);
  if (u < 2) return hop(1.5f, 0.75f);
  return u < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

// The "in" form of each family, in the order of the enumeration; the other two forms are mirrored from it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float progress) {
  // The ends are exact here, where some formulas miss them slightly. Linear must leave too, as its
  // index below would be -1.
  if (progress <= 0 || progress >= 1 || ease == Ease::Linear) return std::clamp(progress, 0.f, 1.f);
  // InOutQuad gives 5: family 1, form 2. The enumeration must keep three forms per family, in this
  // order.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
}

}  // namespace velmora
