#include "tests/journeys/random_play.h"

#include <algorithm>
#include <ranges>

namespace velmora {
namespace {

// What the footer, the garden's buttons and the pair's row open: the ways into every feature.
constexpr const char* kGardenEntries[] = {"homeTab",
                                          "objeBoxTab",
                                          "avatarTab",
                                          "chatTab",
                                          "gachaTab",
                                          "questButton",
                                          "presentBoxButton",
                                          "pictureBookButton",
                                          "newsButton",
                                          "optionSettingsButton",
                                          "fashionContestButton",
                                          "oshamasButton",
                                          "battleButton",
                                          "royalTokenButton",
                                          "rushEventButton",
                                          "shopButton",
                                          "calendarEventButton",
                                          "receivedPairOfferButton",
                                          "screenShotButton",
                                          "taskButton",
                                          "animalButton",
                                          "profileButton",
                                          "pairButton",
                                          "levelPlate",
                                          "gpRankingButton",
                                          "arrowButton"};

// The taps that lead from the garden to a window that play seldom finds by chance; "{0}" stands for the
// partner's name, which the timeline lists. The farm window is reached by tending a plot, and the element window by
// the garden's own things, among which its elements stand.
struct Route {
  const char* window;
  std::vector<std::string> taps;
};
const Route kRoutes[] = {
    {"avatar_window", {"avatarTab"}},
    {"timeline_window", {"chatTab"}},
    {"chat_window", {"chatTab", "={0}"}},
    {"gacha_window", {"gachaTab"}},
    {"obje_box_window", {"objeBoxTab"}},
    {"farm_window", {}},
    {"element_window", {}},
    {"feed_window", {"animalButton"}},
    {"shop_dialog", {"shopButton"}},
    {"present_box_dialog", {"presentBoxButton"}},
    {"web_view_dialog", {"newsButton"}},
    {"picturebook_dialog", {"pictureBookButton"}},
    {"quest_dialog", {"questButton"}},
    {"option_settings_box_dialog", {"optionSettingsButton"}},
    {"task_dialog", {"taskButton"}},
    {"calendar_event_box_dialog", {"calendarEventButton"}},
    {"ranking_dialog", {"gpRankingButton"}},
    {"battle_select_stage_dialog", {"battleButton"}},
    {"fashion_contest_dialog", {"fashionContestButton"}},
    {"oshamas_home_dialog", {"oshamasButton"}},
    {"rush_event_dialog", {"rushEventButton"}},
    {"royal_token_box_dialog", {"royalTokenButton"}},
    {"private_question_box_dialog", {"profileButton"}},
    {"present_dialog", {"chatTab", "={0}", "menuButton", "presentButton"}},
    {"send_present_dialog", {"chatTab", "={0}", "menuButton", "presentButton", "present_select_scroll_item/button"}},
    {"coax_send_dialog", {"chatTab", "={0}", "menuButton", "coaxSendButton"}},
    {"coax_box_dialog", {"chatTab", "={0}", "menuButton", "coaxReceiveButton"}},
    {"couple_dialog", {"chatTab", "={0}", "menuButton", "coupleOfferButton"}},
};

// A player who deletes the account has left the game for good; that way is walked by its own journey.
bool IsWayOut(const Sighting& seen) { return seen.name == "accountDeleteButton"; }

}  // namespace

// The windows and the first dialog of each feature.
const std::vector<const char*> kWindows = {"garden_ui",
                                           "avatar_window",
                                           "chat_window",
                                           "timeline_window",
                                           "gacha_window",
                                           "obje_box_window",
                                           "farm_window",
                                           "element_window",
                                           "feed_window",
                                           "shop_dialog",
                                           "present_box_dialog",
                                           "web_view_dialog",
                                           "present_dialog",
                                           "picturebook_dialog",
                                           "quest_dialog",
                                           "option_settings_box_dialog",
                                           "task_dialog",
                                           "calendar_event_box_dialog",
                                           "matching_dialog",
                                           "ranking_dialog",
                                           "battle_select_stage_dialog",
                                           "fashion_contest_dialog",
                                           "oshamas_home_dialog",
                                           "rush_event_dialog",
                                           "royal_token_box_dialog",
                                           "private_question_box_dialog",
                                           "coax_box_dialog",
                                           "coax_send_dialog",
                                           "send_present_dialog",
                                           "couple_dialog"};

const std::vector<OutOfReach> kOutOfReach = {
    {"they are the developers' tools, which the debug overlay opens for a debug user only",
     {"async_test_dialog",
      "avatar_contest_resource_check_dialog",
      "common_sprite_test_dialog",
      "debug_increase_select_item_dialog",
      "debug_list_dialog",
      "debug_simple_hack_account_dialog",
      "furufuru_dialog",
      "gps_dialog",
      "gps_library_dialog",
      "infinite_scroll_test_dialog",
      "item_increase_dialog",
      "local_prefs_dialog",
      "local_prefs_edit_list_dialog",
      "native_camera_test_dialog",
      "pooled_scroll_test_dialog",
      "test_dialog",
      "thumbnail_test_dialog",
      "timeline_test_dialog",
      "ui_animation_test_dialog",
      "user_data_browse_detail_dialog",
      "user_data_browse_dialog",
      "vibration_ios_test_dialog",
      "vibration_test_dialog",
      "advertising_confirm_dialog",
      "template_dialog",
      "simulated_garden_window",
      "simulated_matching_dialog"}},
    {"they come before the garden, on the way to an account that the pair has made already",
     {"user_registration_dialog", "login_to_continue_dialog", "country_dialog", "service_terms_dialog",
      "birthday_dialog", "warning_dialog"}},
    {"they end the account or the pair for good, which their own journeys walk",
     {"account_delete_reason_selection_dialog", "pair_withdraw_dialog", "pair_withdraw_confirm_dialog",
      "pair_withdrawn_reward_receive_dialog", "withdraw_present_dialog"}},
    {"the server holds both partners' proof of age before play, so the proof's own dialogs never ask",
     {"age_verification_confirm_dialog", "age_verification_dialog", "age_verification_result_dialog"}},
    {"they are samples of the interface kit's tests and of the benchmark, which the app never opens",
     {"kit_sample_dialog", "kit_sample_window", "bench_bare_dialog"}},
};

// Those that open from within a window with a route, by the taps that the play makes there: a feature's inner
// windows, its confirmations and its rewards. The shared dialogs open over any window, the garden's own over the
// garden.
const std::vector<Within> kWithin = {
    {"garden_ui",
     {"common_date_picker_dialog",
      "common_dialog",
      "common_input_dialog",
      "common_long_sentence_dialog",
      "common_receive_dialog",
      "common_sprite_dialog",
      "couple_reward_dialog",
      "input_dialog",
      "item_detail_confirm_dialog",
      "item_detail_dialog",
      "login_bonus_dialog",
      "private_question_receive_dialog",
      "select_from_list_dialog",
      "update_announcement_dialog",
      "love_house_window",
      "notification_with_thumbnail_dialog",
      "pairing_dialog",
      "popup_questionnaire_dialog",
      "material_lab_dialog",
      "invite_completed_dialog",
      "invite_detail_dialog",
      "invite_event_dialog",
      "invite_share_dialog"}},
    {"avatar_window", {"avatar_action_window", "avatar_filter_dialog", "avatar_parts_detail_dialog"}},
    {"feed_window", {"animal_discovery_dialog", "buy_feed_dialog", "pet_battle_dialog", "scout_pet_dialog"}},
    {"battle_select_stage_dialog",
     {"battle_challenge_confirm_dialog", "battle_fast_reach_reward_crumb_list_dialog",
      "battle_filtered_material_dialog", "battle_formation_detail_dialog", "battle_next_stage_dialog",
      "battle_receive_crumb_reward_dialog", "battle_result_lose_dialog", "battle_reward_receive_dialog",
      "battle_select_formation_dialog"}},
    {"calendar_event_box_dialog",
     {"calendar_event_detail_dialog", "calendar_event_present_dialog", "calendar_event_register_dialog",
      "calendar_event_select_special_event_dialog"}},
    {"chat_window", {"send_fixed_message_dialog"}},
    {"coax_box_dialog", {"coax_present_achieve_dialog", "coax_receive_dialog"}},
    {"coax_send_dialog", {"coax_send_confirm_dialog"}},
    {"couple_dialog",
     {"buddy_notification_dialog", "buddy_offer_dialog", "couple_offer_effect_dialog", "couple_offer_message_dialog"}},
    {"farm_window",
     {"confirmed_mach_fertilizer_use_dialog", "fertilizer_dialog", "fertilizer_my_set_box_dialog", "crop_all_dialog",
      "crop_dialog", "harvest_confirm_dialog", "plant_confirm_dialog", "seed_dialog"}},
    {"fashion_contest_dialog",
     {"fashion_contest_award_dialog", "fashion_contest_entry_dialog", "fashion_contest_result_dialog",
      "fashion_contest_reward_dialog", "fashion_contest_user_dialog", "fashion_contest_vote_history_dialog",
      "fashion_contest_vote_pair_dialog", "fashion_contest_vote_single_dialog"}},
    {"gacha_window",
     {"gacha_catalog_dialog", "gacha_point_trade_dialog", "gacha_revival_box_dialog", "gacha_revival_detail_dialog",
      "select_gacha_ticket_dialog", "trade_item_dialog", "exchange_dialog", "exchange_select_item_dialog"}},
    {"royal_token_box_dialog", {"royal_token_detail_dialog"}},
    {"matching_dialog",
     {"locked_heartplot_dialog", "matching_condition_match_dialog", "matching_filter_dialog",
      "matching_received_pair_offer_dialog", "matching_shadowban_user_confirm_dialog", "furufuru_challenge_dialog",
      "gps_matching_confirm_dialog", "gps_matching_dialog", "id_search_confirm_dialog", "id_search_dialog",
      "transition_to_matching_dialog"}},
    {"obje_box_window",
     {"obje_build_up_reward_dialog", "obje_detail_window", "obje_filter_dialog", "obje_grade_up_reward_dialog",
      "obje_open_dialog", "obje_select_window", "obje_status_dialog", "obje_window", "secret_obje_box_dialog",
      "secret_obje_confirm_dialog", "skill_detail_dialog"}},
    {"oshamas_home_dialog",
     {"avatar_image_check_dialog", "collection_event_bonus_detail_dialog", "collection_event_home_dialog",
      "collection_event_result_dialog", "oshamas_bonus_detail_dialog", "oshamas_boost_dialog", "oshamas_entry_dialog",
      "oshamas_result_dialog", "oshamas_vote_dialog", "oshamas_voted_result_dialog"}},
    {"picturebook_dialog", {"picturebook_locked_dialog", "picturebook_unlocked_dialog"}},
    {"present_box_dialog", {"present_history_box_dialog", "present_history_dialog", "present_receive_dialog"}},
    {"private_question_box_dialog",
     {"emblem_promotion_dialog", "emblem_reward_dialog", "fashion_check_dialog", "private_question_dialog",
      "private_question_opened_dialog", "profile_detail_dialog", "profile_opened_dialog", "profile_other_user_dialog",
      "ribbon_box_dialog"}},
    {"quest_dialog", {"quest_clear_dialog", "lusken_collaboration_dialog", "lusken_collaboration_optimized_dialog"}},
    {"ranking_dialog",
     {"gp_ranking_receive_daily_bonus_dialog", "ranking_receive_ranking_reward_dialog", "ranking_reward_dialog"}},
    {"rush_event_dialog", {"rush_event_entered_dialog"}},
    {"option_settings_box_dialog",
     {"animal_push_notification_settings_dialog", "avatar_option_settings_dialog", "option_settings_dialog",
      "unpublish_age_dialog", "user_name_change_dialog"}},
    {"shop_dialog",
     {"achievement_pack_quest_dialog", "achievement_pack_release_dialog", "charge_bonus_dialog", "next_vip_up_dialog",
      "vip_dialog", "vip_up_dialog", "buy_gacha_ticket_dialog", "buy_item_dialog", "item_box_dialog",
      "orb_use_confirm_dialog", "sell_item_dialog"}},
    {"task_dialog", {"status_dialog", "task_clear_dialog"}},
};

RandomPlay::RandomPlay(bool hasBroker)
    : broker(hasBroker ? std::make_unique<TestBroker>() : nullptr), server({.broker = broker.get()}) {}

// A route that a fault, a notice or a closed feature cuts short is left where it stopped.
void RandomPlay::Seek(Player& player, const std::string& partnerName) {
  std::vector<const Route*> unseen;
  for (const Route& route : kRoutes)
    if (!views.contains(route.window)) unseen.push_back(&route);
  if (unseen.empty()) return Act(player);
  const Route& route = *Any(unseen);
  if (!BackToTheGarden(player)) return;
  if (route.window == std::string_view("farm_window")) return TendAPlot(player);
  if (route.window == std::string_view("element_window")) return TapAThing(player);
  std::vector<std::string> taps = route.taps;
  for (std::string& tap : taps) tap = Format(tap, partnerName);
  for (size_t step = 0; step < taps.size(); ++step) {
    // A menu that is open already is not closed again by its own button.
    if (step + 1 < taps.size() && IsReachable(player, taps[step + 1])) continue;
    if (!AwaitReachable(player, taps[step]) || !TapUnlessCovered(player, taps[step])) break;
  }
  // A window that waits for the server opens a moment later.
  for (int tries = 0; tries < 6 && !player.Sees(route.window); ++tries) player.Advance(0.5);
  Controls(player);
}

// Closes what is in front until the garden shows; false when something stays in front.
bool RandomPlay::BackToTheGarden(Player& player) {
  // A panel, such as that of a photo taken, covers the garden without being a window.
  const auto isGardenInFront = [&] {
    return TopView(Controls(player)).empty() && IsReachable(player, "garden_ui/homeTab");
  };
  for (int tries = 0; tries < 12; ++tries) {
    // A tutorial that a reward or a new feature began leads on by its own taps.
    if (player.Sees("tutorial_screen")) WalkThroughTutorial(player);
    if (isGardenInFront()) {
      // A window that closes may uncover the one beneath it a moment later, as the chat does the timeline.
      player.Advance(1);
      if (isGardenInFront()) return true;
      continue;
    }
    // A blocker holds taps back while a dialog comes in, as the new day's bonus does.
    const std::vector<Sighting> controls = Controls(player);
    if (std::ranges::all_of(controls, [](const Sighting& seen) { return seen.view == "tap_blocker"; })) {
      player.Advance(1);
      continue;
    }
    const std::vector<std::string> waysBack = {"closeButton", "backButton", "cancelButton", "okButton", "retryButton"};
    const bool hasWayBack = std::ranges::any_of(
        controls, [&](const Sighting& seen) { return std::ranges::find(waysBack, seen.name) != waysBack.end(); });
    // A window of the footer's tabs has no way back but its own footer, whose first tab is the garden's.
    std::vector<Sighting> footer = controls;
    std::erase_if(footer, [](const Sighting& seen) { return seen.name != "footerDummyButton"; });
    if (!hasWayBack && !footer.empty()) {
      const auto home = std::ranges::min_element(footer, {}, [](const Sighting& seen) { return seen.rect.Center().x; });
      player.Tap(At(home->rect.Center()));
      // Changes not saved are given up, as the window asks first: the way back is meant.
      player.Advance(1);
      TapIfReachable(player, "common_dialog/okButton");
      continue;
    }
    TapFirstOf(player, controls, waysBack);
  }
  return false;
}

// The dialog or window in front, which is the last of them to hold a control that a tap would reach; empty over
// the garden, whose footer stays while some windows are open.
std::string RandomPlay::TopView(const std::vector<Sighting>& controls) {
  for (const Sighting& seen : controls | std::views::reverse)
    if (IsDialogOrWindow(seen.view)) return seen.view;
  return {};
}
bool RandomPlay::IsDialogOrWindow(const std::string& view) {
  return view.ends_with("_dialog") || view.ends_with("_window");
}

// Everything that takes a tap. A screen may be busy for a while, but not for good.
std::vector<Sighting> RandomPlay::Controls(Player& player) {
  for (int second = 0; second < kPatienceSeconds; ++second) {
    std::vector<Sighting> controls = player.Look();
    for (const Sighting& seen : controls)
      if (!seen.view.empty()) views.insert(seen.view);
    std::erase_if(controls, [](const Sighting& seen) {
      return !seen.takesTaps || !seen.isReachable || seen.view.empty() || IsWayOut(seen);
    });
    if (!controls.empty()) return controls;
    player.Advance(1);
  }
  player.Shot("failed/random_player");
  std::string shown;
  for (const Sighting& seen : player.Look()) {
    if (seen.takesTaps && !seen.view.empty())
      shown += Format(" {0}/{1}{2}", seen.view, seen.name, seen.isReachable ? "" : " (covered)");
  }
  throw std::runtime_error("There is no way on from this screen, whose controls are:" + shown);
}

// Once the server behaves, the errors that the faults left open are answered and the title is left, as a player
// would, closing a page that the title's buttons opened. A request that waits in an error dialog would hold back the
// refresh. A title that a refused sign-in left without a way on is left as a player leaves it: by starting again.
void RandomPlay::ComeBackToTheGarden(Player& player) {
  for (int second = 0; second < kPatienceSeconds; ++second) {
    if (second == kPatienceSeconds / 2 && player.Sees("dummy_title_canvas")) player.Restart();
    const bool hasTapped = TapIfReachable(player, "common_dialog/okButton") ||
                           TapIfReachable(player, "web_view_dialog/closeButton") ||
                           TapIfReachable(player, "[TAP_TO_START]");
    if (!hasTapped && player.Sees("garden_ui") && !player.Sees("dummy_title_canvas")) return;
    player.Advance(1);
  }
  player.Shot("failed/random_player");
  throw std::runtime_error("The garden cannot be reached again");
}

// Back to the garden, or from it through one of its ways into a feature or one of its things: a plot, a building.
void RandomPlay::Explore(Player& player) {
  const std::vector<Sighting> controls = Controls(player);
  if (!TopView(controls).empty())
    return TapFirstOf(player, controls, {"closeButton", "backButton", "cancelButton", "okButton"});
  const int roll = Below(6);
  if (roll < 4) return TapFirstOf(player, controls, {AnyOf(kGardenEntries)});
  if (roll == 4) return TendAPlot(player);
  TapAThing(player);
}

void RandomPlay::TapAThing(Player& player) {
  std::vector<Sighting> things = player.Look();
  std::erase_if(things, [](const Sighting& seen) { return !seen.view.empty() || !seen.takesTaps; });
  Tap(player, At(things.empty() ? AnyCanvasPoint() : Any(things).rect.Center()));
}

// A bare plot is planted with the seeds that come first; a planted one is watered or harvested; and then it is
// tapped again while the garden is in front, which waters what was planted and looks into what grows: a watered
// plot opens its own window.
void RandomPlay::TendAPlot(Player& player) {
  const int slot = 1 + Below(4);
  if (player.Look(Format("farm{0}", slot)).empty()) return;
  const std::string plot = Plot(player, slot);
  Tap(player, plot);
  player.Advance(1);
  if (TapIfReachable(player, "seed_dialog/button")) player.Advance(1);
  for (int tap = 0; tap < 2 && TopView(Controls(player)).empty(); ++tap) {
    Tap(player, plot);
    player.Advance(1);
  }
  Controls(player);
}

// The last control with one of these names, tags or exact texts, or of a view's own name; any control if none has.
void RandomPlay::TapFirstOf(Player& player, const std::vector<Sighting>& controls,
                            const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const auto found = std::ranges::find_if(controls | std::views::reverse, [&](const Sighting& seen) {
      const size_t slash = name.find('/');
      if (slash != std::string::npos) return seen.view == name.substr(0, slash) && seen.name == name.substr(slash + 1);
      if (name.starts_with('#')) return seen.tag == name.substr(1);
      return name.starts_with('=') ? seen.text == name.substr(1) : seen.name == name;
    });
    if (found != (controls | std::views::reverse).end()) return Tap(player, At(found->rect.Center()));
  }
  Tap(player, At(Any(controls).rect.Center()));
}

