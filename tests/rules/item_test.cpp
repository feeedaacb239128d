// What a player holds of an item, what an item reference becomes, the row of each kind, and who is kept from chatting.
#include <gmock/gmock.h>

#include "base/enum.h"
#include "master/constants/const_manager.h"
#include "master/language.h"
#include "master/tables/system.h"
#include "rules/chat_restriction.h"
#include "rules/item.h"
#include "rules/item_kinds.h"
#include "tests/support/logged_errors.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

// A fixed present, passed to each call that compares end dates, so that a ticket can end at
// exactly this instant.
const DateTime kNow{2024, 5, 10, 12, 0};

UserPropertyInfo Property(PropertyType property, int num) {
  UserPropertyInfo held;
  held.propertyId = property;
  held.num = num;
  return held;
}

// The ticket's id is left at its default, since tickets are counted together and not looked up by
// id.
UserGachaTicketInfo Ticket(int num, DateTime endDate) {
  UserGachaTicketInfo ticket;
  ticket.num = num;
  ticket.endDate = endDate;
  return ticket;
}

UserStampInfo Stamp(int64_t stampId, int num) {
  UserStampInfo stamp;
  stamp.stampId = stampId;
  stamp.num = num;
  return stamp;
}

// Each record type names its id field differently, so the caller passes a pointer to that member.
// The fields that are not set here keep their defaults.
template <class Holding>
Holding Held(int64_t Holding::* idMember, int64_t id, int num) {
  Holding held;
  held.*idMember = id;
  held.num = num;
  return held;
}

// 60 free and 40 paid orbs, 5 coins and no hearts, three tickets of which one ends now, and two kinds of stamp.
struct Holdings : testing::Test {
  Holdings() {
    UseShippedMaster();
    // The currency is optional and has to be created before its parts can be set.
    data.userCurrency.emplace();
    data.userCurrency->free = 60;
    data.userCurrency->paid = 40;
    data.userPropertyList = {Property(PropertyType::Coin, 5), Property(PropertyType::Heart1, 0)};
    // The ticket that ends soonest among the valid ones stands last, so taking the first entry
    // would give a wrong expiry date.
    data.userGachaTicketList = {Ticket(2, kNow.AddDays(3)), Ticket(1, kNow), Ticket(4, kNow.AddDays(1))};
    data.userStampList = {Stamp(10, 1), Stamp(11, 2)};
  }

  UserDataInfo data;
};

TEST_F(Holdings, AreCountedByTheRuleOfTheirKind) {
  using enum ItemType;
  struct Case {
    ItemType type;
    int64_t id;
    int count;
    const char* why;
  };
  for (const Case& c : {
           // The id picks a part of the currency: 1 the free orbs, 2 the paid ones and 5 their
           // sum, 60 + 40. The tickets give 2 + 4 = 6, because the one that ends at kNow has
           // already ended, and the stamps give 1 + 2 = 3.
           Case{Currency, 1, 60, "the free part"},
           Case{Currency, 2, 40, "the paid part"},
           Case{Currency, 5, 100, "both parts"},
           Case{Property, static_cast<int64_t>(PropertyType::Coin), 5, "the record of that id"},
           Case{Property, static_cast<int64_t>(PropertyType::Heart2), 0, "no record"},
           Case{GachaTicket, 99, 6, "the tickets that have not ended, whatever the id"},
           Case{Stamp, 10, 3, "every stamp, whatever the id"},
           Case{Ribbon, 1, 0, "ribbons are not listed"},
           Case{VoteTicket, 1, 0, "vote tickets are not listed"},
       }) {
    EXPECT_EQ(ItemUtil::GetPossessionNum(data, c.type, c.id, kNow), c.count) << c.why;
  }
  EXPECT_FALSE(ItemUtil::HasProperty(data, PropertyType::Heart1)) << "a record with a count of 0";
  // When the property is zero there is no record to look for, and the third argument itself
  // becomes the answer.
  EXPECT_TRUE(ItemUtil::HasProperty(data, {}, true));
  EXPECT_FALSE(ItemUtil::HasProperty(data, {}, false));
  // The earliest end among the tickets that are still valid: the one ending now is skipped, and
  // one day is sooner than three. A kind without an end date, or an empty ticket list, gives the
  // epoch.
  EXPECT_EQ(ItemUtil::GetPossessionExpirationDate(data, GachaTicket, kNow), kNow.AddDays(1));
  EXPECT_EQ(ItemUtil::GetPossessionExpirationDate(data, Stamp, kNow), QenEnv::Epoch());
  data.userGachaTicketList.clear();
  EXPECT_EQ(ItemUtil::GetPossessionExpirationDate(data, GachaTicket, kNow), QenEnv::Epoch());
}

