// The developer tools of location and of shaking.
#include "debug/actions/action_sets.h"
#include "debug/tools/furufuru_dialog.h"
#include "debug/tools/gps_dialog.h"
#include "debug/tools/gps_library_dialog.h"

namespace velmora::DebugActionSets {
namespace {

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Gps, "GPS位置情報取得テスト", [] { GpsDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Gps, "GPS位置情報取得ライブラリのテスト", [] { GpsLibraryDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(FuruFuru, "ふるふる機能のテスト", [] { FurufuruDialogFactory::Create({}).Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Gps() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
