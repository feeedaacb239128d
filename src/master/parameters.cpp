/*
 * Builds each operator from a Zip that combines two records field by field, so the list of fields
 * is written once per type.
 */
#include "master/parameters.h"

#include <functional>

namespace velmora {
namespace {

AffinityStatSP Zip(const AffinityStatSP& x, const AffinityStatSP& y, auto combine) {
  return {combine(x.fire, y.fire),   combine(x.water, y.water), combine(x.wind, y.wind),
          combine(x.earth, y.earth), combine(x.light, y.light), combine(x.dark, y.dark)};
}

// The values follow the order in which the fields are declared. A new field must be added here
// too, or results would keep its default of 0.
BaseStatSP Zip(const BaseStatSP& x, const BaseStatSP& y, auto combine) {
  return {combine(x.critChance, y.critChance),         combine(x.critMultiplier, y.critMultiplier),
          combine(x.evasionRating, y.evasionRating),   combine(x.hitRating, y.hitRating),
          combine(x.maxHitPoint, y.maxHitPoint),       combine(x.physicalPower, y.physicalPower),
          combine(x.physicalResist, y.physicalResist), combine(x.spellPower, y.spellPower),
          combine(x.spellResist, y.spellResist)};
}

}  // namespace

AffinityStatSP AffinityStatSP::operator+(const AffinityStatSP& other) const { return Zip(*this, other, std::plus{}); }

AffinityStatSP AffinityStatSP::operator*(const AffinityStatSP& other) const {
  return Zip(*this, other, std::multiplies{});
}

BaseStatSP BaseStatSP::operator+(const BaseStatSP& other) const { return Zip(*this, other, std::plus{}); }

BaseStatSP BaseStatSP::operator-(const BaseStatSP& other) const { return Zip(*this, other, std::minus{}); }

// Zips the record with itself and ignores the second value. Each result returns to its field's own
// type: 15 times 1.5 is 22.5, kept as 22 in a whole field.
BaseStatSP BaseStatSP::operator*(float factor) const {
  return Zip(*this, *this, [=]<class Number>(Number value, Number) { return static_cast<Number>(value * factor); });
}

}  // namespace velmora
