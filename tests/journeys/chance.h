// The random choices of a play that wanders: the same seed makes the same choices.
#pragma once

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace velmora {

// A number from the environment, such as VELMORA_SEED; the fallback when it is not set.
inline int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

class Chance {
 public:
  explicit Chance(unsigned seed) : _random(seed) {}

  std::mt19937& random() { return _random; }
  int Below(size_t limit) { return static_cast<int>(_random() % limit); }
  template <class T>
  T Any(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }
  template <class T, size_t N>
  T AnyOf(const T (&choices)[N]) {
    return choices[Below(N)];
  }

 private:
  std::mt19937 _random;
};

}  // namespace velmora
