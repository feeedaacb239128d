// Tells the player that they have joined a group of the rush event.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct RushEventEnteredDialogRequest : GenericDialogParamBase {};

struct RushEventEnteredDialogResponse {};

namespace RushEventEnteredDialogFactory {
Observable<RushEventEnteredDialogResponse> Create(RushEventEnteredDialogRequest request);
Observable<RushEventEnteredDialogResponse> Push(RushEventEnteredDialogRequest request);
bool IsStacked();
}  // namespace RushEventEnteredDialogFactory

}  // namespace velmora
