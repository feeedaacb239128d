/*
 * Decides what each real-time message may do and carries it out. OnUpdateMQMessage first works out
 * what the sender is to the player, then lets through a stranger's message only if it comes from
 * the server, and then only as a request to refresh the user data. Words and read flags are taken
 * from any partner, but avatar messages only from the partner whose garden is on screen. A message
 * set is unpacked by Replay, which sends each inner message through the same checks, spaced as
 * they were created.
 */
#include "shell/realtime/garden_mq_subscriber.h"

#include "avatar/garden_player.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "features/animal/feed_window.h"
#include "features/chat/chat_flows.h"
#include "features/obje/obje_detail_window.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "prefs/badge.h"
#include "prefs/matching.h"
#include "rules/heartplot.h"
#include "scene/garden_avatars.h"
#include "scene/garden_manager.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/core/scenes/scene_loader.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using namespace MQMessageInfoExtensions;

// What the sender is to the player.
enum class Sender { Stranger, Partner, ShownPartner };

// A partner is anyone the player shares a garden with; the shown partner is the one whose shared
// garden is the current one.
Sender SenderOf(const MQMessageInfo& message) {
  const UserGardenInfo* garden = GardenUtil::FindGardenSharedWith(ApplicationContext::UserData(), message.userId);
  // The own garden is shared with user 0.
  if (!garden || message.userId <= 0) return Sender::Stranger;
  return garden->id == ApplicationContext::currentUserGardenId() ? Sender::ShownPartner : Sender::Partner;
}

// A coordinate that does not read arrives as 0, and the zero vector is no place.
Vec3 FromWire(MQPosition position) {
  const Vec3 place{position.x, position.y, position.z};
  // Only all three coordinates at 0 are refused; (0, 1, 0) is a place. The exception drops the
  // message and is caught in Replay or in MQResponseManager::AddMessage.
  if (place == Vec3{}) throw std::invalid_argument("The position is not a place.");
  return place;
}

void TakeWords(const MQMessageInfo& message, Sender sender) {
  const bool isRestricted = LocalPrefsUtil::Matching::ChatRestrictionAppliedUserIdList.Contains(message.userId);
  // The restriction covers written chat only, so stamps from the same user still come through.
  if (message.type == MQMessageType::Chat && isRestricted) return;
  // While the sender's chat is on top it takes the entry, and a line counts as seen; otherwise the badges tell of it.
  // The entry is as new as its arrival: the time that the sender's device wrote on it, after a batch's wait or forged,
  // would put it among older lines rather than at the bottom.
  const bool isStamp = message.type == MQMessageType::Stamp;
  const UserTimelineInfo entry{.timelineType = isStamp ? TimelineType::Stamp : TimelineType::Message,
                               .timelineValue = message.value,
                               .fromUserId = message.userId,
                               .toUserId = ApplicationContext::userId(),
                               .message = isStamp ? "" : message.message.value_or(""),
                               .createAt = QenEnv::Now()};
  if (ChatFlows::TakeLiveEntry(message.userId, entry)) {
    if (!isStamp) LocalPrefsUtil::Badge::ChatMessageLastSeenTime(message.userId).Set(QenEnv::Now());
  } else {
    LocalPrefsUtil::Badge::ChatTabBadge.Set(true);
    GardenManager::ActivateChatTabBadge();
    GardenManager::ActivateHomeTabBadge();
  }
  // The balloon is separate from the chat entry above: it appears whether or not the chat was
  // open, but needs the partner's avatar in the garden on screen.
  if (const auto pair = GardenManager::GetPair(); pair && sender == Sender::ShownPartner) {
    pair->AddChatBalloonObservable(message.type, message.message.value_or(""), message.value).Subscribe();
  }
}

// The toast is taken by value because it is used after the wait, when the message it came from may
// be gone. The fetch comes first so that the windows below refresh from the new data.
Observable<Unit> RefreshUserData(int64_t senderId, std::string toast) {
  co_await APIConnection::UserFetch();
  // The partner asks for the refresh after an offer or an answer, too.
  ChatFlows::TakeOfferNews(senderId);
  if (!toast.empty()) ToastManager::Add(toast);
  // The feed window is tried only when no detail window took the refresh.
  if (!ObjeDetailUIFactory::RefreshAllIfCurrent()) FeedUIFactory::SetFeedIfCurrent();
  co_return {};
}

Observable<Unit> RedressPair(int64_t userId) {
  Log("ペアアバターの更新");
  const std::optional<UserDataInfo> partner =
      co_await ApplicationContext::FetchUserDataInfoAnew(UserDataView::Common, userId);
  GardenManager::RefreshPairButton();
  // The pair is looked up after the wait, since the partner's avatar may have come or gone
  // meanwhile. The pair button above is refreshed even when there is no avatar to dress.
  const auto pair = GardenManager::GetPair();
  if (!pair || !partner || !partner->userAvatar) co_return {};
  pair->SetAvatarAnimation(*partner->userAvatar, false);
  if (partner->userAvatar->petId > 0) {
    co_await GardenAvatars::CreatePetObservable(partner->userAvatar->petId, pair);
  } else {
    pair->ReleasePet();
  }
  co_return {};
}

void LogAreaPosition(std::string_view what, const MQAreaPosition& at) {
  Log(Format("{0}: {1:0.0000}, {2:0.0000}, {3:0.0000}, {4}", what, at.position.x, at.position.y, at.position.z,
             at.isLoveArea ? "love area" : "garden"));
}

