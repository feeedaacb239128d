// The answers that are kept for the screens to read again.
#pragma once

#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "base/reflection.h"
#include "records/endpoints/oshamas.h"
#include "records/user/battle.h"
#include "records/user/progress.h"

namespace velmora {

template <class T>
class UserDataCache {
 public:
  void SetCacheList(std::vector<T> list) {
    _cacheList = std::move(list);
    _isCache = true;
  }
  void SetCache(T value) { SetCacheList({std::move(value)}); }
  void ClearCache() { *this = {}; }

  // Whether there is a first element.
  bool GetIsCache() const { return !_cacheList.empty(); }
  std::vector<T>& GetCacheList() {
    if (!_isCache) LogWarning(Format("{0} Cacheを入れたことがないが 参照しています", TypeOf<T>().name));
    return _cacheList;
  }
  // Throws std::out_of_range unless GetIsCache().
  T& GetCache() { return GetCacheList().at(0); }

 private:
  std::vector<T> _cacheList;
  bool _isCache = false;
};

struct UserCacheRepository {
  UserDataCache<UserBattleInfo> userBattle;
  UserDataCache<UserRisingPurchaseHistoryInfo> userRisingPurchaseHistory;
  UserDataCache<OshamasExtractApiResponse> lastOshamasExtractApiResponse;
};

namespace ApplicationContext {

UserCacheRepository& UserCache();

}  // namespace ApplicationContext
}  // namespace velmora
