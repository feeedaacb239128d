/*
 * Writes an id and then saves the settings store; the save comes second so that it includes the
 * new id.
 */
#include "prefs/user.h"

#include "platform/device/settings_store.h"

namespace velmora::LocalPrefsUtil::User {

void DurableIdKey::Set(int64_t id) const {
  LongKey::Set(id);
  Device::Settings().Save();
}

}  // namespace velmora::LocalPrefsUtil::User
