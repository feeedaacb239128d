/*
 * Hands out one shared repository, held in a function-local static.
 */
#include "server/context/user_cache.h"

#include "base/process_state.h"

namespace velmora {

UserCacheRepository& ApplicationContext::UserCache() {
  static Resettable<UserCacheRepository> cache;
  return *cache;
}

}  // namespace velmora
