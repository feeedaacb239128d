// What partners say and do to each other, kept with the garden that they share.

#include "server/records/endpoints/timeline.h"
#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "server/records/endpoints/pair.h"

namespace velmora::devserver {
namespace {

struct AchievedActionChain {
  int64_t id = 0;
  int64_t actionChainId = 0;
  DateTime createAt;
  VELMORA_FIELDS(id, actionChainId, createAt)
};

UserTimelineInfo AddPost(Player player, const TimelinePostSetMI& post) {
  const std::optional<Garden> garden = player.FindGarden(post.toUserGardenId);
  if (!garden) Refuse("UserGarden not found");
  if (!garden->isShared() || garden->info().shareUserId != post.toUserId) Refuse("Illegal userId");
  return garden->All<UserTimelineInfo>().Add({.timelineType = post.timelineType,
                                              .timelineValue = post.timelineValue,
                                              .fromUserId = player.id(),
                                              .toUserId = post.toUserId,
                                              .message = post.message,
                                              .createAt = std::min(post.createdAt, QenEnv::Now())});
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

// The newest first.
TimelineGetApiResponse Get(Call& call, const TimelineGetApiRequest& request) {
  auto entries = call.player().RequireGarden(request.targetUserGardenId).All<UserTimelineInfo>().ToVector();
  std::erase_if(entries, [&](const UserTimelineInfo& entry) {
    return (request.sinceUserTimelineId > 0 && entry.id >= request.sinceUserTimelineId) ||
           (request.timelineTypeList && !Contains(*request.timelineTypeList, entry.timelineType));
  });
  std::ranges::reverse(entries);
  if (request.count > 0 && request.count < std::ssize(entries)) entries.resize(request.count);
  return {.userTimelineList = std::move(entries)};
}

PairAchieveActionChainApiResponse AchieveActionChain(Call& call, const PairAchieveActionChainApiRequest& request) {
  const std::optional<Garden> garden = call.player().GardenSharedWith(request.targetUserId);
  if (!garden) Refuse("UserGarden not found");
  if (!GetMasterOf<ActionChainMB>().Get(request.actionChainId)) Refuse("ActionChain not found");
  garden->All<AchievedActionChain>().Add({.actionChainId = request.actionChainId});
  return {};
}

const Endpoints kEndpoints{Post, PostList, Get, AchieveActionChain};

}  // namespace
}  // namespace velmora::devserver
