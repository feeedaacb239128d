/*
 * Lays out the player's own face and a button for each garden slot, and turns a tap into the step
 * that the slot's state calls for. Init makes the buttons once. Refresh reads the slot states and
 * dresses the buttons by them; taps, marks and the lookup of the current garden work from that
 * stored list, so it has to be read again when the gardens change. Expand spreads or stacks the
 * row and saves the choice.
 */
#include "shell/screen/pair_buttons.h"

#include "avatar/garden_player.h"
#include "base/lists.h"
#include "base/scheduler.h"
#include "features/account/age_verification_util.h"
#include "features/matching/matching_availability.h"
#include "features/matching/matching_dialog.h"
#include "features/matching/offer_flows.h"
#include "features/profile/private_question_box_dialog.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/enums/display_extends.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "platform/tween/tween.h"
#include "prefs/garden.h"
#include "rules/garden_progress.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/pair.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/core/scenes/scene_loader.h"
#include "services/util/matching_state.h"
#include "shell/screen/garden_change.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

using ApplicationContext::currentUserGardenId;
using ApplicationContext::UserData;

constexpr auto kPairButtonTag = "gardenUIScriptPair1Button";
constexpr auto kNoTag = "Untagged";
constexpr float kAnimationTime = 0.2f;
constexpr float kSelectedScale = 1.2f;

Observable<Unit> OpenProfile(int64_t userGardenId, int64_t userId) {
  // The garden pointer is used up before the fetch below suspends, as the user data may change
  // during an await. The tasks come from the player's current data even on a partner's profile,
  // while avatar, decks and emblem level come from the fetched user.
  const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), userGardenId);
  PrivateQuestionBoxDialogRequest request;
  request.tabType = ProfileDialogTabType::PrivateQuestion;
  request.userGardenId = userGardenId;
  request.shareUserId = garden ? garden->shareUserId : 0;
  request.userTaskList = UserData().userTaskList;
  request.isShowRibbonBoxButton = userId == ApplicationContext::userId();
  const UserDataInfo user = (co_await ApplicationContext::FetchUserDataInfoAnew(UserDataView::Profile, userId)).value();
  request.userAvatar = user.userAvatar.value();
  request.userProfileList = user.userProfileList;
  request.emblemLevel = user.userDetail.value().emblemLevel;
  request.userAvatarDeckList = user.userAvatarDeckList;
  co_await ProfileWithPrivateQuestionDialogFactory::Create(std::move(request));
  co_return {};
}

// A garden is made behind the title while the player has yet to tap its start button, as when a fault sent her back
// there: the partner hears of her only once she is in it, from the frame after she entered.
Observable<Unit> GreetPartnerOnceInTheGarden(int64_t partnerId) {
  // Checked again after the extra frame, so if the garden has been left in the meantime, its next
  // entry is waited for. A player already inside greets at once.
  while (!SceneLoader::IsInGarden()) {
    co_await SceneLoader::EntersGarden().First();
    co_await NextFrame();
  }
  co_await GardenChange::GreetPartnerObservable(partnerId);
  co_return {};
}

Observable<Unit> FindPartner() {
  const Hold notices = StackableDialogManager::HoldNotices();
  // Whoever passed the tutorial's question without an answer gives it now: no one is proposed to a player of no age.
  co_await AgeVerificationUtil::RegisterBirthdayIfNeededObservable();
  // Permission is asked for outside the Japanese version alone, and there a negative result ends
  // the flow before the filter is fetched.
  if (!AgeVerificationUtil::IsJapaneseVersion() && !co_await MatchingUtil::RequestGpsPermissionIfNeededObservable())
    co_return {};
  MatchingDialogRequest request;
  request.userMatchingFilter =
      (co_await APIConnection::PairGetMatchingFilter()).userMatchingFilter.value_or(UserMatchingFilterInfo{});
  const MatchingDialogResponse answer = co_await MatchingDialogFactory::CreateMatching(std::move(request));
  co_await GardenChange::GoToGardenObservable(answer.userGardenId);
  TutorialManager::MatchingTriggered::PlayIfNeeded();
  co_return {};
}

}  // namespace

