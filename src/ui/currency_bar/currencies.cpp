/*
 * Decides which currencies a group puts in the main and the sub row of the bar, and finds the
 * amount, icon, sign and tap destination of one currency. Main rows come from a fixed table, sub
 * rows also depend on the garden on screen. User data is read afresh at each call and nothing is
 * kept here, so a caller has to ask again once the data has changed. A BarCurrency holds either a
 * PropertyType or an OtherCurrency, and std::get<PropertyType> throws on the latter, so the
 * OtherCurrency values are dealt with before it is reached.
 */
#include "ui/currency_bar/currencies.h"

#include "master/enums/item_extends.h"
#include "records/qen_env.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "services/util/item_icon.h"
#include "ui/framework/ui_hooks.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using Group = PropertyGroupType;
using enum OtherCurrency;
using enum PropertyType;

// A group without an entry has an empty main row. Heart, Clover and CloverMoon are such groups:
// they fill the sub row alone, while CloverHeartCoinOrb fills both.
const std::map<Group, std::vector<BarCurrency>> kMainCurrencies = {
    {Group::CloverHeartCoinOrb, {Coin, Orb}},
    {Group::Orb, {Orb}},
    {Group::Coin, {Coin}},
    {Group::CoinOrb, {Coin, Orb}},
    {Group::RainbowCoin, {Rainbow, Coin}},
    {Group::ManaCoin, {Mana, Coin}},
    {Group::Rainbow, {Rainbow}},
    {Group::MatchingCard, {MatchingCard, SuperMatchingCard}},
    {Group::GachaTicket, {GachaTicket}},
    {Group::GachaTicketOrb, {GachaTicket, Orb}},
    {Group::GachaTicketPlus, {GachaTicketPlus}},
    {Group::GachaTicketGachaTicketPlus, {GachaTicket, GachaTicketPlus}},
    {Group::GachaTicketGachaTicketPlusOrb, {GachaTicket, GachaTicketPlus, Orb}},
    {Group::PaidOrb, {PaidOrb}},
    {Group::BuildingMaterial, {BuildingMaterial}},
    {Group::Pipia, {PipiaBlue, PipiaRed, PipiaYellow, PipiaGreen}},
    {Group::PipiaGreen, {PipiaGreen}},
    {Group::PipiaYellow, {PipiaYellow}},
    {Group::PipiaRed, {PipiaRed}},
    {Group::PipiaBlue, {PipiaBlue}},
    {Group::ScrollOrb, {ShilverScroll, GoldScroll, Orb}},
    {Group::SilverScroll, {ShilverScroll}},
    {Group::GoldScroll, {GoldScroll}},
    {Group::PetToken, {PetToken}},
    {Group::MessageCheckTicket, {MessageReadCheckTicket}},
    {Group::MatchingBoost, {MatchingBoostTicket}},
    {Group::CoinBox, {CoinBox}},
    {Group::GachaRevival, {GachaRevivalItem}},
    {Group::GachaTicketOrbGachaRevival, {GachaTicket, Orb, GachaRevivalItem}},
    {Group::RoyalToken2RoyalToken3, {RoyalToken2, RoyalToken3}},
};

// Over these the bar does not lead to a shop.
constexpr std::string_view kPurchaseDialogs[] = {
    "ShopPropertyDialogUIScript",
    "BuyItemDialogUIScript",
    "AchievementPackQuestDialogUIScript",
    "ChargeBonusDialogUIScript",
    "ConfirmedMachFertilizerUseDialogUIScript",
};

// Taking both sides as BarCurrency lets a bare enumerator be passed. Variants are equal only if
// they hold the same alternative and the same value, so a PropertyType never equals an
// OtherCurrency with the same underlying number.
bool Is(BarCurrency currency, BarCurrency other) { return currency == other; }

// Gives the first match among the gardens with a positive shareUserId, or null. The pointer leads
// into the user data's own list, so use it at once and do not store it.
template <class Match>
const UserGardenInfo* FindSharedGarden(Match match) {
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.shareUserId > 0 && match(garden)) return &garden;
  }
  return nullptr;
}

// The result need not be a heart, which is why SubCurrenciesOf tests it with IsHeart.
PropertyType HeartOf(const UserGardenInfo& garden) { return PropertyTypeExtends::CloverOrHeart(garden.gardenId); }

// An id below 1 counts all running tickets. With running records 7 (3 tickets) and 9 (2 tickets),
// id 0 gives 5 and id 7 gives 3; a record that is not running adds nothing even when its id is
// asked for.
int64_t GachaTicketsHeld(int64_t userGachaTicketId) {
  int64_t sum = 0;
  for (const UserGachaTicketInfo& ticket : ApplicationContext::UserData().userGachaTicketList) {
    if (ItemUtil::IsRunning(ticket, QenEnv::Now()) && (userGachaTicketId < 1 || ticket.id == userGachaTicketId))
      sum += ticket.num;
  }
  return sum;
}

}  // namespace

