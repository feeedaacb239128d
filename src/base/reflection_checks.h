// What describing a record found wrong with it. The error is logged once a process, as the record is first described;
// this keeps saying so for as long as the description lasts.
#pragma once

#include "base/reflection.h"

namespace velmora {

// A member that neither VELMORA_FIELDS nor VELMORA_UNSENT names.
bool HasUnlistedMember(const TypeInfo& record);

}  // namespace velmora
