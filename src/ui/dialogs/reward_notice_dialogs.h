// The reward lists that tell where their reward came from.
#pragma once

#include "ui/dialogs/common_receive_dialog.h"

namespace velmora {

// Create sets isRichText, type, title and content itself; values given for them have no effect.
struct CoupleRewardDialogRequest : CommonReceiveDialogRequest {
  std::string shareUserName;
  // A level without a row in EmblemMB leaves the emblem hidden.
  int emblemLevel = 0;
};

namespace CoupleRewardDialogFactory {

Observable<CommonDialogResponse> Create(CoupleRewardDialogRequest request);
// The id serves only for the key; the dialog names the user by shareUserName, so the caller must
// pass a matching pair.
Observable<CommonDialogResponse> Push(CoupleRewardDialogRequest request, int64_t shareUserId);
bool IsStacked(int64_t shareUserId);

}  // namespace CoupleRewardDialogFactory

struct PrivateQuestionReceiveDialogRequest : CommonReceiveDialogRequest {
  // The user whose thumbnail and frame are shown.
  int64_t shareUserId = 0;
  // The question had been opened before.
  bool isOpened = false;
};

namespace PrivateQuestionReceiveDialogFactory {
// Type, title and content are fixed here too.
Observable<CommonDialogResponse> Create(PrivateQuestionReceiveDialogRequest request);
}

using OfferWallRewardDialogRequest = CommonReceiveDialogRequest;

namespace OfferWallRewardDialogFactory {

Observable<CommonReceiveDialogResponse> Create(OfferWallRewardDialogRequest request);
Observable<CommonReceiveDialogResponse> Push(OfferWallRewardDialogRequest request);
bool IsStacked();

}  // namespace OfferWallRewardDialogFactory

using LuskenCollaborationRewardDialogRequest = CommonReceiveDialogRequest;

namespace LuskenCollaborationRewardDialogFactory {

using OfferWallRewardDialogFactory::Create;

// Queued under its own key, so it neither counts as nor hides an offer wall notice.
Observable<CommonReceiveDialogResponse> Push(LuskenCollaborationRewardDialogRequest request);
bool IsStacked();

}  // namespace LuskenCollaborationRewardDialogFactory
}  // namespace velmora
