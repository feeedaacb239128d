// What many journeys do on their way to their subject.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/journeys/player.h"

namespace velmora {

// The task that shows the pair buttons, and the first of them, which leads to the garden of the first pair.
inline constexpr int64_t kMatchingTaskId = 10030012;
inline constexpr auto kPairButton = "#gardenUIScriptPair1Button";

// The first of the hearts beside the player's picture, which opens matching while no partner holds it: the one nearest
// the picture, once the row has slid in. Found by its place, as the tag that the tutorials look for leaves it once the
// own garden is shown as the selected one.
void TapFirstPairHeart(Player& player);
// The target of a point on the screen, to the pixel.
std::string At(Vec2 point);
// The soil of a plot, by the garden's slot number: a little below the middle of its box.
std::string Plot(Player& player, int slot);

// From the title's menu to a filled-in registration form. The country is a target in the list, which holds only
// built-in names before the first download; without one, the form is that of the Japanese edition.
void FillInRegistration(Player& player, const std::string& name, const std::string& country = "=USA");
// From an empty profile to the new player's own garden.
void Register(Player& player, const std::string& name, const std::string& country = "=USA");
// Registers a new player, completes for them on the server the task that opens what is at hand, and starts the app
// again into the garden, where it is open. Gives the player's user id.
int64_t RegisterPastTask(DevServer& server, Player& player, const std::string& name, int64_t taskId);
// What PairUp gives: both players' user ids, and their shared garden's once they are paired.
struct PairIds {
  int64_t firstId = 0;
  int64_t secondId = 0;
  int64_t gardenId = 0;
};
// How far PairUp brings two players, in this order. What follows registration is done on the server, as what the
// journey is not about.
struct PairSetup {
  // The registration form's country, as FillInRegistration takes it.
  std::string country = "=USA";
  // Completed for both; by default the task that shows the pair buttons.
  std::vector<int64_t> tasks = {kMatchingTaskId};
  // Of an age to propose and be proposed to, with a filter that shows each to the other: both register as women, whom
  // the first filter would not show each other.
  bool matchable = false;
  // Of proven age, where age verification is asked for.
  bool ageProven = false;
  // Paired on the server, which makes their shared garden; otherwise they are left to find each other.
  bool paired = true;
  // The apps start again into their gardens, where they learn what the server changed; otherwise they learn it at
  // their next start.
  bool backInGardens = false;
  // How an app comes from its empty profile to its garden: Register in `country` unless this is set.
  std::function<void(Player& player, const std::string& name)> arrive;
};
// The one way a journey makes a pair. Registers `first` and `second`, each in its app, and takes them as far as
// `setup` says. Without a `second` app, the partner is a man made on the server, who plays through it alone.
PairIds PairUp(DevServer& server, Player& first, const std::string& firstName, Player* second,
               const std::string& secondName, const PairSetup& setup = {});
// From the player's own garden through the pair button to the garden of the first pair, past what greets there.
void GoToSharedGarden(Player& player);
// Starts the app again, and goes to the garden of the first pair.
void StartInSharedGarden(Player& player);
// From the start of a registered player's app to the garden.
void EnterGarden(Player& player);
// Plays the tutorial that is due to its end, as a player taps through it.
void WalkThroughTutorial(Player& player);
// Does the one thing that the tutorial on screen asks for; returns false, after a moment, when it asks for nothing.
bool WalkOneStep(Player& player);
// Says OK until nothing more comes up, walking the tutorials that come up meanwhile, and counts the dialogs.
int DismissNotices(Player& player, const std::string& shotName = "");
// From the open settings: picks the language by its choice's target, which starts the game again at its title.
void ChooseLanguage(Player& player, const std::string& choice);
// Sends the app to the background and back, so that it fetches what the server changed meanwhile, and says OK to
// what that brings.
void ComeBackToTheApp(Player& player);
// Taps `button` until `opens` shows, saying OK to the message of each failed request on the way, as a player would.
// Fails the test after `tries` taps. A `button` that is a function taps in its own way.
void TapThroughFailures(Player& player, const std::string& button, const std::string& opens, int tries = 8);
void TapThroughFailures(Player& player, const std::function<void()>& tap, const std::string& opens, int tries = 8);
// Closes the survey that a start after some days away may bring, with the OK of its parting word.
void CloseSurveyIfAsked(Player& player);
// Says OK to the messages of failed requests that show now, and tells how many there were.
int AcknowledgeFailures(Player& player);
// Makes the next call to a path fail once; the app shows the error, and its OK tries again.
void FailOnce(DevServer& server, Player& player, const char* path);
// Says OK to the error that a failed request shows, so that it is sent again.
void RetryAfterError(Player& player);
// Whether a badge shows on, or close to, a button over the garden.
bool HasBadge(Player& player, const std::string& button);
// Lets time pass, half a second at a time, until the target shows or `seconds` have passed, and tells whether it
// shows: for a test that looks at the screen before it fails.
bool SeesWithin(Player& player, const std::string& target, double seconds);
// From the garden's chat tab to the timeline, unless it is open already. When a pair has been quiet for some days, the
// window first asks whether to leave it, which is declined.
void OpenTimeline(Player& player);
// Through the timeline into the chat with a partner.
void OpenChat(Player& player, const std::string& partnerName);
// Casts `votes` votes one after the other, each by `cast`, and lets `counted` check the screen after each. Before a
// vote that `failing` names, that request is made to fail once; the error it shows is answered, which sends the request
// again, and the vote is given time to land.
void CastVotes(DevServer& server, Player& player, int votes, const std::map<int, const char*>& failing,
               const std::function<void(int vote)>& cast, const std::function<void(int vote)>& counted);
// From the garden's debug overlay through the menu's category to the entry whose label holds the text, scrolling down
// the category's entries until it can be tapped.
void TapDebugMenuEntry(Player& player, const std::string& category, const std::string& label);
// The debug menu's task skip, with the id typed as the README has it, and the reload of the garden that it brings.
void SkipTasks(Player& player, int64_t taskId);
// Drags the garden, in up to three strokes, until the target stands near the middle of the screen. Each stroke begins
// beside the plots and the buttons, zooming the garden out first where its large plots leave no ground between them:
// one that begins on a ripe plot is a harvest's stroke instead, whose panels would cover the target. A stroke that the
// garden's edge stops short zooms it out too, which brings a target by the edge further in.
void DragToTheMiddle(Player& player, const std::string& target);
// With tomato seeds in the bag: plants them on every plot, lets them ripen and harvests them all with one stroke, past
// the panels of what the harvest brings, to the harvest's dialog closed.
void HarvestTomatoes(DevServer& server, Player& player);
// Swipes the card on top of the matching deck to the right, which offers to pair.
void SwipeCardRight(Player& player);
// Opens the feed space of a shared garden, lays out the first feed and lets time pass until an animal has come to it.
void BringAnimal(DevServer& server, int64_t userId, int64_t sharedGardenId);
// From the open list of special days: marks today as the one named, confirms it and closes the list.
void AddTodayAsSpecialDay(Player& player, const std::string& name);
// From the garden, past the announcement of an offer if it shows: accepts the offer waiting in the received offers and
// waits for the pairing's dialog.
void AcceptTheOfferWaiting(Player& player);

}  // namespace velmora
