// What the currency bar can show: which currencies make up a group, and each one's amount, icon and destination.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "master/enums/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class OtherCurrency { Orb, PaidOrb, GachaTicket };
using BarCurrency = std::variant<PropertyType, OtherCurrency>;

// What the button of a slot leads to.
enum class CurrencySign { None, Shop, Information };

// From left to right.
std::vector<BarCurrency> MainCurrenciesOf(PropertyGroupType group);
std::vector<BarCurrency> SubCurrenciesOf(PropertyGroupType group, bool isShowHeart);

int64_t AmountHeld(BarCurrency currency, int64_t userGachaTicketId);
std::string IconAddressOf(BarCurrency currency);
CurrencySign SignOf(BarCurrency currency);
Observable<Unit> OpenDialogOf(BarCurrency currency);

}  // namespace velmora
