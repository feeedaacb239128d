// What tells one request for an avatar item from another.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/item.h"
#include "master/enums/pair.h"

namespace velmora {

struct GachaBoxInfo;
struct UserCoaxInfo;
struct UserGardenInfo;
struct UserTaskInfo;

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

// Whether the user may ask the partner of the current garden for an item of this box; otherwise `errorMessageKey`
// names the reason. A current garden that is not among `userGardenList` does not refuse.
bool CanSendCoax(const GachaBoxInfo& gachaBox, const std::vector<UserGardenInfo>& userGardenList,
                 int64_t currentUserGardenId, const std::vector<UserTaskInfo>& userTaskList,
                 std::string& errorMessageKey, DateTime now);

}  // namespace CoaxUtil
}  // namespace velmora
