/*
 * Writes the link that leads to the partner's app, and reads and checks the one that comes back.
 * Both kinds take their first three fields from OutgoingQuery; a return link adds the partner's
 * user id as the fourth. For an arriving link, IsLuskenCollaborationQueryLink tells whether it is
 * of this kind, GetLuskenInfoFromLink parses it, and IsValidLuskenInfo judges the values, since
 * parsing alone accepts an id of 0 or a date that has passed.
 */
#include "services/core/links/lusken_link.h"

#include <algorithm>
#include <array>

#include "base/crypto.h"
#include "base/format.h"
#include "base/log.h"
#include "base/string_util.h"
#include "base/strings.h"
#include "server/context/application_context.h"
#include "services/core/config_data.h"
#include "services/core/links/link_cipher.h"

namespace velmora::LuskenCollaborationUtil {

namespace {

constexpr std::string_view kPlayerId = "velmoraPlayerId";
constexpr std::string_view kCollaborationId = "luskenCollaborationId";
constexpr std::string_view kEndDate = "endDate";
constexpr std::string_view kPartnerUserId = "quillharborId";
constexpr std::string_view kDatePattern = "yyyy-MM-dd HH:mm:ss";

std::string OutgoingQuery(int64_t playerId, int64_t collaborationId, DateTime endDate) {
  return Format("{0}={1}&{2}={3}&{4}={5}", kPlayerId, playerId, kCollaborationId, collaborationId, kEndDate,
                endDate.ToString(kDatePattern));
}

// Empty when it cannot be decrypted.
std::string PlainQueryOf(std::string_view link) {
  try {
    // Decrypt returns a plain query unchanged, so this one path serves plain and encrypted links
    // alike.
    return VelmoraLuskenEncryptor::Decrypt(Replace(link, ConfigData::Instance().luskenReturnLinkPrefix, ""));
  } catch (const CryptoError&) {
    return "";
  }
}

}  // namespace

std::string GetDeepLink(int64_t velmoraPlayerId, int64_t luskenCollaborationId, DateTime endDate) {
  const std::string query =
      VelmoraLuskenEncryptor::Encrypt(OutgoingQuery(velmoraPlayerId, luskenCollaborationId, endDate));
  const std::string link = ConfigData::Instance().luskenDeepLinkBase + "?deep_link_value=" + UrlEscape(query);
  Log("Lusken Collaboration generated link : " + link);
  return link;
}

std::string GetDynamicLuskenQuery(const LuskenLinkInfo& info) {
  return Format("{0}{1}&{2}={3}", ConfigData::Instance().luskenReturnLinkPrefix,
                OutgoingQuery(info.velmoraPlayerId, info.luskenCollaborationId, info.endDate), kPartnerUserId,
                info.luskenUserId);
}

bool IsLuskenCollaborationQueryLink(std::string_view link) {
  const std::string query = PlainQueryOf(link);
  // Only the names are looked for, anywhere in the text, so the values may still fail to parse. A
  // link that cannot be decrypted is empty here and has none of them.
  return std::ranges::all_of(std::array{kPlayerId, kCollaborationId, kEndDate, kPartnerUserId},
                             [&](std::string_view key) { return Contains(query, key); });
}

std::optional<LuskenLinkInfo> GetLuskenInfoFromLink(std::string_view link) {
  const auto query = StringUtil::ParseQueryString(PlainQueryOf(link));
  // A missing key gives an empty text; a key given twice, with 5 and 6, gives "5,6", which is then
  // parsed as a whole.
  const auto valueOf = [&](std::string_view key) { return Join(",", query.GetValues(key)); };
  const auto playerId = ParseLong(valueOf(kPlayerId));
  const auto collaborationId = ParseLong(valueOf(kCollaborationId));
  const auto endDate = DateTime::TryParseExact(valueOf(kEndDate), kDatePattern);
  const auto partnerUserId = ParseLong(valueOf(kPartnerUserId));
  if (!playerId || !collaborationId || !endDate || !partnerUserId) return std::nullopt;
  return LuskenLinkInfo{*playerId, *collaborationId, *endDate, *partnerUserId};
}

bool IsValidLuskenInfo(const LuskenLinkInfo& info) {
  const bool isComplete = info.velmoraPlayerId > 0 && info.luskenUserId > 0 && info.luskenCollaborationId > 0;
  // The user record is read only once the ids are positive. A stored player id that does not parse
  // equals no id, and a link that ends at this very moment is already over.
  return isComplete && info.velmoraPlayerId == ParseLong(ApplicationContext::UserData().user.value().playerId) &&
         info.endDate > QenEnv::Now();
}

}  // namespace velmora::LuskenCollaborationUtil
