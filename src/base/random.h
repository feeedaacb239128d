// Pseudo-random numbers for play. Secrets come from base/crypto.h.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>

namespace velmora::Random {

// Makes what follows on this thread repeatable.
void Seed(uint64_t seed);

// From `min` up to but not including `max`; `min` when there is nothing between them.
int Range(int min, int max);
int64_t Range(int64_t min, int64_t max);
float Range(float min, float max);
// From 0 up to but not including 1.
double Value();
inline bool Chance(double probability) { return Value() < probability; }

// One element of a list; the default value when it is empty.
template <class List>
auto Pick(const List& list) {
  using Element = std::iter_value_t<decltype(std::begin(list))>;
  return std::empty(list) ? Element{} : list[Range(0, static_cast<int>(std::size(list)))];
}

// The same with chances in proportion to `weight`; the default value also when nothing weighs anything.
template <class List, class Weight>
auto PickWeighted(const List& list, Weight weight) {
  double total = 0;
  std::iter_value_t<decltype(std::begin(list))> picked{};
  for (const auto& element : list) {
    const double share = std::invoke(weight, element);
    if (share > 0 && Chance(share / (total += share))) picked = element;
  }
  return picked;
}

template <class List>
void Shuffle(List& list) {
  for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
    if (const int other = Range(0, last + 1); other != last) std::swap(list[last], list[other]);
  }
}

}  // namespace velmora::Random
