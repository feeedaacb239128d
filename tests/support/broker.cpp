#include "tests/support/broker.h"

#include <stdexcept>

namespace velmora {

void TestBroker::Start() {
  // Nodes started at one moment may pick the same free port for their name servers, and the later one fails to boot;
  // a new start picks its ports anew.
  constexpr int kTries = 3;
  for (int tries = 1;; ++tries) {
    Stop();
    _process.emplace(std::vector<std::string>{VELMORA_SCRIPTS "/broker", folder()}, folder() + "/log");
    try {
      _process->WaitForFile(folder() + "/ready");
      return;
    } catch (const std::runtime_error&) {
      if (tries == kTries) throw;
    }
  }
}

}  // namespace velmora
