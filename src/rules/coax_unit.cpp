#include "rules/coax_unit.h"

#include "server/records/user/couple_life.h"

namespace velmora::CoaxUtil {

CoaxUnit CreateCoaxUnit(const UserCoaxInfo& userCoax) {
  return {userCoax.gachaBoxId, userCoax.coaxType, userCoax.itemType, userCoax.itemId};
}

}  // namespace velmora::CoaxUtil
