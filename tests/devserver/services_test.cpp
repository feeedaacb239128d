// The server and the broker that the runs of the game share: they live while any game plays on them.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/files.h"
#include "base/json.h"
#include "tests/support/child_process.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

// What a run and its game hold while they play: the kernel lets go of it however they end.
class Player {
 public:
  explicit Player(const std::string& folder) : _file(open((folder + "/playing.lock").c_str(), O_RDWR | O_CREAT, 0600)) {
    flock(_file, LOCK_SH);
  }
  ~Player() { Leave(); }
  void Leave() {
    if (_file >= 0) close(_file);
    _file = -1;
  }

 private:
  int _file;
};

bool Listens(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool isAnswered = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socket);
  return isAnswered;
}

// Some process of the services still has the lock that they all hold.
bool IsServing(const std::string& folder) {
  const int file = open((folder + "/serving.lock").c_str(), O_RDWR | O_CREAT, 0600);
  const bool isFree = flock(file, LOCK_EX | LOCK_NB) == 0;
  close(file);
  return !isFree;
}

bool EndsWithin(const std::string& folder, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (IsServing(folder)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

TEST(Services, LiveWhileAnyGamePlaysAndEndWithTheLast) {
  const TemporaryFolder folder;
  const std::string preset = std::filesystem::path(ExecutableFolder()).parent_path().filename();
  Player first(folder.path());
  Player second(folder.path());
  ChildProcess services({VELMORA_SCRIPTS "/services", folder.path(), preset, "0"}, folder.path() + "/services.log");
  services.WaitForFile(folder.path() + "/port");
  services.WaitForFile(folder.path() + "/broker/ready");
  const int serverPort = std::stoi(ReadFile(folder.path() + "/port"));
  const auto brokerPort =
      static_cast<int>(FromJson<JsonValue>(ReadFile(folder.path() + "/broker/account.json"))["port"].AsInteger());
  ASSERT_TRUE(Listens(serverPort));
  ASSERT_TRUE(Listens(brokerPort));

  first.Leave();
  EXPECT_FALSE(EndsWithin(folder.path(), 3s));
  EXPECT_TRUE(Listens(serverPort));
  EXPECT_TRUE(Listens(brokerPort));

  second.Leave();
  EXPECT_TRUE(EndsWithin(folder.path(), 30s)) << ReadFile(folder.path() + "/services.log");
  EXPECT_FALSE(Listens(serverPort));
  EXPECT_FALSE(Listens(brokerPort));
}

}  // namespace
}  // namespace velmora
