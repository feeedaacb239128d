// The developer tools of the picture loader: one icon loaded, shown and let go three times, and a fresh catalogue.
#include "base/log.h"
#include "base/scheduler.h"
#include "platform/graphics/pictures.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/layers.h"

namespace velmora::DebugActionSets {
namespace {

constexpr std::string_view kIconAddress = "IconImage/Obje/100001/first";

// Each load shows the icon in a new view under the dialogs; the three differ only in when the loader lets it go.
Observable<Unit> LoadShowAndRelease() {
  for (const std::string_view line : {"first sprite load!", "second sprite load!", "third sprite load!"}) {
    Log(line);
    UIManager::CreateContent<IconItem>(UIManager::DialogParent())->SetIconImage(kIconAddress);
    co_await Delay(2);
  }
  co_return {};
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Develop, "Addressableテスト", [] { LoadShowAndRelease().Subscribe(); }),
      // The next picture asked for reads the art folders' catalogue again.
      MakeEntry(Develop, "Addressable再初期化", &Pictures::ClearCache),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Addressable() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
