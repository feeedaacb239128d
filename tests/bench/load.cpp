// Many players at once against a development server of its own on loopback. They start the game together, each from a
// new installation that makes its account and names its player, then each plays as the app lets a player play for the
// time given: buys seeds, plants, harvests, sells the crops, chats with the partner and draws. Each call carries a
// request id of its own, as the app's do.
// A call of the start that fails is reported and sent again under its request id, a few times; a player who cannot
// start after that ends the run before play, as a failure. At the end every player's coins and orbs must be what the
// answers said was spent and earned. Prints one "name value unit" line for each figure; scripts/load builds and runs
// it.
//
//   VELMORA_LOAD_PLAYERS=200 VELMORA_LOAD_MINUTES=10 velmora-load
//
// VELMORA_LOAD_MEMORY=1 also prints the server's resident memory as it was every ten seconds.
#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "base/crypto.h"
#include "base/strings.h"
#include "master/master_record.h"
#include "master/tables/gacha.h"
#include "records/endpoints/farm.h"
#include "records/endpoints/gacha.h"
#include "records/endpoints/login.h"
#include "records/endpoints/shop.h"
#include "records/endpoints/timeline.h"
#include "records/endpoints/tutorial.h"
#include "records/endpoints/user.h"
#include "rules/item.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

// Bounds that no setting passes, so that a run never grows into a siege of the machine.
constexpr int kMostPlayers = 1000;
constexpr double kLongestMinutes = 30;

constexpr int64_t kTomatoGoods = 1002;  // A tomato seed for coins.
constexpr int64_t kCloverLane = 1, kCloverLaneTen = 12;
constexpr int kStartCoins = 10'000'000;
constexpr int kStartOrbs = 10'000'000;
// A player's pause between two taps, as quick as the app's answers and animations let a player tap.
constexpr std::chrono::milliseconds kShortestPause{100}, kLongestPause{900};
// A call of the start is tried this often, with a pause that grows by this much after each failure.
constexpr int kStartTries = 4;
constexpr std::chrono::seconds kStartRetryPause{2};
// What a connection may take, so that a stuck call fails in time and no player waits for ever.
constexpr int kConnectSeconds = 10, kReadSeconds = 30;

double Setting(const char* name, double fallback, double most) {
  const char* text = std::getenv(name);
  const std::optional<double> value = text ? ParseDouble(text) : std::nullopt;
  return std::clamp(value.value_or(fallback), 1.0, most);
}

// What the whole run saw.
struct Tally {
  std::mutex mutex;
  std::vector<double> latencies;  // In milliseconds, of every answer.
  std::map<std::string, int> calls;
  std::vector<std::string> errors;

  void Add(std::string_view path, double milliseconds, std::optional<std::string> error) {
    const std::scoped_lock lock(mutex);
    latencies.push_back(milliseconds);
    ++calls[std::string(path)];
    if (error) errors.push_back(Format("{0}: {1}", path, *error));
  }

  // The figures of play leave out the start; its failures are handed back to be reported apart.
  std::vector<std::string> ForgetStart() {
    const std::scoped_lock lock(mutex);
    latencies.clear();
    calls.clear();
    return std::exchange(errors, {});
  }
};

// A device that keeps its connection open, as an app does, and sends one request at a time.
class Device {
 public:
  Device(const DevServer& server, Tally& tally) : _client("127.0.0.1", server.port()), _tally(tally) {
    _client.enable_server_certificate_verification(false);
    _client.set_tcp_nodelay(true);
    _client.set_keep_alive(true);
    _client.set_connection_timeout(kConnectSeconds);
    _client.set_read_timeout(kReadSeconds);
    _client.set_write_timeout(kReadSeconds);
  }

  // Empty when the call fails; the failure is counted. A call sent again carries the request id of the first sending,
  // as the app's do.
  template <class Request>
  std::optional<typename Request::Response> Call(Request request, const std::string& requestId = NewGuid()) {
    try {
      return Send(std::move(request), requestId);
    } catch (const std::exception& error) {
      _tally.Add(Request::kEndpoint, 0, Format("unreadable answer: {0}", error.what()));
      return std::nullopt;
    }
  }

  // As a first start does: makes the account, opens a session and names the player.
  bool Start(const std::string& name, GenderType gender) {
    const std::string random = SecureRandomBytes(112);
    CreateUserApiRequest creation;
    creation.clientKey = ToBytes(random + Md5(random));
    creation.uuid = NewGuid();
    const auto created = CallPatiently(creation);
    if (!created) return false;
    _userId = created->userId;
    NewSessionApiRequest request;
    request.clientKey = creation.clientKey;
    request.userId = _userId;
    const auto session = CallPatiently(request);
    if (!session) return false;
    _sessionToken = session->sessionToken;
    TutorialRegisterUserApiRequest registration;
    registration.name = name;
    registration.gender = gender;
    return CallPatiently(registration).has_value();
  }

