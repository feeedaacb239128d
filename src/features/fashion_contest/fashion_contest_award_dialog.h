// The web page of a contest's awards.
#pragma once

#include "ui/dialogs/web_view_dialog.h"

namespace velmora {

struct FashionContestAwardDialogRequest : WebViewDialogRequest {};

struct FashionContestAwardDialogResponse {};

namespace FashionContestAwardDialogFactory {
Observable<FashionContestAwardDialogResponse> Create(FashionContestAwardDialogRequest request);
}

}  // namespace velmora
