// The development server: the game server, the content host and the broker's keeper, on this machine.

#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <span>
#include <utility>

#include "base/files.h"
#include "base/strings.h"
#include "devserver/host/server.h"

namespace velmora::devserver {
namespace {

constexpr char kUsage[] = R"(Usage: velmora-devserver --data FOLDER [OPTION]...
  --data FOLDER        where the database, the certificate authority and the app's settings are kept
  --port PORT          on loopback; by default any free one
  --broker FOLDER      the folder of a running scripts/broker
  --content FOLDER     what to publish, in place of the build's content/served
  --debug-users        every user may use the debug menu and the "develop/" calls
  --controls           obey the test controls
  --certificate FAULT  show a certificate that is Unpinned, Expired or for the WrongHost
  --clock DATE         set the server's clock, such as 2030-04-01T09:00:00; it runs on from there
  --sign-ups-per-hour N
                       accounts that one address may make in an hour, 20 by default; 0 for any number
  --new-account-bytes N
                       bytes of pictures that the accounts of one address may keep together in their first day,
                       64 MiB by default; 0 for any amount)";

template <class T>
T Required(std::optional<T> value) {
  if (!value) throw std::invalid_argument(kUsage);
  return *value;
}

DateTime ParseClock(const std::string& text) try { return DateTime::Parse(text); } catch (const std::exception&) {
  throw std::invalid_argument(kUsage);
}

Options ParseOptions(std::span<char*> arguments) {
  const auto next = [&arguments] {
    if (arguments.empty()) throw std::invalid_argument(kUsage);
    return std::string(std::exchange(arguments, arguments.subspan(1)).front());
  };
  Options options{.servedFolder = ExecutableFolder() + "/../content/served"};
  while (!arguments.empty() || options.dataFolder.empty()) {
    const std::string option = next();
    if (option == "--data") {
      options.dataFolder = std::filesystem::absolute(next());
    } else if (option == "--port") {
      options.port = Required(ParseInt(next()));
    } else if (option == "--broker") {
      options.brokerFolder = next();
    } else if (option == "--content") {
      options.servedFolder = next();
    } else if (option == "--debug-users") {
      options.everyoneIsDebugUser = true;
    } else if (option == "--controls") {
      options.hasControls = true;
    } else if (option == "--clock") {
      options.clock = ParseClock(next());
    } else if (option == "--sign-ups-per-hour") {
      options.signUps.perHour = Required(ParseInt(next()));
    } else if (option == "--new-account-bytes") {
      options.signUps.newAccountBytesPerDay = Required(ParseInt(next()));
    } else if (option == "--certificate") {
      options.certificateFault = Required(ParseEnum<CertificateFault>(next()));
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  return options;
}

}  // namespace
}  // namespace velmora::devserver

int main(int argc, char** argv) {
  // Every connection has a thread, and the allocator would give many of them a heap of their own that grows to the
  // thread's largest call and stays so; two shared heaps keep the memory flat under hundreds of players.
  mallopt(M_ARENA_MAX, 2);
  // A peer that goes away while it is written to is a failed write of its connection, not the end of the server.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    velmora::devserver::Serve(velmora::devserver::ParseOptions({argv + 1, argv + argc}));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
