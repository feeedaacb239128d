// Small value records for positions, sizes and battle statistics, with element-wise arithmetic.
#pragma once

#include "base/describe.h"

namespace velmora {

struct PointSP {
  float x = 0;
  float y = 0;
  VELMORA_FIELDS(x, y)
};

struct SizeSP {
  float width = 0;
  float height = 0;
  VELMORA_FIELDS(width, height)
};

// Starts at all zeros, which changes nothing in a sum; the ones of Default() change nothing in a
// product.
struct AffinityStatSP {
  double fire = 0;
  double water = 0;
  double wind = 0;
  double earth = 0;
  double light = 0;
  double dark = 0;
  VELMORA_FIELDS(fire, water, wind, earth, light, dark)

  static constexpr AffinityStatSP Default() { return {1, 1, 1, 1, 1, 1}; }

  AffinityStatSP operator+(const AffinityStatSP& other) const;
  AffinityStatSP operator*(const AffinityStatSP& other) const;
  // Compares doubles exactly, without tolerance: 0.1 + 0.2 is not equal to 0.3.
  bool operator==(const AffinityStatSP&) const = default;
};

// Chances and ratings are fractions, hit points and powers whole numbers, so scaling rounds only
// the latter.
struct BaseStatSP {
  double critChance = 0;
  double critMultiplier = 0;
  double evasionRating = 0;
  double hitRating = 0;
  // Wider than the other whole fields, so it can pass 2,147,483,647.
  int64_t maxHitPoint = 0;
  int32_t physicalPower = 0;
  int32_t physicalResist = 0;
  int32_t spellPower = 0;
  int32_t spellResist = 0;
  VELMORA_FIELDS(critChance, critMultiplier, evasionRating, hitRating, maxHitPoint, physicalPower, physicalResist,
                 spellPower, spellResist)

  BaseStatSP operator+(const BaseStatSP& other) const;
  // Does not stop at zero: 5 less 8 gives -3.
  BaseStatSP operator-(const BaseStatSP& other) const;
  // The whole numbers are truncated toward zero.
  BaseStatSP operator*(float factor) const;
  bool operator==(const BaseStatSP&) const = default;
};

}  // namespace velmora
