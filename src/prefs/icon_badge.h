// Counts of what the player has not looked at yet, for the number on the app's icon.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::IconBadge {

// One entry for each unseen event, holding the id of the user it came from.
class UnseenKey {
 public:
  // Whether an entry whose id names no user is stored. It is never counted.
  enum class Anonymous { Stored, Dropped };

  constexpr UnseenKey(KeyName name, Anonymous anonymous = Anonymous::Stored) : _entries(name), _anonymous(anonymous) {}

  // The entries of one user; of everyone for 0.
  int Get(int64_t userId = 0) const;
  void Set(const std::vector<int64_t>& userIds) const { _entries.Set(userIds); }
  void Add(int64_t userId) const;
  // Removes all of that user's entries and returns how many went.
  int Remove(int64_t userId) const;

 private:
  IdListKey _entries;
  Anonymous _anonymous;
};

class TallyKey : public IntKey {
 public:
  using IntKey::IntKey;

  void Add() const { Set(Get() + 1); }
  // Starts again from 0 and returns the count so far.
  int Remove() const;
};

inline constexpr UnseenKey ChatCount{"iconBadge/ChatCount", UnseenKey::Anonymous::Dropped};
inline constexpr UnseenKey PresentCount{"iconBadge/PresentCount"};
inline constexpr UnseenKey RankingPresentCount{"iconBadge/GPRankingPresentCount"};
inline constexpr TallyKey PairOfferCount{"iconBadge/PairOfferCount"};
inline constexpr UnseenKey PairAcceptCount{"iconBadge/PairAccpectCount"};
inline constexpr UnseenKey CoupleOfferCount{"iconBadge/CoupleOfferCount"};
inline constexpr UnseenKey CoupleAcceptCount{"iconBadge/CoupleAcceptCount"};

int Total();

}  // namespace velmora::LocalPrefsUtil::IconBadge
