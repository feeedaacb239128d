#include "app/app.h"

#include "app/server_wiring.h"
#include "app/ui_wiring.h"
#include "base/not_built_yet.h"

namespace velmora {

void StartApp() {
  WireServerConnection();
  StartInterface();
  NotBuiltYet("SplashScript", TellPlayer::No);
}

}  // namespace velmora
