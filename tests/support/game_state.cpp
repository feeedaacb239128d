// What the game keeps for the whole process, put back before every test of a program that holds the whole game.
// Compiled into each such program rather than into the test support, which lies below the game.

#include "avatar/garden_player_parts.h"
#include "base/unhandled_error.h"
#include "context/application_context.h"
#include "context/settings.h"
#include "context/velmora_logger.h"
#include "core/core_hooks.h"
#include "core/error_reports.h"
#include "core/scenes/scene_loader.h"
#include "features/feature_hooks.h"
#include "garden/scene/scene_hooks.h"
#include "garden/screen/badge_manager.h"
#include "platform/net/http.h"
#include "server/api/hooks.h"
#include "server/api/server_config.h"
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
