// The short flows that the settings menu runs itself: age verification, residence, language and the offer to tell
// the partner about an age check.
#pragma once

#include "base/observable.h"
#include "master/enums/pair.h"

namespace velmora::OptionSettingsFlows {

// Registers the birthday if need be, then tells the player where their verification stands or lets them upload.
Observable<Unit> VerifyAgeObservable();

// Offers to send the partner of the shown garden a set message of this type, at most once a game day and garden.
// Emits at once when no offer is due.
Observable<Unit> OpenSendFixedMessageDialogIfNeededObservable(FixedMessageType type);
Observable<Unit> SendFixedMessageObservable(FixedMessageType type);

// Japanese edition: the region of Japan where the player lives, once its tutorial was played.
Observable<Unit> ChangeResidenceObservable();

// Foreign edition: the in-app language; a change restarts at the title.
Observable<Unit> ChangeLanguageObservable();

}  // namespace velmora::OptionSettingsFlows
