// The device's keys of an event that is open: some belong to the event, some also to the garden being shown.
#pragma once

#include <cstdint>

#include "prefs/keys.h"
#include "server/context/application_context.h"

namespace velmora::LocalPrefsUtil {

struct OpenEvent {
  // 0 between events.
  int64_t id = 0;
  // Played alone, so that one value serves in all the player's gardens.
  bool isSingle = false;

  KeyName PerEvent(const char* pattern) const { return {pattern, id}; }
  KeyName PerGarden(const char* pattern) const {
    return {pattern, id, isSingle ? 0 : ApplicationContext::currentUserGardenId()};
  }
};

}  // namespace velmora::LocalPrefsUtil