void PairButtons::Init() {
  _isExpanded = LocalPrefsUtil::Garden::PairButtonIsExpanded.Get();
  const size_t slotNum = GardenUtil::GetHeartplotStateList(UserData()).size();
  for (const Widget& button : widget().FindAll("pairButton")) {
    const int index = static_cast<int>(_pairButtonList.size());
    // Buttons beyond the number of slots are hidden and get no list entry: with five in the layout
    // and three slots, the list holds three.
    button.SetActive(_pairButtonList.size() < slotNum);
    if (!button.IsActive()) continue;
    _pairButtonList.push_back(button.Add<ThumbnailIconButton>());
    _pairButtonList.back()->SetOnClickAction([this, index] { return OnClickPairButton(index); });
    // Each further button goes behind those before it, so the first slot lies on top while the row
    // is stacked.
    button.SendToBack();
  }
  OnTap(_profileButton, [] { return OpenProfile(ApplicationContext::userGardenId(), ApplicationContext::userId()); });
  OnTap(_arrowButton, [this] {
    if (MatchingUtil::IsOpened()) Expand(!_isExpanded, true);
  });
  UpdateCountdownText();
  SetMyThumbnail();
  Refresh();

  const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), currentUserGardenId());
  if (garden && garden->shareUserId > 0) {
    // For a couple or in exclusive mode the row is kept collapsed and its arrow hidden, whatever
    // choice was stored.
    const bool hasOnePartner = garden->isCouple || UserData().userOptionSettings.value().enableExclusiveMode;
    ShowArrowButton(!hasOnePartner);
    Expand(_isExpanded && !hasOnePartner, false);
    GreetPartnerOnceInTheGarden(garden->shareUserId).Subscribe().AddTo(lifetime());
    return;
  }
  // Has to come after Refresh: once matching is open, MarkCurrentGarden gives kNoTag to all
  // buttons but the current garden's and would take this tag away again.
  if (!_pairButtonList.empty()) _pairButtonList.front()->widget().SetTag(kPairButtonTag);
  if (MatchingUtil::IsOpened()) Expand(_isExpanded, false);
}

void PairButtons::SetMyThumbnail() { _myThumbnailIcon->SetThumbnail(ApplicationContext::userId()); }

void PairButtons::Refresh() {
  _heartplotStateList = GardenUtil::GetHeartplotStateList(UserData());
  // Buttons are made in Init alone, so the states are fitted to their number. A state's
  // heartplotIndex must be a valid position in the button list, as it selects the button directly.
  _heartplotStateList.resize(_pairButtonList.size());
  for (const GardenStateInfo& state : _heartplotStateList) {
    ThumbnailIconButton& button = *_pairButtonList[state.heartplotIndex];
    const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), state.userGardenId);
    // Clears the earlier face first, since a slot without a garden sets none.
    button.ResetThumbnail();
    button.SetFrameImage(garden);
    button.widget().Set("isFree", !garden && !state.isLocked && !state.isPenalized);
    if (garden) button.SetThumbnail(garden->shareUserId);
  }
  RefreshGardenStateImages();
  const UserGardenInfo* current = GardenUtil::FindGarden(UserData(), currentUserGardenId());
  SetMyThumbnailFrameImage(current ? current->shareUserId : 0);
  MarkCurrentGarden();
}

void PairButtons::RefreshAfterTask() {
  UpdateCountdownText();
  if (MatchingUtil::IsOpened()) Expand(_isExpanded, true);
}

void PairButtons::MarkCurrentGarden() {
  const ThumbnailIconButton* current = CurrentGardenButton();
  if (current) current->widget().BringToFront();
  for (const auto& button : _pairButtonList) {
    const bool isCurrent = button.get() == current;
    Tween::Scale(button->widget(), isCurrent ? kSelectedScale : 1, kAnimationTime);
    if (MatchingUtil::IsOpened()) button->widget().SetTag(isCurrent ? kPairButtonTag : kNoTag);
  }
}

