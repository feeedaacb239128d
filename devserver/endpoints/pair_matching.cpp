// Finding a partner: the candidates proposed to a player, the offers and passes made to them, and the answers to the
// offers received. An offer waits with its receiver until it is accepted, which founds a shared garden, or denied.

#include <algorithm>

#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/user_data.h"
#include "devserver/services/gardens.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/players.h"
#include "master/constants/matching.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/pair.h"
#include "rules/condition.h"
#include "rules/geo_coordinate.h"

namespace velmora::devserver {
namespace {

// An offer that waits for its answer, kept with the player who received it.
struct PendingPairOffer {
  int64_t id = 0;
  int64_t senderId = 0;
  bool isSuper = false;
  bool isOfferedAsMatchingBoost = false;
  std::string message;
  DateTime offeredAt;
  VELMORA_FIELDS(id, senderId, isSuper, isOfferedAsMatchingBoost, message, offeredAt)
};

// Someone the player has made an offer to or passed over, who is not proposed again.
struct PairReaction {
  int64_t id = 0;
  int64_t targetUserId = 0;
  bool isOffer = false;
  DateTime reactedAt;
  VELMORA_FIELDS(id, targetUserId, isOffer, reactedAt)
};

// Which received offers the player wants to see.
struct ReceivedOfferFilter {
  int64_t id = 0;
  UserMatchingFilterInfo filter;
  VELMORA_FIELDS(id, filter)
};

bool HasCouple(Player player) { return player.All<UserGardenInfo>().Find(&UserGardenInfo::isCouple, true) != nullptr; }

// Whether the player can be proposed to anyone or receive an offer at all.
bool IsMatchable(Player player) {
  return player.IsRegistered() && UserDetailExtends::CanMatching(player.detail()) && !HasCouple(player) &&
         !player.One<UserOptionSettingsInfo>().enableExclusiveMode;
}

bool HasLocation(const UserDetailInfo& detail) { return detail.latitude != 0 || detail.longitude != 0; }

bool IsWithinAges(const UserMatchingFilterInfo& filter, int age) {
  if (filter.fromAge > 0 && age < filter.fromAge) return false;
  if (filter.toAge > 0 && age > filter.toAge) return false;
  if (!filter.ageIdList || filter.ageIdList->empty()) return true;
  return std::ranges::any_of(*filter.ageIdList, [age](int64_t ageId) {
    const AgeMB* row = GetMasterOf<AgeMB>().Get(ageId);
    return row && row->minAge <= age && age <= row->maxAge;
  });
}

bool IsOfGender(const UserMatchingFilterInfo& filter, GenderType gender) {
  if (filter.genderList && !filter.genderList->empty())
    return std::ranges::find(*filter.genderList, gender) != filter.genderList->end();
  return filter.gender == GenderType::None || filter.gender == gender;
}

bool AnswersAsWanted(Player other, const ProfileFilterMI& wanted) {
  if (wanted.targetIndexList.empty()) return true;
  const UserProfileInfo* answer = other.All<UserProfileInfo>().Find(&UserProfileInfo::profileId, wanted.profileId);
  if (!answer || answer->answerTime <= QenEnv::Epoch()) return false;
  return std::ranges::any_of(answer->GetProfileValueAsList(), [&](int32_t value) {
    return std::ranges::find(wanted.targetIndexList, value) != wanted.targetIndexList.end();
  });
}

// Whether `other` is of the kind that `filter` of `player` asks for.
bool Passes(Player player, const UserMatchingFilterInfo& filter, Player other) {
  const UserDetailInfo& own = player.detail();
  const UserDetailInfo& theirs = other.detail();
  if (!IsWithinAges(filter, UserDetailExtends::Age(theirs)) || !IsOfGender(filter, theirs.gender)) return false;
  if (filter.residenceIdList && !filter.residenceIdList->empty() &&
      std::ranges::find(*filter.residenceIdList, theirs.residenceId) == filter.residenceIdList->end())
    return false;
  if (filter.maxDistanceKilometers > 0 && HasLocation(own) && HasLocation(theirs)) {
    const double meters =
        GeoCoordinateUtil::GetDistanceMeters({own.latitude, own.longitude}, {theirs.latitude, theirs.longitude});
    if (meters > filter.maxDistanceKilometers * 1000) return false;
  }
  if (!filter.profileFilterList) return true;
  return std::ranges::all_of(*filter.profileFilterList,
                             [&](const ProfileFilterMI& wanted) { return AnswersAsWanted(other, wanted); });
}

// Either of two who keep to their own country keeps both there.
bool SharesCountryIfAsked(Player player, Player other) {
  const bool isAsked =
      player.One<UserOptionSettingsInfo>().enableDomesticMode || other.One<UserOptionSettingsInfo>().enableDomesticMode;
  return !isAsked || player.detail().countryId == other.detail().countryId;
}

int32_t OwnGardenPoints(Player player) { return player.ownGarden().info().gp; }

bool MeetsConditionMatch(Player other, int64_t conditionMatchId) {
  if (conditionMatchId == 0) return true;
  const ConditionMatchMB* condition = GetMasterOf<ConditionMatchMB>().Get(conditionMatchId);
  if (!condition || !condition->enabled) Refuse("ConditionMatch not found");
  const UserDetailInfo& detail = other.detail();
  switch (condition->type) {
    case ConditionMatchType::HasAgeCertification: return detail.certImageStatusType == CertImageStatusType::DoneOK;
    case ConditionMatchType::IsNewcomer:
      return other.One<UserInfo>().registerTime.AddDays(static_cast<double>(condition->value)) >= QenEnv::Now();
    case ConditionMatchType::HasNoHeartplot:
      return std::ranges::none_of(other.gardens(), [](Garden garden) { return garden.isShared(); });
    case ConditionMatchType::IsGPRanker:
    case ConditionMatchType::HasGPGreaterThan: return OwnGardenPoints(other) > condition->value;
    case ConditionMatchType::HasVipGreaterThan: return detail.vipLevel > condition->value;
    case ConditionMatchType::HasEmblem: return detail.emblemLevel > 0;
    case ConditionMatchType::HasBlankGarden: return FreeHeartplot(other).has_value();
    case ConditionMatchType::None: return true;
  }
  return true;
}

PendingPairOffer* OfferFrom(Player receiver, int64_t senderId) {
  return receiver.All<PendingPairOffer>().Find(&PendingPairOffer::senderId, senderId);
}

// What others see of a candidate, with the deck that its outfit comes from among its decks.
UserDataInfo ProfileOf(Player other) {
  UserDataInfo profile = ViewOf(other, View::Profile);
  if (profile.userAvatar &&
      !FindBy(profile.userAvatarDeckList, &UserAvatarDeckInfo::deckNo, profile.userAvatar->deckNo)) {
    UserAvatarDeckInfo deck;
    static_cast<UserAvatarInfo&>(deck) = *profile.userAvatar;
    profile.userAvatarDeckList.push_back(deck);
  }
  return profile;
}

void RequireMatchable(Player player) {
  const UserDataInfo data = WholeUserData(player.ownGarden());
  switch (ConditionUtil::GetMatchingStatus(data, QenEnv::Now())) {
    case MatchingStatus::Available: return;
    case MatchingStatus::Underage: Refuse("User is under the matching age");
    case MatchingStatus::HasCouple: Refuse("User has couple user");
    case MatchingStatus::NoBlankHeartplot: Refuse("No enough Heartplot");
    case MatchingStatus::ExclusiveMode: Refuse("User set exclusive mode");
  }
}

void RequireCard(Player player, PropertyType card) {
  if (CountOf(player, PropertyItem(card, 1)) < 1) Refuse("No enough matching card");
}

// A search looks among the newest players only, who are the likeliest to be looking too, so that it costs the same
// however many have signed up.
constexpr size_t kPlayersLookedAtMost = 200;

PairFindApiResponse Find(Call& call, const PairFindApiRequest& request) {
  const Player player = call.player();
  PairFindApiResponse response;
  if (!UserDetailExtends::CanMatching(player.detail())) return response;

  const UserMatchingFilterInfo& filter = player.One<UserMatchingFilterInfo>();
  const auto isCandidate = [&](Player other) {
    return other != player && !player.GardenSharedWith(other.id()) &&
           !player.All<PairReaction>().Find(&PairReaction::targetUserId, other.id()) &&
           !OfferFrom(player, other.id()) && IsMatchable(other) && SharesCountryIfAsked(player, other) &&
           Passes(player, filter, other) && MeetsConditionMatch(other, request.conditionMatchId);
  };
  const int32_t count = std::clamp(request.count, 0, static_cast<int32_t>(ConstPair::MaxFindCount()));
  int32_t skipped = 0;
  for (const Player other : call.PlayersWith<UserInfo>(kPlayersLookedAtMost)) {
    if (std::ssize(response.userDataProfileList) >= count) break;
    if (!isCandidate(other) || skipped++ < request.index) continue;
    response.userDataProfileList.push_back(ProfileOf(other));
  }
  return response;
}

// The same candidates, for the developers' tools.
DevelopPairFindApiResponse DevelopFind(Call& call, const DevelopPairFindApiRequest& request) {
  DevelopPairFindApiResponse response;
  static_cast<PairFindApiResponse&>(response) = Find(call, request);
  return response;
}

PairOfferApiResponse Offer(Call& call, const PairOfferApiRequest& request) {
  const Player player = call.player();
  const Player target = call.RequirePlayer(request.shareUserId);
  if (target == player || !target.IsRegistered()) Refuse("shareUser is unavailable");
  RequireMatchable(player);
  if (player.GardenSharedWith(target.id())) Refuse("shareUser have matched");
  // A request sent again after its answer was lost finds its offer made, and spends nothing more.
  if (OfferFrom(target, player.id()))
    return {.restMatchingCardNum = CountOf(player, PropertyItem(PropertyType::MatchingCard, 1))};
  if (OfferFrom(player, target.id())) Refuse("Already received PairOffer");
  if (HasCouple(target)) Refuse("shareUser is couple");
  if (target.One<UserOptionSettingsInfo>().enableExclusiveMode) Refuse("shareUser set exclusive mode");
  if (!UserDetailExtends::CanMatching(target.detail())) Refuse("shareUser is under the matching age");
  CheckPlayerText(request.message.value_or(""), PlayerText::OfferMessage, "message");

  const PropertyType card = request.isPairOfferSuper ? PropertyType::SuperMatchingCard : PropertyType::MatchingCard;
  Spend(player, PropertyItem(card, 1), "No enough matching card");
  player.All<PairReaction>().Add({.targetUserId = target.id(), .isOffer = true, .reactedAt = QenEnv::Now()});
  target.All<PendingPairOffer>().Add(
      {.senderId = player.id(),
       .isSuper = request.isPairOfferSuper,
       .isOfferedAsMatchingBoost = player.detail().matchingBoostExpirationTime > QenEnv::Now(),
       .message = request.message.value_or(""),
       .offeredAt = QenEnv::Now()});
  Notify(target, NotificationNoticeEventType::PairOffered, player.id());
  // The receiver's app learns of it now, from the server, since it takes nothing from a stranger's own word.
  TellToFetch(target, player);
  return {.restMatchingCardNum = CountOf(player, PropertyItem(PropertyType::MatchingCard, 1))};
}

PairIgnoreApiResponse Ignore(Call& call, const PairIgnoreApiRequest& request) {
  const Player player = call.player();
  const Player target = call.RequirePlayer(request.shareUserId);
  RequireCard(player, PropertyType::MatchingCard);
  if (!player.All<PairReaction>().Find(&PairReaction::targetUserId, target.id()))
    player.All<PairReaction>().Add({.targetUserId = target.id(), .reactedAt = QenEnv::Now()});
  return {.restMatchingCardNum = CountOf(player, PropertyItem(PropertyType::MatchingCard, 1))};
}

PairViewOfferListApiResponse ViewOffers(Call& call, const PairViewOfferListApiRequest&) {
  const Player player = call.player();
  const UserMatchingFilterInfo& filter = player.One<ReceivedOfferFilter>().filter;
  PairViewOfferListApiResponse response;
  response.lastUpdateTime = QenEnv::Epoch();
  for (const PendingPairOffer& offer : player.All<PendingPairOffer>()) {
    response.lastUpdateTime = std::max(response.lastUpdateTime, offer.offeredAt);
    const std::optional<Player> sender = call.FindPlayer(offer.senderId);
    if (!sender || !sender->IsRegistered() || HasCouple(*sender) || player.GardenSharedWith(sender->id())) continue;
    if (!Passes(player, filter, *sender)) continue;
    (offer.isSuper ? response.pairOfferSuperUserDataProfileList : response.userDataProfileList)
        .push_back(ProfileOf(*sender));
    if (offer.isOfferedAsMatchingBoost) response.offeredAsMatchingBoostUserIdList.push_back(sender->id());
  }
  for (const PairReaction& reaction : player.All<PairReaction>()) {
    const std::optional<Player> target = call.FindPlayer(reaction.targetUserId);
    const PendingPairOffer* sent = target ? OfferFrom(*target, player.id()) : nullptr;
    if (!sent || !sent->isSuper) continue;
    // An offer's userId is its sender and its shareUserId the one it went to.
    response.sentUserPairOfferSuperList.push_back({{.id = sent->id,
                                                    .userId = player.id(),
                                                    .shareUserId = target->id(),
                                                    .message = sent->message,
                                                    .isOfferedAsMatchingBoost = sent->isOfferedAsMatchingBoost},
                                                   target->One<UserInfo>().lastAccess,
                                                   FreeHeartplotCount(*target)});
  }
  return response;
}

// Those whom the player passed over, in the order they were passed; not those the player made an offer to.
PairViewIgnoreListApiResponse ViewIgnoreList(Call& call, const PairViewIgnoreListApiRequest&) {
  PairViewIgnoreListApiResponse response;
  for (const PairReaction& reaction : call.player().All<PairReaction>()) {
    if (reaction.isOffer) continue;
    const std::optional<Player> ignored = call.FindPlayer(reaction.targetUserId);
    if (ignored && ignored->IsRegistered()) response.userList.push_back(ignored->One<UserInfo>());
  }
  return response;
}

PendingPairOffer RequireOffer(Player receiver, int64_t senderId) {
  const PendingPairOffer* offer = OfferFrom(receiver, senderId);
  if (!offer) Refuse("UserPairOffer or UserPairOfferSuper not found");
  return *offer;
}

void Accept(Call& call, const PairAcceptApiRequest& request) {
  const Player player = call.player();
  // Sent again after its answer was lost: the garden stands already.
  if (!OfferFrom(player, request.shareUserId) && player.GardenSharedWith(request.shareUserId)) return;
  const PendingPairOffer offer = RequireOffer(player, request.shareUserId);
  const Player sender = call.RequirePlayer(request.shareUserId);
  // The one who accepts founds the garden, so that the refusals speak of "user" and "target user" as the app expects.
  const Garden garden = FoundSharedGarden(player, sender);
  for (const Garden side : garden.sides()) side.info().isPairOfferSuper = offer.isSuper;
  player.All<PendingPairOffer>().Remove(offer.id);
  if (const PendingPairOffer* crossed = OfferFrom(sender, player.id()))
    sender.All<PendingPairOffer>().Remove(crossed->id);
  Notify(sender, NotificationNoticeEventType::PairAccepted, player.id());
  // The sender's app learns of it now, not at its next call.
  TellToFetch(sender, player);
}

void Deny(Call& call, const PairDenyApiRequest& request) {
  const Player player = call.player();
  const PendingPairOffer* offer = OfferFrom(player, request.shareUserId);
  if (!offer) Refuse("UserPairOffer not found");
  player.All<PendingPairOffer>().Remove(offer->id);
}

PairGetOfferFilterApiResponse GetOfferFilter(Call& call, const PairGetOfferFilterApiRequest&) {
  return {.userOfferFilter = call.player().One<ReceivedOfferFilter>().filter};
}

void UpdateOfferFilter(Call& call, const PairUpdateOfferFilterApiRequest& request) {
  UserMatchingFilterInfo filter = request.userOfferFilter;
  filter.userId = call.player().id();
  call.player().One<ReceivedOfferFilter>().filter = filter;
}

PairUseMatchingBoostTicketApiResponse UseBoostTicket(Call& call, const PairUseMatchingBoostTicketApiRequest&) {
  const Player player = call.player();
  const ItemMI ticket = PropertyItem(PropertyType::MatchingBoostTicket, 1);
  Spend(player, ticket, "No enough matching boost ticket");
  DateTime& until = player.detail().matchingBoostExpirationTime;
  until = std::max(until, QenEnv::Now()).AddMinutes(ConstMatching::BoostTime());
  return {.restBoostTicketNum = CountOf(player, ticket), .boostExpirationTime = until};
}

// Everyone the player passed over or made an offer to may be proposed again.
DevelopResetMatchingApiResponse DevelopResetMatching(Call& call, const DevelopResetMatchingApiRequest&) {
  call.player().All<PairReaction>().Clear();
  return {.isReset = true};
}

const Endpoints kEndpoints{Find,           DevelopFind,       Offer,          Ignore,
                           ViewOffers,     ViewIgnoreList,    Accept,         Deny,
                           GetOfferFilter, UpdateOfferFilter, UseBoostTicket, DevelopResetMatching};

}  // namespace
}  // namespace velmora::devserver
