// The development server as a whole: HTTPS on loopback in front of the API and the published files.
#pragma once

#include <optional>
#include <string>

#include "devserver/core/call.h"
#include "devserver/host/control_records.h"

namespace velmora::devserver {

struct Options {
  std::string dataFolder;
  std::string servedFolder;
  std::string brokerFolder;  // That of scripts/broker; empty for no broker.
  int port = 0;              // 0 takes any free one.
  bool hasControls = false;
  bool everyoneIsDebugUser = false;
  CertificateFault certificateFault = CertificateFault::None;
  SignUpBounds signUps;
  std::optional<DateTime> clock;  // Where the server's clock stands at start; it runs on from there.
  // The tables as they are published, their event dates resolved; made at start below the data folder.
  std::string masterFolder;
};

// Serves until the process is ended. Once it listens, it writes "settings.json" for the app and then "port" to the data
// folder. Throws with a sentence for the user if it cannot start.
void Serve(const Options& options);

}  // namespace velmora::devserver
