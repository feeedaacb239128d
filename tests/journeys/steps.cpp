#include "tests/journeys/steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "records/endpoints/animal.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/tutorial.h"
#include "records/qen_env.h"

namespace velmora {

void TapFirstPairHeart(Player& player) { player.Tap("pairButton", "myThumbnailIcon"); }

std::string At(Vec2 point) { return Format("@{0},{1}", static_cast<int>(point.x), static_cast<int>(point.y)); }

std::string Plot(Player& player, int slot) {
  return At(player.Look(Format("farm{0}", slot)).at(0).rect.Center() + Vec2{0, 60});
}

void FillInRegistration(Player& player, const std::string& name, const std::string& country) {
  player.Tap("userRegistrationButton");
  if (!country.empty()) {
    player.Tap("country_dialog/editButton");
    player.Tap(country);
    player.Tap("select_from_list_dialog/okButton");
    player.Tap("country_dialog/okButton");
  }
  player.Type("nameField", name);
  player.Tap("[GENDER_TYPE_NAME_FEMALE]");
  if (country.empty()) return player.Tap("agreementToggle");
  for (const char* box : {"[AGREE_TO_TERMS]", "[AGREE_TO_PRIVACY]", "[AGREE_ADULT]"}) player.Tap(box);
}

void Register(Player& player, const std::string& name, const std::string& country) {
  FillInRegistration(player, name, country);
  player.Tap("user_registration_dialog/okButton");
  EnterGarden(player);
}

int64_t RegisterPastTask(DevServer& server, Player& player, const std::string& name, int64_t taskId) {
  Register(player, name);
  const int64_t userId = player.UserData().user->id;
  server.CompleteTask(userId, taskId);
  player.Restart();
  EnterGarden(player);
  return userId;
}

PairIds PairUp(DevServer& server, Player& first, const std::string& firstName, Player* second,
               const std::string& secondName, const PairSetup& setup) {
  const auto arrive = [&](Player& player, const std::string& name) {
    if (setup.arrive) return setup.arrive(player, name);
    Register(player, name, setup.country);
  };
  arrive(first, firstName);
  PairIds pair{.firstId = first.UserData().user->id};
  if (second) {
    arrive(*second, secondName);
    pair.secondId = second->UserData().user->id;
  } else {
    pair.secondId = server.NewUser(secondName, GenderType::Male).id();
  }
  for (const int64_t userId : {pair.firstId, pair.secondId}) {
    for (const int64_t taskId : setup.tasks) server.CompleteTask(userId, taskId);
    if (setup.matchable) {
      server.CallAs(userId, TutorialRegisterBirthdayApiRequest{.birthday = server.Now().AddYears(-27)});
      server.CallAs(userId, PairUpdateMatchingFilterApiRequest{});
    }
    if (setup.ageProven) server.SetCertImageStatus(userId);
  }
  if (setup.paired) pair.gardenId = server.Pair(pair.firstId, pair.secondId);
  if (!setup.backInGardens) return pair;
  for (Player* player : {&first, second}) {
    if (!player) continue;
    player->Restart();
    EnterGarden(*player);
  }
  return pair;
}

void GoToSharedGarden(Player& player) {
  player.Tap(kPairButton);
  player.WaitUntilGone("dummy_garden_canvas");
  // A start in the shared garden already shows it, and its pair button then opens the partner's profile.
  if (player.Sees("private_question_box_dialog")) player.Tap("private_question_box_dialog/closeButton");
  DismissNotices(player);
}

void StartInSharedGarden(Player& player) {
  player.Restart();
  EnterGarden(player);
  GoToSharedGarden(player);
}

void EnterGarden(Player& player) {
  player.WaitFor("[TAP_TO_START]", 120);
  player.Tap("[TAP_TO_START]");
  player.WaitUntilGone("dummy_title_canvas");
  WalkThroughTutorial(player);
  DismissNotices(player);
}

bool WalkOneStep(Player& player) {
  // A balloon takes two taps: the first finishes a sentence that is still being typed, the next goes on. A finger or
  // a marker is followed by a tap where it points, as a player would; the dialogs that a step opens are answered.
  if (player.Sees("tutorial_screen/tutorialBalloon")) {
    player.Tap("tutorial_screen/tutorialBalloon");
  } else if (const auto glow = player.Look("tutorial_screen/tapGuideGlow"); !glow.empty()) {
    const Vec2 centre = glow.front().rect.Center();
    player.Tap(Format("@{0},{1}", centre.x, centre.y));
  } else if (const auto field = player.Look("tapGuideField"); !field.empty()) {
    // A guide may show while the camera still moves to it, or a request still runs, behind the step's cover.
    if (!field.front().isReachable) {
      player.Advance(0.5);
      return false;
    }
    player.Tap("tapGuideField");
  } else if (player.Sees("new_item_get_panel/okButton")) {
    // The first harvest of a crop shows it above everything.
    player.Tap("new_item_get_panel/okButton");
  } else if (player.Sees("birthday_dialog/okButton")) {
    player.Tap("birthday_dialog/okButton");
    player.Tap("[YES]");
  } else if (player.Sees("select_from_list_dialog/okButton")) {
    // The residence: the first region of the list.
    for (const char* first : {"=Hokkaido", "=北海道", "=홋카이도"}) {
      if (player.Sees(first)) player.Tap(first);
    }
    player.Tap("select_from_list_dialog/okButton");
  } else {
    player.Advance(0.5);
    return false;
  }
  return true;
}

void WalkThroughTutorial(Player& player) {
  constexpr int kPatience = 240;
  player.Advance(1);
  for (int waited = 0; waited < kPatience && player.Sees("tutorial_screen");) {
    if (!WalkOneStep(player)) ++waited;
  }
}

int DismissNotices(Player& player, const std::string& shotName) {
  int count = 0;
  // A new pair's greeting is closed rather than confirmed.
  const auto notice = [&player]() -> std::string {
    if (player.Sees("[OK]")) return "[OK]";
    if (player.Sees("pairing_dialog/closeButton")) return "pairing_dialog/closeButton";
    return {};
  };
  // A tutorial that a notice leads to, or that comes up once they are all closed, is walked on the way.
  constexpr int kTutorials = 3;
  int tutorials = 0;
  for (player.Advance(3);; player.Advance(3)) {
    if (player.Sees("tutorial_screen") && tutorials++ < kTutorials) {
      WalkThroughTutorial(player);
      continue;
    }
    if (notice().empty()) break;
    if (!shotName.empty()) player.Shot(Format("{0}_{1}", shotName, count));
    player.Tap(notice());
    ++count;
  }
  return count;
}

int AcknowledgeFailures(Player& player) {
  // Its OK sends the request again, which may meet the failure of the next one at once.
  int count = 0;
  for (player.Advance(1); count < 20 && player.Sees("common_dialog/okButton"); player.Advance(1.5), ++count)
    player.Tap("common_dialog/okButton");
  return count;
}

void TapThroughFailures(Player& player, const std::function<void()>& tap, const std::string& opens, int tries) {
  for (int tried = 0; tried < tries; ++tried) {
    tap();
    for (int step = 0; step < 10 && !player.Sees(opens) && !player.Sees("common_dialog/okButton"); ++step)
      player.Advance(1);
    if (player.Sees(opens)) return;
    AcknowledgeFailures(player);
    // The message's OK may send the request again.
    if (player.Sees(opens)) return;
  }
  ADD_FAILURE() << opens << " did not open after " << tries << " taps";
}

void TapThroughFailures(Player& player, const std::string& button, const std::string& opens, int tries) {
  TapThroughFailures(player, [&] { player.Tap(button); }, opens, tries);
}

void DragToTheMiddle(Player& player, const std::string& target) {
  const Vec2 middle{540, 1000};
  // Beside the buttons, where the garden shows its ground unless it is zoomed in.
  const Vec2 grips[] = {middle, {540, 700}, {540, 1300}, {280, 1000}, {800, 1000}, {280, 1400}, {800, 600}};
  // In a garden zoomed in so far that its plots cover those: the points of a grid over the ground between the header
  // and the footer, nearest the middle first.
  std::vector<Vec2> grid;
  for (float y = 400; y <= 1600; y += 100) {
    for (float x = 140; x <= 940; x += 100) grid.push_back({x, y});
  }
  std::ranges::stable_sort(grid, {}, [&](Vec2 point) { return Distance(point, middle); });
  constexpr int kStrokes = 3;
  constexpr int kZoomsOut = 3;
  for (int stroke = 0, zooms = 0; stroke < kStrokes;) {
    const auto sightings = player.Look(target);
    ASSERT_FALSE(sightings.empty()) << target;
    const Vec2 offset = middle - sightings.front().rect.Center();
    if (std::abs(offset.x) + std::abs(offset.y) < 200) break;
    // A stroke that begins on a plot tends it instead, harvesting what is ripe there, and one that begins on a button
    // taps it. The garden stands still between strokes.
    const auto isOnPlot = [&](Vec2 point) {
      return player.Do("plotsAt", {{"x", double{point.x}}, {"y", double{point.y}}}).AsInteger() > 0;
    };
    std::optional<Vec2> grip;
    if (const auto free = std::ranges::find_if(grips, std::not_fn(isOnPlot)); free != std::end(grips)) {
      grip = *free;
    } else {
      const std::vector<Sighting> seen = player.Look();
      const auto isOnButton = [&](Vec2 point) {
        return std::ranges::any_of(seen, [&](const Sighting& thing) {
          return !thing.view.empty() && thing.takesTaps && thing.rect.Contains(point);
        });
      };
      const auto ground =
          std::ranges::find_if(grid, [&](Vec2 point) { return !isOnButton(point) && !isOnPlot(point); });
      if (ground != grid.end()) grip = *ground;
    }
    if (!grip) {
      // Nowhere but on a plot: the garden is zoomed out until its ground shows between them.
      ASSERT_LT(zooms++, kZoomsOut) << "no ground to drag the garden by beside its plots";
      player.Wheel(At(middle), -3);
      continue;
    }
    player.Drag({At(*grip), At(*grip + offset / 2)});
    // By the garden's edge the view stops short of the target; seen from higher, it stands further in from the edge.
    const Vec2 moved = player.Look(target).at(0).rect.Center() - sightings.front().rect.Center();
    if (moved.Length() < (offset / 2).Length() / 4 && zooms < kZoomsOut) {
      ++zooms;
      player.Wheel(At(middle), -3);
      continue;
    }
    ++stroke;
  }
}

void HarvestTomatoes(DevServer& server, Player& player) {
  player.Tap(Plot(player, 1));
  player.Tap("plantAllToggle");
  player.Tap("seed_dialog/button", "=Tomato Seeds");
  player.Advance(1);
  server.MoveClock(TimeSpan::FromHours(1));
  player.Raise("pause");
  player.Raise("resume");
  player.Advance(2);
  player.Drag({Plot(player, 3), Plot(player, 2), Plot(player, 1), Plot(player, 4)});
  for (player.Advance(3); player.Sees("new_item_get_panel"); player.Advance(2))
    player.Tap("new_item_get_panel/okButton");
  player.WaitFor("crop_all_dialog");
  player.Tap("crop_all_dialog/okButton");
  player.WaitUntilGone("crop_all_dialog");
}

void SwipeCardRight(Player& player) {
  const Vec2 middle = player.Look("matching_swipe_item").at(0).rect.Center();
  player.Drag({At(middle), At(middle + Vec2{200, 0}), At(middle + Vec2{420, 0})});
}

void BringAnimal(DevServer& server, int64_t userId, int64_t sharedGardenId) {
  constexpr int64_t kFeedSpaceTaskId = 20020012;
  constexpr int64_t kFirstFeedId = 1;
  server.CompleteTask(userId, kFeedSpaceTaskId, sharedGardenId);
  AnimalFeedApiRequest feed;
  feed.userGardenId = sharedGardenId;
  feed.userFeedId = server.UserData(userId, sharedGardenId).userFeedList.at(0).id;
  feed.feedId = kFirstFeedId;
  server.CallAs(userId, feed);
  // Long enough for the feed's first check.
  server.MoveClock(TimeSpan::FromMinutes(11));
}

bool HasBadge(Player& player, const std::string& button) {
  const auto found = player.Look("garden_ui/" + button);
  if (found.empty()) return false;
  const Rect area = found.front().rect;
  const Rect around{area.x - 30, area.y - 30, area.width + 60, area.height + 60};
  return std::ranges::any_of(player.Look("garden_ui/badge"),
                             [&](const Sighting& badge) { return around.Contains(badge.rect.Center()); });
}

bool SeesWithin(Player& player, const std::string& target, double seconds) {
  for (double waited = 0; waited < seconds; waited += 0.5) {
    player.Advance(0.5);
    if (player.Sees(target)) return true;
  }
  return false;
}

void OpenTimeline(Player& player) {
  if (!player.Sees("timeline_window")) player.Tap("chatTab");
  player.WaitFor("timeline_window");
  player.Advance(2);
  if (player.Sees("pair_withdraw_confirm_dialog")) player.Tap("pair_withdraw_confirm_dialog/closeButton");
}

void OpenChat(Player& player, const std::string& partnerName) {
  OpenTimeline(player);
  player.Tap("=" + partnerName);
  player.WaitFor("chat_window");
  player.Advance(1);
}

void CastVotes(DevServer& server, Player& player, int votes, const std::map<int, const char*>& failing,
               const std::function<void(int vote)>& cast, const std::function<void(int vote)>& counted) {
  for (int vote = 1; vote <= votes; ++vote) {
    const auto failure = failing.find(vote);
    if (failure != failing.end()) FailOnce(server, player, failure->second);
    cast(vote);
    if (failure != failing.end()) {
      RetryAfterError(player);
      player.Advance(2);
    }
    counted(vote);
  }
}

void TapDebugMenuEntry(Player& player, const std::string& category, const std::string& label) {
  if (!player.Sees("test_dialog/panelContent")) player.Tap("resetButton");
  player.WaitFor("test_dialog/panelContent");
  if (player.Sees("test_dialog/backButton")) player.Tap("test_dialog/backButton");
  player.Tap("=" + category);
  const std::string target = "~" + label;
  for (int scroll = 0; scroll < 40; ++scroll) {
    const std::vector<Sighting> seen = player.Look(target);
    if (!seen.empty() && seen.front().isReachable && seen.front().rect.Center().y > 400 &&
        seen.front().rect.Center().y < 1500) {
      break;
    }
    // The panel itself lies under its entries; the wheel turns where they are shown.
    player.Wheel("@540,1100", -3);
  }
  player.Tap(target);
}

void SkipTasks(Player& player, int64_t taskId) {
  TapDebugMenuEntry(player, "デバッグ機能", "タスクスキップ");
  player.Type("common_input_dialog/inputField", std::to_string(taskId));
  player.Tap("common_input_dialog/okButton");
  player.WaitFor("=庭をリロードします", 60);
  player.Tap("common_dialog/okButton");
  // The menu stays open while the garden reloads beneath it; it is closed once the garden has the tasks done, before
  // the garden that they opened takes a tap.
  for (int frame = 0; frame < 60; ++frame) {
    const UserDataInfo data = player.UserData();
    if (std::ranges::any_of(data.userTaskList, [taskId](const UserTaskInfo& task) {
          return task.taskId == taskId && task.completeTime > QenEnv::Epoch();
        })) {
      break;
    }
    player.Advance(0.5);
  }
  player.Advance(3);
  player.Tap("test_dialog/closeButton");
  player.WaitUntilGone("test_dialog/panelContent");
  player.Advance(1);
}

void FailOnce(DevServer& server, Player& player, const char* path) {
  server.Inject({.path = path});
  player.AllowError(path);
}

void RetryAfterError(Player& player) {
  player.WaitFor("common_dialog", 20);
  player.Tap("common_dialog/okButton");
  player.Advance(2);
}

void CloseSurveyIfAsked(Player& player) {
  player.Advance(2);
  if (!player.Sees("popup_questionnaire_dialog")) return;
  player.Tap("popup_questionnaire_dialog/closeButton");
  player.Tap("common_dialog/okButton");
}

void ChooseLanguage(Player& player, const std::string& choice) {
  player.Tap("languageButton");
  player.Tap(choice);
  player.Tap("select_from_list_dialog/okButton");
  player.WaitFor("[TAP_TO_START]", 120);
}

void ComeBackToTheApp(Player& player) {
  player.Raise("pause");
  player.Raise("resume");
  player.Advance(3);
  DismissNotices(player);
}

void AddTodayAsSpecialDay(Player& player, const std::string& name) {
  player.Tap("button", "=Add " + name);
  player.WaitFor("common_date_picker_dialog");
  player.Tap("common_date_picker_dialog/okButton");
  player.WaitFor("common_dialog");
  player.Tap("common_dialog/okButton");
  player.WaitUntilGone("common_date_picker_dialog");
  player.Advance(1);
  player.Tap("calendar_event_select_special_event_dialog/closeButton");
  player.WaitUntilGone("calendar_event_select_special_event_dialog");
}

void AcceptTheOfferWaiting(Player& player) {
  if (player.Sees("transition_to_matching_dialog")) player.Tap("transition_to_matching_dialog/closeButton");
  player.WaitUntilGone("transition_to_matching_dialog");
  player.Tap("receivedPairOfferButton");
  player.WaitFor("matching_received_pair_offer_dialog/acceptButton", 20);
  player.Tap("matching_received_pair_offer_dialog/acceptButton");
  player.Tap("common_dialog/okButton");
  player.WaitFor("pairing_dialog/closeButton", 30);
}

}  // namespace velmora
