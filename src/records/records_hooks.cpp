/*
 * Holds the one hook table, built on the first call.
 */
#include "records/records_hooks.h"

#include "base/process_state.h"

namespace velmora {

RecordsHookTable& RecordsHooks() {
  static Resettable<RecordsHookTable> hooks;
  return *hooks;
}

}  // namespace velmora
