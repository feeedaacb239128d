#include "app/app.h"

#include "app/server_wiring.h"
#include "app/ui_wiring.h"
#include "base/not_built_yet.h"
#include "platform/graphics/pictures.h"
#include "rules/avatar.h"

namespace velmora {

void StartApp() {
  AvatarUtil::SetPictureCatalogue(Pictures::Exists);
  WireServerConnection();
  StartInterface();
  NotBuiltYet("SplashScript", TellPlayer::No);
}

}  // namespace velmora
