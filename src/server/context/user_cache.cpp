#include "server/context/user_cache.h"

namespace velmora {

UserCacheRepository& ApplicationContext::UserCache() {
  static UserCacheRepository cache;
  return cache;
}

}  // namespace velmora
