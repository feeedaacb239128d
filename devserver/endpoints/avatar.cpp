// Saving and wearing outfits, and marking avatar equipment.

#include "records/endpoints/avatar.h"

#include "devserver/core/database.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/core/id_lists.h"
#include "devserver/host/published_files.h"
#include "devserver/services/players.h"
#include "master/master_record.h"
#include "rules/avatar.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// Lets a player save outfits in numbered decks and wear them. Update checks the whole outfit
// before it touches the deck, then wears what it has saved; ApplyDeck wears a deck as it was
// stored. Both go through Wear, which copies the outfit, moves changedTime on and removes the
// picture of the worn outfit. The remaining handlers read a deck, set its tag, or mark and lock
// equipment, and leave the worn outfit alone. RequireDeck hands out the record itself, so writes
// through it change the player's data.
UserAvatarDeckInfo& RequireDeck(Player player, int64_t deckNo) {
  UserAvatarDeckInfo* deck = player.All<UserAvatarDeckInfo>().Find(&UserAvatarDeckInfo::deckNo, deckNo);
  if (!deck) Refuse(Format("There is no deck {0}", deckNo));
  return *deck;
}

// A record alone is not ownership: one whose num is 0 does not count.
bool Owns(Player player, int64_t avatarEquipmentId) {
  return player.All<UserAvatarEquipmentInfo>().Find([&](const UserAvatarEquipmentInfo& equipment) {
    return equipment.avatarEquipmentId == avatarEquipmentId && equipment.num > 0;
  });
}

void RequireWearable(Player player, const AvatarOutfit& outfit) {
  for (const AvatarUtil::OutfitSlot& slot : AvatarUtil::OutfitSlots()) {
    // Each slot names its field of the outfit through a member pointer, so this one loop checks
    // all the listed slots; 0 is an empty slot.
    const int64_t id = outfit.*slot.id;
    if (id == 0) continue;
    const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(id);
    if (!row || row->type != slot.type) Refuse(Format("{0} is not worn as {1}", id, slot.type));
    // Bottoms hidden under a one-piece count as unworn, and so may have been given away.
    const bool isHidden =
        slot.type == AvatarEquipmentType::Bottoms && AvatarUtil::IsOnePiece(outfit.topsId, outfit.topsColorListIndex);
    if (!isHidden && !Owns(player, id)) Refuse(Format("The equipment {0} is not owned", id));
  }
  // A record of a pet that was never scouted does not make it the player's.
  const UserPetInfo* pet =
      outfit.petId == 0 ? nullptr : player.All<UserPetInfo>().Find(&UserPetInfo::petId, outfit.petId);
  if (outfit.petId != 0 && (!pet || !DateTimeUtil::IsSet(pet->scoutTime))) {
    Refuse(Format("The pet {0} is not owned", outfit.petId));
  }
  const ActionMB* pose = GetMasterOf<ActionMB>().Get(outfit.actionId);
  if (outfit.actionId != 0 && (!pose || pose->type != ActionType::Pose))
    Refuse(Format("{0} is no pose", outfit.actionId));
}

// Without its picture on the server, others draw the outfit themselves until the new one is uploaded.
void WithdrawThumbnail(Call& call, const std::string& path) {
  call.store().database().RemoveFile(Format("{0}{1}.png", Locations::kThumbnails, path));
}

// The time it stamps may run ahead of the clock: changes made at 10:00:05.2 and 10:00:05.6 are
// stamped 10:00:05.2 and 10:00:06.2.
const UserAvatarInfo& Wear(Call& call, const UserAvatarDeckInfo& deck) {
  auto& worn = call.player().One<UserAvatarInfo>();
  // The cast limits the assignment to the outfit that both records share, so the other fields of
  // the worn record, such as userId, keep their values.
  static_cast<AvatarOutfit&>(worn) = deck;
  worn.deckNo = deck.deckNo;
  // Thumbnails are cached by the second of the change, so no two changes may share one.
  worn.changedTime = std::max(QenEnv::Now(), worn.changedTime + TimeSpan::FromSeconds(1));
  WithdrawThumbnail(call, Format("default/{0}", worn.userId));
  return worn;
}

