// Who is signed in, and in which garden.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::User {

// An id that must not be lost to a crash: it is on disk when Set returns.
class DurableIdKey : public LongKey {
 public:
  using LongKey::LongKey;

  void Set(int64_t id) const;
};

inline constexpr DurableIdKey UserId{"user/userId"};
inline constexpr DurableIdKey CurrentUserGardenId{"user/currentUserGardenId"};

}  // namespace velmora::LocalPrefsUtil::User
