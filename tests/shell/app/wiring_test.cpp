#include <gmock/gmock.h>

#include "avatar/garden_player_parts.h"
#include "base/hook.h"
#include "features/feature_hooks.h"
#include "platform/app.h"
#include "records/records_hooks.h"
#include "rules/rules_hooks.h"
#include "scene/scene_hooks.h"
#include "server/api/hooks.h"
#include "services/core/core_hooks.h"
#include "shell/app/app.h"
#include "tests/driver/ui_test.h"
#include "tests/support/dev_server.h"
#include "ui/framework/ui_hooks.h"

namespace velmora {
namespace {

class AppWiring : public UiTest {
 protected:
  DevServer server;
};

// A hook declared without a default of its own would do nothing, or answer nothing, without a word.
TEST_F(AppWiring, FillsEveryHookThatHasNoDefault) {
  Platform::SetOptions({"--profile-folder", Platform::ProfileFolder(), "--settings", server.settingsPath()});
  StartApp();
  // A newcomer's title, once the session and the tables are in.
  WaitFor("title_menu/userRegistrationButton", 120);

  const std::pair<const char*, std::vector<std::string>> tables[] = {
      {"ApiHooks", UnfilledHooks(ApiHooks())},     {"UIHooks", UnfilledHooks(UIHooks())},
      {"CoreHooks", UnfilledHooks(CoreHooks())},   {"AvatarHooks", UnfilledHooks(AvatarHooks())},
      {"SceneHooks", UnfilledHooks(SceneHooks())}, {"FeatureHooks", UnfilledHooks(FeatureHooks())},
      {"RulesHooks", UnfilledHooks(RulesHooks())}, {"RecordsHooks", UnfilledHooks(RecordsHooks())}};
  for (const auto& [table, unfilled] : tables) EXPECT_THAT(unfilled, testing::IsEmpty()) << table << "()";
}

}  // namespace
}  // namespace velmora
