// The faults that a wandering play meets: the server fails a call that the app is about to make.
#pragma once

#include "tests/journeys/chance.h"
#include "tests/journeys/player.h"

namespace velmora {

class Faults {
 public:
  Faults(DevServer& server, Chance& chance) : _server(server), _chance(chance) {}

  // The errors that the faults make the app log.
  static void Expect(Player& player);

  // Sets a fault for the next call that it matches.
  void InjectAny();

 private:
  DevServer& _server;
  Chance& _chance;
};

}  // namespace velmora
