/*
 * Fills the sheet from tables that tie a label name to a property and a button, so most figures
 * need only a table entry. SetItem first copies the player's properties into _userPropertyList,
 * then switches the optional rows, writes the texts and binds the taps. The property counts and
 * the emblem are read from that copy, so it must be taken before anything is drawn. Currency,
 * tickets and gardens are read from the session directly.
 */
#include "features/settings/status_scroll_item.h"

#include "base/format.h"
#include "master/constants/event.h"
#include "master/constants/matching.h"
#include "master/constants/shop.h"
#include "master/constants/system.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/dialogs/item_detail_dialog.h"

namespace velmora {
namespace {

using enum PropertyType;

using PropertyFigure = StatusScrollItem::PropertyFigure;

// In the order in which they are drawn.
constexpr PropertyFigure kPropertyFigures[] = {
    {"coinText", Coin, ""},
    {"cloverText", Clover, "cloverButton"},
    {"moonText", Moon, "moonButton"},
    {"silverScrollText", ShilverScroll, "silverScrollButton"},
    {"goldScrollText", GoldScroll, "goldScrollButton"},
    {"gachaTicketPlusText", GachaTicketPlus, "gachaTicketPlusButton"},
    {"greenDropText", DropGreenS, "greenDropButton"},
    {"yellowDropText", DropYellowS, "yellowDropButton"},
    {"redDropText", DropRedS, "redDropButton"},
    {"blueDropText", DropBlueS, "blueDropButton"},
    {"lightDropText", DropLightS, "lightDropButton"},
    {"greenPipiaText", PipiaGreen, "greenPipiaButton"},
    {"yellowPipiaText", PipiaYellow, "yellowPipiaButton"},
    {"redPipiaText", PipiaRed, "redPipiaButton"},
    {"bluePipiaText", PipiaBlue, "bluePipiaButton"},
    {"rainbowText", Rainbow, "rainbowButton"},
    {"buildingMaterialText", BuildingMaterial, "buildingMaterialButton"},
    {"boostTicketText", BoostTicket, "boostTicketButton"},
    {"matchingCardText", MatchingCard, "matchingCardButton"},
    {"spMatchingCardText", SuperMatchingCard, "spMatchingCardButton"},
    {"matchingBoostTicketText", MatchingBoostTicket, "matchingBoostTicketButton"},
    {"messageReadCheckTicketText", MessageReadCheckTicket, "messageReadCheckTicketButton"},
    {"coinBoxText", CoinBox, "coinBoxButton"},
    {"gachaRevivalText", GachaRevivalItem, "gachaRevivalItemButton"},
    {"oshamasBoostTicket1Text", OshamasBoostTicket1, "oshamasBoostTicket1Button"},
    {"oshamasBoostTicket2Text", OshamasBoostTicket2, "oshamasBoostTicket2Button"},
    {"oshamasBoostTicket3Text", OshamasBoostTicket3, "oshamasBoostTicket3Button"},
    {"royalToken2Text", RoyalToken2, "royalToken2Button"},
    {"royalToken3Text", RoyalToken3, "royalToken3Button"},
};

// Drawn after the player's id, birthday and level.
constexpr PropertyFigure kExpFigure{"expText", Exp, ""};
// Stands outside kPropertyFigures, so SetItemText draws it and SetOnClickAction binds its button
// in statements of their own.
constexpr PropertyFigure kPetTokenFigure{"petTokenText", PetToken, "petTokenButton"};

// Rows that only some configurations show.
struct OptionalRows {
  // Slots that an entry leaves out are empty views, which SetItem skips. An entry that needs more
  // than three rows needs a larger array.
  std::string_view rows[3];
  int (*isEnabled)();
};

const OptionalRows kOptionalRows[] = {
    {{"messageReadCheckTicketRow"}, [] { return ConstMatching::IsEnabledMessageReadCheck(); }},
    {{"gachaRevivalRow"}, [] { return ConstSettings::IsEnabledGachaRevivalItem(); }},
    {{"oshamasBoostTicket1Row", "oshamasBoostTicket2Row", "oshamasBoostTicket3Row"},
     [] { return ConstOshamas::IsEnabled(); }},
    {{"royalToken2Row", "royalToken3Row"}, [] { return ConstRoyalToken::IsEnabled(); }},
};

// Null when no garden in the list has the current id, so callers must check before use. The
// pointer leads into the session's list and isn't meant to be kept.
const UserGardenInfo* CurrentGarden() {
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.id == ApplicationContext::currentUserGardenId()) return &garden;
  }
  return nullptr;
}

constexpr int64_t ToInt(PropertyType type) { return static_cast<int64_t>(type); }

// For an item of type Property, the item id is the number of the enum value itself.
ItemDetailDialogRequest PropertyDetail(PropertyType type, GardenColorType color = {}) {
  return {.itemType = ItemType::Property, .itemId = ToInt(type), .gardenColorType = color};
}

}  // namespace

// Groups digits by thousands, so 1234567 becomes 1,234,567, and 0 is still drawn as 0.
std::string StatusScrollItem::GetFormatString(int64_t value) { return ToString(value, "#,0"); }

// Searches the copy made by SetItem, so before the first SetItem it finds nothing. A property that
// the player has no entry for counts as 0, and the first entry wins should there be several.
int StatusScrollItem::GetUserPropertyNum(PropertyType propertyType) const {
  for (const UserPropertyInfo& property : _userPropertyList) {
    if (property.propertyId == propertyType) return property.num;
  }
  return 0;
}

