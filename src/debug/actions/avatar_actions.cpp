// The developer tools of avatars and their thumbnails.
#include "debug/actions/action_sets.h"
#include "debug/tools/thumbnail_test_dialog.h"

namespace velmora::DebugActionSets {
namespace {

EntryList Entries() {
  return {MakeEntry(DebugCategory::Thumbnail, "サムネイル生成テスト",
                    [] { ThumbnailTestDialogFactory::Create({}).Subscribe(); })};
}

}  // namespace

std::unique_ptr<ITestAction> Avatar() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
