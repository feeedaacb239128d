// What a wandering play checks at its end, and what it reports of where it went and what it met.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>

#include "tests/journeys/player.h"
#include "tests/journeys/random_faults.h"
#include "tests/journeys/random_play.h"

namespace velmora {

// After a pause and a resume, what the app holds of its own garden and of the one on screen is what the server has
// stored, in every member of the user data. Rows of a garden that is not shown may be old: the app fetches them again
// when it goes there. Gives how many members were compared.
int ExpectHeldAsStored(DevServer& server, Player& player, const std::string& who);

// Which of the windows the play has seen, and all the views it saw; gives the names of those it has not seen.
std::string ReportViews(const std::set<std::string>& seen, std::span<const char* const> windows,
                        const std::vector<Unrouted>& unrouted);

// The faults set and those that calls met, by kind and by call, and how many calls the app sent more than once.
void ReportFaultsMet(Faults& faults);

// What the play did: its moves, the gestures that it made besides its taps and strokes, and the commands that the
// games were given (taps, drags, keys, events).
void ReportActions(const std::map<std::string, int>& moves, const std::map<std::string, int>& gestures,
                   const std::map<std::string, int>& commands);

// How often each error that the faults make the app log was met.
void ReportErrorsAllowed();

}  // namespace velmora
