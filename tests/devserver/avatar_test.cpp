/*
 * Checks what the server lets a player wear and what it keeps about outfits, decks, equipment and
 * pets. Most tests build a request from the outfit worn now, change one part of it and look at the
 * refusal or at the data that follows. Each test has a server and a player of its own, so grants
 * and decks do not carry over.
 */
#include "records/endpoints/avatar.h"

#include <gmock/gmock.h>

#include "records/endpoints/pet.h"
#include "records/endpoints/thumbnail.h"
#include "rules/item.h"
#include "tests/support/dev_server.h"
#include "tests/support/pictures.h"

namespace velmora {
namespace {

class ServerAvatar : public testing::Test {
 protected:
  AvatarUpdateApiRequest Change(int64_t AvatarOutfit::* member, int64_t value, int32_t deckNo = 2) const {
    AvatarUpdateApiRequest request;
    // Only the outfit part of the worn avatar is copied, so everything but the one changed member
    // stays as the server last gave it.
    static_cast<AvatarOutfit&>(request) = *mio.Data().userAvatar;
    request.*member = value;
    request.deckNo = deckNo;
    return request;
  }

  // The player is made from the server, so the server has to be declared first.
  DevServer server;
  ApiUser mio = server.NewUser();
};

TEST_F(ServerAvatar, EveryChangeOfOutfitGetsALaterSecondAndWithdrawsTheOldThumbnail) {
  const UserAvatarInfo first = *mio.Data().userAvatar;
  const std::string thumbnail = Format("contents/thumbnail-data/default/{0}.png", mio.id());
  mio.Call(ThumbnailRegisterApiRequest{.imageFileBase64 = ToBase64(SmallPng()),
                                       .thumbnailRegistrationType = ThumbnailRegistrationType::Default});
  EXPECT_EQ(server.Get(thumbnail).status, 200);

  const UserAvatarInfo second = *mio.Call(Change(&AvatarOutfit::topsId, 2006)).userData->userAvatar;
  EXPECT_EQ(second.deckNo, 2);
  // The times must be a full second apart even when the changes follow each other at once.
  EXPECT_GE(second.changedTime, first.changedTime + TimeSpan::FromSeconds(1));
  EXPECT_EQ(server.Get(thumbnail).status, 404);

  const UserAvatarInfo third = mio.Call(AvatarApplyDeckApiRequest{.deckNo = 1}).userAvatar;
  // Deck 1 still holds the first outfit, as the change went to deck 2. Wearing it again counts as
  // a change with a later time.
  EXPECT_TRUE(third.IsSameAvatar(first));
  EXPECT_GE(third.changedTime, second.changedTime + TimeSpan::FromSeconds(1));
  EXPECT_EQ(mio.Call(AvatarGetDeckApiRequest{.deckNo = 2}).userAvatarDeck.topsId, 2006);
}

TEST_F(ServerAvatar, RefusesWhatThePlayerCannotWear) {
  for (const auto& request :
       {Change(&AvatarOutfit::topsId, 2011), Change(&AvatarOutfit::topsId, 3001), Change(&AvatarOutfit::petId, 1),
        Change(&AvatarOutfit::actionId, 6), Change(&AvatarOutfit::topsId, 2001, 99)}) {
    EXPECT_NE(mio.RefusalOf(request), "");
  }
  // The same request passes once the item is held, which shows that owning it was what it lacked.
  server.Grant(mio.id(), {{.itemType = ItemType::AvatarEquipment, .itemId = 2011, .num = 1}});
  EXPECT_EQ(mio.RefusalOf(Change(&AvatarOutfit::topsId, 2011)), "");
}

TEST_F(ServerAvatar, KeepsTagsMarksAndLocks) {
  using Tag = AvatarRegisterAvatarDeckTagApiRequest;
  mio.Call(Tag{.deckNo = 1, .avatarDeckTagId = 1});
  EXPECT_NE(mio.RefusalOf(Tag{.deckNo = 2, .avatarDeckTagId = 1}), "");
  // A request without a tag takes the tag off deck 1, which frees it for deck 2.
  mio.Call(Tag{.deckNo = 1});
  mio.Call(Tag{.deckNo = 2, .avatarDeckTagId = 1});

  const int64_t id = mio.Data().userAvatarEquipmentList.at(0).id;
  const AvatarUpdateLockStatusApiRequest lock{.userAvatarEquipmentIdList = {id}, .isLocked = true};
  // The id belongs to the first player's equipment, so another player may not lock it.
  EXPECT_NE(server.NewUser("Ren").RefusalOf(lock), "");
  EXPECT_NE(mio.RefusalOf(AvatarUpdateFavoriteStatusApiRequest{.userAvatarEquipmentIdList = {id}}), "");
  mio.Call(lock);
  mio.Call(AvatarUpdateFavoriteStatusApiRequest{.userAvatarEquipmentIdList = {id},
                                                .itemFavoriteTypeList = {ItemFavoriteType::Heart}});
  const UserAvatarEquipmentInfo marked = mio.Data().userAvatarEquipmentList.at(0);
  // Lock and mark were set by separate calls, and neither may undo the other.
  EXPECT_TRUE(marked.isLocked);
  EXPECT_THAT(marked.itemFavoriteTypeList, testing::ElementsAre(ItemFavoriteType::Heart));
}

TEST_F(ServerAvatar, ScoutsAPetOnceForItsTokensAndOnlyThenLetsItBeWorn) {
  const ItemMI tokens{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::PetToken)};
  const auto tokensHeld = [&] { return ItemUtil::GetPossessionNum(mio.Data(), PropertyType::PetToken); };
  // Nine tokens are one short of the price, and the refused scouting must take none of them.
  server.Grant(mio.id(), {{.itemType = tokens.itemType, .itemId = tokens.itemId, .num = 9}});
  EXPECT_NE(mio.RefusalOf(PetScoutApiRequest{.petId = 1}), "");
  EXPECT_EQ(tokensHeld(), 9);
  EXPECT_NE(mio.RefusalOf(Change(&AvatarOutfit::petId, 1)), "");

  server.Grant(mio.id(), {{.itemType = tokens.itemType, .itemId = tokens.itemId, .num = 1}});
  const UserPetInfo pet = mio.Call(PetScoutApiRequest{.petId = 1}).userPet;
  EXPECT_EQ(pet.petId, 1);
  EXPECT_GT(pet.scoutTime, QenEnv::Epoch());
  EXPECT_EQ(tokensHeld(), 0);
  // With the price in hand again, the next refusal comes from already having the pet and not from
  // a lack of tokens.
  server.Grant(mio.id(), {{.itemType = tokens.itemType, .itemId = tokens.itemId, .num = 10}});
  EXPECT_NE(mio.RefusalOf(PetScoutApiRequest{.petId = 1}), "");
  EXPECT_NE(mio.RefusalOf(PetScoutApiRequest{.petId = 99}), "");
  EXPECT_EQ(mio.RefusalOf(Change(&AvatarOutfit::petId, 1)), "");
}

}  // namespace
}  // namespace velmora
