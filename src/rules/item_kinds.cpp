/*
 * Builds a constant table with one row for each kind of item, whose function pointers make a
 * holding, count it, name it and read its grade and present cost. The templates at the top turn a
 * record type, a user data list or a master column into a plain function of the signature that the
 * row needs. `Of` finds a row by using the kind's value as an index, which a compile-time check on
 * the row order makes valid. User data and master tables are read only when a caller invokes one
 * of the pointers.
 */
#include "rules/item_kinds.h"

#include "base/format.h"
#include "base/lists.h"
#include "master/enums/item_extends.h"
#include "master/language.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "master/tables/obje.h"
#include "rules/item.h"

namespace velmora::ItemKinds {

namespace {

// Fills what the holdings built from a reference have in common. It returns the concrete record
// type, not `UserItemPtr`, so that the caller can still set the id member of that type.
template <class Record>
std::shared_ptr<Record> HoldingOf(const ItemMI& item) {
  auto holding = std::make_shared<Record>();
  holding->ownerUserId = item.ownerUserId;
  holding->num = item.num;
  return holding;
}

// For a record that takes no id from the reference. A currency holding made this way has the owner
// and the count, but does not say which part of the orbs was meant.
template <class Record>
UserItemPtr Holding(const ItemMI& item) {
  return HoldingOf<Record>(item);
}

// The reference's id goes into `IdMember`, converted to its type.
template <class Record, auto IdMember>
UserItemPtr Holding(const ItemMI& item) {
  // The cast lets one template serve both integer ids and enum ids such as `propertyId`.
  // `decltype` of a member reached through a pointer to member is a reference here, so it is
  // stripped to get the value type for the cast.
  auto holding = HoldingOf<Record>(item);
  (*holding).*IdMember = static_cast<std::remove_cvref_t<decltype((*holding).*IdMember)>>(item.itemId);
  return holding;
}

// A crop's quality travels in the reference's parameters, which the record reads itself.
UserItemPtr CropHolding(const ItemMI& item) { return UserCropInfo::CreateFromItemMI(item).Clone(); }

// Works on any list whose records derive from `UserItemInfo`; binding by reference reads `num`
// without copying the record. An empty list gives 0.
template <class List>
int TotalOf(const List& holdings) {
  int total = 0;
  for (const UserItemInfo& holding : holdings) total += holding.num;
  return total;
}

// The list is a template argument, so each list gets its own function that fits `ItemCount::held`,
// with no need for a captured state. Records of the same id are not added up: with two of them, 3
// and 4, the answer is 3.
template <auto List>
int HeldById(const UserDataInfo& data, int64_t itemId, DateTime) {
  const UserItemInfo* holding = FindBy(data.*List, &UserItemInfo::itemId, itemId);
  return holding ? holding->num : 0;
}

// The id is ignored: 2 of one stamp and 3 of another give 5, whichever stamp is asked for.
template <auto List>
int HeldInAll(const UserDataInfo& data, int64_t, DateTime) {
  return TotalOf(data.*List);
}

// Ties the rule to the function that applies it, so that a row cannot announce one way of counting
// and use another.
template <auto List>
constexpr ItemCount ById() {
  return {ItemCounting::ById, HeldById<List>};
}

int CurrencyPartOf(const UserDataInfo& data, int64_t itemId, DateTime) {
  // A user without a currency record holds no orbs; the reads below dereference it and rely on
  // this test.
  if (!data.userCurrency) return 0;
  if (itemId == ItemUtil::OrbItemId(CurrencyType::Free)) return data.userCurrency->free;
  if (itemId == ItemUtil::OrbItemId(CurrencyType::Paid)) return data.userCurrency->paid;
  return data.userCurrency->total();
}

// The caller passes `now`, so one moment decides for the whole list. With 2 tickets that end in an
// hour and 5 that ended yesterday, the total is 2.
int UnexpiredTicketsOf(const UserDataInfo& data, int64_t, DateTime now) {
  int total = 0;
  for (const UserGachaTicketInfo& ticket : data.userGachaTicketList) {
    if (ItemUtil::IsRunning(ticket, now)) total += ticket.num;
  }
  return total;
}

constexpr ItemCount kCurrencyParts{ItemCounting::CurrencyPart, CurrencyPartOf};
constexpr ItemCount kUnexpiredTickets{ItemCounting::AllUnexpired, UnexpiredTicketsOf};

template <auto List>
constexpr ItemCount AllOf() {
  return {ItemCounting::AllOfKind, HeldInAll<List>};
}

// Its `held` pointer stays null, so a caller has to test it before calling, as
// `ItemUtil::GetPossessionNum` does.
constexpr ItemCount kNotHeld{};

// `Key` must be an array with static storage, since a string literal cannot be a template
// argument; hence the named key constants below. The text is looked up at each call, not stored in
// the table.
template <const char* Key>
NameAndDescription FixedName(int64_t) {
  return {.name = LookUpText(Key)};
}

NameAndDescription PropertyName(int64_t itemId) {
  return {.name = PropertyTypeExtends::Name(static_cast<PropertyType>(itemId))};
}

// For rows that have both texts as callable columns. An id without a master row gives two empty
// strings.
template <class Row>
NameAndDescription RowNameAndDescription(int64_t itemId) {
  const Row* row = GetMasterOf<Row>().Get(itemId);
  return row ? NameAndDescription{row->name(), row->description()} : NameAndDescription{};
}

// A name in the reader's language, or the one text of a row whose name has no language columns.
std::string Read(const LocalizedText& name) { return name(); }
std::string Read(const std::string& name) { return name; }

// For rows with a name but no description to show. The overloads of `Read` let it accept either
// type of name column, and an unknown id gives empty texts.
template <class Row>
NameAndDescription RowName(int64_t itemId) {
  const Row* row = GetMasterOf<Row>().Get(itemId);
  return row ? NameAndDescription{.name = Read(row->name)} : NameAndDescription{};
}

// A function and not a null pointer, so `words` can be called on every row, `kNothing` included,
// without a test.
NameAndDescription Unnamed(int64_t) { return {}; }

// Declared without a body: only the specialization below is usable, so an argument that is not a
// pointer to member fails to compile.
template <class Column>
struct RowOfColumn;
// Splits a pointer to member into its class and its value type: `&SeedMB::presentCost` gives
// `SeedMB`. A column inherited from a base class would give the base, whose master table would
// then be looked up.
template <class Row, class Value>
struct RowOfColumn<Value Row::*> {
  using type = Row;
};

// The column alone names the table to read, so a row cannot pair an id with the wrong master. A
// missing master row gives 0, the same as a kind without the column.
template <auto Column>
int32_t ColumnOf(int64_t itemId) {
  using Row = typename RowOfColumn<decltype(Column)>::type;
  const Row* row = GetMasterOf<Row>().Get(itemId);
  return row ? row->*Column : 0;
}

// Stands in where there is no column, because `GetGrade` and `GetPresentCost` call the pointer
// without testing it.
int32_t NoColumn(int64_t) { return 0; }

constexpr char kOrbKey[] = "[ORB]";
constexpr char kGachaTicketKey[] = "[GACHA_TICKET]";

using enum ItemType;

// Ribbons have records, yet the user data lists none, so they count as not held.
constexpr ItemKind kKinds[] = {
    {.type = Currency,
     .makeHolding = Holding<UserCurrencyInfo>,
     .count = kCurrencyParts,
     .words = FixedName<kOrbKey>,
     .picture = ItemPicture::KindIcon,
     .hasKindIcon = true,
     .grade = NoColumn,
     .presentCost = NoColumn},
    {.type = Property,
     .makeHolding = Holding<UserPropertyInfo, &UserPropertyInfo::propertyId>,
     .count = ById<&UserDataInfo::userPropertyList>(),
     .words = PropertyName,
     .picture = ItemPicture::GardenHeart,
     .hasKindIcon = true,
     .grade = NoColumn,
     .presentCost = NoColumn},
    {.type = Seed,
     .makeHolding = Holding<UserSeedInfo, &UserSeedInfo::seedId>,
     .count = ById<&UserDataInfo::userSeedList>(),
     .words = RowNameAndDescription<SeedMB>,
     .picture = ItemPicture::KindIcon,
     .hasKindIcon = true,
     .grade = NoColumn,
     .presentCost = ColumnOf<&SeedMB::presentCost>},
    {.type = Crop,
     .makeHolding = CropHolding,
     .count = ById<&UserDataInfo::userCropList>(),
     .words = RowNameAndDescription<CropMB>,
     .picture = ItemPicture::KindIcon,
     .hasKindIcon = true,
     .grade = NoColumn,
     .presentCost = ColumnOf<&CropMB::presentCost>},
    {.type = Fertilizer,
     .makeHolding = Holding<UserFertilizerInfo, &UserFertilizerInfo::fertilizerId>,
     .count = ById<&UserDataInfo::userFertilizerList>(),
     .words = RowNameAndDescription<FertilizerMB>,
     .picture = ItemPicture::KindIcon,
     .hasKindIcon = true,
     .grade = NoColumn,
     .presentCost = ColumnOf<&FertilizerMB::presentCost>},
    {.type = Obje,
     .makeHolding = Holding<UserObjeInfo, &UserObjeInfo::objeId>,
     .count = ById<&UserDataInfo::userObjeList>(),
     .words = RowNameAndDescription<ObjeMB>,
     .picture = ItemPicture::ObjeFirstBuild,
     .hasKindIcon = false,
     .grade = ColumnOf<&ObjeMB::initialGrade>,
     .presentCost = ColumnOf<&ObjeMB::presentCost>},
    {.type = Material,
     .makeHolding = Holding<UserMaterialInfo, &UserMaterialInfo::materialId>,
     .count = ById<&UserDataInfo::userMaterialList>(),
     .words = RowNameAndDescription<MaterialMB>,
     .picture = ItemPicture::KindIcon,
     .hasKindIcon = true,
     .grade = NoColumn,
     .presentCost = ColumnOf<&MaterialMB::presentCost>},
    {.type = AvatarEquipment,
     .makeHolding = Holding<UserAvatarEquipmentInfo, &UserAvatarEquipmentInfo::avatarEquipmentId>,
     .count = ById<&UserDataInfo::userAvatarEquipmentList>(),
     .words = RowName<AvatarEquipmentMB>,
     .picture = ItemPicture::KindIcon,
     .hasKindIcon = true,
     .grade = ColumnOf<&AvatarEquipmentMB::grade>,
     .presentCost = ColumnOf<&AvatarEquipmentMB::presentCost>},
    // All tickets are one item: the reference's id names the ticket record itself.
    {.type = GachaTicket,
     .makeHolding = Holding<UserGachaTicketInfo, &UserItemInfo::id>,
     .count = kUnexpiredTickets,
     .words = FixedName<kGachaTicketKey>,
     .picture = ItemPicture::KindIcon,
     .hasKindIcon = true,
     .grade = NoColumn,
     .presentCost = NoColumn},
    {.type = Stamp,
     .makeHolding = Holding<UserStampInfo, &UserStampInfo::stampId>,
     .count = AllOf<&UserDataInfo::userStampList>(),
     .words = RowName<StampMB>,
     .picture = ItemPicture::KindIcon,
     .hasKindIcon = true,
     .grade = NoColumn,
     .presentCost = NoColumn},
    {.type = Ribbon,
     .makeHolding = Holding<UserRibbonInfo, &UserRibbonInfo::ribbonId>,
     .count = kNotHeld,
     .words = RowName<RibbonMB>,
     .picture = ItemPicture::KindIcon,
     .hasKindIcon = true,
     .grade = NoColumn,
     .presentCost = NoColumn},
    {.type = VoteTicket,
     .count = kNotHeld,
     .words = Unnamed,
     .picture = ItemPicture::Fixed,
     .pictureAddress = "Icon/ticket",
     .grade = NoColumn,
     .presentCost = NoColumn},
    {.type = RoyalPass,
     .count = kNotHeld,
     .words = Unnamed,
     .picture = ItemPicture::Fixed,
     .pictureAddress = "Icon/crown",
     .grade = NoColumn,
     .presentCost = NoColumn},
};

// Guards the indexing in `Of`. The first row must have value 1 and each next row one more, so
// swapping two rows or leaving a gap stops the build.
constexpr bool IsInValueOrder() {
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    if (static_cast<size_t>(kKinds[i].type) != i + 1) return false;
  }
  return true;
}
static_assert(IsInValueOrder(), "the row of a kind stands at its value, counted from 1");

// The fallback row. Its `makeHolding` is null, but the pointers for words, grade and cost are set,
// so callers may treat it like any other row.
constexpr ItemKind kNothing{
    .count = kNotHeld, .words = Unnamed, .picture = ItemPicture::None, .grade = NoColumn, .presentCost = NoColumn};

}  // namespace

// A view of the static table, valid for the whole run of the program.
std::span<const ItemKind> All() { return kKinds; }

const ItemKind& Of(ItemType type) {
  // A negative value would wrap to a huge one and fail the upper bound, while 0 fails the lower
  // one. Value 1 reads index 0. The returned reference is to static data, so callers may keep it.
  const auto value = static_cast<size_t>(type);
  if (value >= 1 && value <= std::size(kKinds)) return kKinds[value - 1];
  return kNothing;
}

}  // namespace velmora::ItemKinds