bool RandomPlay::IsReachable(Player& player, const std::string& target) {
  const std::vector<Sighting> seen = player.Look(target);
  return !seen.empty() && seen.front().isReachable;
}

bool RandomPlay::AwaitReachable(Player& player, const std::string& target) {
  for (int tries = 0; tries < 6; ++tries, player.Advance(0.5))
    if (IsReachable(player, target)) return true;
  return false;
}

bool RandomPlay::TapIfReachable(Player& player, const std::string& target) {
  if (!IsReachable(player, target)) return false;
  player.Tap(target);
  return true;
}

// A notice that comes up between the look and the tap (a new day's bonus) covers the way on, as it would a
// player's; the tap is then not made.
bool RandomPlay::TapUnlessCovered(Player& player, const std::string& target) {
  std::vector<Sighting> reachable = player.Look(target);
  std::erase_if(reachable, [](const Sighting& seen) { return !seen.isReachable; });
  // One of the rows that a name stands for, such as a present to give.
  return player.TryTap(reachable.size() > 1 ? At(Any(reachable).rect.Center()) : target, {{"settle", AnySettle()}});
}

// Often too soon for the screen to have settled.
void RandomPlay::Tap(Player& player, const std::string& point) {
  player.Do("tap", {{"target", point}, {"settle", AnySettle()}});
}

std::string RandomPlay::AnyText() {
  return Any<std::string>({"", "Mio", "<b>🌷</b>", "はる\n{0}", std::string(300, 'w')});
}

void RandomPlay::Type(Player& player) { player.Do("type", {{"text", AnyText()}}); }

void RandomPlay::SendText(Player& player, const std::vector<Sighting>& controls) {
  TapFirstOf(player, controls, {"inputField"});
  Type(player);
  TapFirstOf(player, Controls(player), {"sendButton"});
}

void RandomPlay::LeaveForAWhile(Player& player) {
  player.Raise("pause");
  server.MoveClock(TimeSpan::FromMinutes(Any<int>({1, 10, 90, 1500})));
  player.Raise("resume");
}

}  // namespace velmora
