// The catalogue of a past gacha box. Yes once it has been revived.
#pragma once

#include "features/gacha/gacha_catalog_dialog.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct GachaRevivalDetailDialogRequest : GachaCatalogDialogRequest {};

using GachaRevivalDetailDialogResponse = CommonDialogResponse;

namespace GachaRevivalDetailDialogFactory {
Observable<GachaRevivalDetailDialogResponse> Create(GachaRevivalDetailDialogRequest request);
}

}  // namespace velmora
