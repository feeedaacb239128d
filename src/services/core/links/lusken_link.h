// The pair of links by which a player connects their account to the partner platform Lusken.
#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"

namespace velmora {

struct LuskenLinkInfo {
  int64_t velmoraPlayerId = 0;
  int64_t luskenCollaborationId = 0;
  DateTime endDate;
  int64_t luskenUserId = 0;

  bool operator==(const LuskenLinkInfo&) const = default;
};

namespace LuskenCollaborationUtil {

// The link that opens the partner's app, with its query encrypted.
std::string GetDeepLink(int64_t velmoraPlayerId, int64_t luskenCollaborationId, DateTime endDate);
// A plain return link, as the partner's app would send one.
std::string GetDynamicLuskenQuery(const LuskenLinkInfo& info);

// A return link may be plain or encrypted, with or without its prefix.
bool IsLuskenCollaborationQueryLink(std::string_view link);
// Nothing for a link that cannot be read.
std::optional<LuskenLinkInfo> GetLuskenInfoFromLink(std::string_view link);
// Whether it is complete, meant for the signed-in player and not yet over.
bool IsValidLuskenInfo(const LuskenLinkInfo& info);

}  // namespace LuskenCollaborationUtil

}  // namespace velmora