TEST_F(Holdings, AReferenceBecomesARecordOfItsKind) {
  // No record type exists for this kind, so callers have to expect null.
  EXPECT_EQ(ItemUtil::CreateUserItemInfo({.itemType = ItemType::VoteTicket, .itemId = 1, .num = 1}), nullptr);
  const UserItemPtr orbs = ItemUtil::CreateUserItemInfo({.itemType = ItemType::Currency, .itemId = 1, .num = 30});
  EXPECT_EQ(orbs->num, 30);
  // The count goes into the num that the records have in common. The free and paid parts stay 0,
  // so total() must not be used to read the amount of such a reference.
  EXPECT_EQ(std::dynamic_pointer_cast<const UserCurrencyInfo>(orbs)->total(), 0);
  const UserItemPtr ticket = ItemUtil::CreateUserItemInfo({.itemType = ItemType::GachaTicket, .itemId = 77, .num = 1});
  // For a ticket the reference's id lands in the record's own id, and itemId() stays 0.
  EXPECT_EQ(ticket->id, 77);
  EXPECT_EQ(ticket->itemId(), 0);

  // References merge only if their extended parameters agree as well as their kind and id. The two
  // plain crops give 2 + 2 = 4 and the two with a quality give 1 + 1 = 2, in two separate entries.
  const ItemMI sweet{.itemType = ItemType::Crop, .itemId = 3, .num = 1, .extendedParameters = R"({"quality":1})"};
  const ItemMI plain{.itemType = ItemType::Crop, .itemId = 3, .num = 2};
  const std::vector<ItemMI> merged = ItemUtil::PutTogetherItemMI({plain, sweet, plain, sweet});
  ASSERT_EQ(merged.size(), 2);
  EXPECT_EQ(merged[0].num, 4);
  EXPECT_EQ(merged[1].num, 2);
}

// A plain function for each record type, so that the table of cases can hold its address. A null
// holding gives false, because casting a null pointer gives null.
template <class Record>
bool Is(const UserItemPtr& holding) {
  return std::dynamic_pointer_cast<const Record>(holding) != nullptr;
}

