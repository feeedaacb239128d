// Chooses the animals whose visits are announced.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct AnimalPushNotificationSettingsDialogRequest : GenericDialogParamBase {};

struct AnimalPushNotificationSettingsDialogResponse {};

namespace AnimalPushNotificationSettingsDialogFactory {
Observable<AnimalPushNotificationSettingsDialogResponse> Create(AnimalPushNotificationSettingsDialogRequest request);
}

}  // namespace velmora
