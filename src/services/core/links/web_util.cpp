/*
 * Opens outside pages through SystemLinks, either after a check of the address's scheme or, for
 * avatar items and gacha boxes, after adding the visit to the activity log.
 */
#include "services/core/links/web_util.h"

#include "base/log.h"
#include "master/tables/avatar.h"
#include "platform/device/sharing.h"
#include "records/endpoints/gacha.h"
#include "server/context/application_context.h"
#include "server/context/velmora_logger.h"

namespace velmora::WebUtil {

namespace {

// `subject` picks the field of the log that takes the id, so one function serves both kinds of
// page; the other kind's field keeps its default.
void Visit(const std::string& url, int64_t ExternalLinkLog::* subject, int64_t id) {
  ExternalLinkLog visit;
  visit.userId = ApplicationContext::userId();
  visit.time = QenEnv::Now();
  visit.*subject = id;
  VelmoraLogger::AddUserActivityLog(visit);
  SystemLinks::OpenUrl(url);
}

}  // namespace

bool IsWebLink(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

void OpenWebOrStoreLink(const std::string& url) {
  if (IsWebLink(url) || url.starts_with("market://") || url.starts_with("itms-apps://"))
    return SystemLinks::OpenUrl(url);
  LogWarning("Not a web or store link: " + url);
}

void OpenAvatarEquipmentExternalLink(const AvatarEquipmentMB& avatarEquipment) {
  Visit(avatarEquipment.url, &ExternalLinkLog::avatarEquipmentId, avatarEquipment.id);
}

void OpenGachaBoxExternalLink(const GachaBoxInfo& gachaBox) {
  Visit(gachaBox.url, &ExternalLinkLog::gachaBoxId, gachaBox.id);
}

}  // namespace velmora::WebUtil
