/*
 * Does the arithmetic on sets of nature values and grades numbers into crop qualities. Sums and
 * differences stay in integers, while multiplication and division go through `Scaled`, which takes
 * each value through float and back.
 */
#include "master/tables/nature.h"

#include <numeric>

namespace velmora {
namespace {

NatureSetMI Scaled(const NatureSetMI& set, auto scale) {
  // Each value loses its fraction separately: 7 times 0.5 gives 3, and -7 gives -3.
  const auto apply = [&](int32_t value) { return static_cast<int32_t>(scale(static_cast<float>(value))); };
  return {apply(set.big), apply(set.fresh), apply(set.taste), apply(set.luck), apply(set.harvest)};
}

}  // namespace

NatureSetMI NatureSetMI::Combine(std::span<const NatureSetMI> sets) {
  // An empty span yields the all-zero starting set.
  return std::accumulate(sets.begin(), sets.end(), NatureSetMI{});
}

NatureSetMI NatureSetMI::operator+(const NatureSetMI& other) const {
  return {big + other.big, fresh + other.fresh, taste + other.taste, luck + other.luck, harvest + other.harvest};
}

NatureSetMI NatureSetMI::operator-(const NatureSetMI& other) const {
  return {big - other.big, fresh - other.fresh, taste - other.taste, luck - other.luck, harvest - other.harvest};
}

NatureSetMI NatureSetMI::operator*(float factor) const {
  return Scaled(*this, [=](float value) { return value * factor; });
}

NatureSetMI NatureSetMI::operator/(float divisor) const {
  return Scaled(*this, [=](float value) { return value / divisor; });
}

int32_t QualitySetMI::Value(QualityType quality) const {
  switch (quality) {
    case QualityType::C: return c;
    case QualityType::B: return b;
    case QualityType::A: return a;
    case QualityType::S: return s;
    case QualityType::SS: return ss;
    default: return 0;
  }
}

QualityType QualitySetMI::Quality(int32_t value) const {
  // Needs b <= a <= s <= ss. With 10, 20, 30 and 40, a value of 20 passes the first two tests and
  // grades A. `c` plays no part.
  if (value < b) return QualityType::C;
  if (value < a) return QualityType::B;
  if (value < s) return QualityType::A;
  if (value < ss) return QualityType::S;
  return QualityType::SS;
}

}  // namespace velmora