void Update(Call& call, const AvatarUpdateApiRequest& request) {
  UserAvatarDeckInfo& deck = RequireDeck(call.player(), request.deckNo);
  RequireWearable(call.player(), request);
  if (request.name) CheckPlayerText(*request.name, PlayerText::DeckName, "name");
  static_cast<AvatarOutfit&>(deck) = request;
  // A request without a name keeps the deck's present one.
  deck.name = request.name.value_or(deck.name);
  // Deck and worn outfit get the same time. Wear copies from the deck, so the deck must hold the
  // new outfit by this point.
  deck.changedTime = Wear(call, deck).changedTime;
  WithdrawThumbnail(call, Format("avatarDeck/{0}/{1}", deck.userId, deck.deckNo));
  Announce(Progress{call.garden(), QuestType::USER_CHANGE_AVATAR_DECK_SLOT_X, 1, deck.deckNo});
}

AvatarApplyDeckApiResponse ApplyDeck(Call& call, const AvatarApplyDeckApiRequest& request) {
  return {.userAvatar = Wear(call, RequireDeck(call.player(), request.deckNo))};
}

AvatarGetDeckApiResponse GetDeck(Call& call, const AvatarGetDeckApiRequest& request) {
  return {.userAvatarDeck = RequireDeck(call.player(), request.deckNo)};
}

void RegisterDeckTag(Call& call, const AvatarRegisterAvatarDeckTagApiRequest& request) {
  UserAvatarDeckInfo& deck = RequireDeck(call.player(), request.deckNo);
  // Negative ids are read as 0, which takes the tag off without further checks.
  const int64_t tagId = std::max<int64_t>(request.avatarDeckTagId, 0);
  // A tag that the deck already carries is let through, since the search below would find this
  // very deck and refuse.
  if (tagId != 0 && tagId != deck.avatarDeckTagId) {
    if (!GetMasterOf<AvatarDeckTagMB>().Get(tagId)) Refuse(Format("There is no deck tag {0}", tagId));
    if (call.player().All<UserAvatarDeckInfo>().Find(&UserAvatarDeckInfo::avatarDeckTagId, tagId)) {
      Refuse("Another deck carries this tag");
    }
  }
  deck.avatarDeckTagId = tagId;
}

void UpdateFavoriteStatus(Call& call, const AvatarUpdateFavoriteStatusApiRequest& request) {
  const auto& ids = request.userAvatarEquipmentIdList;
  // The two lists are read in step by index, so a shorter list of marks would be read past its
  // end.
  if (ids.size() != request.itemFavoriteTypeList.size()) Refuse("Each piece of equipment needs one mark");
  for (size_t i = 0; i < ids.size(); ++i) {
    const ItemFavoriteType mark = request.itemFavoriteTypeList[i];
    if (!IsDefined(mark)) Refuse("There is no such mark");
    // The list holds at most one mark: None empties it, and any other replaces what was there.
    call.player().All<UserAvatarEquipmentInfo>().Require(ids[i]).itemFavoriteTypeList.assign(
        mark == ItemFavoriteType::None ? 0 : 1, mark);
  }
}

void UpdateLockStatus(Call& call, const AvatarUpdateLockStatusApiRequest& request) {
  for (const int64_t id : DistinctIds(request.userAvatarEquipmentIdList, "userAvatarEquipmentIdList")) {
    call.player().All<UserAvatarEquipmentInfo>().Require(id).isLocked = request.isLocked;
  }
}

const Endpoints kEndpoints{Update, ApplyDeck, GetDeck, RegisterDeckTag, UpdateFavoriteStatus, UpdateLockStatus};

}  // namespace
}  // namespace velmora::devserver
