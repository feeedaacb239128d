// The five nature values of crops, objes, materials and gardens, and the numbers kept per crop quality.
#pragma once

#include <span>

#include "base/describe.h"
#include "master/enums/item.h"

namespace velmora {

struct NatureSetMI {
  int32_t big = 0;
  int32_t fresh = 0;
  int32_t taste = 0;
  int32_t luck = 0;
  int32_t harvest = 0;
  VELMORA_FIELDS(big, fresh, taste, luck, harvest)

  static NatureSetMI Combine(std::span<const NatureSetMI> sets);

  int32_t Sum() const { return GP() + taste; }
  // Garden points leave taste out.
  int32_t GP() const { return big + fresh + luck + harvest; }

  NatureSetMI operator+(const NatureSetMI& other) const;
  NatureSetMI operator-(const NatureSetMI& other) const;
  // In single precision, truncated toward zero.
  NatureSetMI operator*(float factor) const;
  NatureSetMI operator/(float divisor) const;
  bool operator==(const NatureSetMI&) const = default;
};

struct NatureCoefficientSetMI {
  float big = 0;
  float fresh = 0;
  float taste = 0;
  float luck = 0;
  float harvest = 0;
  VELMORA_FIELDS(big, fresh, taste, luck, harvest)
};

// Either the lowest value that reaches each quality, or an amount paid for each.
struct QualitySetMI {
  int32_t c = 0;
  int32_t b = 0;
  int32_t a = 0;
  int32_t s = 0;
  int32_t ss = 0;
  VELMORA_FIELDS(c, b, a, s, ss)

  // 0 for no quality.
  int32_t Value(QualityType quality) const;
  // Grades a value against the thresholds; everything below `b` is C.
  QualityType Quality(int32_t value) const;
};

}  // namespace velmora