// Each kind, a reference to an item of it that the fixture holds, and what its row makes of that reference.
TEST_F(Holdings, EveryKindHasOneRowThatHoldsCountsNamesAndDrawsIt) {
  data.userSeedList = {Held<UserSeedInfo>(&UserSeedInfo::seedId, 10130001, 3)};
  data.userCropList = {Held<UserCropInfo>(&UserCropInfo::cropId, 101, 4)};
  data.userFertilizerList = {Held<UserFertilizerInfo>(&UserFertilizerInfo::fertilizerId, 1, 5)};
  data.userObjeList = {Held<UserObjeInfo>(&UserObjeInfo::objeId, 100001, 1)};
  data.userMaterialList = {Held<UserMaterialInfo>(&UserMaterialInfo::materialId, 1, 6)};
  data.userAvatarEquipmentList = {Held<UserAvatarEquipmentInfo>(&UserAvatarEquipmentInfo::avatarEquipmentId, 1001, 2)};

  using enum ItemType;
  using enum ItemPicture;
  struct Case {
    ItemType type;
    int64_t id;
    bool (*isHeldAs)(const UserItemPtr&);  // Null for a kind that no record holds.
    // What itemId() of the created record answers. It is 0 for currency and tickets, whose records
    // do not give back the id of the reference.
    int64_t recordItemId;
    int count;
    bool isNamed;
    bool isDescribed;
    ItemPicture picture;
    bool hasKindIcon;
  };
  constexpr auto kCoin = static_cast<int64_t>(PropertyType::Coin);
  // A count need not belong to the id in its row: stamp 101 counts 3 although the fixture holds
  // stamps 10 and 11, and ticket 77 counts 6. Both kinds are summed over their whole list.
  const Case cases[] = {
      {Currency, 2, Is<UserCurrencyInfo>, 0, 40, true, false, KindIcon, true},
      {Property, kCoin, Is<UserPropertyInfo>, kCoin, 5, true, false, GardenHeart, true},
      {Seed, 10130001, Is<UserSeedInfo>, 10130001, 3, true, true, KindIcon, true},
      {Crop, 101, Is<UserCropInfo>, 101, 4, true, true, KindIcon, true},
      {Fertilizer, 1, Is<UserFertilizerInfo>, 1, 5, true, true, KindIcon, true},
      {Obje, 100001, Is<UserObjeInfo>, 100001, 1, true, true, ObjeFirstBuild, false},
      {Material, 1, Is<UserMaterialInfo>, 1, 6, true, true, KindIcon, true},
      {AvatarEquipment, 1001, Is<UserAvatarEquipmentInfo>, 1001, 2, true, false, KindIcon, true},
      {GachaTicket, 77, Is<UserGachaTicketInfo>, 0, 6, true, false, KindIcon, true},
      {Stamp, 101, Is<UserStampInfo>, 101, 3, true, false, KindIcon, true},
      {Ribbon, 101, Is<UserRibbonInfo>, 101, 0, true, false, KindIcon, true},
      {VoteTicket, 1, nullptr, 0, 0, false, false, Fixed, false},
      {RoyalPass, 1, nullptr, 0, 0, false, false, Fixed, false},
  };
  ASSERT_EQ(std::size(cases), ItemKinds::All().size()) << "a kind without a case";
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    const ItemKind& kind = ItemKinds::Of(c.type);
    // Of also answers for a kind it does not know, so the row's own type has to be compared to
    // show that the right row was found.
    EXPECT_EQ(kind.type, c.type);
    const UserItemPtr holding =
        ItemUtil::CreateUserItemInfo({.itemType = c.type, .itemId = c.id, .ownerUserId = 9, .num = 2});
    if (c.isHeldAs) {
      // An assertion that ends the test, because the lines after it read through the pointer.
      ASSERT_TRUE(holding && c.isHeldAs(holding));
      EXPECT_EQ(holding->itemType(), c.type);
      EXPECT_EQ(holding->itemId(), c.recordItemId);
      EXPECT_EQ(holding->ownerUserId, 9);
      EXPECT_EQ(holding->num, 2);
    } else {
      EXPECT_EQ(holding, nullptr);
    }
    EXPECT_EQ(ItemUtil::GetPossessionNum(data, c.type, c.id, kNow), c.count);
    // Only whether there is a text is compared, not its wording, so a changed translation in the
    // master does not break the table.
    const NameAndDescription words = kind.words(c.id);
    EXPECT_EQ(!words.name.empty(), c.isNamed) << words.name;
    EXPECT_EQ(!words.description.empty(), c.isDescribed) << words.description;
    EXPECT_EQ(kind.picture, c.picture);
    // A fixed picture is the one sort that carries its own address. The row must have an address
    // exactly when it says Fixed.
    EXPECT_EQ(kind.picture == Fixed, !kind.pictureAddress.empty());
    EXPECT_EQ(kind.hasKindIcon, c.hasKindIcon);
  }
}

// A stamp's name is the one text of its row, whatever the reader's language; a ribbon's is read in the reader's.
TEST_F(Holdings, AStampIsNamedAlikeInEveryLanguageAndARibbonInTheReaders) {
  // The chosen language stays in force after the call, so choosing it and reading the name are
  // kept together. The name is returned as a copy, which the next change of language cannot alter.
  const auto nameIn = [](InAppLanguage language, ItemType type, int64_t id) {
    SetCurrentLanguage(language);
    return ItemKinds::Of(type).words(id).name;
  };
  for (const int64_t stampId : {101, 201}) {
    SCOPED_TRACE(stampId);
    const std::string english = nameIn(InAppLanguage::CanadianEnglish, ItemType::Stamp, stampId);
    // Without this check, a stamp with no name in any language would pass the comparison below.
    ASSERT_FALSE(english.empty());
    for (const InAppLanguage language :
         {InAppLanguage::Japanese, InAppLanguage::Korean, InAppLanguage::TraditionalChinese}) {
      EXPECT_EQ(nameIn(language, ItemType::Stamp, stampId), english) << EnumName(language);
    }
  }
  // The two arguments may be evaluated in either order. That does no harm, since each call sets
  // its own language before it reads.
  EXPECT_NE(nameIn(InAppLanguage::Japanese, ItemType::Ribbon, 101),
            nameIn(InAppLanguage::CanadianEnglish, ItemType::Ribbon, 101));
}

