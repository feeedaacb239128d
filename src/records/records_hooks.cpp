#include "records/records_hooks.h"

namespace velmora {

RecordsHookTable& RecordsHooks() {
  static RecordsHookTable hooks;
  return hooks;
}

}  // namespace velmora
