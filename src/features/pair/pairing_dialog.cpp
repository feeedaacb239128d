/*
 * Announces a new pair or couple with both users' avatar cards side by side. Create drops the
 * partner's cached profile and then opens the dialog, whose Init fetches each side on its own.
 * Push goes through ShowIfDue, which either calls Create or, when the player has a couple garden,
 * skips the dialog and takes one entry for that partner off the stored acceptance list. Queued
 * notices are keyed by the partner's id, whichever side the partner stands on.
 */
#include "features/pair/pairing_dialog.h"

#include "features/pair/pairing_dialog_parts.h"
#include "prefs/stackable_dialog.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/core/vibration/vibration.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

class PairingDialogUIScript : public GenericDialogBase<PairingDialogRequest, PairingDialogResponse> {
 public:
  static constexpr auto kTemplate = "pairing_dialog";

  void Init() override {
    const bool isCouple = param().isCouple;
    // One flag picks the vibration, the title and the content, so the three have to change
    // together.
    VibrationManager::Vibrate(isCouple ? VibrationConfig::coupleAccept : VibrationConfig::matching);
    _titleText.SetText(Text(isCouple ? "[COUPLE_ACCEPT]" : "[PAIR_ACCEPTED]"));
    _contentText.SetText(Text(isCouple ? "[COUPLE_ACCEPT_CONTENT]" : "[PAIR_ACCEPTED_CONTENT]"));
    CloseOnTap(_closeButton);
    // Each side comes when it comes, and outlives an early close unseen.
    _leftPanel->ShowUser(param().leftUserId, true);
    _rightPanel->ShowUser(param().rightUserId, true);
  }

 private:
  Label _titleText{this, "titleText"};
  Label _contentText{this, "contentText"};
  Button _closeButton{this, "closeButton"};
  Child<AvatarCardPart> _leftPanel{this, "leftPanel"};
  Child<AvatarCardPart> _rightPanel{this, "rightPanel"};
};

std::string Key(int64_t shareUserId) { return NoticeKey("PairingDialogUIScript", shareUserId); }

// A coroutine that takes its arguments by value, so they stay valid after Push has returned.
Observable<PairingDialogResponse> ShowIfDue(PairingDialogRequest request, int64_t partner) {
  if (!GardenUtil::FindCoupleGarden(ApplicationContext::UserData()))
    co_return co_await PairingDialogFactory::Create(request);
  // One acceptance goes with the one notice; the stored list's own removal takes every one.
  const auto& accepted = LocalPrefsUtil::StackableDialog::PairAcceptedIdList;
  std::vector<int64_t> ids = accepted.Get();
  // Erases the first match only: with partner 7, a list of 7, 9, 7 becomes 9, 7. A partner who is
  // not listed leaves the list unchanged.
  if (const auto found = std::ranges::find(ids, partner); found != ids.end()) ids.erase(found);
  accepted.Set(ids);
  // Completes with an empty response, so whoever waits on the notice still gets an answer although
  // no dialog was opened.
  co_return {};
}

}  // namespace

Observable<PairingDialogResponse> PairingDialogFactory::Create(PairingDialogRequest request) {
  // The pair is shown as it stands now: a partner's profile cached before, say from a ranking's picture, may be from
  // before they gave their birthday.
  for (const int64_t userId : {request.leftUserId, request.rightUserId}) {
    // The player's own entry is left in the cache; only the other side is fetched afresh.
    if (userId != ApplicationContext::userId()) ApplicationContext::ClearUserDataInfoFromCache(userId);
  }
  // This has to follow the clearing above, because Init reads both users through that same cache.
  return ShowDialog<PairingDialogUIScript>(std::move(request));
}

Observable<PairingDialogResponse> PairingDialogFactory::Push(PairingDialogRequest request) {
  // The partner is the side that is not the player. For player 5, left 5 with right 8 and left 8
  // with right 5 both give 8, so the key does not depend on the sides.
  const int64_t partner =
      request.rightUserId == ApplicationContext::userId() ? request.leftUserId : request.rightUserId;
  return StackableDialogManager::Push(ShowIfDue(request, partner), NoticePriority::Pairing, Key(partner));
}

bool PairingDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(shareUserId));
}

bool PairingDialogFactory::IsStacked() {
  // Partners are taken from the current garden list, so a queued notice for someone who shares no
  // garden with the player is not found here. With no gardens the answer is false.
  return std::ranges::any_of(ApplicationContext::UserData().userGardenList,
                             [](const UserGardenInfo& garden) { return IsStacked(garden.shareUserId); });
}

}  // namespace velmora
