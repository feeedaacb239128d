// The gacha's panel of boxes: the banners of the boxes that the tab lists, the box chosen with its main banner, its
// pick-up items, its period and the buttons of its options, and beside them what the player holds to draw with.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "features/gacha/gacha_banner_scroll_item.h"
#include "features/gacha/gacha_execute_button.h"
#include "features/gacha/gacha_state.h"
#include "master/item.h"
#include "ui/cells/icon_item.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

class GachaBoxPanel {
 public:
  // What the panel's taps lead to, and where what it runs is bound.
  struct Hooks {
    std::function<Observable<Unit>(GachaBoxInfo, GachaBoxDetailInfo)> draw;
    std::function<Observable<Unit>(ItemMI)> openPickUpItem;
    std::function<Observable<Unit>(GachaBoxInfo)> openVipLockedBanner;
    // The window's bindings, which end when it answers.
    std::function<Lifetime&()> bindings;
  };

  static constexpr std::string_view kEmptySprite = "Icon/gacha";

  GachaBoxPanel(const WidgetScript* window, const GachaState& state, Hooks hooks);

  int tab() const { return _tab; }
  bool HasBoxes() const { return !_targetGachaBoxList.empty(); }
  // The box chosen on the tab shown, or the tab's first, or an empty box of the tab's type when it lists none.
  GachaBoxInfo CurrentOrFirstBox() const;
  int64_t CurrentBoxId() const { return CurrentBoxIdOf(_tab); }
  const GachaBoxInfo* FindListed(int64_t boxId) const;

  // Lists the boxes of `tab` and shows the one chosen on it.
  void ShowTab(int tab);
  // The box that the tab of `tabType` shows first, once it is shown.
  void ChooseBox(GachaTabType tabType, int64_t boxId);
  void ShowBox(const GachaBoxInfo& box);
  // What the window shows again when it comes back over the garden.
  void ShowAgain();
  // Back at the first box, with both lists at their start.
  void ShowFirstBox();
  // Reads the scroll of pick-up items, to come back to it after one is looked at.
  void RememberPickUpPosition();

  void RefreshOptionButton(const GachaBoxDetailInfo& detail) const;
  void ShowPoints(const GachaBoxInfo& box) const;
  void ShowCurrency(const UserCurrencyInfo& currency) const;
  void RefreshCurrencies() const;

 private:
  int64_t CurrentBoxIdOf(int tab) const;
  void ListBanners(int tab);
  void FillBanner(GachaBannerScrollItem& cell, const GachaBoxInfo& box);
  void SetGachaBox(GachaBoxInfo box, int tab);
  void ShowPickUpItems(const GachaBoxInfo& box);
  void SetMainBanner(int64_t bannerId);
  void ShowOptionButtons(const GachaBoxInfo& box);
  void FillOptionButton(GachaExecuteButton& button, const GachaBoxInfo& box, const GachaBoxDetailInfo& detail,
                        bool isVipOk);
  void ShowPeriod(const GachaBoxInfo& box);
  void CountDownTo(DateTime end);
  void StopCountDown() { std::exchange(_countDown, {}).Dispose(); }
  void GrayOutAllButtons() const;
  void ShowScrolls() const;

  const GachaState& _state;
  Hooks _hooks;

  RecyclingList<GachaBannerScrollItem> _bannerInfiniteScroll;
  RecyclingList<IconItem> _pickUpItemInfiniteScroll;
  Widget _pickUpImage;
  Image _mainBannerImage;
  Widget _gachaEmptyPanel;
  Label _gachaEmptyText;
  Widget _buttonBase;
  Label _timeText;
  Widget _tradeButtonGrayoutPanel;
  Widget _itemDetaiButtonGrayoutPanel;
  Label _pointText;
  Label _paidCurrencyText;
  Label _freeCurrencyText;
  Widget _tradeListPanel;
  Widget _scrollListPanel;
  Label _goldScrollText;
  Label _silverScrollText;

  int _tab = 0;
  std::vector<GachaBoxInfo> _targetGachaBoxList;
  int _latestListedTab = -1;
  int64_t _currentAvatarGachaBoxId = 0, _currentObjeGachaBoxId = 0, _currentVipGachaBoxId = 0;
  int64_t _currentMainBannerId = 0;
  std::vector<ItemMI> _pickupItemList;
  float _previousPickUpPanelPosition = 0;
  std::vector<std::shared_ptr<GachaExecuteButton>> _gachaExecuteButtonList;
  Subscription _countDown;
};

}  // namespace velmora
