// What the game keeps for the whole process, put back before every test of a program that holds the whole game.
// Compiled into each such program rather than into the test support, which lies below the game.

#include "avatar/garden_player_parts.h"
#include "base/unhandled_error.h"
#include "features/feature_hooks.h"
#include "platform/net/http.h"
#include "scene/scene_hooks.h"
#include "server/api/hooks.h"
#include "server/api/server_config.h"
#include "server/context/application_context.h"
#include "server/context/settings.h"
#include "server/context/velmora_logger.h"
#include "services/core/core_hooks.h"
#include "services/core/error_reports.h"
#include "services/core/scenes/scene_loader.h"
#include "shell/screen/badge_manager.h"
#include "tests/support/between_tests.h"
#include "ui/framework/ui_hooks.h"

namespace velmora {
namespace {

[[maybe_unused]] const bool kReset = ResetBeforeEachTest([] {
  ForgetAppSettings();
  ServerConfig::ForgetLocations();
  ApplicationContext::Reset();
  // Each test wires what it needs again, as the app does when it starts.
  ApiHooks() = {};
  UIHooks() = {};
  CoreHooks() = {};
  AvatarHooks() = {};
  SceneHooks() = {};
  FeatureHooks() = {};
  Http::ForgetTrust();
  VelmoraLogger::ResetLogOutBit();
  SlackManager::ForgetPosts();
  SetUnhandledErrorListener({});
  BadgeManager::ForgetResults();
  SceneLoader::Forget();
});

}  // namespace
}  // namespace velmora
