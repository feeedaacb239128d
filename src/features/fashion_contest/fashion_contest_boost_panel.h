// The own entry's points and boost while the contest runs: the countdown, the boost tickets and the boost button.
// Only this folder includes it.
#pragma once

#include "avatar/ui/avatar_panel_scroll_item.h"
#include "ui/framework/ui_script.h"

namespace velmora {

class BoostPanel : public UIScript {
 public:
  void Init(int64_t fashionContestId, int64_t targetUserGardenId);
  void SetPointText(std::string_view text) const { _pointText.SetText(text); }
  void SetBoostTimer(DateTime boostLimitTime);
  void UpdateBoostTicketNumText() const;
  void SetBoostButton();
  void SetAvatar(const UserAvatarInfo& userAvatar, int64_t userGardenId);
  void SetAvatar(const UserAvatarInfo& left, int64_t leftGardenId, const UserAvatarInfo& right, int64_t rightGardenId);
  void DisposeTimer() const { timerObservable.Dispose(); }
  void UpdateTimerText(DateTime boostLimitTime) const;
  void UpdateProgressBar(DateTime boostLimitTime) const;

 protected:
  void OnDestroy() override { DisposeTimer(); }

 private:
  Observable<Unit> Boost();

  Widget _avatarPanelParent{this, "avatarPanelParent"};
  Label _pointText{this, "pointText"};
  Label _boostTimeLimitText{this, "boostTimeLimitText", Presence::Optional};
  Label _boostTicketNumText{this, "boostTicketNumText"};
  Button _boostButton{this, "boostButton"};
  // Its `ratio` of the track is filled.
  Widget _progressBarRT{this, "progressBar", Presence::Optional};

  int64_t fashionContestId = 0;
  int64_t targetUserGardenId = 0;
  Subscription timerObservable;
};

}  // namespace velmora
