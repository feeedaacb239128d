#include "tests/support/broker.h"

namespace velmora {

void TestBroker::Start() {
  Stop();
  _process.emplace(std::vector<std::string>{VELMORA_SCRIPTS "/broker", folder()}, folder() + "/log");
  _process->WaitForFile(folder() + "/ready");
}

}  // namespace velmora
