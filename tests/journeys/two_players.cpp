/*
 * Drives two app instances through taps, strokes and played time, so that a test can bring both
 * into one garden and compare what each shows. Positions are taken from the landmark's centre and
 * not from the screen, so they stay comparable once a garden was dragged.
 */
#include "tests/journeys/two_players.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"

namespace velmora {

Vec2 Standing(Player& player, const std::string& avatar) {
  return player.Look(avatar).at(0).rect.Center() - player.Look(kLandmark).at(0).rect.Center();
}

std::string Lawn(Player& player, Vec2 offset) { return At(player.Look(kLandmark).at(0).rect.Center() + offset); }

void PanToTheSharedLawn(Player& player) {
  constexpr float kPath = 1000;
  constexpr float kLongestStroke = 600;
  player.Wheel(Format("@540,{0}", kPath), 60);
  for (int stroke = 0; stroke < 8; ++stroke) {
    const float away = player.Look(kLandmark).at(0).rect.Center().x - 540;
    if (std::abs(away) < 100) return;
    const float length = std::clamp(away, -kLongestStroke, kLongestStroke);
    // The stroke is centred on 540, so its ends stay within 240 and 840. With the landmark at
    // 1400, away is 860, the length is cut to 600 and the stroke runs from 840 to 240.
    const float from = 540 + length / 2;
    player.Drag({Format("@{0},{1}", from, kPath), Format("@{0},{1}", from - length, kPath)});
  }
  ADD_FAILURE() << "the shared lawn is not reached";
}

Vec2 WhereThePartnerRests(Player& player) {
  player.WaitFor(kPartnersAvatar, 5);
  Vec2 seen = Standing(player, kPartnersAvatar);
  for (int look = 0; look < 40; ++look) {
    player.Advance(0.5);
    const Vec2 now = Standing(player, kPartnersAvatar);
    // The exchange makes the newest reading the one kept and compares it with the one before.
    // After 40 looks the last reading is returned without a failure.
    if (Distance(now, std::exchange(seen, now)) < 1) break;
  }
  return seen;
}

void TapMenuItem(Player& player, const std::string& item) {
  if (!player.Sees(item)) player.Tap("menuButton");
  player.Tap(item);
}

void WishForFirstPiece(Player& player, const std::string& partnerName) {
  player.WaitFor("coax_send_dialog");
  player.Advance(1);
  player.Tap("avatar_parts_icon_item/iconButton");
  player.WaitFor("coax_send_confirm_dialog");
  player.Tap("coax_send_confirm_dialog/presentButton");
  player.WaitFor(Format("=You asked {0} for it.", partnerName));
  player.Tap("common_dialog/okButton");
  player.Advance(0.5);
  player.Tap("coax_send_dialog/closeButton");
  player.WaitUntilGone("coax_send_dialog");
}

void TwoPlayers::PairUp(const PairSetup& setup) {
  // Qualified because the member function hides the free one of the same name.
  const PairIds pair = velmora::PairUp(server, mio, "Mio", &ren, "Ren", setup);
  mioId = pair.firstId;
  renId = pair.secondId;
  gardenId = pair.gardenId;
}

void TwoPlayers::BothStartAgain() {
  for (Player* player : {&mio, &ren}) {
    player->Restart();
    EnterGarden(*player);
  }
}

void TwoPlayers::BothOnTheSharedLawn() {
  for (Player* player : {&mio, &ren}) {
    StartInSharedGarden(*player);
    PanToTheSharedLawn(*player);
  }
}

void TwoPlayers::BothPlay(double seconds) {
  // Turns of half a second keep the two apps close in time; 1.2 seconds are played as 1.5.
  for (double played = 0; played < seconds; played += 0.5) {
    mio.Advance(0.5);
    ren.Advance(0.5);
  }
}

}  // namespace velmora
