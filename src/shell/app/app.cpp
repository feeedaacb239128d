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
  // First the handshake with the server, which stops for this thread to check the server's certificate: it can do so
  // while the title waits for its templates, but not while it builds the title. Begun after the templates, the
  // handshake reached its check only once the title was built, and the title's first request waited for it.
  APIConnection::ConnectAhead();
  // Then the templates, as the title waits for nothing longer: the loader's thread registers the toolkit's types for
  // the first of them, some ten milliseconds, while this one sets up the rest.
  WireScenes();
  SceneLoader::PreloadScene(SceneType::Title);
  WireServerConnection();
  Canvas::ReadFontsAhead();
  LocaledTextResource::ReadAhead();
  RulesHooks().hasPicture = Pictures::Exists;
  MasterRecord::SetAssetsFolder(LocalFiles::PersistentAssetsPath());
  StartInterface();
  SceneLoader::ChangeScene(SceneType::Title);
}

}  // namespace velmora
