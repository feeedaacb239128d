#include "shell/app/app.h"

#include "master/master_record.h"
#include "platform/graphics/pictures.h"
#include "platform/ui/canvas.h"
#include "rules/rules_hooks.h"
#include "server/api/login.h"
#include "server/context/locale/localed_text_resource.h"
#include "services/core/downloads/local_files.h"
#include "services/core/scenes/scene_loader.h"
#include "shell/app/scene_wiring.h"
#include "shell/app/server_wiring.h"
#include "shell/app/ui_wiring.h"

namespace velmora {

void StartApp() {
  // First, so that the handshakes are on their way while the rest is set up: the title's first request waits for
  // them.
  WireServerConnection();
  APIConnection::ConnectAhead();
  Canvas::ReadFontsAhead();
  LocaledTextResource::ReadAhead();
  WireScenes();
  // The title's templates are compiled while the connection to the server and the interface are set up.
  SceneLoader::PreloadScene(SceneType::Title);
  RulesHooks().hasPicture = Pictures::Exists;
  MasterRecord::SetAssetsFolder(LocalFiles::PersistentAssetsPath());
  StartInterface();
  SceneLoader::ChangeScene(SceneType::Title);
}

}  // namespace velmora
