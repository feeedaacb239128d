// Two players, each in an app of their own, on one development server with the broker of their live channel.
#pragma once

#include "tests/journeys/steps.h"
#include "tests/support/broker.h"

namespace velmora {

// A plot of the shared farm, which lies in the same place on both partners' screens.
inline constexpr auto kLandmark = "farm102";
inline constexpr auto kPartnersAvatar = "pairContainer";

// Where the avatar stands, seen from the landmark.
Vec2 Standing(Player& player, const std::string& avatar);
// A point of the shared lawn, by its offset from the landmark.
std::string Lawn(Player& player, Vec2 offset);
// From a shared garden's start on the player's own side, zooms in as far as the garden goes, where a garden never
// zoomed starts and where the partner's screen is too when it came the same way, and drags the garden along the path
// until the landmark stands in mid-screen, above it the shared lawn. The strokes run above the plots, which a stroke
// begun on one would tend.
void PanToTheSharedLawn(Player& player);
// Waits until the partner's avatar comes to rest on the player's screen, and gives where it stands.
Vec2 WhereThePartnerRests(Player& player);

// One of the chat menu's items; the menu stays open after some of them.
void TapMenuItem(Player& player, const std::string& item);
// From the chat menu's wish button: asks the partner for the first piece of the list, and closes the list.
void WishForFirstPiece(Player& player, const std::string& partnerName);

struct TwoPlayers {
  TwoPlayers() = default;
  // Both play in that language.
  explicit TwoPlayers(const std::string& language)
      : mio(server, {.language = language}), ren(server, {.language = language}) {}

  // Mio and Ren, each in an app of their own, as far as PairUp takes them; notes their ids and their shared garden's.
  void PairUp(const PairSetup& setup = {});
  // Both apps start again into their gardens, where they learn what the server changed.
  void BothStartAgain();
  // Both start again into the shared garden and look over its shared side.
  void BothOnTheSharedLawn();
  // Time passes in each app only while it is played.
  void BothPlay(double seconds);

  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player mio{server};
  Player ren{server};
  int64_t mioId = 0;
  int64_t renId = 0;
  int64_t gardenId = 0;
};

}  // namespace velmora