// Nothing, as None is, and with no word in the log.
TEST_F(Holdings, AKindThisAppDoesNotKnowIsNothing) {
  // A number outside the enumerators, as a newer server could send.
  const auto unknown = static_cast<ItemType>(200);
  // Asked more than once, so that an answer that differs after the first lookup would show.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ItemUtil::CreateUserItemInfo({.itemType = unknown, .itemId = 1, .num = 1}), nullptr);
    EXPECT_EQ(ItemUtil::GetPossessionNum(data, unknown, 1, kNow), 0);
    EXPECT_EQ(ItemKinds::Of(unknown).picture, ItemPicture::None);
    // The row for an unknown kind still has a function for its words, so a caller can call it
    // without testing it first.
    EXPECT_EQ(ItemKinds::Of(unknown).words(1).name, "");
  }
  EXPECT_THAT(ItemUtil::CreateUserItemInfo({{.itemType = ItemType::VoteTicket, .itemId = 1, .num = 1},
                                            {.itemType = ItemType::Seed, .itemId = 10130001, .num = 1}}),
              testing::ElementsAre(testing::Pointee(testing::Property(&UserItemInfo::itemType, ItemType::Seed))))
      << "a list keeps only the references that have a record";
}

TEST_F(Holdings, DoubledCoinsAreSplitWithTheOddCoinInTheBonus) {
  // The count of 5 already includes the doubling. Half of it rounded down, 2, is the ordinary
  // part, and the remaining 3 are the bonus. Property 6 is not split and keeps its single row of
  // 5.
  const auto rows = ItemUtil::GetReceivedItemList(
      {ItemUtil::CreateUserItemInfo({.itemType = ItemType::Property, .itemId = 1, .num = 5}),
       ItemUtil::CreateUserItemInfo({.itemType = ItemType::Property, .itemId = 6, .num = 5})},
      true);
  std::vector<std::pair<int, bool>> counts;
  for (const ReceivedItemInfo& row : rows) counts.emplace_back(row.userItem->num, row.isBonus);
  EXPECT_THAT(counts, testing::ElementsAre(std::pair(2, false), std::pair(3, true), std::pair(5, false)));
}

TEST(ChatRestriction, LastsItsSecondsFromItsStartOrForeverForTheListed) {
  UseShippedMaster();
  // Replaces the whole table of constants with these two rows. The cache has to be cleared
  // afterwards, or a value read for an earlier case could still answer for the next one.
  const auto restrict = [](std::string seconds, std::string listed) {
    MasterRecord::SetMasterOf<ConstMB>(
        {{.id = 1, .name = "ChatRestrictionExpirationSeconds", .value = seconds},
         {.id = 2, .name = "ChatRestrictionApplyPermanentlyUserIdList", .value = listed}});
    ConstManager::ClearCache();
  };
  UserDetailInfo detail;
  detail.userId = 7;
  // Asked before a start date is set; without one there is no restriction, whatever the constants
  // say.
  EXPECT_FALSE(ChatUtil::IsChatRestriction(detail, kNow)) << "never restricted";
  detail.chatRestrictionStartDate = kNow.AddSeconds(-60);
  struct Case {
    const char* seconds;
    const char* listed;
    bool isRestricted;
  };
  // The start lies 60 seconds back. With 61 seconds the restriction has one second left, and with
  // 60 it ends at exactly kNow and no longer holds. User 7 is on the list of the second case, so a
  // duration of 0 does not free them.
  for (const Case& c : {Case{"0", "", false}, Case{"0", "3,7", true}, Case{"61", "", true}, Case{"60", "", false}}) {
    restrict(c.seconds, c.listed);
    EXPECT_EQ(ChatUtil::IsChatRestriction(detail, kNow), c.isRestricted) << c.seconds << " [" << c.listed << "]";
  }
}

}  // namespace
}  // namespace velmora