std::vector<BarCurrency> MainCurrenciesOf(Group group) {
  const auto entry = kMainCurrencies.find(group);
  return entry == kMainCurrencies.end() ? std::vector<BarCurrency>() : entry->second;
}

// The flag matters to CloverHeartCoinOrb alone.
std::vector<BarCurrency> SubCurrenciesOf(Group group, bool isShowHeart) {
  // A garden beyond the slots that have a heart of their own has none to show.
  const UserGardenInfo* garden = FindSharedGarden([](const UserGardenInfo& garden) {
    return garden.id == ApplicationContext::currentUserGardenId() && PropertyTypeExtends::IsHeart(HeartOf(garden));
  });
  // There is one slot either way: without a garden that has a heart, clover stands in even when
  // the heart is asked for.
  if (group == Group::CloverHeartCoinOrb) return {garden && isShowHeart ? HeartOf(*garden) : Clover};
  // Without such a garden this group falls through to the empty row at the end.
  if (group == Group::Heart && garden) return {HeartOf(*garden)};
  if (group == Group::Clover) return {Clover};
  if (group == Group::CloverMoon) return {Clover, Moon};
  return {};
}

// The ticket id plays no part for other currencies. A missing userCurrency or a property without a
// record counts as 0.
int64_t AmountHeld(BarCurrency currency, int64_t userGachaTicketId) {
  const UserDataInfo& user = ApplicationContext::UserData();
  if (Is(currency, GachaTicket)) return GachaTicketsHeld(userGachaTicketId);
  if (Is(currency, Orb)) return user.userCurrency ? user.userCurrency->total() : 0;
  if (Is(currency, PaidOrb)) return user.userCurrency ? user.userCurrency->paid : 0;
  const auto held =
      std::ranges::find(user.userPropertyList, std::get<PropertyType>(currency), &UserPropertyInfo::propertyId);
  return held == user.userPropertyList.end() ? 0 : held->num;
}

std::string IconAddressOf(BarCurrency currency) {
  if (Is(currency, GachaTicket)) return ItemUtil::GetIconImagePath(ItemType::GachaTicket, 0);
  // Only Orb and PaidOrb get this far, so the two share one icon.
  if (std::holds_alternative<OtherCurrency>(currency)) return ItemUtil::GetIconImagePath(ItemType::Currency, 0);
  const PropertyType type = std::get<PropertyType>(currency);
  // A heart is drawn in the colour of the first shared garden it belongs to; a property that
  // matches no garden gets its own icon below.
  if (const auto* garden = FindSharedGarden([type](const UserGardenInfo& garden) { return HeartOf(garden) == type; })) {
    return ItemUtil::GetIconImagePath(IconItemType::Heart, static_cast<int64_t>(garden->color));
  }
  return ItemUtil::GetIconImagePath(ItemType::Property, static_cast<int64_t>(type));
}

CurrencySign SignOf(BarCurrency currency) {
  if (Is(currency, PaidOrb) || Is(currency, MessageReadCheckTicket) || Is(currency, MatchingBoostTicket))
    return CurrencySign::None;
  if (Is(currency, Orb) || Is(currency, Coin) || Is(currency, MatchingCard)) {
    // Depends on the dialog that is current at the moment of the call, so the sign of a slot is
    // only as fresh as its last SetCurrency.
    return std::ranges::any_of(kPurchaseDialogs, &UIManager::IsCurrentDialog) ? CurrencySign::None : CurrencySign::Shop;
  }
  // Unlike the ordinary matching card, this one keeps its shop sign over the purchase dialogs too.
  return Is(currency, SuperMatchingCard) ? CurrencySign::Shop : CurrencySign::Information;
}

Observable<Unit> OpenDialogOf(BarCurrency currency) {
  if (Is(currency, Orb) || Is(currency, PaidOrb)) return UIHooks().openOrbShop();
  if (Is(currency, Coin)) return UIHooks().openCoinShop();
  if (Is(currency, MatchingCard)) return UIHooks().openMatchingCardShop();
  if (Is(currency, SuperMatchingCard)) return UIHooks().openSuperMatchingCardShop();
  if (Is(currency, GachaTicket)) return UIHooks().openItemDetail(ItemType::GachaTicket, 0);
  // The OtherCurrency values have all returned above; a new one needs a branch of its own before
  // this line.
  return UIHooks().openItemDetail(ItemType::Property, static_cast<int64_t>(std::get<PropertyType>(currency)));
}

}  // namespace velmora
