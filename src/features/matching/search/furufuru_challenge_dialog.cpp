/*
 * Runs the shake challenge of an existing pair: counts down to the next allowed challenge, then
 * lets a shake or the button start a location search for the partner. SetWaitTimer drives the
 * countdown, and SetTimerPanel turns to listening through ActivateFurufuru when it runs out.
 * ActivateGpsSearch stops the listening and starts Search, which either ends in Fail and listens
 * again, or closes the dialog and leaves the reward to ReceiveReward. The countdown, the search
 * and the wait for the tutorial are separate subscriptions, each disposed before it is replaced.
 */
#include "features/matching/search/furufuru_challenge_dialog.h"

#include <limits>

#include "base/format.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "features/matching/search/shake_listening.h"
#include "master/constants/matching.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "platform/app.h"
#include "rules/item.h"
#include "server/api/endpoints/gps.h"
#include "server/context/locale/text.h"
#include "services/core/location/gps_manager.h"
#include "services/core/shake/furufuru_manager.h"
#include "services/util/text_util.h"
#include "ui/cells/icon_item.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_manager.h"

namespace velmora {

// One reward of the cycle, marked once it has been received in this round.
class FurufuruChallengeRewardIconItem : public IconItem {
 public:
  static constexpr auto kTemplate = "furufuru_challenge_reward_icon_item";

  void SetRewardItem(const GpsChallengeRewardMB& reward, bool isComplete) {
    SetIconImage(static_cast<IconItemType>(reward.itemType), reward.itemId);
    SetNumText(Format("{0}", reward.num));
    _completeParts.SetActive(isComplete);
  }

 private:
  Widget _completeParts{this, "completeParts"};
};

namespace {

// Must match the number of initialisers of _rewardIconItemList. Master rows beyond this count get
// no cell.
constexpr int kRewardCells = 5;

// Holds addresses of the master rows, not copies, so the result must not outlive the table. The
// stable sort keeps rows with the same cycleNumber in table order.
std::vector<const GpsChallengeRewardMB*> RewardCycle() {
  std::vector<const GpsChallengeRewardMB*> rows;
  for (const GpsChallengeRewardMB& row : GetMasterOf<GpsChallengeRewardMB>()) rows.push_back(&row);
  std::ranges::stable_sort(rows, {}, &GpsChallengeRewardMB::cycleNumber);
  return rows;
}

// A free function that uses nothing of the dialog, since the dialog has closed by the time it
// runs.
Observable<Unit> ReceiveReward() {
  const auto reward = co_await APIConnection::GpsChallengeReceiveReward();
  co_await CommonReceiveDialogFactory::Create(reward.rewardItemList, Text("[FURUFURU_CHALLENGE_SUCCEEDED]"));
  co_return {};
}

class FurufuruChallengeDialogUIScript
    : public GenericDialogBase<FurufuruChallengeDialogRequest, FurufuruChallengeDialogResponse> {
 public:
  static constexpr auto kTemplate = "furufuru_challenge_dialog";

  void Init() override {
    _informationText.SetText(Text("[FURUFURU_CHALLENGE_INFORMATION]", param().shareUserName));
    SetGpsPanel(false);
    const auto cycle = RewardCycle();
    // Position within the current round: with 5 rows, a rewardCount of 7 gives 2, so cells 0 and 1
    // are marked, while 5 gives 0 and a new round starts unmarked. The check for an empty cycle
    // avoids a modulo by zero.
    const size_t received = cycle.empty() ? 0 : static_cast<size_t>(param().rewardCount) % cycle.size();
    for (size_t index = 0; index < cycle.size() && index < std::size(_rewardIconItemList); ++index) {
      _rewardIconItemList[index]->SetRewardItem(*cycle[index], index < received);
    }
    // Hides the cells left without a row: with 3 rows, cells 3 and 4.
    for (size_t index = cycle.size(); index < std::size(_rewardIconItemList); ++index)
      _rewardIconItemList[index]->widget().SetActive(false);
    SetWaitTimer();
    OnTap(_challengeButton, [this] { ActivateGpsSearch(); });
    OnTapOnce(_closeButton, [this] {
      StopFurufuru();
      DisposeTimer();
      CloseAndAnswer();
    });
    using enum Platform::DeviceEvent;
    // Leaving the app can raise both Pause and FocusLost. ChangeBackgroundStatus acts on the first
    // and ignores the second, and does the same on the way back.
    for (const auto event : {Pause, Resume, FocusLost, FocusGained}) {
      Platform::On(event)
          .Subscribe([this, event] { ChangeBackgroundStatus(event == Pause || event == FocusLost); })
          .AddTo(bindings());
    }
  }

 private:
  void SetGpsPanel(bool isSearching) {
    _searchingImage.SetActive(isSearching);
    for (const Widget& idle :
         std::initializer_list<Widget>{_furufuruImage, _informationText, _statusText, _progressPanel, _challengeButton})
      idle.SetActive(!isSearching);
    _footerText.SetText(Text(isSearching ? "[GPS_PANEL_TEXT_1]" : "[GPS_PANEL_TEXT_2]"));
  }

  // Works out the wait afresh from lastCompleteTime, so time spent in the background counts too.
  // With no wait left, SetTimerPanel starts the listening at once and no timer is made.
  void SetWaitTimer() {
    DisposeTimer();
    const double seconds =
        (param().lastCompleteTime.AddSeconds(ConstGpsChallenge::WaitTimeInSeconds()) - QenEnv::Now()).TotalSeconds();
    // Converting a double outside the range of int is undefined, so the value is clamped first.
    // The cast drops the fraction: 0.9 seconds left becomes 0 and counts as ready.
    const int waitTime =
        static_cast<int>(std::clamp<double>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    SetTimerPanel(waitTime);
    if (waitTime < 1) return;
    // Shared so that the count survives copies of the callback. With waitTime 3 the four ticks
    // pass 3, 2, 1 and 0; the extra tick in Take is needed because the challenge only opens at a
    // value below 1.
    auto tick = std::make_shared<int>(0);
    _waitTimer = Interval(1)
                     .Take(waitTime + 1)
                     .Subscribe([this, waitTime, tick] { SetTimerPanel(waitTime - (*tick)++); })
                     .AddTo(bindings());
  }

  void DisposeTimer() { _waitTimer.Dispose(); }

  void SetTimerPanel(int waitTime) {
    if (waitTime < 1) {
      // On the last tick this disposes the timer from within its own callback.
      DisposeTimer();
      _statusText.SetText(Text("[CURRENTLY_CHALLENGEABLE]"));
      _challengeButtonGrayOutPanel.SetActive(false);
      ActivateFurufuru();
      return;
    }
    _statusText.SetText(Text("[REMAINING_TIME_TO_RUN]", ItemUtil::GetDurationText(waitTime, true)));
    _challengeButtonGrayOutPanel.SetActive(true);
  }

  void ActivateFurufuru() {
    SetGpsPanel(false);
    // Drops an earlier wait first, so that repeated calls leave a single one in _tutorialEnd.
    _tutorialEnd.Dispose();
    _tutorialEnd = ListenForShakesAfterTutorial(_furufuru, [this] { ActivateGpsSearch(); }).AddTo(bindings());
  }

  // A wait for the tutorial's end stays: the challenge that was ready listens once the tutorial is over.
  void StopFurufuru() {
    _furufuru.Stop();
    _gpsSearch.Dispose();
  }

  void ActivateGpsSearch() {
    // Also disposes a running search, so a second start replaces the first instead of running
    // beside it.
    StopFurufuru();
    SetGpsPanel(true);
    Log("検索開始");
    _gpsSearch = Search().Subscribe().AddTo(bindings());
  }

  // Listening resumes only after the message has been answered, so a shake while it is up starts
  // no new search.
  Observable<Unit> Fail(std::string message) {
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), std::move(message));
    ActivateFurufuru();
    co_return {};
  }

