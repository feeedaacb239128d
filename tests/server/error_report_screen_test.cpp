/*
 * Reads the screen state through a core hook twice, first with only a progress bar and a tap
 * blocker on screen and then with a dialog and a window open as well, and checks the names it
 * gives.
 */
#include "services/core/core_hooks.h"
#include "services/core/error_reports.h"
#include "shell/app/server_wiring.h"
#include "tests/support/interface_test.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

using ErrorReports = InterfaceTest;

struct NoRequest {};

class PlainWindow : public GenericWindowBase<NoRequest> {
 public:
  // The report names a window by its template, so this string is what open.windows must hold.
  static constexpr auto kTemplate = "loading_view";
  void Init() override {}
};

// A report names the dialogs and windows that are open, and nothing else that their layers hold.
TEST_F(ErrorReports, NameTheOpenDialogsAndWindowsAlone) {
  WireServerConnection();
  UIManager::CreateLoadingProgressBar();
  // Placed straight under the windows' parent without ShowWindow, so it shares their layer but
  // must not be reported as one.
  Widget::Instantiate("tap_blocker", UIManager::WindowParent());
  const BuildInfo::ScreenState before = CoreHooks().screenState();
  EXPECT_THAT(before.dialogs, testing::IsEmpty());
  EXPECT_THAT(before.windows, testing::IsEmpty());

  CommonDialogFactory::CreateInformation("Something went wrong").Subscribe();
  ShowWindow<PlainWindow>({}).Subscribe();
  Advance(1);
  const BuildInfo::ScreenState open = CoreHooks().screenState();
  EXPECT_THAT(open.dialogs, testing::ElementsAre("common_dialog"));
  EXPECT_THAT(open.windows, testing::ElementsAre("loading_view"));
}

}  // namespace
}  // namespace velmora
