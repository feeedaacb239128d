#include "app/app.h"

#include "app/ui_wiring.h"
#include "base/not_built_yet.h"

namespace velmora {

void StartApp() {
  StartInterface();
  NotBuiltYet("SplashScript", TellPlayer::No);
}

}  // namespace velmora
