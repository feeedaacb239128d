/*
 * Counts down a boost, shows the number of boost tickets and spends one on a tap. Init has to come
 * first, because Boost and both SetAvatar overloads use the contest id it stores. A tap leads to
 * Boost, which either uses a ticket and restarts the countdown from the server's answer, or tells
 * the player what is missing and may open the shop. There is one countdown at a time, held in a
 * single subscription.
 */
#include "features/fashion_contest/fashion_contest_boost_panel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/scheduler.h"
#include "features/shop/open_shop.h"
#include "master/constants/event.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "server/api/endpoints/fashion_contest.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

void BoostPanel::Init(int64_t contestId, int64_t gardenId) {
  fashionContestId = contestId;
  targetUserGardenId = gardenId;
}

// The old subscription goes first, or two countdowns with different limits would write to the same
// label and bar. Both are painted once before the timer starts, so a limit already past shows its
// final state although no timer runs.
void BoostPanel::SetBoostTimer(DateTime boostLimitTime) {
  DisposeTimer();
  UpdateTimerText(boostLimitTime);
  UpdateProgressBar(boostLimitTime);
  if (boostLimitTime - QenEnv::Now() <= TimeSpan()) return;
  timerObservable = Interval(1)
                        .Subscribe([this, boostLimitTime] {
                          UpdateTimerText(boostLimitTime);
                          UpdateProgressBar(boostLimitTime);
                          if (boostLimitTime - QenEnv::Now() <= TimeSpan()) DisposeTimer();
                        })
                        .AddTo(lifetime());
}

void BoostPanel::UpdateTimerText(DateTime boostLimitTime) const {
  if (!_boostTimeLimitText) return;
  // A boost that never ran ends at the start of time, far beyond what an int counts.
  const double seconds = std::ceil((boostLimitTime - QenEnv::Now()).TotalSeconds());
  // Rounding up keeps the text in step with the timer: 0.4 seconds left count as 1 and still show
  // a time, while 0 or less gives the other text. Past this line only the upper bound needs
  // clamping.
  if (seconds < 1) return _boostTimeLimitText.SetText(Text("[BOOST_TIME_LIMIT_TEXT_2]"));
  const int shown = static_cast<int>(std::min(seconds, double{std::numeric_limits<int>::max()}));
  _boostTimeLimitText.SetText(Text("[BOOST_TIME_LIMIT_TEXT_1]", ItemUtil::GetDurationText(shown, false)));
}

void BoostPanel::UpdateProgressBar(DateTime boostLimitTime) const {
  if (!_progressBarRT) return;
  const double hours = (boostLimitTime - QenEnv::Now()).TotalHours();
  // Stays between 0 and 1: if BoostHours were 4, one hour left would give 0.25 and six hours left
  // 1.0.
  const double ratio = hours > 0 ? std::min(1.0, hours / ConstFashionContest::BoostHours()) : 0.0;
  _progressBarRT.Set("ratio", static_cast<float>(ratio));
}

void BoostPanel::UpdateBoostTicketNumText() const {
  _boostTicketNumText.SetText(
      Format("{0}", ItemUtil::GetPossessionNum(ApplicationContext::UserData(), PropertyType::BoostTicket)));
}

void BoostPanel::SetBoostButton() {
  OnTap(_boostButton, [this] { return Boost(); });
}

Observable<Unit> BoostPanel::Boost() {
  // Both ids are 0 until Init, so an earlier tap ends here.
  if (fashionContestId < 1 || targetUserGardenId <= 0) co_return {};
  if (ItemUtil::GetPossessionNum(ApplicationContext::UserData(), PropertyType::BoostTicket) > 0) {
    const auto answer = co_await APIConnection::FashionContestUseBoostTicket(fashionContestId, targetUserGardenId);
    UpdateBoostTicketNumText();
    SetBoostTimer(answer.boostLimitTime);
    co_return {};
  }
  if (!ShopUtil::IsOpened(ApplicationContext::UserData())) {
    co_await CommonDialogFactory::CreateInformation(Text("[BOOST_FAILURE_REASON]"), Text("[CONFIRM]"));
    co_return {};
  }
  const auto answer = co_await CommonDialogFactory::CreateConfirm(Text("[BOOST_FAILURE_REASON]"));
  if (!answer.IsYes()) co_return {};
  co_await ShopUtil::OpenBoostTicketShopDialogObservable();
  // Coming back from the shop only refreshes the count; spending a bought ticket takes another
  // tap.
  UpdateBoostTicketNumText();
  co_return {};
}

void BoostPanel::SetAvatar(const UserAvatarInfo& userAvatar, int64_t userGardenId) {
  // Without this the new card would join the earlier one under the same parent.
  _avatarPanelParent.DestroyChildren();
  const auto card = UIManager::CreateContent<AvatarPanelScrollItem>(_avatarPanelParent);
  card->widget().SetPosition({0, 0});
  card->SetAvatarPanelFashionContest(userAvatar, fashionContestId, userGardenId);
  card->ShowScore(false, 0);
  card->ShowExtraInfo(false, AvatarPanelExtraInfoType::EquipmentPointBonus, 0);
  card->ShowVoteButton(false);
  card->ShowAvatarTag(false, 0);
}

void BoostPanel::SetAvatar(const UserAvatarInfo& left, int64_t leftGardenId, const UserAvatarInfo& right,
                           int64_t rightGardenId) {
  _avatarPanelParent.DestroyChildren();
  const auto pair = UIManager::CreateContent<AvatarPanelPairScrollItem>(_avatarPanelParent);
  pair->widget().SetPosition({0, 0});
  pair->leftAvatarPanel().SetAvatarPanelFashionContest(left, fashionContestId, leftGardenId);
  pair->rightAvatarPanel().SetAvatarPanelFashionContest(right, fashionContestId, rightGardenId);
  pair->ShowVoteButton(false);
  pair->ShowScore(false, 0);
}

}  // namespace velmora
