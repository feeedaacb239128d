// Decides which tabs, buttons and field objects call for attention. It keeps one rule and the last result for each key.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace velmora::BadgeManager {

// Replaces the key's earlier rule.
void SubscribeShowBadgeFunc(const std::string& key, std::function<bool()> isShow);
// Rules that take an id are kept apart from those that take none, so one key may have both.
// IsShowBadge picks this one for an id of 1 or more and the plain one for anything lower.
void SubscribeShowBadgeFunc(const std::string& key, std::function<bool(int64_t)> isShow);
// Without calculation, the last result, or false. With it, a key that has no rule throws.
bool IsShowBadge(const std::string& key, bool requireCalculation, int64_t id = 0);

void SubScribeGardenUIBadgeFunc();
void SubScribeGardenFieldObjectBadgeFunc();

// This and the shorthands below run the rule on every call and pass no id. The key's plain rule
// must therefore be registered first, or the call throws. Each call also renews the cached result
// that IsShowBadge returns for the same key without calculation.
inline bool IsShowHomeTabBadge() { return IsShowBadge("homeTab", true); }
inline bool IsShowObjeBoxTabBadge() { return IsShowBadge("objeBoxTab", true); }
inline bool IsShowAvatarTabBadge() { return IsShowBadge("avatarTab", true); }
inline bool IsShowChatTabBadge() { return IsShowBadge("chatTab", true); }
inline bool IsShowGachaTabBadge() { return IsShowBadge("gachaTab", true); }
// The key must match the registered one letter for letter. The tab keys above are bare names,
// while the keys from here on end in "Func".
inline bool IsShowQuestButtonBadge() { return IsShowBadge("questButtonFunc", true); }
inline bool IsShowPicturebookButtonBadge() { return IsShowBadge("picturebookButtonFunc", true); }
inline bool IsShowTaskButtonBadge() { return IsShowBadge("taskButtonFunc", true); }
// The key says "presentBox" where the function's name says only "Present"; a rule registered under
// "presentButtonFunc" would not be found.
inline bool IsShowPresentButtonBadge() { return IsShowBadge("presentBoxButtonFunc", true); }
inline bool IsShowFashionContestButtonBadge() { return IsShowBadge("fashionContestButtonFunc", true); }
inline bool IsShowOshamasButtonBadge() { return IsShowBadge("oshamasButtonFunc", true); }
inline bool IsShowRoyalTokenButtonBadge() { return IsShowBadge("royalTokenButtonFunc", true); }
inline bool IsShowRushEventButtonBadge() { return IsShowBadge("rushEventButtonFunc", true); }
inline bool IsShowNewsButtonBadge() { return IsShowBadge("newsButtonFunc", true); }
inline bool IsShowBattleButtonBadge() { return IsShowBadge("battleButtonFunc", true); }
inline bool IsShowCalendarEventButtonBadge() { return IsShowBadge("calendarEventButtonFunc", true); }
inline bool IsShowShopButtonBadge() { return IsShowBadge("shopButtonFunc", true); }
inline bool IsShowGPRankingButtonBadge() { return IsShowBadge("gpRankingButtonFunc", true); }
inline bool IsShowReceivedPairOfferButtonBadge() { return IsShowBadge("receivedPairOfferButtonFunc", true); }
// The keys of the two garden property badges end in "BadgeFunc", unlike the button keys, which end
// in "ButtonFunc".
inline bool IsShowGardenCollectionEventPropertyBadge() {
  return IsShowBadge("gardenCollectionEventPropertyBadgeFunc", true);
}
inline bool IsShowGardenOshamasPropertyBadge() { return IsShowBadge("gardenOshamasPropertyBadgeFunc", true); }

}  // namespace velmora::BadgeManager
