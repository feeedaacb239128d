// What a wandering play checks at its end, and what it reports of where it went and what it met.
#pragma once

#include <set>
#include <span>
#include <string>

#include "tests/journeys/player.h"

namespace velmora {

// After a pause and a resume, what the app holds of its own garden and of the one on screen is what the server has
// stored. Rows of a garden that is not shown may be old: the app fetches them again when it goes there.
void ExpectHeldAsStored(DevServer& server, Player& player, const std::string& who);

// Which of the windows the play has seen, and all the views it saw; gives the names of those it has not seen.
std::string ReportViews(const std::set<std::string>& seen, std::span<const char* const> windows);

// How many calls the faults met, and how many calls the app sent more than once.
void ReportFaultsMet(DevServer& server);

}  // namespace velmora
