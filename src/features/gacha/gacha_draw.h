// A draw from the gacha, from the tap on an option to the window shown again: what it costs and how it is paid, the
// request, the effects and the result screen with its buttons to draw again, to stop and to keep a picture of it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/hold.h"
#include "features/gacha/gacha_box_panel.h"
#include "features/gacha/gacha_effects.h"
#include "features/gacha/gacha_state.h"
#include "records/user/couple_life.h"
#include "records/user/item.h"
#include "ui/framework/script_part.h"

namespace velmora {

class GachaDraw : public ScriptPart {
 public:
  GachaDraw(const WidgetScript* window, GachaState& state, GachaBoxPanel& panel, std::function<void()> showPanelAgain);

  // The partner's present requests that a draw may fulfil.
  void SetCoaxes(std::vector<UserCoaxInfo> coaxes) { _userCoaxList = std::move(coaxes); }
  bool IsDrawing() const { return _isGachaExecuting; }
  const Button& resultScreenShotButton() const { return _gachaResultScreenShotButton; }

  Observable<Unit> Draw(GachaBoxInfo gachaBox, GachaBoxDetailInfo gachaDetail);
  Observable<Unit> TakeResultScreenShot() const;
  void RefreshReExecuteGrayoutPanel() const;
  void ReleaseEffects();

 private:
  struct Payment {
    bool isOK = false;
    int64_t userGachaTicketId = 0;
  };

  Hold BeginDrawing(const GachaBoxInfo& box, const GachaBoxDetailInfo& detail, int64_t userGachaTicketId);
  void EndDrawing(const GachaBoxInfo& box);
  static Observable<Payment> AskPayment(GachaBoxInfo gachaBox, GachaBoxDetailInfo gachaDetail);
  static Observable<Unit> OfferShop(ItemMI item);
  Observable<std::vector<UserItemPtr>> Request(GachaBoxInfo gachaBox, GachaBoxDetailInfo gachaDetail,
                                               int64_t userGachaTicketId);
  Observable<std::vector<UserItemPtr>> PlayResult(GachaDrawApiResponse response, GachaBoxInfo gachaBox,
                                                  GachaBoxDetailInfo gachaDetail, int64_t userGachaTicketId);
  void MakeDrawEffects();
  static Observable<Unit> OnceTapped(const Button& button);
  void ClearResultScreen() const;
  void SetRewardItemInfo(const std::vector<UserItemPtr>& rewards) const;
  Observable<Unit> OpenFulfilledCoaxes(std::vector<UserItemPtr> rewards);

  const WidgetScript* _window;
  GachaState& _state;
  GachaBoxPanel& _panel;
  std::function<void()> _showPanelAgain;

  Widget _framePanel;
  Widget _headerPanel;
  Widget _footerDummyButtonPanel;
  Widget _animationFxBase;
  Widget _rewardPanel;
  Widget _rewardItemInfoPanel;
  Label _rewardItemInfoText;
  Widget _reExecuteButtonBase;
  Button _reExecuteButton;
  Widget _reExecuteGrayoutPanel;
  Button _cancelButton;
  Button _gachaResultScreenShotButton;
  Widget _gachaResultScreenShotTargetBase;

  std::vector<UserCoaxInfo> _userCoaxList;
  std::shared_ptr<GachaAnimationFx> _gachaAnimationFx;
  std::shared_ptr<GachaRewardFx> _gachaRewardFx;
  bool _isGachaExecuting = false;
  std::optional<GachaBoxDetailInfo> _currentGachaDetail;
  int64_t _currentUserGachaTicketId = 0;
};

}  // namespace velmora
