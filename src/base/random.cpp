/*
 * Draws all numbers from one generator per thread, so no lock is needed and Seed affects only the
 * calling thread.
 */
#include "base/random.h"

#include <random>

namespace velmora::Random {
namespace {

std::mt19937_64& Engine() {
  thread_local std::mt19937_64 engine(std::random_device{}());
  return engine;
}

}  // namespace

void Seed(uint64_t seed) { Engine().seed(seed); }

int Range(int min, int max) { return static_cast<int>(Range(int64_t{min}, int64_t{max})); }

int64_t Range(int64_t min, int64_t max) {
  // The distribution includes both ends, so max - 1 keeps max out: Range(0, 3) gives 0, 1 or 2.
  return min < max ? std::uniform_int_distribution<int64_t>(min, max - 1)(Engine()) : min;
}

float Range(float min, float max) { return min < max ? std::uniform_real_distribution(min, max)(Engine()) : min; }

double Value() { return std::uniform_real_distribution<double>()(Engine()); }

}  // namespace velmora::Random
