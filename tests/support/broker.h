// A private RabbitMQ node on loopback. It takes some seconds to start, so only tests of the real-time channel have one:
//
//   TestBroker broker;
//   DevServer server{{.broker = &broker}};
#pragma once

#include <optional>
#include <string>

#include "base/files.h"
#include "tests/support/child_process.h"

namespace velmora {

class TestBroker {
 public:
  TestBroker() { Start(); }

  // Returns once the node answers. After a stop it comes back on the same port, without its queues.
  void Start();
  void Stop() { _process.reset(); }

  const std::string& folder() const { return _folder.path(); }

 private:
  TemporaryFolder _folder;
  std::optional<ChildProcess> _process;
};

}  // namespace velmora
