// Where a wandering play can go: the routes to the windows that it seldom finds by chance, those that open within
// them, and those that a pair never opens, with the reason.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// The taps that lead from the garden to a window; "{0}" stands for the partner's name. No taps: the play has a way
// of its own there.
struct Route {
  const char* window;
  std::vector<std::string> taps;
};
extern const std::vector<Route> kRoutes;
// The window of a route whose opening makes the calls of a group of endpoints ("battle/*"), for a fault that waits for
// one of them.
struct GroupWindow {
  const char* group;
  const char* window;
};
extern const std::vector<GroupWindow> kGroupWindows;

// The windows and the first dialog of each feature: a long run is to have seen them all.
extern const std::vector<const char*> kWindows;
// Those that a pair cannot open, with the reason.
struct OutOfReach {
  const char* reason;
  std::vector<const char*> windows;
};
extern const std::vector<OutOfReach> kOutOfReach;
// Those that open from within a window of the list above, or the garden.
struct Within {
  const char* window;
  std::vector<const char*> inner;
};
extern const std::vector<Within> kWithin;

}  // namespace velmora
