// What many journeys do on their way to their subject.
#pragma once

#include "tests/journeys/player.h"

namespace velmora {

// From the title's menu to a filled-in registration form, in the foreign edition.
void FillInRegistration(Player& player, const std::string& name);
// From an empty profile to the new player's own garden.
void Register(Player& player, const std::string& name);
// From the start of a registered player's app to the garden.
void EnterGarden(Player& player);
// Says OK until nothing more comes up, and counts the dialogs.
int DismissNotices(Player& player, const std::string& shotName = "");

}  // namespace velmora
