// The developer tools of the timeline and the chat.
#include "avatar/garden_player.h"
#include "base/log.h"
#include "base/random.h"
#include "base/scheduler.h"
#include "prefs/chat.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/develop.h"
#include "server/context/application_context.h"
#include "services/core/sound/sound_manager.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/tools/timeline_test_dialog.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/ui_manager.h"

namespace velmora::DebugActionSets {
namespace {

// Keeps the garden's own id, not the partner's: the timeline dialog and the chat keys below are
// addressed by garden.
std::vector<int64_t> SharedGardenIds() {
  std::vector<int64_t> shared;
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.shareUserId > 0) shared.push_back(garden.id);
  }
  return shared;
}

Observable<Unit> ShowTimelineBalloons() {
  // The balloons belong to the garden, so in another window the tool does nothing and does not
  // close the menu either.
  if (!UIManager::IsCurrentWindow("GardenUIScript")) co_return {};
  co_await UIManager::CloseDialogObservable();
  for (int balloon = 1; balloon <= 3; ++balloon) {
    // The waits add up: the balloons are due 3, 4 and 5 seconds after the dialog has closed. One
    // that is left out is not made up for, so a dialog open at the fourth second leaves balloons 1
    // and 3.
    co_await Delay(balloon == 1 ? 3 : 1);
    // A balloon would sit under a dialog that opened meanwhile; that one is left out.
    if (!UIManager::CurrentDialog())
      GardenManager::CreateTimelineBalloon("フレンドがアクションしました" + std::to_string(balloon));
  }
  co_return {};
}

void ShowChatBalloon() {
  // The partner's avatar is preferred and the player's own is the fallback; with neither in the
  // garden nothing happens.
  std::shared_ptr<GardenPlayer> avatar = GardenManager::GetPair();
  if (!avatar) avatar = GardenManager::GetPlayer();
  if (avatar) avatar->AddChatBalloonObservable(MQMessageType::Chat, "テストのバルーン表示", 0).Subscribe();
}

Observable<Unit> ReceiveChatLater() {
  Log("5秒後にチャット受信");
  co_await Delay(5);
  // The garden id is read after the delay, so the message goes to the garden that is current then,
  // not to the one at the time of the tap.
  co_await APIConnection::DevelopReceiveTestMQMessage(MQMessageType::Chat, ApplicationContext::currentUserGardenId(),
                                                      "test");
  co_return {};
}

void OpenTimelineOfASharedGarden() {
  // The empty case has to end before Random::Pick, which needs at least one garden to choose from.
  const std::vector<int64_t> shared = SharedGardenIds();
  if (shared.empty()) {
    CommonDialogFactory::CreateWithTitleAndContent("お知らせ", "フレンドがいる状態でないとテストできません")
        .Subscribe();
    return;
  }
  TimelineTestDialogFactory::Create({.userGardenId = Random::Pick(shared)}).Subscribe();
}

Observable<Unit> PlayOrStopTaskMusic() {
  constexpr float kFadeSeconds = 2;
  // There is no way to cancel: any answer other than Yes stops the music. The same two seconds are
  // passed to the start and to the stop.
  if ((co_await CommonDialogFactory::CreateConfirm("Yesを押すと再生します。\nNoを押すと再生を停止します。")).IsYes()) {
    SoundManager::SubBgm().Play("Sound/BGM/TaskBGM", 1, kFadeSeconds);
  } else {
    SoundManager::SubBgm().Stop(kFadeSeconds);
  }
  co_return {};
}

void ResetFixedMessages() {
  // Each combination of shared garden and message type has its own key, so two gardens mean six
  // writes. The message at the end also comes when there was no garden to reset.
  for (const int64_t gardenId : SharedGardenIds()) {
    for (const FixedMessageType type :
         {FixedMessageType::PerformAgeVerification, FixedMessageType::PerformingAgeVerification,
          FixedMessageType::RequestAgeVerification}) {
      LocalPrefsUtil::Chat::FixedMessagePermittedDateTime(gardenId, type).Set(QenEnv::Epoch());
    }
  }
  CommonDialogFactory::CreateWithTitleAndContent("確認", "定型文送信済みステータスをリセットしました").Subscribe();
}

// The using enum makes the bare name Timeline the category in here, hiding the maker of the same
// name.
EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Timeline, "タイムラインバルーン表示", [] { ShowTimelineBalloons().Subscribe(); }),
      MakeEntry(Timeline, "チャットバルーン表示テスト", &ShowChatBalloon),
      MakeEntry(Timeline, "チャットタブバッチ表示", [] { ReceiveChatLater().Subscribe(); }),
      MakeEntry(Timeline, "タイムライン表示", &OpenTimelineOfASharedGarden),
      MakeEntry(Fx, "タスクBGM再生", [] { PlayOrStopTaskMusic().Subscribe(); }),
      MakeEntry(Develop, "定型文送信済ステータスリセット", &ResetFixedMessages),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Timeline() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
