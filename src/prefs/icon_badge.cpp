/*
 * Counts unseen events from lists of user ids and one plain tally, all read from the settings
 * store on each call. A list is read, changed and written back whole, which lets one user's
 * entries go while those of other users stay. Total adds up the seven counters.
 */
#include "prefs/icon_badge.h"

#include "base/format.h"
#include "base/log.h"

namespace velmora::LocalPrefsUtil::IconBadge {

int UnseenKey::Get(int64_t userId) const {
  // For entries 5, 5, 0 and 9, Get(0) gives 3 and Get(5) gives 2.
  const auto counts = [userId](int64_t entry) { return entry > 0 && (userId == 0 || entry == userId); };
  return static_cast<int>(std::ranges::count_if(_entries.Get(), counts));
}

void UnseenKey::Add(int64_t userId) const {
  if (_anonymous == Anonymous::Dropped && userId < 1) return;
  auto entries = _entries.Get();
  entries.push_back(userId);
  // Set stores ids unfiltered, so ones below 1 may already be there.
  if (_anonymous == Anonymous::Dropped) std::erase_if(entries, [](int64_t entry) { return entry < 1; });
  Set(entries);
}

int UnseenKey::Remove(int64_t userId) const {
  auto entries = _entries.Get();
  size_t removed = std::erase(entries, userId);
  // Zeros count in the result: entries 5, 5 and 0 give 3 for Remove(5).
  if (_anonymous == Anonymous::Dropped) removed += std::erase(entries, 0);
  Set(entries);
  return static_cast<int>(removed);
}

int TallyKey::Remove() const {
  // Read before the reset, which wipes it.
  const int count = Get();
  Set(0);
  return count;
}

int Total() {
  const int chat = ChatCount.Get();
  const int present = PresentCount.Get();
  const int rankingPresent = RankingPresentCount.Get();
  const int pairOffer = PairOfferCount.Get();
  const int pairAccept = PairAcceptCount.Get();
  const int coupleOffer = CoupleOfferCount.Get();
  const int coupleAccept = CoupleAcceptCount.Get();
  Log(
      Format("chatCount : {0}, presentCount : {1}, rankingPresentCount : {2}, pairOfferCount : {3}, pairAcceptCount : "
             "{4}, coupleOfferCount : {5}, coupleAcceptCount : {6}",
             chat, present, rankingPresent, pairOffer, pairAccept, coupleOffer, coupleAccept));
  return chat + present + rankingPresent + pairOffer + pairAccept + coupleOffer + coupleAccept;
}

}  // namespace velmora::LocalPrefsUtil::IconBadge
