// What partners say and do to each other, kept with the garden that they share.

#include "records/endpoints/timeline.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/json.h"
#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/players.h"
#include "devserver/services/tasks.h"
#include "devserver/services/timeline.h"
#include "master/constants/chat.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "records/endpoints/pair.h"

namespace velmora::devserver {
namespace {

struct AchievedActionChain {
  int64_t id = 0;
  int64_t actionChainId = 0;
  DateTime createAt;
  VELMORA_FIELDS(id, actionChainId, createAt)
};

// A stamp may be posted when it is free or held; each post counts for the stamp history.
void CountStampPost(Player player, int64_t stampId) {
  const StampMB* stamp = GetMasterOf<StampMB>().Get(stampId);
  if (!stamp) Refuse("Stamp not found");
  UserStampInfo* held = player.All<UserStampInfo>().Find(&UserStampInfo::stampId, stampId);
  if (!stamp->isFree && (!held || held->num <= 0)) Refuse("Stamp not owned");
  if (!held) {
    UserStampInfo record;
    record.stampId = stampId;
    held = &player.All<UserStampInfo>().Add(record);
  }
  ++held->postedCount;
  held->lastPostedTime = QenEnv::Now();
}

// Each new entry rides on the partner's next answer as a notice, for the open chat to show and the badges to count. Of
// a flood that comes between two of the partner's answers only the newest, a chat's page of them, wait: the chat reads
// the timeline itself when it opens, the list of pairs shows the latest line, and the app's badges count no further.
void NotifyOfEntry(Player partner, const Garden& garden, const UserTimelineInfo& entry) {
  Rows<UserNotificationInfo>& waiting = partner.All<UserNotificationInfo>();
  const auto isOfGarden = [id = garden.id()](const UserNotificationInfo& notice) {
    return notice.notificationType == NotificationType::UpdateTimeline && notice.notificationValue == id;
  };
  std::vector<int64_t> ids;
  for (const UserNotificationInfo& notice : waiting.ToVector()) {
    if (isOfGarden(notice)) ids.push_back(notice.id);
  }
  const auto most = static_cast<size_t>(ConstTimeline::MaxGetCount());
  if (ids.size() >= most) {
    std::ranges::nth_element(ids, ids.end() - static_cast<std::ptrdiff_t>(most - 1));
    const int64_t oldestKept = *(ids.end() - static_cast<std::ptrdiff_t>(most - 1));
    waiting.RemoveIf([&](const UserNotificationInfo& notice) { return isOfGarden(notice) && notice.id < oldestKept; });
  }
  Notify(partner, NotificationType::UpdateTimeline, garden.id(), ToJson(entry));
}

// The app dates a post as it is made and sends it within seconds. The server's clock has the last word: a post is dated
// no later than now, and no earlier than this before it, whatever it says, so that nobody writes into a pair's past
// days, which decide whether the pair has gone quiet.
constexpr TimeSpan kPostAgeAtMost = TimeSpan::FromMinutes(5);

UserTimelineInfo AddPost(Player player, const TimelinePostSetMI& post) {
  const std::optional<Garden> garden = player.FindGarden(post.toUserGardenId);
  if (!garden) Refuse("UserGarden not found");
  if (!garden->isShared() || garden->info().shareUserId != post.toUserId) Refuse("Illegal userId");
  CheckPlayerText(post.message.value_or(""), PlayerText::ChatLine, "message");
  if (post.timelineType == TimelineType::Stamp) CountStampPost(player, post.timelineValue);
  const DateTime now = QenEnv::Now();
  const UserTimelineInfo entry = garden->All<UserTimelineInfo>().Add(
      {.timelineType = post.timelineType,
       .timelineValue = post.timelineValue,
       .fromUserId = player.id(),
       .toUserId = post.toUserId,
       .message = post.message.value_or(""),
       .createAt = post.createdAt == DateTime() ? now : std::clamp(post.createdAt, now - kPostAgeAtMost, now)});
  if (const std::optional<Player> partner = garden->partner()) NotifyOfEntry(*partner, *garden, entry);
  // A written message counts for the pair's quests of messages sent and for the total of the writer's.
  if (post.timelineType == TimelineType::Message) {
    Announce(Progress{*garden, QuestType::USER_SEND_MESSAGE_X_TIMES});
    Announce(Progress{*garden, QuestType::USER_SEND_MESSAGE_TOTAL_X_TIMES});
  }
  return entry;
}

TimelinePostApiResponse Post(Call& call, const TimelinePostApiRequest& request) {
  return {.userTimeline = AddPost(call.player(), {.timelineType = request.timelineType,
                                                  .timelineValue = request.timelineValue,
                                                  .toUserId = request.toUserId,
                                                  .toUserGardenId = request.toUserGardenId,
                                                  .message = request.message.value_or("")})};
}

TimelinePostListApiResponse PostList(Call& call, const TimelinePostListApiRequest& request) {
  TimelinePostListApiResponse response;
  for (const TimelinePostSetMI& post : request.timelinePostSetList) {
    response.userTimelineList.push_back(AddPost(call.player(), post));
  }
  return response;
}

// The newest first. Garden 0 reads every garden that the player shares; `sinceUserTimelineId` asks for older ones.
// Only the newest of each garden are read, however long its timeline is.
TimelineGetApiResponse Get(Call& call, const TimelineGetApiRequest& request) {
  const std::vector<Garden> gardens = request.targetUserGardenId == 0
                                          ? call.player().gardens()
                                          : std::vector{call.player().RequireGarden(request.targetUserGardenId)};
  const int32_t count =
      std::min(request.count > 0 ? request.count : ConstTimeline::DefaultGetCount(), ConstTimeline::MaxGetCount());
  std::vector<UserTimelineInfo> entries;
  for (const Garden& garden : gardens) {
    if (!garden.isShared()) continue;
    int32_t taken = 0;
    call.store().VisitNewest<UserTimelineInfo>(
        {garden.player().id(), garden.id()}, request.sinceUserTimelineId, [&](UserTimelineInfo entry) {
          if (request.timelineTypeList && !Contains(*request.timelineTypeList, entry.timelineType)) return true;
          entries.push_back(std::move(entry));
          return ++taken < count;
        });
  }
  std::ranges::sort(entries, std::greater{}, &UserTimelineInfo::id);
  if (count < std::ssize(entries)) entries.resize(count);
  return {.userTimelineList = std::move(entries)};
}

// The reader has seen what the partner wrote to them. All of it is marked at once, so the newest entry to the reader
// that is marked already tells that the older ones are too: the walk ends there, however long the timeline is.
void Put(Call& call, const TimelinePutApiRequest& request) {
  const std::optional<Garden> garden = call.player().GardenSharedWith(request.shareUserId);
  if (!garden) Refuse("UserGarden not found");
  garden->All<UserTimelineInfo>().VisitNewest(0, [&](UserTimelineInfo& entry) {
    if (entry.fromUserId != request.shareUserId || entry.toUserId != call.player().id()) return true;
    if (entry.readFlag) return false;
    entry.readFlag = true;
    entry.modifyAt = QenEnv::Now();
    return true;
  });
}

// A player takes back an entry of their own, for both of the pair; what the partner wrote stays.
void Delete(Call& call, const TimelineDeleteApiRequest& request) {
  const int64_t playerId = call.player().id();
  for (const Garden& garden : call.player().gardens()) {
    if (!garden.isShared()) continue;
    Rows<UserTimelineInfo>& entries = garden.All<UserTimelineInfo>();
    const UserTimelineInfo* entry = entries.Get(request.userTimelineId);
    if (!entry) continue;
    if (entry->fromUserId != playerId) Refuse("Illegal userTimelineId");
    entries.Remove(request.userTimelineId);
    return;
  }
  Refuse("UserTimeline not found");
}

// A ticket lets the player see, for some days more, which of their messages the partner has read.
void UseMessageReadCheckTicket(Call& call, const TimelineUseMessageReadCheckTicketApiRequest& request) {
  const Garden garden = call.player().RequireGarden(request.targetUserGardenId);
  if (!garden.isShared()) Refuse("UserGarden not found");
  Spend(call.player(), PropertyItem(PropertyType::MessageReadCheckTicket, 1));
  const TimeSpan term = TimeSpan::FromDays(ConstTimeline::MessageReadCheckTicketExpirationDays());
  const int64_t playerId = call.player().id();
  const DateTime now = QenEnv::Now();
  for (const Garden& side : garden.sides()) {
    UserGardenInfo& info = side.info();
    DateTime& end =
        side.player().id() == playerId ? info.messageReadCheckExpirationTime : info.shareMessageReadCheckExpirationTime;
    end = std::max(end, now) + term;
  }
}

PairAchieveActionChainApiResponse AchieveActionChain(Call& call, const PairAchieveActionChainApiRequest& request) {
  const std::optional<Garden> garden = call.player().GardenSharedWith(request.targetUserId);
  if (!garden) Refuse("UserGarden not found");
  if (!GetMasterOf<ActionChainMB>().Get(request.actionChainId)) Refuse("ActionChain not found");
  garden->All<AchievedActionChain>().Add({.actionChainId = request.actionChainId});
  return {};
}

void NoteTask(const TaskCompleted& event) {
  AddApiAction(event.garden, event.garden.player(), ApiFunctionCode::TaskComplete, event.task.taskId);
}

void NoteHarvest(const Progress& progress) {
  if (progress.type != QuestType::FARM_HARVEST_X_CROPS) return;
  AddApiAction(progress.garden, progress.garden.player(), ApiFunctionCode::FarmHarvest, progress.targetId);
}

const Endpoints kEndpoints{Post, PostList, Get, Put, Delete, UseMessageReadCheckTicket, AchieveActionChain};
const Listeners kListeners{NoteTask, NoteHarvest};

}  // namespace

UserTimelineInfo AddApiAction(Garden garden, Player actor, ApiFunctionCode code, int64_t optionalValue,
                              std::string message) {
  if (!garden.isShared()) return {};
  const std::optional<Player> partner = garden.partner();
  if (!partner) return {};
  const UserTimelineInfo entry = garden.All<UserTimelineInfo>().Add({.timelineType = TimelineType::ApiAction,
                                                                     .timelineValue = static_cast<int64_t>(code),
                                                                     .timelineOptionalValue = optionalValue,
                                                                     .fromUserId = actor.id(),
                                                                     .toUserId = partner->id(),
                                                                     .message = std::move(message),
                                                                     .createAt = QenEnv::Now()});
  NotifyOfEntry(*partner, garden, entry);
  return entry;
}

}  // namespace velmora::devserver