void PairButtons::Expand(bool expands, bool enableAnimation) {
  _isExpanded = expands;
  LocalPrefsUtil::Garden::PairButtonIsExpanded.Set(expands);
  const float time = enableAnimation ? kAnimationTime : 0;
  const float pitch = expands ? widget().GetFloat("pitch") : 0;
  // Starts one pitch back so that the first button lands on 0. With a pitch of 100 and three
  // buttons the shifts are 0, 100 and 200, and the arrow takes the last, 200. Collapsed, the pitch
  // is 0 and they all shift to 0.
  float x = -pitch;
  for (const auto& button : _pairButtonList)
    Tween::Shift(button->widget(), {x += pitch, 0}, time).SetEase(Ease::InOutCubic);
  Tween::Shift(_arrowButton, {x, 0}, time).SetEase(Ease::InOutCubic);
  _arrowButton.Set("icon", std::string(expands ? "Icon/arrow_left" : "Icon/arrow_right"));
  RefreshGardenStateImages();
}

void PairButtons::CreateTimelineBalloon(const std::string& message) {
  if (ThumbnailIconButton* button = CurrentGardenButton()) button->CreateTimelineBalloonObservable(message).Subscribe();
}

void PairButtons::DestroyTimelineBalloon() {
  // Goes over the whole row, because the current garden may have changed since the balloon was
  // made.
  for (const auto& button : _pairButtonList) button->DestroyTimelineBalloon();
}

void PairButtons::RefreshGardenStateImages() {
  const bool showsMarks = _isExpanded && MatchingUtil::IsOpened();
  for (const GardenStateInfo& state : _heartplotStateList) {
    ThumbnailIconButton& button = *_pairButtonList[state.heartplotIndex];
    button.SetRelationMarkImage(GardenUtil::FindGarden(UserData(), state.userGardenId), _isExpanded);
    button.SetLockImage(showsMarks && state.isLocked);
    button.SetPenaltyImage(showsMarks && state.isPenalized);
  }
}

void PairButtons::UpdateCountdownText() {
  const int64_t openTaskId = MatchingUtil::GetOpenTaskId();
  // Love tasks and those with an id past the opening task are left out. If that task is 5 and
  // tasks 1 to 3 of five ordinary ones are completed, the text counts 2.
  const auto count = std::ranges::count_if(GetMasterOf<TaskMB>(), [&](const TaskMB& task) {
    return !task.isLove && task.id <= openTaskId && !TaskUtil::IsCompletedAnywhere(UserData().userTaskList, task.id);
  });
  _countdownText.SetRichText(
      Text("[MATCHING_UNLOCK_COUNTDOWN_TEXT]", TextColorTypeExtends::Color(TextColorType::Magenta), count));
}

Observable<Unit> PairButtons::OnClickPairButton(int heartplotIndex) {
  // The order of the cases matters: a locked or penalised slot may have no garden either, and
  // testing for the garden first would start the search for a partner.
  const GardenStateInfo state = _heartplotStateList.at(heartplotIndex);
  const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), state.userGardenId);
  if (state.isLocked) {
    co_await GardenUtil::OpenLockedHeartplotDialogObservable();
  } else if (state.isPenalized) {
    const UserPenaltyInfo* penalty = FindBy(UserData().userPenaltyList, &UserPenaltyInfo::id, state.userPenaltyId);
    if (penalty) {
      co_await MatchingUtil::OpenClearPenaltyDialogObservable(*penalty);
    } else {
      // The stored state names a penalty that the user data does not hold, so the slots are read
      // again.
      Refresh();
    }
  } else if (!garden) {
    co_await FindPartner();
  } else if (garden->id == currentUserGardenId()) {
    co_await OpenProfile(garden->id, garden->shareUserId);
  } else {
    // Told before the change, while the present garden's player is still the one returned. Nothing
    // after the await touches this row's members.
    GardenManager::GetPlayer()->TellPairWillDisappear();
    co_await GardenChange::GoToGardenObservable(garden->id);
    GardenManager::SetReadyToShowFashionContestBalloon(true);
  }
  co_return {};
}

// The pointer stays valid as long as the row does, since buttons are not removed after Init.
ThumbnailIconButton* PairButtons::CurrentGardenButton() const {
  const GardenStateInfo* state = FindBy(_heartplotStateList, &GardenStateInfo::userGardenId, currentUserGardenId());
  return state ? _pairButtonList[state->heartplotIndex].get() : nullptr;
}

}  // namespace velmora
