// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/settings/animal_push_notification_settings_dialog.h"
#include "features/settings/avatar_option_settings_dialog.h"
#include "features/settings/option_settings_box_dialog.h"
#include "features/settings/option_settings_dialog.h"
#include "features/settings/unpublish_age_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

// The request is left unnamed because nothing here reads it, so its four show flags have no effect
// on what is returned. Only the view's name and the dialog options are passed on.
Observable<OptionSettingsBoxDialogResponse> OptionSettingsBoxDialogFactory::Create(OptionSettingsBoxDialogRequest) {
  return ViewNotBuiltYet("OptionSettingsBoxDialogUIScript",
                         DialogOptions{.propertyGroupType = PropertyGroupType::None});
}

// PropertyGroupType::None is given for this view and for the settings menu; the three below pass
// no options and take the defaults.
Observable<OptionSettingsDialogResponse> OptionSettingsDialogFactory::Create(OptionSettingsDialogRequest) {
  return ViewNotBuiltYet("OptionSettingsDialogUIScript", DialogOptions{.propertyGroupType = PropertyGroupType::None});
}

// The settings carried by the request are not read here, so a caller gets no edited copy of them
// from this function itself.
Observable<AvatarOptionSettingsDialogResponse> AvatarOptionSettingsDialogFactory::Create(
    AvatarOptionSettingsDialogRequest) {
  return ViewNotBuiltYet("AvatarOptionSettingsDialogUIScript");
}

Observable<AnimalPushNotificationSettingsDialogResponse> AnimalPushNotificationSettingsDialogFactory::Create(
    AnimalPushNotificationSettingsDialogRequest) {
  return ViewNotBuiltYet("AnimalPushNotificationSettingsDialogUIScript");
}

Observable<UnpublishAgeDialogResponse> UnpublishAgeDialogFactory::Create(UnpublishAgeDialogRequest) {
  return ViewNotBuiltYet("UnpublishAgeDialogUIScript");
}

}  // namespace velmora
