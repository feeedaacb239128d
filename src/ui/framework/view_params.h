// What requests for windows and dialogs have in common. A view's public header needs no more of the framework.
#pragma once

#include "base/describe.h"
#include "base/observable.h"

namespace velmora {

// What the currency bar shows.
VELMORA_ENUM(PropertyGroupType, int32_t, None = 0, CloverHeartCoinOrb = 1, Clover = 2, Heart = 3, Orb = 4, Coin = 5,
             CoinOrb = 6, RainbowCoin = 7, ManaCoin = 8, Rainbow = 9, MatchingCard = 10, GachaTicket = 11,
             GachaTicketOrb = 12, GachaTicketPlus = 13, GachaTicketGachaTicketPlus = 14,
             GachaTicketGachaTicketPlusOrb = 15, PaidOrb = 16, BuildingMaterial = 17, Pipia = 18, PipiaGreen = 19,
             PipiaYellow = 20, PipiaRed = 21, PipiaBlue = 22, ScrollOrb = 23, SilverScroll = 24, GoldScroll = 25,
             PetToken = 26, CloverMoon = 27, MessageCheckTicket = 28, SuperMatchingCard = 29, MatchingBoost = 30,
             CoinBox = 31, GachaRevival = 32, GachaTicketOrbGachaRevival = 33, RoyalToken2RoyalToken3 = 34);

enum class WindowAnimationType { None, GardenWindow, FooterWindowRight, FooterWindowLeft };
enum class DialogAnimationType { None, Center, Right, Left };
using ScreenShotPanelAnimationType = DialogAnimationType;

struct GenericDialogParamBase {
  PropertyGroupType propertyGroupType{};
};

struct GenericWindowParamBase {
  PropertyGroupType propertyGroupType{};
  WindowAnimationType animationType{};
};

}  // namespace velmora
