/*
 * Handles a tap on an avatar in the garden. A tap on another's avatar may open that player's
 * profile; a tap on one's own opens the action window, whose answer leads to an action or a chat
 * message. Both are shown on the avatar first, and then passed on if the garden is shared with a
 * partner: posted to the timeline and told through the player. The flows are started without being
 * awaited, so the tap returns at once.
 */
#include "shell/taps/avatar_taps.h"

#include "avatar/garden_player.h"
#include "avatar/ui/avatar_action_window.h"
#include "features/notices/notice_queue.h"
#include "features/profile/private_question_box_dialog.h"
#include "master/tables/avatar.h"
#include "records/client_log.h"
#include "rules/chat_restriction.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_avatar_property.h"
#include "scene/garden_manager.h"
#include "scene/garden_player_input.h"
#include "server/api/endpoints/pair.h"
#include "server/api/endpoints/timeline.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "server/context/velmora_logger.h"
#include "services/core/other_users.h"
#include "services/core/scenes/scene_type.h"
#include "shell/taps/tap_helpers.h"
#include "shell/taps/timeline_post_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/ui_manager.h"
#include "ui/screenshot/screen_shot_panels.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using ApplicationContext::currentUserGardenId;
using ApplicationContext::UserData;

Observable<Unit> OpenProfile(int64_t shareUserId) {
  const auto partner = co_await ApplicationContext::FetchUserDataInfoAnew(UserDataView::Profile, shareUserId);
  // Without fresh data of the partner no dialog opens.
  if (!partner) co_return {};
  PrivateQuestionBoxDialogRequest request;
  request.tabType = ProfileDialogTabType::PrivateQuestion;
  request.userGardenId = currentUserGardenId();
  request.shareUserId = shareUserId;
  // Missing parts get defaults: an empty avatar here, and level 0 below. The task list is the one
  // part taken from the user's own data.
  request.userAvatar = partner->userAvatar.value_or(UserAvatarInfo());
  request.userProfileList = partner->userProfileList;
  request.userAvatarDeckList = partner->userAvatarDeckList;
  request.emblemLevel = partner->userDetail ? partner->userDetail->emblemLevel : 0;
  request.userTaskList = UserData().userTaskList;
  co_await ProfileWithPrivateQuestionDialogFactory::Create(std::move(request));
  co_return {};
}

void AchieveActionChain(GardenPlayer& player, int64_t actionId, int64_t shareUserId) {
  // A chain needs the partner logged in; with pair null, the search is skipped as well.
  const auto pair = GardenManager::IsPairLoggedIn() ? GardenManager::GetPair() : nullptr;
  const ActionChainMB* chain = pair ? pair->FindAchievedActionChain(actionId, player.object().Position()) : nullptr;
  if (!chain) return;
  // Both sides forget their last action, so that the two that made this chain do not count towards
  // another.
  player.ClearLastAction();
  pair->ClearLastAction();
  // PlayAction has stacked the action's timeline entry before calling here, so that entry is
  // already in place when this fires.
  GardenPlayerInputTimelinePostManager::Fire();
  player.TellActionChain(chain->id);
  ToastManager::Add(Text("[ACTION_CHAIN_ESTABLISHED]", chain->name()));
  APIConnection::PairAchieveActionChain(shareUserId, chain->id).Subscribe();
}

Observable<Unit> PlayAction(std::shared_ptr<GardenPlayer> player, int64_t actionId) {
  // Both ids are read before the action plays, because the current garden may change meanwhile.
  // The log and the timeline then name the garden where it began.
  const int64_t userGardenId = currentUserGardenId();
  const int64_t shareUserId = CurrentShareUserId();
  // Once it has played: an action that a walk cuts short is told to nobody.
  co_await player->PlayActionObservable(actionId);
  VelmoraLogger::AddUserActivityLog(AvatarActionLog{{ApplicationContext::userId()}, userGardenId, actionId});
  // Without a partner the action is only logged.
  if (shareUserId <= 0) co_return {};
  player->TellAction(actionId);
  GardenPlayerInputTimelinePostManager::Stack({.timelineType = TimelineType::AvatarAction,
                                               .timelineValue = actionId,
                                               .toUserId = shareUserId,
                                               .toUserGardenId = userGardenId});
  AchieveActionChain(*player, actionId, shareUserId);
  co_return {};
}

// The partner left while the message was being written.
Observable<Unit> ReturnHome() {
  co_await CommonDialogFactory::CreateNotice(Text("[MESSAGE_SEND_FAILED]"));
  // The windows close only once the player has dismissed the notice. After that the home tab, the
  // camera and the stacked dialogs are brought back.
  UIManager::CloseAllWindow(false, WindowAnimationType::None);
  GardenManager::ActivateFooterTab(FooterTabType::Home);
  CameraController::SetCameraMode(SceneType::Garden);
  VelmoraStackableDialogManager::Restack();
  GardenManager::SetReadyToShowStackDialog(true);
  co_return {};
}

Observable<Unit> Say(std::shared_ptr<GardenPlayer> player, std::string message) {
  // A chat belongs to a shared garden. If the current garden is the user's own by now, nothing is
  // shown or posted.
  if (ApplicationContext::userGardenId() == currentUserGardenId()) co_return co_await ReturnHome();
  co_await player->AddChatBalloonObservable(MQMessageType::Chat, message, 0);
  const int64_t shareUserId = CurrentShareUserId();
  if (shareUserId <= 0) co_return {};
  co_await APIConnection::TimelinePost(shareUserId, currentUserGardenId(), message);
  // Reached after the post has gone through. A chat restriction holds back only this step, since
  // the balloon and the post are already done.
  if (!ChatUtil::IsChatRestriction(*UserData().userDetail)) player->TellChat(message);
  co_return {};
}

}  // namespace

// Returns whether the tap was used.
bool OnClickGardenAvatar(const GardenPlayerInput& input, std::shared_ptr<GardenAvatarProperty> property) {
  const std::shared_ptr<GardenPlayer> player = property->player();
  if (player != input.player()) {
    // Another's avatar reacts only in the love area and outside the screenshot mode.
    if (!player->isInLoveArea() || input.isScreenShotMode()) return false;
    OpenProfile(player->currentUserAvatar.userId).Subscribe();
    return true;
  }

  ScreenShotPanelFactory::PlayButtonPositionAnimationObservable(true).Subscribe();
  AvatarActionUIFactory::Create({.isScreenShotMode = input.isScreenShotMode()})
      .Subscribe([player](const AvatarActionUIResponse& response) {
        // An action goes before a message. With actionId 0 and an empty message, nothing happens.
        // The captured pointer keeps the player object alive while the window is open.
        if (response.actionId != 0) {
          PlayAction(player, response.actionId).Subscribe();
        } else if (!response.message.empty()) {
          Say(player, response.message).Subscribe();
        }
      });
  return true;
}

}  // namespace velmora
