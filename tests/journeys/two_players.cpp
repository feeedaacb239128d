#include "tests/journeys/two_players.h"

namespace velmora {

Vec2 Standing(Player& player, const std::string& avatar) {
  return player.Look(avatar).at(0).rect.Center() - player.Look(kLandmark).at(0).rect.Center();
}

std::string Lawn(Player& player, Vec2 offset) { return At(player.Look(kLandmark).at(0).rect.Center() + offset); }

Vec2 WhereThePartnerRests(Player& player) {
  player.WaitFor(kPartnersAvatar, 5);
  Vec2 seen = Standing(player, kPartnersAvatar);
  for (int look = 0; look < 40; ++look) {
    player.Advance(0.5);
    const Vec2 now = Standing(player, kPartnersAvatar);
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
    for (int stroke = 0; stroke < 2; ++stroke) player->Drag({"@900,1300", "@300,1300"});
  }
}

void TwoPlayers::BothPlay(double seconds) {
  for (double played = 0; played < seconds; played += 0.5) {
    mio.Advance(0.5);
    ren.Advance(0.5);
  }
}

}  // namespace velmora
