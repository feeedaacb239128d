// What a gacha box holds and how it is drawn from. The published rates come from the same weights as the draws.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "devserver/core/call.h"
#include "master/tables/gacha.h"

namespace velmora::devserver {

// The server's source of chance for draws. Once a test has fixed it, every draw starts from the same seed, so that
// the same draw gives the same items.
struct GachaRandomSource {
  int64_t id = 0;
  bool isFixed = false;
  int64_t seed = 0;
  VELMORA_FIELDS(id, isFixed, seed)
};

void SetGachaSeed(Call& call, bool isFixed, int64_t seed);

// The box's pool, in table order.
std::vector<const GachaBoxContainerMB*> PoolOf(int64_t gachaBoxId);

// `count` items by the pool's weights, of which at least `guaranteedCount` are of `guaranteedRarity` or rarer.
std::vector<ItemMI> DrawFrom(Call& call, int64_t gachaBoxId, const GachaBoxDetailMB& detail);

}  // namespace velmora::devserver
