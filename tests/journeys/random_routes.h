// Where a wandering play can go: the routes to the windows that it seldom finds by chance, and the windows that no
// route opens, with the reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The taps that lead to a window from the garden, or from another window that has a route of its own; "{0}" stands
// for the partner's name, a tap after "?" is made only when its control comes up (a notice that shows at times), and
// `kToTheSharedGarden` goes into the garden that the partners share when the own one shows. No taps: the play has a
// way of its own there.
inline constexpr char kToTheSharedGarden[] = "(the shared garden)";
// In the chat, a short text typed and sent; among the quests, the reward of one done taken.
inline constexpr char kSendAText[] = "(a text sent)";
inline constexpr char kTakeAReward[] = "(a quest's reward taken)";
struct Route {
  const char* window;
  std::vector<std::string> taps;
  const char* from = nullptr;  // The window in which the taps start; the garden when none.
};
extern const std::vector<Route> kRoutes;
// The route to a window; none when it has none.
const Route* RouteTo(std::string_view window);
// What a player does to make a call of a group of endpoints ("battle/*"), for a fault that waits for one of them: the
// window of a route, and the taps there, as those of a route, that make the call. No taps: its opening makes one.
// When a tap cannot be made, the deeds that make it possible are done, each from the garden, and the deed once more.
struct Deed {
  const char* group;
  const char* window;
  std::vector<std::string> taps;
  std::vector<Deed> first;
};
extern const std::vector<Deed> kDeeds;

// Whether a view, by the name of its template, is a dialog or a window, as those that routes lead to.
inline bool IsDialogOrWindow(std::string_view view) { return view.ends_with("_dialog") || view.ends_with("_window"); }

// The garden and each feature's window or first dialog: a long run is to have seen them all.
extern const std::vector<const char*> kWindows;
// Those that no route opens, with the reason: a pair cannot open them, or they open on their own.
struct Unrouted {
  const char* reason;
  std::vector<const char*> windows;
};
extern const std::vector<Unrouted> kUnrouted;
// Those that open from within a window of the list above, or the garden.
struct Within {
  const char* window;
  std::vector<const char*> inner;
};
extern const std::vector<Within> kWithin;

}  // namespace velmora
