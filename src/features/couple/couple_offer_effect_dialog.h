// Announces a couple offer or the answer to one.
#pragma once

#include <string>

#include "prefs/couple_offer_effect_type.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct CoupleOfferEffectDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  std::string shareUserName;
  CoupleOfferEffectType effectType{};
};

using CoupleOfferEffectDialogResponse = CommonDialogResponse;

namespace CoupleOfferEffectDialogFactory {
Observable<CoupleOfferEffectDialogResponse> Create(CoupleOfferEffectDialogRequest request);
// Answers No unseen when the notice is no longer due. It raises the stored stacking flag at once; after a notice that
// was shown, the caller lowers it.
Observable<CoupleOfferEffectDialogResponse> Push(CoupleOfferEffectDialogRequest request);
// Also true while that flag is up.
bool IsStacked(int64_t shareUserId, CoupleOfferEffectType type);
}  // namespace CoupleOfferEffectDialogFactory

}  // namespace velmora
