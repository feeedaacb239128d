// The player's secret objes.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

// Adds no fields: the box reads the player's objes itself, so callers can pass an empty request.
struct SecretObjeBoxDialogRequest : GenericDialogParamBase {};

struct SecretObjeBoxDialogResponse {};

namespace SecretObjeBoxDialogFactory {
Observable<SecretObjeBoxDialogResponse> Create(SecretObjeBoxDialogRequest request);
}

}  // namespace velmora