void StatusScrollItem::SetItem() {
  const UserDataInfo& data = ApplicationContext::UserData();
  _userPropertyList.assign(data.userPropertyList.begin(), data.userPropertyList.end());
  for (const OptionalRows& optional : kOptionalRows) {
    for (std::string_view row : optional.rows) {
      // All rows of one entry follow the same constant, and any value above 0 shows them. Rows are
      // also switched off here, so a later call can hide what an earlier one showed.
      if (!row.empty()) Widget(this, row).SetActive(optional.isEnabled() > 0);
    }
  }
  SetItemText();
  SetGachaTicketNum();
  SetHeartTextAndImage();
  SetEmblemText();
  SetOnClickAction();
}

void StatusScrollItem::SetItemText() {
  const UserDataInfo& data = ApplicationContext::UserData();
  // A session without a currency record draws the figures of a default one instead of failing.
  const UserCurrencyInfo currency = data.userCurrency.value_or(UserCurrencyInfo{});
  Figure("totalOrbText").SetText(GetFormatString(currency.total()));
  Figure("paidOrbText").SetText(GetFormatString(currency.paid));
  Figure("freeOrbText").SetText(GetFormatString(currency.free));
  for (const PropertyFigure& figure : kPropertyFigures) DrawProperty(figure);
  // The user and userDetail records are read without a check here, so they must be loaded before
  // SetItem is called.
  Figure("playerIdText").SetText(data.user->playerId);
  // Month and day are written without leading zeros, so March appears as 3月 and not 03月.
  Figure("birthdayText").SetText(data.userDetail->birthday.ToString("yyyy年M月d日"));
  Figure("userLevelText").SetText(GetFormatString(data.userDetail->level));
  DrawProperty(kExpFigure);
  Figure("vipRankText").SetText(ToString(data.userDetail->vipLevel));
  DrawProperty(kPetTokenFigure);
}

// Each figure needs two labels in the template: the one named in the table for the count, and one
// with Caption added for the item's name. For cloverText the second is cloverTextCaption.
void StatusScrollItem::DrawProperty(const PropertyFigure& figure) {
  Figure(std::string(figure.text) + "Caption").SetText(TextUtil::GetItemName(ItemType::Property, ToInt(figure.type)));
  Figure(figure.text).SetText(GetFormatString(GetUserPropertyNum(figure.type)));
}

void StatusScrollItem::SetGachaTicketNum() {
  int64_t count = 0;
  for (const UserGachaTicketInfo& ticket : ApplicationContext::UserData().userGachaTicketList) {
    // Only tickets running at this moment count. With 3 running, 5 lapsed and 2 running, the label
    // shows 5.
    if (ItemUtil::IsRunning(ticket, QenEnv::Now())) count += ticket.num;
  }
  Figure("gachaTicketText").SetText(GetFormatString(count));
}

void StatusScrollItem::SetHeartTextAndImage() {
  const UserGardenInfo* garden = CurrentGarden();
  // Without a garden or a partner the label and the image are left as they were, not cleared.
  if (!garden || garden->shareUserId <= 0) return;
  Figure("heartText")
      .SetText(GetFormatString(GetUserPropertyNum(PropertyTypeExtends::CloverOrHeart(garden->gardenId))));
  // The picture is chosen by the number of the garden's color: a color numbered 2 loads
  // IconImage/Heart/2.
  Image(this, "heartImage").SetPicture(Format("IconImage/Heart/{0}", static_cast<int>(garden->color)));
}

void StatusScrollItem::SetEmblemText() {
  int level = 0;
  bool holdsAny = false;
  for (const UserPropertyInfo& property : _userPropertyList) {
    // Used-up entries don't count. With levels 2 and 5 held and level 7 at a count of 0, the
    // result is 5. Note that holdsAny is set by any property with a positive count, whatever its
    // level.
    if (property.num <= 0) continue;
    holdsAny = true;
    level = std::max(level, PropertyTypeExtends::EmblemLevel(property.propertyId));
  }
  const EmblemMB* emblem = GetMasterOf<EmblemMB>().Find(&EmblemMB::level, level);
  // A dash is drawn when the player holds nothing or when the master has no row for the level.
  Figure("emblemText").SetText(emblem && holdsAny ? Text("[EMBLEM_NAME]", emblem->name()) : "-");
}

void StatusScrollItem::SetOnClickAction() {
  for (const PropertyFigure& figure : kPropertyFigures) {
    if (figure.button.empty()) continue;
    // The handler takes only the type, by copy, as it runs long after this loop has ended.
    OnTap(Button(this, figure.button),
          [type = figure.type] { return ItemDetailDialogFactory::Create(PropertyDetail(type)); });
  }
  OnTap(Button(this, kPetTokenFigure.button),
        [] { return ItemDetailDialogFactory::Create(PropertyDetail(PropertyType::PetToken)); });
  OnTap(Button(this, "gachaTicketButton"),
        [] { return ItemDetailDialogFactory::Create({.itemType = ItemType::GachaTicket, .itemId = 0}); });
  // The garden is looked up at the tap and not at binding, so the dialog follows the garden
  // current at that time. Without a partner it falls back to Heart1 in yellow.
  OnTap(Button(this, "heartButton"), [] {
    const UserGardenInfo* garden = CurrentGarden();
    if (garden && garden->shareUserId > 0)
      return ItemDetailDialogFactory::Create(PropertyDetail(PropertyTypeExtends::CloverOrHeart(garden->gardenId)));
    return ItemDetailDialogFactory::Create(PropertyDetail(Heart1, GardenColorType::Yellow));
  });
}

}  // namespace velmora
