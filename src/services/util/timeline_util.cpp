/*
 * Rewrites the message of a timeline entry in place. `ComplementActionMessage` handles avatar and
 * API actions, `ComplementNotificationMessage` the notices on the chat, and each leaves entries of
 * other types alone. The builders behind them return an empty `Wording` when they lack what they
 * need, and the entry then keeps its stored message. How to read `timelineValue` and
 * `timelineOptionalValue` depends on `timelineType`, so the type is checked before either is used.
 * Actor and partner names come from `GetTargetUserName`, which picks the name by the time of the
 * entry.
 */
#include "services/util/timeline_util.h"

#include "base/json.h"
#include "base/lists.h"
#include "base/string_util.h"
#include "master/enums/api_function_code.h"
#include "master/tables/animal.h"
#include "master/tables/avatar.h"
#include "master/tables/farm.h"
#include "master/tables/garden.h"
#include "master/tables/matching.h"
#include "master/tables/material.h"
#include "master/tables/obje.h"
#include "master/tables/task.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "services/util/texts/row_name.h"

namespace velmora::TimelineUtil {

namespace {

// Nothing for an entry that keeps its stored message.
using Wording = std::optional<std::string>;

std::string OwnName() { return ApplicationContext::UserData().userDetail.value().name; }

// Null when the player shares no garden with that user; the question and quest texts then keep the
// stored message.
const UserGardenInfo* GardenWith(int64_t partnerId) {
  return GardenUtil::FindGardenSharedWith(ApplicationContext::UserData(), partnerId);
}

// One column for every language, shown as it stands.
std::string ActionName(int64_t actionId) {
  const ActionMB* action = GetMasterOf<ActionMB>().Get(actionId);
  return action ? action->name() : "";
}

// Does for `title` what `RowName` does for `name`, with the signature that `PlainAction::subject`
// needs.
std::string ProfileTitle(int64_t profileId) {
  const ProfileMB* profile = GetMasterOf<ProfileMB>().Get(profileId);
  return profile ? profile->title() : "";
}

Wording QuestionText(int64_t partnerId, int64_t privateQuestionId) {
  const UserGardenInfo* garden = GardenWith(partnerId);
  const PrivateQuestionMB* question = GetMasterOf<PrivateQuestionMB>().Get(privateQuestionId);
  if (!garden || !question) return std::nullopt;
  // A question can have a wording for the purpose of the shared garden; where it has none, its own
  // title serves.
  const auto* forPurpose =
      FindBy(question->questionList(), &PurposePrivateQuestionMI::purposeTypeId, garden->purposeTypeId);
  return StringUtil::ReplaceDefinedWord(forPurpose ? forPurpose->title : question->title(), OwnName());
}

Wording QuestText(const UserTimelineInfo& entry, const std::string& actorName) {
  const UserGardenInfo* garden = GardenWith(entry.fromUserId);
  if (!garden) return std::nullopt;
  const QuestMB* quest = GetMasterOf<QuestMB>().Get(entry.timelineOptionalValue);
  // A missing quest gives an empty name and not an empty `Wording`, so the entry is still
  // reworded, unlike the case of a missing garden above.
  return quest
             ? TextUtil::ReplaceQuestName(quest->name(), OwnName(), actorName, garden->isParent, quest->doingPersonType)
             : "";
}

Wording SentItemName(const UserTimelineInfo& entry) {
  // The stored message is the item as JSON, so this has to run before the message is replaced. A
  // message that does not parse leaves the entry as it is.
  const std::optional<ItemMI> item =
      entry.timelineOptionalValue > 0 ? TryFromJson<ItemMI>(entry.message) : std::nullopt;
  return item ? Wording(TextUtil::GetItemName(*item)) : std::nullopt;
}

// An action whose text takes the actor and, at most, the name of the row that the entry points at.
struct PlainAction {
  ApiFunctionCode code;
  std::string_view key;
  // Null for an action that names no row; its text then gets an empty second argument.
  std::string (*subject)(int64_t id) = nullptr;
};

// Searched before the switch in `ApiActionText`, so a code listed here never reaches a case there.
// An action fits here if an id is enough to name its subject. A lookup that finds no row gives an
// empty name, and the entry is still reworded.
constexpr PlainAction kPlainActions[] = {
    {ApiFunctionCode::UserUpdateProfile, "[TIMELINE_API_ACTION_USER_UPDATE_PROFILE]", ProfileTitle},
    {ApiFunctionCode::FarmHarvest, "[TIMELINE_API_ACTION_FARM_HARVEST]", RowName<CropMB>},
    {ApiFunctionCode::FarmPlant, "[TIMELINE_API_ACTION_FARM_PLANT]", RowName<SeedMB>},
    {ApiFunctionCode::FarmSprinkleWater, "[TIMELINE_API_ACTION_FARM_SPRINKLE_WATER]"},
    {ApiFunctionCode::FarmFertilize, "[TIMELINE_API_ACTION_FARM_FERTILIZE]", RowName<FertilizerMB>},
    {ApiFunctionCode::ObjeLevelUp, "[TIMELINE_API_ACTION_OBJE_LEVEL_UP]", RowName<ObjeMB>},
    {ApiFunctionCode::ObjeGradeUp, "[TIMELINE_API_ACTION_OBJE_GRADE_UP]", RowName<ObjeMB>},
    {ApiFunctionCode::ObjeRankUp, "[TIMELINE_API_ACTION_OBJE_RANK_UP]", RowName<ObjeMB>},
    {ApiFunctionCode::ObjeBuildUp, "[TIMELINE_API_ACTION_OBJE_BUILD_UP]", RowName<ObjeMB>},
    {ApiFunctionCode::ElementChangeDecoration, "[TIMELINE_API_ACTION_ELEMENT_CHANGE_DECORATION]", RowName<ElementMB>},
    {ApiFunctionCode::TaskComplete, "[TIMELINE_API_ACTION_TASK_COMPLETE]", RowName<TaskMB>},
    {ApiFunctionCode::MinePick, "[TIMELINE_API_ACTION_MINE_PICK]", RowName<MaterialMB>},
    {ApiFunctionCode::MineGenerateAll, "[TIMELINE_API_ACTION_MINE_GENERATE_ALL]"},
    {ApiFunctionCode::AnimalCapture, "[TIMELINE_API_ACTION_ANIMAL_CAPTURE]", RowName<AnimalMB>},
    {ApiFunctionCode::AnimalFeed, "[TIMELINE_API_ACTION_ANIMAL_FEED]"},
    {ApiFunctionCode::PairWithdraw, "[TIMELINE_API_ACTION_PAIR_WITHDRAW]"},
    {ApiFunctionCode::CoupleAccept, "[TIMELINE_API_ACTION_COUPLE_ACCEPT]"},
    {ApiFunctionCode::CoupleDeny, "[TIMELINE_API_ACTION_COUPLE_DENY]"},
    {ApiFunctionCode::CoupleOffer, "[TIMELINE_API_ACTION_COUPLE_OFFER]"},
    {ApiFunctionCode::HousePutBuildingMaterial, "[TIMELINE_API_ACTION_HOUSE_PUT_BUILDING_MATERIAL]"},
    {ApiFunctionCode::BuddyAccept, "[TIMELINE_API_ACTION_BUDDY_ACCEPT]"},
    {ApiFunctionCode::BuddyDeny, "[TIMELINE_API_ACTION_BUDDY_DENY]"},
    {ApiFunctionCode::BuddyOffer, "[TIMELINE_API_ACTION_BUDDY_OFFER]"},
};

Wording ApiActionText(const UserTimelineInfo& entry, const UserDataInfo* actor) {
  const std::string actorName = GetTargetUserName(entry.createAt, actor);
  // Passes an empty `Wording` on, so that the stored message is kept, while an empty string still
  // counts as a subject.
  const auto about = [&](std::string_view key, const Wording& subject) {
    return subject ? Wording(Text(key, actorName, *subject)) : std::nullopt;
  };

  const auto code = static_cast<ApiFunctionCode>(entry.timelineValue);
  if (const PlainAction* action = FindBy(kPlainActions, &PlainAction::code, code)) {
    return about(action->key, action->subject ? action->subject(entry.timelineOptionalValue) : "");
  }
  switch (code) {
    case ApiFunctionCode::PresentSend: return about("[TIMELINE_API_ACTION_PRESENT_SEND]", SentItemName(entry));
    case ApiFunctionCode::QuestReceive:
      return about("[TIMELINE_API_ACTION_QUEST_RECEIVE]", QuestText(entry, actorName));
    case ApiFunctionCode::PrivateQuestionPut:
      return about("[TIMELINE_API_ACTION_PRIVATE_QUESTION_PUT]",
                   QuestionText(entry.fromUserId, entry.timelineOptionalValue));
    case ApiFunctionCode::ChangeName: {
      // A rename shows the old and the new name, so it reads the detail directly instead of
      // `actorName`, which holds just one of them. Without an actor both are empty.
      const UserDetailInfo detail = actor ? actor->userDetail.value_or(UserDetailInfo{}) : UserDetailInfo{};
      return Text("[TIMELINE_API_ACTION_CHANGE_NAME]", detail.beforeName, detail.name);
    }
    default: return std::nullopt;
  }
}

// Empty for a notice of any other kind.
std::string_view CoaxKey(NotificationNoticeEventType kind) {
  using enum NotificationNoticeEventType;
  // These cases also decide `IsShowItemIcon`: a kind added here gets the icon too, and
  // `NoticeText` fills its text with the two names and a piece of avatar equipment.
  switch (kind) {
    case CoaxPresentAvatar: return "[TIMELINE_NOTIFICATION_COAX_PRESENT_AVATAR]";
    case CoaxPresentAvatarCompleted: return "[TIMELINE_NOTIFICATION_COAX_PRESENT_AVATAR_COMPLETED]";
    case CoaxWear: return "[TIMELINE_NOTIFICATION_COAX_WEAR]";
    case CoaxWearCompleted: return "[TIMELINE_NOTIFICATION_COAX_WEAR_COMPLETED]";
    default: return "";
  }
}

// Meaningful only for a `NotificationOnChat` entry: in an `ApiAction` the same field is an
// `ApiFunctionCode`, and in an `AvatarAction` it is the id of an `ActionMB` row.
NotificationNoticeEventType NoticeKind(const UserTimelineInfo& entry) {
  return static_cast<NotificationNoticeEventType>(entry.timelineValue);
}

Wording NoticeText(const UserTimelineInfo& entry, const std::string& partnerName) {
  const int64_t me = ApplicationContext::userId();
  if (NoticeKind(entry) == NotificationNoticeEventType::ProfileOpened) {
    return Text("[TIMELINE_NOTIFICATION_PROFILE_OPENED]", ProfileTitle(entry.timelineOptionalValue));
  }
  if (NoticeKind(entry) == NotificationNoticeEventType::PrivateQuestionOpened) {
    // Either side may be the sender, so the partner is whichever end of the entry is not the
    // player.
    const Wording question =
        QuestionText(entry.fromUserId == me ? entry.toUserId : entry.fromUserId, entry.timelineOptionalValue);
    return question ? Wording(Text("[TIMELINE_NOTIFICATION_PRIVATE_QUESTION_OPENED]", *question)) : std::nullopt;
  }
  // Lets through only the kinds that have a key, so `CoaxKey` cannot give an empty one below.
  if (!IsShowItemIcon(entry)) return std::nullopt;
  const auto nameOf = [&](int64_t userId) { return userId == me ? OwnName() : partnerName; };
  return Text(CoaxKey(NoticeKind(entry)), nameOf(entry.fromUserId), nameOf(entry.toUserId),
              RowName<AvatarEquipmentMB>(entry.timelineOptionalValue));
}

}  // namespace

void ComplementActionMessage(UserTimelineInfo& entry, const UserDataInfo* actor) {
  if (entry.timelineType == TimelineType::AvatarAction) {
    // Replaces the message even when the actor or the action is unknown; the name in question is
    // then empty.
    entry.message =
        Text("[TIMELINE_AVATAR_ACTION]", GetTargetUserName(entry.createAt, actor), ActionName(entry.timelineValue));
  } else if (entry.timelineType == TimelineType::ApiAction) {
    // The stored message is still intact while `ApiActionText` runs, which a sent present relies
    // on, and it is also the fallback.
    entry.message = ApiActionText(entry, actor).value_or(entry.message);
  }
}

void ComplementNotificationMessage(UserTimelineInfo& entry, const UserDataInfo* partner) {
  if (entry.timelineType != TimelineType::NotificationOnChat) return;
  entry.message = NoticeText(entry, GetTargetUserName(entry.createAt, partner)).value_or(entry.message);
}

std::string GetTargetUserName(DateTime sentTime, const UserDataInfo* user) {
  if (!user || !user->userDetail) return "";
  // With a rename at 12:00, an entry from 11:59 shows the old name and one from 12:00 the new.
  return sentTime < user->userDetail->renameTime ? user->userDetail->beforeName : user->userDetail->name;
}

bool IsShowItemIcon(const UserTimelineInfo& entry) {
  return entry.timelineType == TimelineType::NotificationOnChat && !CoaxKey(NoticeKind(entry)).empty();
}

}  // namespace velmora::TimelineUtil
