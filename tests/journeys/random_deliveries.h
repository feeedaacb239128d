// What one partner sends reaches the other.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "tests/journeys/player.h"
#include "tests/support/dev_server.h"

namespace velmora {

// How each kind of thing sent reached the partner: while the place that shows it was open, or once it was opened again;
// or why none was sent.
class Deliveries {
 public:
  void Count(const std::string& kind, bool isLive);
  void Skip(const std::string& kind, const std::string& reason);
  // How each thing of the last check came, in the order sent; the next check starts afresh.
  std::string TakeCheck() { return std::exchange(_check, {}); }
  // One line: each kind, with its deliveries live and on opening, and the sendings left out with their reasons.
  std::string Summary() const;

  // The number of the next text sent, from 1 on, so that no two texts of a play read alike.
  int NextTextNumber() { return ++_textsWritten; }
  // How many checks of gifts came before this one, as the partners give in turn.
  int NextGiftTurn() { return _giftTurns++; }

 private:
  struct Kind {
    int live = 0;
    int onOpening = 0;
    std::map<std::string, int> skipped;
  };
  std::map<std::string, Kind> _byKind;
  std::string _check;
  int _textsWritten = 0;
  int _giftTurns = 0;
};

// The play's ways into the shared garden, past what comes in front of a garden meanwhile, as a rush's end does; each
// says whether the shared garden shows.
struct GardenWays {
  std::function<bool(Player&)> enterTheSharedGarden;
  std::function<bool(Player&)> startInTheSharedGarden;  // The game started again first.
};

// In the wish box, opening or open, the number of banners under which a wish for the piece shows, whatever the box's
// filter and however far down its banner's list the wish stands: 1 for a wish that the box holds once.
int BannersShowingTheWish(Player& player, int64_t piece);

// Each partner, in the chat with the other, sends a text of their own, which is shown once in the other's chat: while
// it is open, or once it is opened again; then a stamp, shown once below that text in the same way. Both are to be in
// the garden.
void ExpectTextsDelivered(Player& mio, Player& ren, const std::string& when, Deliveries& deliveries);

// From their open chats, one partner (each in turn, from one check to the next) sends the other a wish, a buddy offer
// and a present, each of which the other is shown once, as the app shows it, and the server stores once: the wish as
// a row of the chat and in the wish box, the offer as its panel in the chat, which is declined so that the next offer
// may be made, and the present as its notice over the garden, or, when the notice never came, in the chest of the
// shared garden once the game has started again, which gives it once.
void ExpectGiftsDelivered(DevServer& server, Player& mio, Player& ren, const std::string& when, Deliveries& deliveries,
                          const GardenWays& ways);

}  // namespace velmora
