// What tells one request for an avatar item from another.
#pragma once

#include "base/describe.h"
#include "master/enums/item.h"
#include "master/enums/pair.h"

namespace velmora {

struct UserCoaxInfo;

struct CoaxUnit {
  int64_t gachaBoxId = 0;
  CoaxType coaxType{};
  ItemType itemType{};
  int64_t itemId = 0;
  VELMORA_FIELDS(gachaBoxId, coaxType, itemType, itemId)

  bool operator==(const CoaxUnit&) const = default;
};

namespace CoaxUtil {

CoaxUnit CreateCoaxUnit(const UserCoaxInfo& userCoax);

}  // namespace CoaxUtil
}  // namespace velmora