// Moves and warps apply anywhere, but actions and action chains only while the partner's avatar is
// in the love area; outside it they match no branch and are dropped.
void Mirror(const MQMessageInfo& message, GardenPlayer& pair) {
  if (message.type == MQMessageType::AvatarMove) {
    pair.Move(FromWire(DeserializeAvatarMove(message)));
  } else if (message.type == MQMessageType::AvatarWarp) {
    const MQAreaPosition target = DeserializeAvatarWarp(message);
    // Logged before FromWire, so that a refused position still leaves its coordinates in the log.
    LogAreaPosition("Warp", target);
    pair.WarpWithAnimationObservable(FromWire(target.position), target.isLoveArea).Subscribe();
  } else if (message.type == MQMessageType::AvatarAction && pair.isInLoveArea()) {
    const MQAvatarAction action = DeserializeAvatarAction(message);
    Log(Format("Action: {0}, {1:0.0000}, {2:0.0000}, {3:0.0000}", action.actionId, action.position.x, action.position.y,
               action.position.z));
    pair.PlayActionObservable(action.actionId).Subscribe();
  } else if (message.type == MQMessageType::AvatarActionChain && pair.isInLoveArea()) {
    // The chain id comes from the sender, so it may have no master record; then no toast is shown.
    const ActionChainMB* chain = GetMasterOf<ActionChainMB>().Get(DeserializeAvatarActionChain(message));
    if (chain) ToastManager::Add(Text("[ACTION_CHAIN_ESTABLISHED]", chain->name()));
  }
}

void TakeFromShownPartner(const MQMessageInfo& message) {
  switch (message.type) {
    case MQMessageType::PairConnected:
      // A garden made behind the title is not yet the player's: she greets the partner herself as she enters it.
      if (const auto player = GardenManager::GetPlayer(); player && SceneLoader::IsInGarden()) {
        player->TellPairWillAppear();
      }
      break;
    case MQMessageType::PairAppeared: {
      const MQAreaPosition at = DeserializePairAppeared(message);
      LogAreaPosition("PairAppeared", at);
      // Checked before the avatar is added, so a message with no real place adds nobody.
      const Vec3 place = FromWire(at.position);
      GardenManager::AddPairPlayer(place.x, place.y, place.z, at.isLoveArea);
      break;
    }
    case MQMessageType::PairDisconnected: GardenManager::RemovePairPlayer(); break;
    case MQMessageType::AvatarUpdate: RedressPair(message.userId).Subscribe(); break;
    default:
      // Whatever else arrives is for an avatar already present; without one it is ignored.
      if (const auto pair = GardenManager::GetPair()) Mirror(message, *pair);
  }
}

}  // namespace

void GardenMQSubscriber::OnUpdateMQMessage(const MQMessageInfo& message, const std::string& routingKey,
                                           MQOrigin origin) {
  Log(Format("GardenMQSubscriber.OnUpdateMQMessage: {0}, {1}, MQMessageInfo", EnumName(message.type), routingKey));
  const Sender sender = SenderOf(message);
  // A stranger's own word would let anyone make the app call the server for each message they send.
  if (sender == Sender::Stranger && origin != MQOrigin::Server) return;
  // This stands before the stranger check below because it is the one type that the server may
  // send on a stranger's behalf. A refresh meant for the current garden still needs the shown
  // partner, so for a stranger it is dropped.
  if (message.type == MQMessageType::UpdateUserData) {
    const bool isForCurrentGarden = message.value == static_cast<int64_t>(MQMessageUpdateUserDataType::CurrentGarden);
    if (isForCurrentGarden && sender != Sender::ShownPartner) return;
    RefreshUserData(message.userId, message.message.value_or("")).Subscribe();
    return;
  }
  if (sender == Sender::Stranger) return;

  switch (message.type) {
    case MQMessageType::Chat:
    case MQMessageType::Stamp: TakeWords(message, sender); break;
    case MQMessageType::PairApprovedCertAge:
      ApplicationContext::FetchUserDataInfoAnew(UserDataView::Common, message.userId).Subscribe();
      break;
    case MQMessageType::UpdateReadFlag: ChatFlows::TakeReadFlag(message.userId); break;
    case MQMessageType::MessageSet: Replay(message, routingKey, origin); break;
    default:
      if (sender == Sender::ShownPartner) TakeFromShownPartner(message);
  }
}

void GardenMQSubscriber::Replay(const MQMessageInfo& set, const std::string& routingKey, MQOrigin origin) {
  // Sorting puts the earliest message first, which the delays below are measured from, so none of
  // them is negative.
  const std::vector<MQMessageInfo> messages = OrderBy(DeserializeMessageSet(set), &MQMessageInfo::createAt);
  // One inner message under another user's id discards the whole set. Otherwise a partner could
  // wrap messages that pass as someone else's, since each inner one is judged by its own userId.
  if (FindIf(messages, [&](const MQMessageInfo& inner) { return inner.userId != set.userId; })) return;
  for (const MQMessageInfo& inner : messages) {
    // Messages created at 10, 10.5 and 12 seconds are applied after 0, 0.5 and 2 seconds. An empty
    // set never gets here, so front() always has an element.
    const double delay = (inner.createAt - messages.front().createAt).TotalSeconds();
    // The message, key and origin are copied, as a delayed call runs after this method has
    // returned. It catches its own exceptions because by then AddMessage's handler is gone, and so
    // that one bad message does not stop the others.
    const auto apply = [=, this] {
      try {
        OnUpdateMQMessage(inner, routingKey, origin);
      } catch (const std::exception& error) {
        LogWarning(Format("A real-time message was dropped: {0}", error.what()));
      }
    };
    (delay > 0 ? Delay(delay) : Observable<Unit>::Return()).Subscribe(apply).AddTo(_replays);
  }
}

}  // namespace velmora
