// Prints one "name value unit" line for each figure. Run it through scripts/bench.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <span>

#include "avatar/garden_player.h"
#include "base/compression.h"
#include "base/json.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "features/calendar/calendar_event_box_dialog.h"
#include "features/chat/chat_window.h"
#include "features/farm/planting/seed_dialog.h"
#include "features/gacha/gacha_window.h"
#include "features/matching/matching_dialog.h"
#include "features/obje/obje_box_window.h"
#include "features/ranking/ranking_dialog.h"
#include "features/shop/shop_dialog.h"
#include "master/date_offsets.h"
#include "master/master_record.h"
#include "master/master_update.h"
#include "master/tables/obje.h"
#include "master/tables/task.h"
#include "platform/app.h"
#include "platform/automation.h"
#include "platform/ui/controls.h"
#include "platform/world/world.h"
#include "records/endpoints/timeline.h"
#include "records/qen_env.h"
#include "scene/camera_controller.h"
#include "scene/garden_avatars.h"
#include "scene/garden_manager.h"
#include "server/api/connection.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "tests/garden/garden_test.h"
#include "tests/journeys/steps.h"
#include "ui/dialogs/select_from_list_dialog.h"
#include "ui/framework/layers.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// What the app keeps within, each against a floor of this same run where it is a ratio.
constexpr double kStartRatioLimit = 2.6;
constexpr double kFrameRatioLimit = 1.0;
constexpr double kDialogRatioLimit = 2.2;
constexpr double kResidentLimitMegabytes = 100;
// Of one core, for a garden at rest on screen.
constexpr double kIdleCpuLimitPercent = 2.5;
// Over a hundred openings and closings of one window.
constexpr double kGrowthLimitMegabytes = 5;

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadCpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// What a frame or an opening costs, compared with its floor, is the time that it keeps the main thread busy: on a busy
// machine, the wait for a core would otherwise make the slowest frames of any two runs look alike.
struct FrameTimes {
  std::vector<double> wall;
  std::vector<double> busy;

  template <class Work>
  void Measure(Work work) {
    const double cpu = ThreadCpuMilliseconds();
    wall.push_back(Milliseconds(work));
    busy.push_back(ThreadCpuMilliseconds() - cpu);
  }
};

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[static_cast<size_t>(share * static_cast<double>(samples.size() - 1))];
}

template <class Work>
double Median(int count, Work work) {
  std::vector<double> samples;
  for (int index = 0; index < count; ++index) samples.push_back(Milliseconds([&] { work(index); }));
  return Percentile(samples, 0.5);
}

double ResidentMegabytes() {
  double total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * getpagesize() / (1 << 20);
}

void Print(const char* name, double value, const char* unit) { std::printf("%s %.2f %s\n", name, value, unit); }

// A figure that the app promises to keep within a bound, printed with the bound and whether it holds.
void Print(const char* name, double value, const char* unit, double limit) {
  std::printf("%s %.2f %s (at most %.2f: %s)\n", name, value, unit, limit, value <= limit ? "met" : "OVER");
}

void DrawFrame() {
  Platform::RunFrame(kFrameSeconds);
  Automation::Draw();
}

