#include "app/app.h"

#include "app/scene_wiring.h"
#include "app/server_wiring.h"
#include "app/ui_wiring.h"
#include "context/locale/localed_text_resource.h"
#include "core/downloads/local_files.h"
#include "core/scenes/scene_loader.h"
#include "master/master_record.h"
#include "platform/graphics/pictures.h"
#include "platform/ui/canvas.h"
#include "rules/rules_hooks.h"
#include "server/api/login.h"

namespace velmora {

void StartApp() {
  Canvas::ReadFontsAhead();
  LocaledTextResource::ReadAhead();
  WireScenes();
  // The title's templates are compiled while the connection to the server and the interface are set up.
  SceneLoader::PreloadScene(SceneType::Title);
  RulesHooks().hasPicture = Pictures::Exists;
  MasterRecord::SetAssetsFolder(LocalFiles::PersistentAssetsPath());
  WireServerConnection();
  APIConnection::ConnectAhead();
  StartInterface();
  SceneLoader::ChangeScene(SceneType::Title);
}

}  // namespace velmora
