/*
 * Queues and shows the notice that sends a player to matching, either to use new cards or to see
 * an offer. Push decides at once whether the player can still take a partner and hands ShowIfDue
 * to the stackable dialog queue under a key for its type. On its turn ShowIfDue either answers No
 * or settles whether OK is offered and opens the dialog. The dialog answers Yes only through GoOn,
 * which outside the Japanese edition needs the location permission first.
 */
#include "features/matching/transition_to_matching_dialog.h"

#include "avatar/avatar_animation_asset.h"
#include "avatar/avatar_thumbnail_manager.h"
#include "features/matching/offer_flows.h"
#include "features/pair/pairing_dialog.h"
#include "master/constants/matching.h"
#include "master/constants/user.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/addressable_asset_util.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

// Each type has its own key, which lets IsStacked ask for offers and cards separately.
std::string Key(TransitionToMatchingType type) { return NoticeKey("TransitionToMatchingDialogUIScript", type); }

// The extra slot is for players who are not female and have reached the required VIP level; they
// get the usual number for their gender plus one.
int SlotLimit(const UserDetailInfo& detail) {
  const bool hasVipSlot =
      detail.gender != GenderType::Female && detail.vipLevel >= ConstVip::RequiredLevelToOpenAdditionalHeartplot();
  return ConstUser::MaxHeartplotNum(detail.gender) + (hasVipSlot ? 1 : 0);
}

// A couple garden or exclusive mode rules out further partners. Otherwise each penalty that has
// already begun takes up a slot like a pair garden: with a limit of 3, two gardens and one such
// penalty give 3 < 3, so the answer is no.
bool CanTakePartner(const UserDataInfo& data) {
  if (GardenUtil::FindCoupleGarden(data) || data.userOptionSettings.value().enableExclusiveMode) return false;
  const DateTime now = QenEnv::Now();
  const auto penalties = std::ranges::count_if(GardenUtil::GetPenalizedHeartplotList(data, now),
                                               [now](const UserPenaltyInfo& penalty) { return penalty.since < now; });
  return penalties + std::ssize(GardenUtil::GetPairGardenList(data)) < SlotLimit(data.userDetail.value());
}

// Whether a partner can still be taken was decided when the notice was queued, from the gardens, settings and time
// of then; what the OK button offers is asked on its turn.
Observable<TransitionToMatchingDialogResponse> ShowIfDue(TransitionToMatchingDialogRequest request,
                                                         bool canTakePartner) {
  if (!canTakePartner) co_return {CommonDialogResultType::No};

  // OK leads away, so it is not offered while weightier news waits.
  request.isShowOKButton = request.type == TransitionToMatchingType::GetMatchingCard
                               ? !TransitionToMatchingDialogFactory::IsStacked(TransitionToMatchingType::GetOffer)
                               : !PairingDialogFactory::IsStacked();
  // By now the caller's `isShowOKButton` has been overwritten: a card notice hides OK while an
  // offer notice is stacked, and an offer notice while a pairing dialog is.
  co_return co_await TransitionToMatchingDialogFactory::Create(request);
}

// Invites the player to like someone with the cards that have come, or to see the like that has.
class TransitionToMatchingDialogUIScript
    : public GenericDialogBase<TransitionToMatchingDialogRequest, TransitionToMatchingDialogResponse> {
 public:
  static constexpr auto kTemplate = "transition_to_matching_dialog";

  void Init() override {
    const bool isCardKind = param().type == TransitionToMatchingType::GetMatchingCard;
    // Without OK the player can only close, which answers No.
    _okButtonBases.SetActive(param().isShowOKButton);
    if (param().isShowOKButton) OnTapOnce(_okButton, [this] { return GoOn(); });
    CloseOnTap(_closeButton, {CommonDialogResultType::No});
    _getMatchingCard.SetActive(isCardKind);
    _getOffer.SetActive(!isCardKind);
    _titleText.SetText(Text(isCardKind ? "[LETS_LIKE]" : "[GET_LIKE]"));
    _okButtonText.SetText(Text(isCardKind ? "[MOVE_TO_MATCHING_2]" : "[OPEN]"));
    SetThumbnailImage(param().userAvatar);
  }

 private:
  Observable<Unit> GoOn() {
    // The permission is asked for only outside the Japanese edition. OnTapOnce has used up its
    // binding by the time this runs, so a refusal has to bind the button again or OK would stay
    // dead.
    if (!AgeVerificationUtil::IsJapaneseVersion() && !co_await MatchingUtil::RequestGpsPermissionIfNeededObservable()) {
      // OK may be tapped again once the location is known.
      OnTapOnce(_okButton, [this] { return GoOn(); });
      co_return {};
    }
    CloseAndAnswer({CommonDialogResultType::Yes});
    co_return {};
  }

  // The sprite arrives later, so the callback takes a copy of the background id rather than the
  // avatar reference. Both pictures are set together, and an id below 1 leaves the background
  // without one.
  void SetThumbnailImage(const UserAvatarInfo& avatar) {
    const int64_t backgroundId = avatar.backgroundId;
    AvatarThumbnailManager::CreateUserThumbnailSpriteObservable(avatar, false)
        .Subscribe([this, backgroundId](const std::string& sprite) {
          _avatarImage.SetPicture(sprite);
          _backgroundImage.SetPicture(
              backgroundId < 1 ? "" : AddressableAssetUtil::GetSpriteAddress(AvatarCardAddress(backgroundId)));
        })
        .AddTo(bindings());
  }

  Button _okButton{this, "okButton"};
  Widget _okButtonBases{this, "okButtonBases"};
  Label _okButtonText{this, "okButton"};
  Button _closeButton{this, "closeButton"};
  Image _avatarImage{this, "avatarImage"};
  Image _backgroundImage{this, "backgroundImage"};
  Label _titleText{this, "titleText"};
  Widget _getMatchingCard{this, "getMatchingCard"};
  Widget _getOffer{this, "getOffer"};
};

}  // namespace

Observable<TransitionToMatchingDialogResponse> TransitionToMatchingDialogFactory::Create(
    TransitionToMatchingDialogRequest request) {
  return ShowDialog<TransitionToMatchingDialogUIScript>(std::move(request));
}

Observable<TransitionToMatchingDialogResponse> TransitionToMatchingDialogFactory::Push(
    TransitionToMatchingDialogRequest request) {
  const NoticePriority priority = request.type == TransitionToMatchingType::GetMatchingCard
                                      ? NoticePriority::TransitionToMatchingWithCard
                                      : NoticePriority::TransitionToMatching;
  const bool canTakePartner = CanTakePartner(ApplicationContext::UserData());
  // ShowIfDue gets its own copy of the request, since it runs when the queue reaches it and not
  // during this call.
  return StackableDialogManager::Push(ShowIfDue(request, canTakePartner), priority, Key(request.type));
}

bool TransitionToMatchingDialogFactory::IsStacked(TransitionToMatchingType type) {
  return StackableDialogManager::IsStacked(Key(type));
}

}  // namespace velmora