// Waits for the answer to the request on its way, as a player would, with no frame drawn meanwhile: on a busy machine,
// the frames that a slower answer would leave time for are none of a window's cost.
void AwaitAnswer(std::chrono::steady_clock::time_point deadline) {
  Automation::ProcessEvents();
  while (APIConnection::IsRunningSendRequest() && Scheduler::HasBackgroundWork() &&
         std::chrono::steady_clock::now() < deadline) {
    Scheduler::RunPosted();
    Automation::AwaitEvents(std::chrono::milliseconds(1));
  }
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs another case of this program on its own and gives every value that it prints under that name.
std::vector<double> FloorValuesOf(const char* test, const char* figure) {
  const std::string command =
      ExecutableFolder() + "/velmora-bench --gtest_also_run_disabled_tests --gtest_filter=*" + test + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  char line[256];
  std::vector<double> values;
  while (output && std::fgets(line, sizeof line, output.get())) {
    char name[128];
    if (double read = 0; std::sscanf(line, "%127s %lf", name, &read) == 2 && name == std::string_view(figure))
      values.push_back(read);
  }
  EXPECT_FALSE(values.empty()) << test << " printed no " << figure;
  return values;
}

// The figure that another case of this program prints under that name.
double FloorOf(const char* test, const char* figure) {
  const std::vector<double> values = FloorValuesOf(test, figure);
  return values.empty() ? NAN : values.back();
}

// The garden's frames and their floor's are measured in turns of this many, so that a change in the machine's load
// falls on both alike. A turn is short enough for nothing that the garden keeps for a few seconds to expire meanwhile.
constexpr int kFrameTurns = 8;
constexpr int kFramesPerTurn = 150;

// The baseline of the start: a process that only shows an empty window.
TEST_F(UiTest, DISABLED_BareWindow) { Automation::Draw(); }

// The baseline of the garden's frames: a window with nothing in it but 400 pictures on the move.
TEST_F(UiTest, DISABLED_MovingSprites) {
  constexpr int kSide = 20;
  // Of about the size that the garden's pictures have on average.
  const std::vector<std::string> pictures{"Garden/Scenery/bush_pink",  "Garden/Scenery/tulips",   "Garden/Scenery/bush",
                                          "Garden/Scenery/reeds",      "Garden/Scenery/fir",      "Garden/Scenery/rock",
                                          "Garden/Scenery/bush_white", "Garden/Scenery/posy_pink"};
  std::vector<WorldObject> sprites;
  for (int index = 0; index < kSide * kSide; ++index) {
    sprites.push_back(WorldObject::Create("sprite"));
    sprites.back().SetPicture(pictures[index % pictures.size()]);
  }
  // A turn of the garden's frames follows on the caches of those before it; the first raster of each picture here is
  // no part of the floor.
  constexpr int kWarmUpFrames = 30;
  FrameTimes frames;
  for (int frame = 0; frame < kWarmUpFrames + kFramesPerTurn; ++frame) {
    const float time = static_cast<float>(frame) / 60;
    for (int index = 0; index < std::ssize(sprites); ++index) {
      const float x = static_cast<float>(index % kSide) * 0.75f - 7;
      const float z = static_cast<float>(index / kSide) * 1.3f - 12;
      sprites[index].SetPosition({x + 0.5f * std::sin(time + static_cast<float>(index)), 0, z});
    }
    frames.Measure(DrawFrame);
  }
  for (const double busy : std::span(frames.busy).subspan(kWarmUpFrames)) Print("floor_frame_busy_ms", busy, "ms");
}

// The baseline of the dialogs: one of ten plain rows, with no script.
TEST_F(InterfaceTest, DISABLED_BareDialog) {
  FrameTimes openings;
  for (int round = 0; round < 220; ++round) {
    Widget dialog;
    openings.Measure([&] {
      dialog = Widget::Instantiate("bench_bare_dialog", UIManager::DialogParent());
      DrawFrame();
    });
    dialog.Destroy();
    DrawFrame();
  }
  Print("bare_dialog_busy_ms", Percentile(openings.busy, 0.5), "ms");
}

// The start and its floor are measured in alternate turns, so that a change in the machine's load falls on both alike.
// A turn of the start runs from the launch of the app, once the one before it has gone, to its title.
TEST(Bench, Start) {
  constexpr int kTurns = 5;
  const std::string bare =
      ExecutableFolder() + "/velmora-bench --gtest_also_run_disabled_tests --gtest_filter=*BareWindow >/dev/null 2>&1";
  DevServer server;
  Player player(server);
  Register(player, "Mio");
  std::vector<double> baselines, starts;
  for (int turn = 0; turn < kTurns; ++turn) {
    baselines.push_back(Milliseconds([&] { ASSERT_EQ(std::system(bare.c_str()), 0); }));
    player.Kill();
    starts.push_back(Milliseconds([&] {
      player.Start();
      player.WaitFor("[TAP_TO_START]");
    }));
  }
  const double baseline = Percentile(baselines, 0.5);
  const double start = Percentile(starts, 0.5);
  Print("bare_window_ms", baseline, "ms");
  Print("start_ms", start, "ms");
  Print("start_ratio", start / baseline, "x", kStartRatioLimit);
}

// Every table is filled with copies of its shipped rows.
TEST_F(UiTest, Master) {
  constexpr size_t kRows = 50'000;
  const std::string shipped = ExecutableFolder() + "/../content/served/master/";
  std::vector<std::string> names = ListFiles(shipped);
  std::erase_if(names, [](const std::string& name) { return !name.ends_with(".acp") || Contains(name, "catalog"); });
  const TemporaryFolder assets;
  for (const std::string& name : names) {
    JsonValue table =
        FromJson<JsonValue>(DateOffsets::Resolve(GzipDecompress(ReadFile(shipped + name)), QenEnv::Now()));
    const auto samples = table["BookList"].items();
    JsonValue rows = JsonValue::Array();
    for (size_t index = 0; index <= kRows / names.size(); ++index) {
      JsonValue row = samples.empty() ? JsonValue::Object() : samples[index % samples.size()];
      row.Set("id", index + 1);
      rows.Add(std::move(row));
    }
    table.Set("BookList", std::move(rows));
    WriteFileAtomically(assets.path() + "/master/" + name, GzipCompress(ToJson(table)));
  }
  const double baseline = Median(5, [&](int) {
    for (const std::string& name : names)
      FromJson<JsonValue>(GzipDecompress(ReadFile(assets.path() + "/master/" + name)));
  });
  // Only once: a file that has been read before is not parsed again.
  const double load = Milliseconds([&] {
    MasterRecord::SetAssetsFolder(assets.path());
    bool isLoaded = false;
    MasterRecord::LoadAllMasterData().Subscribe([&] { isLoaded = true; },
                                                [](std::exception_ptr error) { FAIL() << ErrorMessage(error); });
    while (Scheduler::HasBackgroundWork()) Scheduler::RunPosted();
    ASSERT_TRUE(isLoaded);
  });
  Print("master_parse_ms", baseline, "ms");
  Print("master_ratio", load / baseline, "x");
}

// A ranking of a thousand players, with their profiles in the cache.
RankingDialogRequest ThousandRanks() {
  constexpr int kRows = 1000;
  RankingDialogRequest request;
  std::vector<UserDataInfo> profiles;
  for (int rank = 1; rank <= kRows; ++rank) {
    const int64_t userId = 100'000 + rank;
    request.gpRankingList.push_back({.userId = userId, .rank = rank, .gp = 100'000 - rank});
    UserDataInfo& profile = profiles.emplace_back();
    profile.user.emplace().id = userId;
    profile.userDetail.emplace().name = Format("Player {0}", rank);
    profile.userAvatar.emplace().userId = userId;
    profile.userOptionSettings.emplace();
    profile.userProfileList = std::vector<UserProfileInfo>{};
    profile.userAvatarDeckList = std::vector<UserAvatarDeckInfo>{};
  }
  UserDataCacheManager::Set(profiles);
  return request;
}

// Six boxes, each with three draw buttons.
GachaUIRequest SixGachaBoxes() {
  GachaUIRequest request{.userCurrency = ApplicationContext::UserData().userCurrency.value_or(UserCurrencyInfo{})};
  for (int64_t box = 1; box <= 6; ++box) {
    request.gachaBoxList.push_back(
        {.id = box,
         .type = GachaBoxType::Avatar,
         .name = Format("Box {0}", box),
         .gachaBoxDetailIdList = {box * 10 + 1, box * 10 + 2, box * 10 + 3},
         .pickupItemList = {{.itemType = ItemType::AvatarEquipment, .itemId = 1008, .num = 1}},
         .bannerId = box});
    for (int option = 1; option <= 3; ++option) {
      request.gachaBoxDetailList.push_back({.id = box * 10 + option,
                                            .count = option == 2 ? 10 : 1,
                                            .requiredItem = {.itemType = ItemType::Currency, .itemId = 3, .num = 50},
                                            .displayOrder = option});
    }
  }
  return request;
}

std::vector<UserObjeInfo> ThreeHundredObjes() {
  const std::vector<ObjeMB>& rows = GetMasterOf<ObjeMB>().GetAll();
  std::vector<UserObjeInfo> objes(300);
  for (int index = 0; index < std::ssize(objes); ++index) {
    objes[index].id = 1'000'000 + index;
    objes[index].objeId = rows[index % rows.size()].id;
    objes[index].num = objes[index].level = objes[index].rank = objes[index].build = objes[index].grade = 1;
  }
  return objes;
}

class GardenBench : public GardenTest {
 protected:
  GardenBench() : partner(Pair()) {
    for (const TaskMB& task : GetMasterOf<TaskMB>().GetAll()) CompleteTask(task.id);
    EnterGarden();
  }

  void OpenSeedDialog() {
    SeedDialogFactory::Create({.userFarm = ApplicationContext::UserData().userFarmList.front()}).Subscribe();
    DrawFrame();
  }

  // Nothing touched: what the window costs while only the garden's own life goes on, as on screen.
  void MeasureIdle(const char* name) {
    constexpr double kQuietSeconds = 10;
    // Quiet: the points of the hundreds of tasks done at once would be told for minutes, a toast every three seconds.
    const Hold toasts = ToastManager::HoldToasts();
    Advance(4);
    // What changed before drawing on request is drawn first, so that the next change is asked for.
    DrawFrame();
    Automation::DrawOnRequest(true);
    const auto quit = Delay(kQuietSeconds).Subscribe([] { Platform::Quit(); });
    const int drawsBefore = Automation::FramesDrawn();
    const int64_t framesBefore = Time::FrameCount();
    const double cpuBefore = CpuSeconds();
    const double wall = Milliseconds(Platform::Run) / 1000;
    Print(Format("{0}_cpu_pct", name).c_str(), 100 * (CpuSeconds() - cpuBefore) / wall, "%", kIdleCpuLimitPercent);
    Print(Format("{0}_frames_per_s", name).c_str(), static_cast<double>(Time::FrameCount() - framesBefore) / wall,
          "/s");
    Print(Format("{0}_draws_per_s", name).c_str(), (Automation::FramesDrawn() - drawsBefore) / wall, "/s");
  }

  ApiUser partner;
};

TEST_F(GardenBench, Frames) {
  const Vec3 home = CameraController::Position();
  const Vec3 start = avatar()->object().Position();
  GardenManager::AddPairPlayer(start.x + 1, start.y, start.z);
  Advance(2);
  ASSERT_TRUE(GardenManager::GetPair());
  FrameTimes frames;
  std::vector<double> logic;
  std::vector<double> floorFrames;
  for (int frame = 0; frame < kFrameTurns * kFramesPerTurn; ++frame) {
    if (frame % kFramesPerTurn == 0)
      std::ranges::copy(FloorValuesOf("MovingSprites", "floor_frame_busy_ms"), std::back_inserter(floorFrames));
    const float angle = static_cast<float>(frame) / 60;
    if (frame % 120 == 0) {
      const Vec3 stride{frame % 240 ? 4.0f : -4.0f, 0, 0};
      avatar()->Move(start + stride);
      GardenManager::GetPair()->Move(start - stride);
    }
    World::MainCameraObject().SetPosition(home + Vec3{4 * std::sin(angle), 0, 6 - 6 * std::cos(angle)});
    frames.Measure([&] {
      logic.push_back(Milliseconds([] { Platform::RunFrame(kFrameSeconds); }));
      Automation::Draw();
    });
  }
  const double floor = Percentile(floorFrames, 0.99);
  Print("frame_median_ms", Percentile(frames.wall, 0.5), "ms");
  Print("frame_p99_ms", Percentile(frames.wall, 0.99), "ms");
  Print("frame_busy_p99_ms", Percentile(frames.busy, 0.99), "ms");
  Print("floor_frame_busy_p99_ms", floor, "ms");
  Print("frame_ratio", Percentile(frames.busy, 0.99) / floor, "x", kFrameRatioLimit);
  Print("logic_p99_ms", Percentile(logic, 0.99), "ms");
  Print("rss_mb", ResidentMegabytes(), "MB");
}

TEST_F(GardenBench, Idle) { MeasureIdle("idle"); }

// As a developer sees it: the frame rate and the ids over the garden, and the log's button.
TEST_F(GardenBench, IdleWithOverlay) {
  UIManager::ShowDebugUI(true, true);
  MeasureIdle("idle_overlay");
}

TEST_F(GardenBench, Dialogs) {
  FrameTimes openings;
  const auto churn = [&](int rebuilds) {
    for (int round = 0; round < rebuilds * 10; ++round) {
      openings.Measure([this] { OpenSeedDialog(); });
      Tap("seed_dialog/closeButton");
      if (round % 10 == 0) Rebuild();
    }
  };
  churn(2);
  const double warm = ResidentMegabytes();
  churn(20);
  const double growth = ResidentMegabytes() - warm;
  const double floor = FloorOf("BareDialog", "bare_dialog_busy_ms");
  Print("seed_dialog_open_ms", Percentile(openings.wall, 0.5), "ms");
  Print("seed_dialog_busy_ms", Percentile(openings.busy, 0.5), "ms");
  Print("seed_dialog_ratio", Percentile(openings.busy, 0.5) / floor, "x");
  Print("seed_rss_growth_mb", growth, "MB");
}

// The heaviest window of each feature, in a shared garden: what opening one keeps the main thread busy, the slowest
// against the floor of a bare dialog; the memory once every one has been open; and what a hundred openings and
// closings of each leave behind.
TEST_F(GardenBench, Windows) {
  constexpr int kMeasured = 15;
  constexpr int kChurned = 100;
  for (int message = 0; message < 200; ++message) {
    partner.Call(TimelinePostApiRequest{.timelineType = TimelineType::Message,
                                        .toUserId = ApplicationContext::userId(),
                                        .toUserGardenId = partner.currentGardenId,
                                        .message = Format("Message {0} of the evening", message)});
  }
  for (int candidate = 0; candidate < 30; ++candidate) server.NewUser(Format("Kai{0}", candidate), GenderType::Male);
  UserDataInfo& data = ApplicationContext::UserData();
  const DateTime today = QenEnv::Now().Date();
  for (int day = 0; day < 31; ++day) {
    data.userCalendarEventList.push_back({.id = 1'000 + day,
                                          .userId = ApplicationContext::userId(),
                                          .ownerUserId = ApplicationContext::userId(),
                                          .title = Format("Day {0}", day + 1),
                                          .eventDate = today.AddDays(day),
                                          .nextEventDate = today.AddDays(day)});
  }
  const std::vector<UserObjeInfo> objes = ThreeHundredObjes();
  data.userObjeList.insert(data.userObjeList.end(), objes.begin(), objes.end());
  const GachaUIRequest boxes = SixGachaBoxes();
  const RankingDialogRequest ranks = ThousandRanks();
  const int64_t partnerId = partner.id();

  struct Window {
    const char* name;
    std::function<void()> open;
    const char* shown;
  };
  // The floor: the bare dialog over the same garden, which every window draws over too.
  Widget bareDialog;
  const Window bare{"bare_dialog",
                    [&] { bareDialog = Widget::Instantiate("bench_bare_dialog", UIManager::DialogParent()); },
                    "bench_bare_dialog"};
  const std::vector<Window> windows{
      {"shop", [] { ShopDialogFactory::Create({.tabType = ShopTabType::Recommend}).Subscribe(); }, "shop_dialog"},
      {"gacha", [&] { GachaUIFactory::Create(boxes).Subscribe(); }, "gacha_window"},
      {"matching_cards", [] { MatchingDialogFactory::CreateMatching({}).Subscribe(); }, "matching_dialog"},
      {"chat_200", [&] { ChatUIFactory::Create({.targetUserId = partnerId, .shareUserName = "Ren"}).Subscribe(); },
       "chat_window"},
      {"obje_box_300", [&] { ObjeBoxUIFactory::Create({.userObjeList = objes}).Subscribe(); }, "obje_box_window"},
      {"calendar_month", [] { CalendarEventBoxDialogFactory::Create({}).Subscribe(); }, "calendar_event_box_dialog"},
      {"ranking_1000", [&] { RankingDialogFactory::Create(ranks).Subscribe(); }, "ranking_dialog"},
  };
  // Open until it is shown and its answers are in; closed, nothing of it is left on screen.
  const auto openAndClose = [&](const Window& window, FrameTimes* times) {
    const auto open = [&] {
      // Faces and pictures that come after the window's own answers are no part of opening it.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      const auto isSettled = [&] {
        return SceneObject::FindByName(window.shown) && !APIConnection::IsRunningSendRequest();
      };
      window.open();
      for (int frame = 0; frame < 600 && !isSettled(); ++frame) {
        AwaitAnswer(deadline);
        DrawFrame();
      }
      ASSERT_TRUE(isSettled()) << window.name;
      DrawFrame();
    };
    if (times) {
      times->Measure(open);
    } else {
      open();
    }
    while (UIManager::CurrentDialog()) UIManager::CloseDialog(true);
    UIManager::CloseAllWindow(true, WindowAnimationType::None);
    if (bareDialog) std::exchange(bareDialog, {}).Destroy();
    Advance(0.5);
  };

  // Round after round, so that a change in the machine's load falls on the floor and the windows alike.
  FrameTimes bareOpenings;
  std::vector<FrameTimes> openings(windows.size());
  for (int round = 0; round < kMeasured; ++round) {
    openAndClose(bare, &bareOpenings);
    for (size_t index = 0; index < windows.size(); ++index) openAndClose(windows[index], &openings[index]);
  }
  const double floor = Percentile(bareOpenings.busy, 0.5);
  double slowest = 0;
  const char* slowestName = "";
  for (size_t index = 0; index < windows.size(); ++index) {
    const char* name = windows[index].name;
    const double busy = Percentile(openings[index].busy, 0.5);
    if (busy > slowest) std::tie(slowest, slowestName) = std::pair(busy, name);
    Print(Format("{0}_open_ms", name).c_str(), Percentile(openings[index].wall, 0.5), "ms");
    Print(Format("{0}_busy_ms", name).c_str(), busy, "ms");
    Print(Format("{0}_ratio", name).c_str(), busy / floor, "x");
  }
  const double warm = ResidentMegabytes();
  for (const Window& window : windows) {
    const double before = ResidentMegabytes();
    for (int round = 0; round < kChurned; ++round) openAndClose(window, nullptr);
    Print(Format("{0}_rss_growth_mb", window.name).c_str(), ResidentMegabytes() - before, "MB", kGrowthLimitMegabytes);
  }
  Print("bare_dialog_in_garden_busy_ms", floor, "ms");
  // For comparison: the same dialog on an empty canvas, in a process of its own.
  Print("bare_dialog_alone_busy_ms", FloorOf("BareDialog", "bare_dialog_busy_ms"), "ms");
  Print("dialog_ratio", slowest / floor, "x", kDialogRatioLimit);
  std::printf("slowest_dialog %s\n", slowestName);
  Print("rss_after_windows_mb", warm, "MB", kResidentLimitMegabytes);
  Print("rss_growth_mb", ResidentMegabytes() - warm, "MB");
}

TEST_F(InterfaceTest, Lists) {
  const auto scrollFrame = [this](int count) {
    std::vector<std::string> texts;
    for (int index = 0; index < count; ++index) texts.push_back(Format("Entry {0}", index));
    SelectFromListDialogFactory::ChooseOne("", texts).Subscribe();
    Advance(1);
    const ScrollView list(UIManager::DialogParent().Find("choiceList"));
    const double cost = Median(200, [&](int frame) {
      list.ScrollTo({0, static_cast<float>(frame) * 40});
      DrawFrame();
    });
    Tap("closeButton");
    return cost;
  };
  const double baseline = scrollFrame(100);
  Print("list_100_ms", baseline, "ms");
  Print("list_ratio", scrollFrame(10'000) / baseline, "x");
}

// A ranking of a thousand players, their profiles at hand: a frame of scrolling through it.
TEST_F(InterfaceTest, Ranking) {
  UserDataInfo& me = ApplicationContext::UserData();
  me.user.emplace().id = 1;
  me.userDetail.emplace().name = "Bench";
  me.userCurrency.emplace();
  ApplicationContext::SetUserId(1);
  RankingDialogFactory::Create(ThousandRanks()).Subscribe();
  Advance(0.5);
  const ScrollView list(UIManager::DialogParent().Find("infiniteScroll"));
  const double frame = Median(200, [&](int step) {
    list.ScrollTo({0, static_cast<float>(step) * 60});
    DrawFrame();
  });
  Print("ranking_1000_scroll_ms", frame, "ms");
}

}  // namespace
}  // namespace velmora
