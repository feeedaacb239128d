// Registrations for the collaborations. There is no partner platform to ask here, so linking an account clears a
// collaboration's first quest and nothing clears the later ones.

#include "records/endpoints/lusken_collaboration.h"

#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/core/standings.h"
#include "devserver/services/items.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "master/tables/task.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

using Registration = UserLuskenCollaborationInfo;
using Quest = UserLuskenCollaborationQuestInfo;

// The Get and Fetch calls share this body because both responses carry the same two lists. A
// player without registrations gets them empty.
template <class Response, class Request>
Response List(Call& call, const Request&) {
  return {.userLuskenCollaborationList = call.player().All<Registration>().ToVector(),
          .userLuskenCollaborationQuestList = call.player().All<Quest>().ToVector()};
}

// The accounts of the partner platform that players have linked, as lines of their own, so that the one a player
// links is found among them without a look at anyone else.
constexpr char kLinkedAccounts[] = "luskenAccounts";

// Writes one line per registration, with the linked account's id as the order. IsUsedByAnother
// looks lines up by that value, so the two must keep to the same field.
void LinkedAccounts(Player player, std::vector<Standing>& lines) {
  for (const Registration& registration : player.All<Registration>()) {
    lines.push_back({.board = kLinkedAccounts,
                     .order = registration.luskenUserId,
                     .subOrder = registration.id,
                     .userId = player.id()});
  }
}

// The caller's own lines do not count, so a player may use one account for several collaborations.
// A line of another player counts whichever collaboration it was made for.
bool IsUsedByAnother(Call& call, int64_t luskenUserId) {
  return std::ranges::any_of(OwnersOfLines(call, kLinkedAccounts, luskenUserId), [&](int64_t owner) {
    const std::optional<Player> other = call.FindPlayer(owner);
    return other && *other != call.player();
  });
}

// Register calls this only for a new registration, so a changed account does not bring the quests
// a second time.
void HandOutQuests(Player player, const LuskenCollaborationMB& collaboration) {
  for (const int64_t questId : collaboration.initialLuskenCollaborationQuestIdList) {
    // A quest with numToClear 1 is complete as soon as it is handed out; one with 3 gets the epoch
    // as its completeTime, which stands for not completed, and ReceiveQuests refuses it.
    const bool isFirst = GetMasterOf<LuskenCollaborationQuestMB>().Require(questId).numToClear <= 1;
    player.All<Quest>().Add({.luskenCollaborationQuestId = questId,
                             .luskenCollaborationId = collaboration.id,
                             .challengeTime = QenEnv::Now(),
                             .completeTime = isFirst ? QenEnv::Now() : QenEnv::Epoch()});
  }
}

LuskenCollaborationRegisterApiResponse Register(Call& call, const LuskenCollaborationRegisterApiRequest& request) {
  using enum LuskenCollaborationRegisterResultType;
  const auto* collaboration = GetMasterOf<LuskenCollaborationMB>().Get(request.luskenCollaborationId);
  if (!collaboration || !DateTimeUtil::IsInSession(collaboration->startDate, collaboration->endDate)) {
    Refuse("Invalid event specified.");
  }
  // Comes before any write, so a refusal leaves the earlier registration with its old account.
  if (IsUsedByAnother(call, request.luskenUserId)) Refuse("already used.");

  const Player player = call.player();
  // A player has one registration per collaboration. Registering again replaces only the account
  // id: the expiry date stays, and neither quests nor progress follow.
  if (auto* known = player.All<Registration>().Find(&Registration::luskenCollaborationId, collaboration->id)) {
    // std::exchange stores the new id and returns the old one, so the comparison sees the value
    // from before the call. With 7 stored, a request for 7 gives AlreadyRegistered and one for 9
    // gives Changed.
    const bool isSame = std::exchange(known->luskenUserId, request.luskenUserId) == request.luskenUserId;
    return {.luskenCollaborationRegisterResultType = isSame ? AlreadyRegistered : Changed};
  }
  // With eventDays at 14 the registration expires 14 days from now, even if the collaboration ends
  // sooner; with 0 it expires at the collaboration's end.
  player.All<Registration>().Add({
      .luskenCollaborationId = collaboration->id,
      .luskenUserId = request.luskenUserId,
      .expireDate =
          collaboration->eventDays > 0 ? QenEnv::Now().AddDays(collaboration->eventDays) : collaboration->endDate,
  });
  HandOutQuests(player, *collaboration);
  Announce(Progress{call.garden(), QuestType::LUSKEN_COLLABORATION_REGISTER});
  return {.luskenCollaborationRegisterResultType = NewlyRegistered};
}

void AddEventQuest(Call& call, const LuskenCollaborationAddEventQuestApiRequest&) {
  const Player player = call.player();
  const QuestMB* quest = GetMasterOf<QuestMB>().Find(&QuestMB::questType, QuestType::LUSKEN_COLLABORATION_REGISTER);
  // Asking again changes nothing, and neither does asking when the master data has no such quest;
  // both end without an error.
  if (!quest || player.All<UserQuestInfo>().Find(&UserQuestInfo::questId, quest->id)) return;
  player.All<UserQuestInfo>().Add(
      {.userGardenId = player.ownGarden().id(), .questId = quest->id, .challengeTime = QenEnv::Now()});
}

// Marks each quest as received while gathering the rewards, and grants them together after the
// loop. A refusal for any id thus comes before anything is granted.
LuskenCollaborationQuestReceiveApiResponse ReceiveQuests(Call& call,
                                                         const LuskenCollaborationQuestReceiveApiRequest& request) {
  LuskenCollaborationQuestReceiveApiResponse response;
  for (const int64_t id : request.userLuskenCollaborationQuestIdList) {
    Quest& quest = call.player().All<Quest>().Require(id);
    // Also stops an id listed twice in one request: the first pass sets receiveTime, and the
    // second is refused here.
    if (DateTimeUtil::IsSet(quest.receiveTime)) Refuse("Accomplished data exists.");
    if (!DateTimeUtil::IsSet(quest.completeTime)) Refuse("Not completed");
    quest.receiveTime = QenEnv::Now();
    for (const ItemMI& item :
         GetMasterOf<LuskenCollaborationQuestMB>().Require(quest.luskenCollaborationQuestId).rewardItemList) {
      AddReward(response.rewardItemList, item);
    }
  }
  Grant(call.player(), response.rewardItemList);
  return response;
}

// Makes LinkedAccounts the source of the lines that IsUsedByAnother asks for under the same name.
const StandingSources kStandings{
    {.name = kLinkedAccounts, .kinds = KindsOf<UserInfo, Registration>(), .take = LinkedAccounts}};

const Endpoints kEndpoints{List<LuskenCollaborationGetApiResponse, LuskenCollaborationGetApiRequest>,
                           List<LuskenCollaborationFetchApiResponse, LuskenCollaborationFetchApiRequest>, Register,
                           AddEventQuest, ReceiveQuests};

}  // namespace
}  // namespace velmora::devserver
