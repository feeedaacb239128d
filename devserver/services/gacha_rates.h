// What a gacha box may give and how likely each item is, as the app's rates list and the box's lineup page show it.
// Both come from the pool's weights, so that what is published is what is drawn.
#pragma once

#include <string>

#include "master/enums/user.h"
#include "master/tables/gacha.h"
#include "records/endpoints/web_browser.h"

namespace velmora::devserver {

// The box's items by rarity, the rarest first, each in table order with its chance in percent.
WebBrowserGetGachaInformationApiResponse GachaInformationOf(const GachaBoxMB& box, InAppLanguage language);

// The page of the box's lineup: its name, and a table of every item, the rarest first and the likeliest first within
// a rarity, with its chance to two decimals.
std::string GachaLineupPage(const GachaBoxMB& box, InAppLanguage language);

}  // namespace velmora::devserver
