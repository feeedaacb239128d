/*
 * Draws items from a gacha box by weight. DrawFrom takes the box's pool from PoolOf, makes one
 * generator from the call's GachaRandomSource, picks the asked number of entries and then
 * overwrites some of them if too few are rare enough. SetGachaSeed changes that source, so it
 * affects the draws made after it.
 */
#include "devserver/services/gacha_draws.h"

#include <algorithm>

#include "devserver/core/refusal.h"
#include "master/master_record.h"

namespace velmora::devserver {
namespace {

using Pool = std::vector<const GachaBoxContainerMB*>;

std::mt19937_64 GeneratorFor(Call& call) {
  const GachaRandomSource& source = call.All<GachaRandomSource>().Single();
  if (source.isFixed) return std::mt19937_64(static_cast<uint64_t>(source.seed));
  return std::mt19937_64(std::random_device{}());
}

// Picks a number below the summed weights and walks the pool until the weights passed exceed it.
// With weights 3, 0 and 1 the number is 0 to 3: 0 to 2 give the first entry, 3 gives the third.
// Both loops must clamp negative weights alike, or the walk would not match the total.
const GachaBoxContainerMB* PickWeighted(const Pool& pool, std::mt19937_64& random) {
  int64_t total = 0;
  for (const GachaBoxContainerMB* entry : pool) total += std::max(0, entry->gachaItem.chanceWeight);
  if (total <= 0) return nullptr;
  int64_t drawn = std::uniform_int_distribution<int64_t>(0, total - 1)(random);
  for (const GachaBoxContainerMB* entry : pool) {
    drawn -= std::max(0, entry->gachaItem.chanceWeight);
    if (drawn < 0) return entry;
  }
  return pool.back();
}

bool IsAtLeast(const GachaBoxContainerMB* entry, RarityType rarity) {
  return static_cast<int>(entry->gachaItem.rarity) >= static_cast<int>(rarity);
}

}  // namespace

void SetGachaSeed(Call& call, bool isFixed, int64_t seed) {
  GachaRandomSource& source = call.All<GachaRandomSource>().Single();
  source.isFixed = isFixed;
  source.seed = seed;
}

Pool PoolOf(int64_t gachaBoxId) {
  return GetMasterOf<GachaBoxContainerMB>().FindAll(
      [gachaBoxId](const GachaBoxContainerMB& entry) { return entry.gachaBoxId == gachaBoxId; });
}

std::vector<ItemMI> DrawFrom(Call& call, int64_t gachaBoxId, const GachaBoxDetailMB& detail) {
  const Pool pool = PoolOf(gachaBoxId);
  if (pool.empty()) Refuse("The gacha box holds nothing");
  // One generator serves the whole call. Made anew for each pick, a fixed seed would repeat the
  // same entry.
  std::mt19937_64 random = GeneratorFor(call);
  Pool drawn;
  for (int n = 0; n < detail.count; ++n) drawn.push_back(PickWeighted(pool, random));

  // The last draws make up for a guarantee that chance did not keep.
  Pool rare;
  std::ranges::copy_if(pool, std::back_inserter(rare),
                       [&](const GachaBoxContainerMB* entry) { return IsAtLeast(entry, detail.guaranteedRarity); });
  const auto kept =
      std::ranges::count_if(drawn, [&](const auto* entry) { return IsAtLeast(entry, detail.guaranteedRarity); });
  // Negative when chance gave more than was guaranteed, and the loop then does nothing.
  int missing = std::min<int>(detail.guaranteedCount, std::ssize(drawn)) - static_cast<int>(kept);
  for (auto slot = drawn.rbegin(); missing > 0 && !rare.empty() && slot != drawn.rend(); ++slot) {
    if (IsAtLeast(*slot, detail.guaranteedRarity)) continue;
    *slot = PickWeighted(rare, random);
    --missing;
  }

  std::vector<ItemMI> items;
  for (const GachaBoxContainerMB* entry : drawn) {
    if (entry) items.push_back(entry->gachaItem.CreateItemMI());
  }
  return items;
}

}  // namespace velmora::devserver
