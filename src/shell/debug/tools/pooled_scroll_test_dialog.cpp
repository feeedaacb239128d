#include "shell/debug/tools/pooled_scroll_test_dialog.h"

#include "base/log.h"
#include "records/user/item.h"
#include "ui/cells/scroll_items.h"
#include "ui/framework/factory.h"
#include "ui/scroller/pooled_scroll_base.h"

namespace velmora {
namespace {

constexpr int SMALL_SCROLL_TYPE_INDEX = 0;
constexpr int BIG_SCROLL_TYPE_INDEX = 1;
constexpr int kCellCount = 3000;

// A crop on a small row or a seed on a big one, by its type.
struct ScrollTestCellData : PooledScrollCellData {
  UserCropInfo userCrop;
  UserSeedInfo userSeed;
};

class PooledScrollTestDialogUIScript
    : public DialogPooledScrollBase<PooledScrollTestDialogRequest, PooledScrollTestDialogResponse, ScrollTestCellData> {
 public:
  static constexpr auto kTemplate = "pooled_scroll_test_dialog";

  void Init() override {
    _cellViewTemplateList = {kViewTypeOf<SmallScrollItem>, kViewTypeOf<BigScrollItem>};
    for (int i = 0; i < kCellCount; ++i) {
      ScrollTestCellData cell;
      if (i % 2 == 0) {
        cell.typeIndex = SMALL_SCROLL_TYPE_INDEX;
        cell.userCrop.cropId = i + 100;
      } else {
        cell.typeIndex = BIG_SCROLL_TYPE_INDEX;
        cell.userSeed.seedId = i + 200;
      }
      _cellDataList.push_back(cell);
    }
    PooledScrollBase::Init();
    OnTap(_closeButton, [this] { CloseAndAnswer(); });
  }

  Widget GetCellView(int dataIndex) override {
    const Widget view = PooledScrollBase::GetCellView(dataIndex);
    const ScrollTestCellData& cell = _cellDataList.at(dataIndex);
    if (cell.typeIndex == BIG_SCROLL_TYPE_INDEX) {
      if (const auto row = view.Get<BigScrollItem>()) {
        Show(*row, "seedId:" + std::to_string(cell.userSeed.seedId));
        row->SetOnClickAction([seedId = cell.userSeed.seedId] {
          Log("BigScrollItem!");
          Log("seedId:" + std::to_string(seedId));
        });
      }
    } else if (const auto row = view.Get<SmallScrollItem>()) {
      Show(*row, "cropId:" + std::to_string(cell.userCrop.cropId));
      row->SetOnClickAction([cropId = cell.userCrop.cropId] {
        Log("SmallScrollItem!");
        Log("cropId:" + std::to_string(cropId));
      });
    }
    return view;
  }

 private:
  static void Show(ScrollItem& row, const std::string& name) {
    row.iconItem().widget().SetActive(false);
    row.SetName(name);
    row.SetButtonText("ログ");
  }

  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<PooledScrollTestDialogResponse> PooledScrollTestDialogFactory::Create(
    PooledScrollTestDialogRequest request) {
  return ShowDialog<PooledScrollTestDialogUIScript>(std::move(request));
}

}  // namespace velmora
