/*
 * Queues and shows the notice that leads into a couple scene. Push prepares a check with a copy of
 * the user's gardens, raises the stored stacking flag and hands the check to the dialog stack
 * under a key made from partner and type. ShowIfDue then fetches the offers and either opens the
 * dialog or drops the stored entry and answers No. Create opens the dialog directly, without that
 * check.
 */
#include "features/couple/couple_offer_effect_dialog.h"

#include <algorithm>
#include <vector>

#include "features/pair/partner_notice.h"
#include "prefs/stackable_dialog.h"
#include "server/api/endpoints/couple.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/core/vibration/vibration.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

namespace Stored = LocalPrefsUtil::StackableDialog;

// Introduces the scene that follows.
class CoupleOfferEffectDialogUIScript
    : public GenericDialogBase<CoupleOfferEffectDialogRequest, CoupleOfferEffectDialogResponse> {
 public:
  static constexpr auto kTemplate = "couple_offer_effect_dialog";

  void Init() override {
    const int64_t partnerId = param().shareUserId;
    CloseOnTap(_okButton, {CommonDialogResultType::Yes});
    VibrationManager::Vibrate(VibrationConfig::coupleOffer);
    _shareUserThumbnail->SetThumbnail(partnerId, {.isShowLoadingView = true});
    _shareUserThumbnail->SetFrameImage(partnerId);
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partnerId)
        .Subscribe([this](const std::optional<UserDataInfo>& partner) {
          if (partner) _messageText.SetText(Text("[COUPLE_OFFER_EFFECT_CONTENT]", partner->userDetail.value().name));
        })
        .AddTo(bindings());
  }

 private:
  Button _okButton{this, "okButton"};
  Child<ThumbnailIconButton> _shareUserThumbnail{this, "shareUserThumbnail"};
  Label _messageText{this, "messageText"};
};

// Push and IsStacked have to agree on this key. The type is part of it, so an offer and an answer
// from the same partner count as separate notices.
std::string Key(int64_t shareUserId, CoupleOfferEffectType type) {
  return NoticeKey("CoupleOfferEffectDialogUIScript", shareUserId, type);
}

NoticePriority GetPriority(CoupleOfferEffectType type) {
  switch (type) {
    case CoupleOfferEffectType::Offer: return NoticePriority::CoupleOffer;
    case CoupleOfferEffectType::OK: return NoticePriority::CoupleOfferOK;
    case CoupleOfferEffectType::NG: return NoticePriority::CoupleOfferNG;
    default: return NoticePriority::None;
  }
}

const LocalPrefsUtil::IdListKey* StoredListOf(CoupleOfferEffectType type) {
  switch (type) {
    case CoupleOfferEffectType::Offer: return &Stored::CoupleOfferedIdList;
    case CoupleOfferEffectType::OK: return &Stored::CoupleAcceptedIdList;
    case CoupleOfferEffectType::NG: return &Stored::CoupleDeniedIdList;
    default: return nullptr;
  }
}

// One stored entry goes with the one notice; the stored list's own removal takes every one.
void Forget(int64_t shareUserId, CoupleOfferEffectType type) {
  const LocalPrefsUtil::IdListKey* stored = StoredListOf(type);
  if (!stored) return;
  std::vector<int64_t> ids = stored->Get();
  // Erases the first match alone: with 7, 9, 7 stored, forgetting 7 leaves 9, 7, so a second
  // notice from the same partner keeps its entry. With no match the list is written back as it
  // was.
  if (const auto found = std::ranges::find(ids, shareUserId); found != ids.end()) ids.erase(found);
  stored->Set(ids);
}

// Open means neither accepted nor denied, where a date equal to the epoch stands for not set. One
// open offer from this partner is enough, whatever became of earlier ones.
bool HasOpenOffer(const std::vector<UserCoupleOfferInfo>& offers, int64_t shareUserId) {
  return std::ranges::any_of(offers, [shareUserId](const UserCoupleOfferInfo& offer) {
    return offer.shareUserId == shareUserId && offer.acceptedDate == QenEnv::Epoch() &&
           offer.deniedDate == QenEnv::Epoch();
  });
}

// Asked on the notice's turn of the gardens as they stood when it was queued, and of the offers as they stand now.
// The stacking flag stays up on a skip: whoever queued the notice lowers it.
Observable<CoupleOfferEffectDialogResponse> ShowIfDue(CoupleOfferEffectDialogRequest request,
                                                      std::vector<UserGardenInfo> gardens) {
  const auto offers = co_await APIConnection::CoupleGetOfferList();
  const bool isPartner = PartnerNotice::IsStillPartner(gardens, request.shareUserId);
  // Staleness applies to offers alone. Once an offer has been answered its notice is dropped,
  // while a notice of acceptance or refusal depends just on the two still being partners.
  const bool isStale = request.effectType == CoupleOfferEffectType::Offer &&
                       !HasOpenOffer(offers.receivedUserCoupleOfferList, request.shareUserId);
  if (isPartner && !isStale) co_return co_await CoupleOfferEffectDialogFactory::Create(request);
  Forget(request.shareUserId, request.effectType);
  co_return {CommonDialogResultType::No};
}

}  // namespace

Observable<CoupleOfferEffectDialogResponse> CoupleOfferEffectDialogFactory::Create(
    CoupleOfferEffectDialogRequest request) {
  return ShowDialog<CoupleOfferEffectDialogUIScript>(std::move(request));
}

Observable<CoupleOfferEffectDialogResponse> CoupleOfferEffectDialogFactory::Push(
    CoupleOfferEffectDialogRequest request) {
  const NoticePriority priority = GetPriority(request.effectType);
  // The request is copied in and not moved, because its id and type are needed again for the flag
  // and the key below.
  auto check = ShowIfDue(request, ApplicationContext::UserData().userGardenList);
  Stored::CoupleOfferEffectIsStacking(request.shareUserId, request.effectType).Set(true);
  return StackableDialogManager::Push(std::move(check), priority, Key(request.shareUserId, request.effectType));
}

bool CoupleOfferEffectDialogFactory::IsStacked(int64_t shareUserId, CoupleOfferEffectType type) {
  // The queue alone is not enough: the stored flag still counts after the notice has left the
  // queue, until the caller lowers it.
  return StackableDialogManager::IsStacked(Key(shareUserId, type)) ||
         Stored::CoupleOfferEffectIsStacking(shareUserId, type).Get();
}

}  // namespace velmora
