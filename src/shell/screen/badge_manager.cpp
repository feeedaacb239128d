/*
 * Stores badge rules by key, runs them on request and remembers each result for callers that want
 * the last answer without running the rule.
 */
#include "shell/screen/badge_manager.h"

#include <map>

#include "base/process_state.h"

namespace velmora::BadgeManager {
namespace {

// The rules go with the process's state, as their results do: a rule may hold what its subscriber held.
Resettable<std::map<std::string, std::function<bool()>>> isShowBadgeFuncCache;
Resettable<std::map<std::string, std::function<bool(int64_t)>>> isShowBadgeFuncCacheWithId;
Resettable<std::map<std::string, bool>> isShowBadgeCache;

}  // namespace

void SubscribeShowBadgeFunc(const std::string& key, std::function<bool()> isShow) {
  (*isShowBadgeFuncCache)[key] = std::move(isShow);
}

void SubscribeShowBadgeFunc(const std::string& key, std::function<bool(int64_t)> isShow) {
  (*isShowBadgeFuncCacheWithId)[key] = std::move(isShow);
}

bool IsShowBadge(const std::string& key, bool requireCalculation, int64_t id) {
  // Results are kept per id, while rules are kept per key: key "field" with id 7 is cached as
  // "field_7", and an id below 1 uses plain "field".
  const std::string cacheKey = id < 1 ? key : key + "_" + std::to_string(id);
  if (!requireCalculation) {
    const auto cached = isShowBadgeCache->find(cacheKey);
    return cached != isShowBadgeCache->end() && cached->second;
  }
  // If the rule throws, the earlier cached result stays as it was.
  const bool isShow = id < 1 ? isShowBadgeFuncCache->at(key)() : isShowBadgeFuncCacheWithId->at(key)(id);
  return (*isShowBadgeCache)[cacheKey] = isShow;
}

}  // namespace velmora::BadgeManager