  Observable<Unit> Search() {
    UserGpsInfo fix;
    {
      const Hold loading = UIManager::ShowLoadingView();
      fix = co_await VelmoraGpsManager::GetGpsObservable();
    }
    // An Epoch time stands for no fix at all. The next check refuses a fix only if both
    // coordinates are 0, so a place on the equator with another longitude passes.
    if (fix.dateTime == QenEnv::Epoch()) co_return co_await Fail(Text("[GPS_REGISTRATION_FAILURE_REASON_1]"));
    if (fix.latitude == 0 && fix.longitude == 0) co_return co_await Fail(Text("[GPS_REGISTRATION_FAILURE_REASON_2]"));
    const int64_t partnerId = param().shareUserId;
    // The fix is registered for this partner alone, where GpsPanel registers its own with 0
    // because it doesn't yet know whom it will find.
    fix.acceptedUserId = partnerId;
    co_await APIConnection::GpsRegister(fix, false);
    const auto found = co_await VelmoraGpsManager::FindChallengeObservable(partnerId);
    if (!VelmoraGpsManager::IsAmong(found, partnerId)) co_return co_await Fail(Text("[GPS_TIME_OUT]"));

    // The reward is taken and shown after the challenge has closed, by a flow that outlives it.
    DisposeTimer();
    co_await CloseObservable();
    ReceiveReward().Subscribe();
    co_return {};
  }

  void ChangeBackgroundStatus(bool isBackground) {
    // Only a real change goes on, so a repeated event neither restarts the countdown nor calls
    // ActivateFurufuru again.
    if (isBackground == _isBackground) return;
    _isBackground = isBackground;
    if (isBackground) {
      DisposeTimer();
    } else {
      SetWaitTimer();
    }
  }

  Widget _furufuruImage{this, "furufuruImage"};
  Widget _searchingImage{this, "searchingImage"};
  Label _statusText{this, "statusText"};
  Label _informationText{this, "informationText"};
  Label _footerText{this, "footerText"};
  Widget _progressPanel{this, "progressPanel"};
  Child<FurufuruChallengeRewardIconItem> _rewardIconItemList[kRewardCells]{
      {this, "reward0"}, {this, "reward1"}, {this, "reward2"}, {this, "reward3"}, {this, "reward4"}};
  Button _closeButton{this, "closeButton"};
  Button _challengeButton{this, "challengeButton"};
  Widget _challengeButtonGrayOutPanel{this, "challengeButtonGrayOutPanel"};
  VelmoraFurufuruManager _furufuru;
  Subscription _gpsSearch;
  Subscription _waitTimer;
  Subscription _tutorialEnd;
  bool _isBackground = false;
};

}  // namespace

Observable<FurufuruChallengeDialogResponse> FurufuruChallengeDialogFactory::Create(
    FurufuruChallengeDialogRequest request) {
  return ShowDialog<FurufuruChallengeDialogUIScript>(std::move(request));
}

}  // namespace velmora
