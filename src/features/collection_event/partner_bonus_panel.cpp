/*
 * Fills the panel with both faces and both shares when there is a partner, and otherwise just
 * hides it.
 */
#include "features/collection_event/partner_bonus_panel.h"

#include "base/format.h"
#include "server/context/application_context.h"

namespace velmora {

void PartnerBonusPanel::Show(int64_t partnerId, float firstShare, float secondShare) const {
  widget().SetActive(partnerId > 0);
  // An id of 0 or less means no partner. The panel is hidden by now, and its faces and texts keep
  // their earlier contents.
  if (partnerId < 1) return;
  _myThumbnailIconButton->SetThumbnail(ApplicationContext::userId(), {.isShowLoadingView = true});
  _shareUserThumbnailIconButton->SetThumbnail(partnerId, {.isShowLoadingView = true});
  // A share of 12.34 reads 12.3%.
  _firstShareText.SetText(Format("{0:F1}%", firstShare));
  _secondShareText.SetText(Format("{0:F1}%", secondShare));
}

}  // namespace velmora