  int64_t userId() const { return _userId; }

 private:
  template <class Request>
  std::optional<typename Request::Response> CallPatiently(const Request& request) {
    const std::string requestId = NewGuid();
    for (int attempt = 1; attempt <= kStartTries; ++attempt) {
      if (auto answer = Call(request, requestId)) return answer;
      std::this_thread::sleep_for(kStartRetryPause * attempt);
    }
    return std::nullopt;
  }

  template <class Request>
  std::optional<typename Request::Response> Send(Request request, const std::string& requestId) {
    if constexpr (std::is_base_of_v<VelmoraApiRequest, Request>) request.userId = _userId;
    const Clock::time_point start = Clock::now();
    const httplib::Result answer = _client.Post(Format("/{0}/", Request::kEndpoint),
                                                {{VornApiHeaderNames::kSessionToken, _sessionToken},
                                                 {VornApiHeaderNames::kOnetimeToken, _onetimeToken},
                                                 {VornApiHeaderNames::kVersion, "1.0.0"},
                                                 {VornApiHeaderNames::kDeviceType, ToString(DeviceType::Android, "D")},
                                                 {VornApiHeaderNames::kRequestId, requestId}},
                                                ToJson(request), "application/json");
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!answer || answer->status != 200) {
      _tally.Add(Request::kEndpoint, milliseconds, answer ? Format("status {0}", answer->status) : "no answer");
      return std::nullopt;
    }
    auto envelope = FromJson<ApiResponseOf<typename Request::Response>>(answer->body);
    _onetimeToken = envelope.onetimeToken.value_or(_onetimeToken);
    if (envelope.status != WebApiStatusCode::OK) {
      _tally.Add(Request::kEndpoint, milliseconds,
                 Format("{0}: {1}", envelope.status, envelope.error.value_or(ApiErrorInfo()).message));
      return std::nullopt;
    }
    _tally.Add(Request::kEndpoint, milliseconds, std::nullopt);
    return std::move(envelope.result);
  }

  httplib::SSLClient _client;
  int64_t _userId = 0;
  Tally& _tally;
  std::string _sessionToken;
  std::string _onetimeToken;
};

// One player's game, and what its answers said of the balances.
class Play {
 public:
  Play(DevServer& server, Tally& tally, uint32_t seed) : _device(server, tally), _random(seed) {}

  bool Start(const std::string& name, GenderType gender) { return _device.Start(name, gender); }
  int64_t userId() const { return _device.userId(); }

  // Once the pair has been made.
  void Meet(DevServer& server, int64_t partnerId, int64_t sharedGardenId) {
    _partnerId = partnerId;
    _sharedGardenId = sharedGardenId;
    const UserDataInfo data = server.UserData(userId());
    for (const UserFarmInfo& plot : data.userFarmList) {
      if (plot.userGardenId == data.userGardenList.front().id) _plots.push_back({plot.id});
    }
  }

