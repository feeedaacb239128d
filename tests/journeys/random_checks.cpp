/*
 * Compares a player's held user data with the server's copy and prints what a play saw, did and
 * met. The comparison turns both copies into maps of text by member name, filtered by the same
 * pair of gardens, so that they can be matched name by name. The reports mostly build their lists
 * as text with a leading space, put " none" in place of an empty one, and write to standard
 * output. Two checks can fail a test, a member that differs and a window that nothing accounts
 * for; both use EXPECT_EQ, so the run goes on after them.
 */
#include "tests/journeys/random_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "base/enum.h"
#include "base/files.h"
#include "base/format.h"
#include "base/strings.h"
#include "records/endpoints/user.h"
#include "tests/journeys/steps.h"
#include "tests/support/logged_errors.h"

namespace velmora {

namespace {

// Each member of the user data by its name, as text; rows of a garden that is neither the own nor the one shown are
// left out.
std::map<std::string, std::string> Members(UserDataInfo data, const Player::Gardens& gardens) {
  std::map<std::string, std::string> members;
  auto visit = [&]<class... Member>(const char* names, Member&... member) {
    // The names come as one comma-separated string in the order of the members, so the first key
    // belongs to the first member. The fold below runs left to right, and next++ relies on that.
    std::vector<std::string> keys = Split(names, ",");
    size_t next = 0;
    const auto add = [&]<class Value>(Value& value) {
      if constexpr (requires { value.begin(); }) {
        using Row = typename Value::value_type;
        if constexpr (IUserGardenInfo<Row>) {
          // Erases from this function's own copy, as data is taken by value; the caller's rows
          // stay as they are.
          std::erase_if(value, [&](const Row& row) {
            return row.userGardenId != gardens.own && row.userGardenId != gardens.shown;
          });
        }
      }
      members[std::string(Trim(keys[next++]))] = ToJson(value);
    };
    (add(member), ...);
  };
  data.DescribeFields(visit);
  return members;
}

}  // namespace

int ExpectHeldAsStored(DevServer& server, Player& player, const std::string& who) {
  player.Raise("pause");
  player.Raise("resume");
  player.Advance(3);
  // Both copies are taken with no Advance between them, so the check itself gives the app no time
  // to change what it holds before the server is read.
  const UserDataInfo held = player.UserData();
  const Player::Gardens gardens = player.ShownGardens();
  const UserDataInfo stored = server.UserData(held.user->id, gardens.shown == gardens.own ? 0 : gardens.shown);
  const std::map<std::string, std::string> heldMembers = Members(held, gardens);
  const std::map<std::string, std::string> storedMembers = Members(stored, gardens);
  // Both maps come from the same type, so at() finds each name. A mismatch does not stop the loop,
  // and one run names every member that differs.
  for (const auto& [name, value] : heldMembers) EXPECT_EQ(value, storedMembers.at(name)) << who << "'s " << name;
  return static_cast<int>(heldMembers.size());
}

namespace {

// Every window and dialog of the app, by the names of their templates; each is to have a route, a window with a
// route that it opens within, or a reason why a pair never opens it.
void ReportWindowsAccountedFor(const std::set<std::string>& seen, std::span<const char* const> windows,
                               const std::vector<Unrouted>& unrouted) {
  std::set<std::string> routed(windows.begin(), windows.end());
  for (const Route& route : kRoutes) routed.insert(route.window);
  std::set<std::string> within;
  std::set<std::string> kept;
  // Only the inner names go in; the window that they open within has to be accounted for on its
  // own.
  for (const auto& [window, inner] : kWithin) within.insert(inner.begin(), inner.end());
  for (const auto& [reason, list] : unrouted) kept.insert(list.begin(), list.end());
  int total = 0;
  int withinSeen = 0;
  std::string neither;
  for (const std::string& file : ListFiles(ExecutableFolder() + "/../content/builtin/templates")) {
    // Taken before the ending is checked. For a name shorter than the ending the subtraction wraps
    // to a huge count, which substr cuts to the whole name, and the next line then skips the file.
    const std::string view = file.substr(0, file.size() - std::string_view(".qml").size());
    if (!file.ends_with(".qml") || !IsDialogOrWindow(view)) continue;
    ++total;
    // Adds one only for a template that is in both sets.
    withinSeen += within.contains(view) && seen.contains(view);
    if (!routed.contains(view) && !within.contains(view) && !kept.contains(view)) neither += " " + view;
  }
  // The set sizes count listed names, and a name may be in several sets, so these numbers need not
  // add up to the total.
  std::cout << Format(
      "Windows and dialogs of the app: {0}; {1} with a route, {2} opened within one ({3} of them seen), {4} with a "
      "reason, neither:{5}\n",
      total, routed.size(), within.size(), withinSeen, kept.size(), neither.empty() ? " none" : neither);
  EXPECT_EQ(neither, "") << "windows with neither a route nor a reason";
}

}  // namespace

std::string ReportViews(const std::set<std::string>& seen, std::span<const char* const> windows,
                        const std::vector<Unrouted>& unrouted) {
  ReportWindowsAccountedFor(seen, windows, unrouted);
  std::string missed;
  for (const char* window : windows)
    if (!seen.contains(window)) missed += Format(" {0}", window);
  // Each missed name brings one space, so counting spaces counts names: with 10 windows and " a b"
  // missed, 8 were reached. This holds while no window name contains a space.
  std::cout << Format(
      "Saw {0} views, {1} of them windows and dialogs; {2} of the {3} that are the garden or a feature's first; "
      "never reached:{4}\n",
      seen.size(), std::ranges::count_if(seen, IsDialogOrWindow), windows.size() - std::ranges::count(missed, ' '),
      windows.size(), missed.empty() ? " none" : missed);
  std::string views;
  for (const std::string& view : seen) views += " " + view;
  std::cout << "Views seen:" << views << "\n";
  // A window that was seen despite its reason is only printed here and fails nothing.
  for (const auto& [reason, kept] : unrouted) {
    std::string reached;
    for (const char* window : kept)
      if (seen.contains(window)) reached += Format(" {0}", window);
    std::cout << Format("Without a route, as {0}: {1} windows{2}\n", reason, kept.size(),
                        reached.empty() ? "" : "; reached all the same:" + reached);
  }
  return missed;
}

namespace {

// Starts with a space so that callers can print it straight after a colon: a 1 and b 2 give " a 1,
// b 2".
std::string Listed(const std::map<std::string, int>& counts) {
  std::string listed;
  for (const auto& [name, count] : counts) listed += Format("{0}{1} {2}", listed.empty() ? " " : ", ", name, count);
  return listed.empty() ? " none" : listed;
}

}  // namespace

// Every sending of a call carries its request id. A call that a stall or a late answer held for longer than the
// time-out was given up on.
void ReportFaultsMet(Faults& faults) {
  std::map<std::string, int> metByCall;
  std::map<std::string, std::pair<int, bool>> calls;  // Sendings, and whether one of them met a time-out.
  for (const LoggedRequest& request : faults.Requests()) {
    // Counted before the id is looked for, so a faulted request without an id still shows under
    // its path.
    if (request.fault) ++metByCall[request.path];
    const std::optional<std::string> id = RequestIdOf(request);
    if (!id) continue;
    // A new id starts at zero sendings and false.
    auto& [sendings, hasTimedOut] = calls[*id];
    ++sendings;
    // Stays true once any sending was held too long, whatever the later ones did.
    hasTimedOut |= IsHeldPastTheTimeOut(request);
  }
  // Counts calls, not sendings: one sent three times with a single time-out adds one to
  // count(false) and one to count(true).
  const auto count = [&](bool afterTimeOut) {
    return std::ranges::count_if(
        calls, [&](const auto& call) { return call.second.first > 1 && (!afterTimeOut || call.second.second); });
  };
  faults.TakeMet();
  std::cout << "Faults set by kind:" << Listed(faults.setByKind()) << "\n";
  std::cout << "Faults set by call:" << Listed(faults.setByCall()) << "\n";
  std::cout << "Faults met by kind, as set:" << Listed(faults.metByKind()) << "\n";
  std::cout << "Faults met by group:" << Listed(faults.MetByGroup()) << "\n";
  std::cout << "Faults met by call, a kill's stalls too:" << Listed(metByCall) << "\n";
  std::cout << "Kinds of fault as set that no call met:" << faults.KindsNeverMet() << "\n";
  std::cout << "Groups of calls that no fault met:" << faults.GroupsNeverMet() << "\n";
  std::cout << Format("Calls: {0} made, {1} sent again, {2} of them after a time-out\n", calls.size(), count(false),
                      count(true));
}

void ReportActions(const std::map<std::string, int>& moves, const std::map<std::string, int>& gestures,
                   const std::map<std::string, int>& commands) {
  std::cout << "Moves by kind:" << Listed(moves) << "\n";
  std::cout << "Gestures by kind:" << Listed(gestures) << "\n";
  std::cout << "Commands to the games by kind:" << Listed(commands) << "\n";
}

void ReportErrorsAllowed() {
  std::string allowed;
  // The words are quoted because they may contain spaces themselves, which would blur where the
  // count begins.
  for (const auto& [part, times] : TimesErrorsWereAllowed()) allowed += Format(" \"{0}\" {1}", part, times);
  std::cout << "Errors allowed, by their words:" << (allowed.empty() ? " none" : allowed) << "\n";
}

}  // namespace velmora
