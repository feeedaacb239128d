#include "app/app.h"

#include "base/not_built_yet.h"

namespace velmora {

void StartApp() { NotBuiltYet("SplashScript", TellPlayer::No); }

}  // namespace velmora