  void PlayUntil(Clock::time_point end) {
    while (Clock::now() < end) {
      Turn();
      const auto pause = std::uniform_int_distribution(kShortestPause.count(), kLongestPause.count())(_random);
      std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
  }

  int64_t coinsSpent = 0;
  int64_t coinsEarned = 0;
  int64_t orbsSpent = 0;

 private:
  struct Plot {
    int64_t id = 0;
    std::optional<Clock::time_point> ripe;  // Empty while free.
  };

  void Turn() {
    for (Plot& plot : _plots) {
      if (plot.ripe && *plot.ripe <= Clock::now()) return Harvest(plot);
    }
    if (!_crops.empty()) return Sell();
    const auto free = std::ranges::find_if(_plots, [](const Plot& plot) { return !plot.ripe; });
    if (free != _plots.end() && !_seeds.empty()) return Plant(*free);
    switch (std::uniform_int_distribution(0, 5)(_random)) {
      case 0: return Draw();
      case 1:
      case 2: return Say();
      default: return Buy();
    }
  }

  void Buy() {
    const auto bought = _device.Call(ShopBuyApiRequest{.shopItemId = kTomatoGoods, .num = 1});
    if (!bought) return;
    coinsSpent += bought->coin;
    if (bought->userData) {
      for (const UserSeedInfo& seed : bought->userData->userSeedList) _seeds[seed.id] = seed.num;
    }
  }

  void Plant(Plot& plot) {
    const auto seed = std::ranges::find_if(_seeds, [](const auto& held) { return held.second > 0; });
    if (seed == _seeds.end()) return _seeds.clear();
    const auto planted = _device.Call(FarmPlantListApiRequest{.plantSeedSetList = {{seed->first, plot.id}}});
    if (!planted) return;
    --seed->second;
    for (const UserFarmInfo& farm : planted->userFarmList) {
      if (farm.id == plot.id) plot.ripe = Clock::now() + std::chrono::seconds(farm.harvestDuration + 1);
    }
  }

  void Harvest(Plot& plot) {
    const auto harvested = _device.Call(FarmHarvestListApiRequest{.userFarmIdList = {plot.id}});
    if (!harvested) return;
    plot.ripe.reset();
    if (harvested->userData) {
      for (const UserCropInfo& crop : harvested->userData->userCropList) {
        if (crop.num > 0) _crops[crop.id] = crop.num;
      }
    }
  }

  void Sell() {
    ShopSellApiRequest sale;
    for (const auto& [id, num] : _crops) sale.shopSellSetList.push_back({id, ItemType::Crop, num});
    _crops.clear();
    const auto sold = _device.Call(sale);
    if (!sold) return;
    for (const ItemMI& item : sold->rewardItemList) {
      if (item.itemType == ItemType::Property && item.itemId == static_cast<int64_t>(PropertyType::Coin))
        coinsEarned += item.num;
    }
  }

  void Say() {
    TimelinePostApiRequest message{.timelineType = TimelineType::Message,
                                   .toUserId = _partnerId,
                                   .toUserGardenId = _sharedGardenId,
                                   .message = "The tomatoes are coming up nicely"};
    message.userGardenId = _sharedGardenId;
    _device.Call(message);
  }

  void Draw() {
    if (_device.Call(GachaDrawApiRequest{.gachaBoxId = kCloverLane, .gachaBoxDetailId = kCloverLaneTen}))
      orbsSpent += GetMasterOf<GachaBoxDetailMB>().Require(kCloverLaneTen).requiredItem.num;
  }

  Device _device;
  int64_t _partnerId = 0;
  int64_t _sharedGardenId = 0;
  std::mt19937 _random;
  std::vector<Plot> _plots;
  std::map<int64_t, int> _seeds;  // By the id of the held row.
  std::map<int64_t, int> _crops;
};

double ResidentMegabytes(int processId) {
  std::ifstream status(Format("/proc/{0}/status", processId));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return ParseDouble(line.substr(6, line.size() - 6 - 3)).value_or(0) / 1024;
  }
  return 0;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

void Print(std::string_view name, double value, std::string_view unit) {
  std::printf("%s %.1f %s\n", std::string(name).c_str(), value, std::string(unit).c_str());
  std::fflush(stdout);
}

TEST(Load, PlayersAtOnce) {
  UseShippedMaster();
  // In pairs, for the chat.
  const int playerCount = static_cast<int>(Setting("VELMORA_LOAD_PLAYERS", 200, kMostPlayers) + 1) / 2 * 2;
  const auto duration =
      std::chrono::duration<double, std::ratio<60>>(Setting("VELMORA_LOAD_MINUTES", 10, kLongestMinutes));

  DevServer server;
  // The app's server keeps no log of requests.
  server.KeepRequests(false);
  Tally tally;
  std::vector<std::unique_ptr<Play>> plays(playerCount);
  for (int i = 0; i < playerCount; ++i) plays[i] = std::make_unique<Play>(server, tally, static_cast<uint32_t>(i));

  // All start the game at once; then the pairs are made and given their coins and orbs, and they play.
  std::atomic<int> started = 0;
  std::barrier startedAll(playerCount + 1), go(playerCount + 1);
  const Clock::time_point startStart = Clock::now();
  Clock::time_point end;
  std::vector<std::jthread> players;
  for (int i = 0; i < playerCount; ++i) {
    players.emplace_back([&, i] {
      if (plays[i]->Start(Format("Player{0}", i), i % 2 ? GenderType::Male : GenderType::Female)) ++started;
      startedAll.arrive_and_wait();
      go.arrive_and_wait();
      plays[i]->PlayUntil(end);
    });
  }
  startedAll.arrive_and_wait();
  // Opens the way to play once. A run that ends before, at a player who could not start or a control that failed,
  // opens it with play over, so that the players end and nobody waits for ever.
  struct Gate {
    std::barrier<>& go;
    Clock::time_point& end;
    bool isOpen = false;
    void Open(Clock::time_point until) {
      end = until;
      isOpen = true;
      go.arrive_and_wait();
    }
    ~Gate() {
      if (!isOpen) Open(Clock::now());
    }
  } gate{go, end};

  Print("players_started", started, "players");
  Print("start_seconds", std::chrono::duration<double>(Clock::now() - startStart).count(), "s");
  const std::vector<std::string> startFailures = tally.ForgetStart();
  Print("start_failures", static_cast<double>(startFailures.size()), "calls");
  for (const std::string& failure : startFailures) std::printf("start failure: %s\n", failure.c_str());
  ASSERT_EQ(started, playerCount) << "Some players could not start";

  std::vector<int64_t> startCoins(playerCount), startOrbs(playerCount);
  for (int i = 0; i < playerCount; i += 2) {
    const int64_t garden = server.Pair(plays[i]->userId(), plays[i + 1]->userId());
    for (const int one : {i, i + 1}) {
      const int64_t userId = plays[one]->userId();
      server.Grant(userId, {{.itemType = ItemType::Property, .itemId = 1, .num = kStartCoins},
                            {.itemType = ItemType::Currency, .itemId = 1, .num = kStartOrbs}});
      plays[one]->Meet(server, plays[one == i ? i + 1 : i]->userId(), garden);
      const UserDataInfo data = server.UserData(userId);
      startCoins[one] = ItemUtil::GetPossessionNum(data, PropertyType::Coin);
      startOrbs[one] = data.userCurrency->total();
    }
  }
  gate.Open(Clock::now() + std::chrono::duration_cast<Clock::duration>(duration));

  // The server's memory every ten seconds of play.
  std::vector<std::pair<double, double>> memory;  // Minutes of play, MiB.
  const Clock::time_point playStart = Clock::now();
  while (Clock::now() < end) {
    memory.emplace_back(std::chrono::duration<double, std::ratio<60>>(Clock::now() - playStart).count(),
                        ResidentMegabytes(server.processId()));
    std::this_thread::sleep_until(std::min(end, Clock::now() + std::chrono::seconds(10)));
  }
  players.clear();
  const double playSeconds = std::chrono::duration<double>(Clock::now() - playStart).count();

  int wrongBalances = 0;
  for (int i = 0; i < playerCount; ++i) {
    const UserDataInfo data = server.UserData(plays[i]->userId());
    const int64_t coins = ItemUtil::GetPossessionNum(data, PropertyType::Coin);
    const int64_t orbs = data.userCurrency->total();
    const Play& play = *plays[i];
    if (coins != startCoins[i] - play.coinsSpent + play.coinsEarned || orbs != startOrbs[i] - play.orbsSpent) {
      ++wrongBalances;
      ADD_FAILURE() << Format("Player {0} holds {1} coins and {2} orbs", i, coins, orbs);
    }
  }

  const std::scoped_lock lock(tally.mutex);
  Print("players", playerCount, "players");
  Print("answers_per_second", static_cast<double>(tally.latencies.size()) / playSeconds, "/s");
  Print("p50", Percentile(tally.latencies, 0.5), "ms");
  Print("p99", Percentile(tally.latencies, 0.99), "ms");
  for (const auto& [path, count] : tally.calls) Print(Format("calls_{0}", Replace(path, "/", "_")), count, "calls");
  Print("errors", static_cast<double>(tally.errors.size()), "calls");
  Print("wrong_balances", wrongBalances, "players");
  const auto lastHalf =
      std::ranges::find_if(memory, [&](const auto& sample) { return sample.first >= memory.back().first / 2; });
  if (lastHalf != memory.end()) {
    const auto [low, high] = std::ranges::minmax(std::ranges::subrange(lastHalf, memory.end()), {},
                                                 [](const auto& sample) { return sample.second; });
    Print("rss_start_mb", memory.front().second, "MiB");
    Print("rss_last_half_low_mb", low.second, "MiB");
    Print("rss_last_half_high_mb", high.second, "MiB");
    Print("rss_end_mb", memory.back().second, "MiB");
  }
  if (std::getenv("VELMORA_LOAD_MEMORY")) {
    for (const auto& [minutes, megabytes] : memory) std::printf("rss %.2f %.1f\n", minutes, megabytes);
  }
  for (size_t i = 0; i < std::min<size_t>(tally.errors.size(), 10); ++i)
    std::printf("error: %s\n", tally.errors[i].c_str());

  EXPECT_THAT(tally.errors, testing::IsEmpty());
  EXPECT_EQ(wrongBalances, 0);
}

}  // namespace
}  // namespace velmora
