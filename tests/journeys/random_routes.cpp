#include "tests/journeys/random_routes.h"

#include <algorithm>

namespace velmora {

// The taps that lead from the garden to a window that play seldom finds by chance; "{0}" stands for the
// partner's name, which the timeline lists. The garden itself is reached by the way back alone, and the farm window
// by tending a plot. The animals and their feed, the wishes and the love house are in the garden that the partners
// share, which the pair's row leads to.
const std::vector<Route> kRoutes = {
    {"garden_ui", {}},
    {"avatar_window", {"avatarTab"}},
    {"timeline_window", {"chatTab"}},
    {"chat_window", {"chatTab", "={0}"}},
    {"gacha_window", {"gachaTab"}},
    {"obje_box_window", {"objeBoxTab"}},
    {"farm_window", {}},
    {"element_window", {"element100101"}},
    {"feed_window", {kToTheSharedGarden, "animalButton"}},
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
    {"fashion_contest_dialog", {"contestButton"}, "fashion_contest_vote_single_dialog"},
    // The contest's home comes up with the votes that wait in front, and the first time with the page on how to vote
    // in front of them.
    {"oshamas_home_dialog", {"oshamasButton", "?web_view_dialog/closeButton", "?oshamas_vote_dialog/closeButton"}},
    {"rush_event_dialog", {"rushEventButton"}},
    {"royal_token_box_dialog", {"royalTokenButton"}},
    {"private_question_box_dialog", {"profileButton"}},
    {"present_dialog", {"chatTab", "={0}", "menuButton", "presentButton"}},
    {"send_present_dialog", {"chatTab", "={0}", "menuButton", "presentButton", "present_select_scroll_item/button"}},
    {"coax_send_dialog", {kToTheSharedGarden, "chatTab", "={0}", "menuButton", "coaxSendButton"}},
    {"coax_box_dialog", {"chatTab", "={0}", "menuButton", "coaxReceiveButton"}},
    // Within the garden and the windows of avatars, animals, battles, the calendar, the chat, wishes, couples, the
    // farm, contests and draws, and the picture book's entries, the shop's orbs and the entry of outfits.
    {"couple_dialog", {"chatTab", "={0}", "menuButton", "coupleOfferButton"}},
    {"coax_send_confirm_dialog", {"avatar_parts_icon_item/iconButton"}, "coax_send_dialog"},
    {"exchange_select_item_dialog", {"GardenExchangeAvatarProperty"}},
    {"exchange_dialog", {"exchange_select_item_dialog/allExchangeButton"}, "exchange_select_item_dialog"},
    {"invite_event_dialog", {"GardenInviteProperty"}},
    {"invite_detail_dialog", {"invite_event_scroll_item/button"}, "invite_event_dialog"},
    {"invite_share_dialog", {"inviteButton"}, "invite_detail_dialog"},
    {"select_from_list_dialog", {"languageButton"}, "option_settings_box_dialog"},
    {"item_detail_dialog", {"statusButton", "cloverButton"}, "option_settings_box_dialog"},
    {"item_detail_confirm_dialog", {"menuButton", "readCheckTicketButton"}, "chat_window"},
    {"input_dialog", {"#profileEdit3"}, "private_question_box_dialog"},
    {"avatar_action_window", {"playerContainer"}},
    {"common_dialog", {"myPointButton"}, "fashion_contest_dialog"},
    {"fashion_contest_entry_dialog", {"fashionContestEntryButton"}, "avatar_window"},
    {"scout_pet_dialog", {"petToggle", "grayOutButton"}, "avatar_window"},
    {"battle_reward_receive_dialog",
     {"challengeBattleButton", "battle_result_panel/skipButton", "battle_result_panel/closeButton"},
     "battle_challenge_confirm_dialog"},
    {"calendar_event_select_special_event_dialog", {"registerSpecialCalendarEventButton"}, "calendar_event_box_dialog"},
    // Paid orbs, bought for coins, raise the VIP level.
    {"vip_up_dialog",
     {"[SHOP_TAB_ORB]", "property_scroll_item/button", "buyButton", "common_receive_dialog/okButton"},
     "shop_dialog"},
    {"picturebook_locked_dialog", {"=???"}, "picturebook_dialog"},
    {"picturebook_unlocked_dialog", {"=Snow Turnip"}, "picturebook_dialog"},
    {"oshamas_entry_dialog",
     {"entryButton", "common_dialog/okButton", "avatar_window/oshamasEntryButton"},
     "oshamas_home_dialog"},
    {"common_input_dialog", {"avatarSearchButton"}, "avatar_window"},
    {"avatar_filter_dialog", {"avatarFilterButton"}, "avatar_window"},
    {"avatar_parts_detail_dialog", {"gacha_window/iconButton"}, "gacha_window"},
    // The formation brings up the page on secret objes once.
    {"battle_select_formation_dialog",
     {"=Meadow Cup", "=Mio the Apprentice", "battleStartButton", "?web_view_dialog/closeButton"},
     "battle_select_stage_dialog"},
    // The formation keeps the objes set for the last battle, whose icons in the list are grayed: the first is set
    // unless it is set already.
    {"battle_challenge_confirm_dialog",
     {"?battle_select_formation_dialog/iconButton", "okButton"},
     "battle_select_formation_dialog"},
    {"calendar_event_register_dialog", {"registerCalendarEventButton"}, "calendar_event_box_dialog"},
    {"common_date_picker_dialog", {"dateButton"}, "calendar_event_register_dialog"},
    {"couple_offer_message_dialog", {"couple_dialog/okButton"}, "couple_dialog"},
    {"buddy_offer_dialog", {"chatTab", "={0}", "menuButton", "buddyOfferButton"}},
    {"fashion_contest_vote_single_dialog", {"fashionContestButton"}},
    {"fashion_contest_vote_history_dialog", {"voteHistoryButton"}, "fashion_contest_dialog"},
    {"fashion_contest_reward_dialog", {"rewardButton"}, "fashion_contest_dialog"},
    {"gacha_catalog_dialog", {"catalogButton"}, "gacha_window"},
    {"gacha_point_trade_dialog", {"tradeButton"}, "gacha_window"},
    {"gacha_revival_box_dialog", {"[GACHA_TAB_REVIVAL]", "gachaRevivalButton"}, "gacha_window"},
    {"gacha_revival_detail_dialog", {"gacha_revival_box_scroll_item/button"}, "gacha_revival_box_dialog"},
    {"seed_dialog", {"farm1"}},
    {"fertilizer_dialog", {"fertilizerButton"}, "farm_window"},
    {"fertilizer_my_set_box_dialog", {"[FERTILIZER_TAB_MY_SET]", "editButton"}, "fertilizer_dialog"},
    {"fashion_contest_result_dialog",
     {"[FASHION_CONTEST_TAB_RESULT]", "fashion_contest_result_scroll_item/button"},
     "fashion_contest_dialog"},
    {"common_receive_dialog", {"picturebook_item/receiveBonusButton"}, "picturebook_dialog"},
    {"battle_fast_reach_reward_crumb_list_dialog",
     {"[RANKING_TAB_BATTLE]", "battleCrumbRewardButton"},
     "ranking_dialog"},
    // Within the windows of tokens, matching, objes, the voted outfits, the picture book, presents, profiles, quests,
    // rankings, the rush, settings, the shop and tasks.
    {"royal_token_detail_dialog", {"gacha_revival_box_scroll_item/button"}, "royal_token_box_dialog"},
    // The pair's timeline keeps a row for a partner yet to be found.
    {"matching_dialog", {"chatTab", "[MOVE_TO_MATCHING]"}},
    // The matching dialog's second opening brings the promotion of emblems in front.
    {"matching_condition_match_dialog",
     {"?emblem_promotion_dialog/closeButton", "[MATCHING_TAB_CONDITION_MATCH]", "matching_dialog/button"},
     "matching_dialog"},
    {"matching_received_pair_offer_dialog", {"receivedPairOfferButton"}},
    {"matching_filter_dialog",
     {"matching_received_pair_offer_dialog/filterButton"},
     "matching_received_pair_offer_dialog"},
    {"obje_detail_window", {"#objeIconItem"}, "obje_box_window"},
    {"obje_filter_dialog", {"objeFilterButton"}, "obje_box_window"},
    {"obje_status_dialog", {"obje_detail_window/infoButton"}, "obje_detail_window"},
    {"obje_grade_up_reward_dialog", {"[OBJE_DETAIL_GRADE]", "gradeUpRewardButton"}, "obje_detail_window"},
    {"obje_build_up_reward_dialog", {"[OBJE_DETAIL_BUILD]", "buildUpRewardButton"}, "obje_detail_window"},
    {"skill_detail_dialog", {"[OBJE_DETAIL_BUILD]", "skillDetailButton"}, "obje_detail_window"},
    {"oshamas_vote_dialog", {"oshamasButton"}},
    {"ranking_reward_dialog", {"oshamas_home_dialog/rankingRewardButton"}, "oshamas_home_dialog"},
    {"present_history_dialog", {"receiveHistoryButton"}, "present_box_dialog"},
    {"present_history_box_dialog", {"presentHistoryButton"}, "present_dialog"},
    {"ribbon_box_dialog", {"ribbonBoxButton"}, "private_question_box_dialog"},
    {"profile_other_user_dialog", {"ranking_scroll_item/thumbnailButton"}, "ranking_dialog"},
    {"lusken_collaboration_optimized_dialog", {"GardenLuskenCollaborationProperty"}},
    {"lusken_collaboration_dialog",
     {"lusken_collaboration_optimized_dialog/detailButton"},
     "lusken_collaboration_optimized_dialog"},
    {"gp_ranking_receive_daily_bonus_dialog", {"dailyBonusButton"}, "ranking_dialog"},
    {"ranking_receive_ranking_reward_dialog", {"rankingRewardButton"}, "ranking_dialog"},
    {"option_settings_dialog", {"systemButton"}, "option_settings_box_dialog"},
    {"user_name_change_dialog", {"changeUserNameButton"}, "option_settings_box_dialog"},
    {"avatar_option_settings_dialog", {"avatarPartsOptionSettingsButton"}, "avatar_window"},
    {"vip_dialog", {"vipBonusButton"}, "shop_dialog"},
    {"charge_bonus_dialog", {"chargeBonusButton"}, "shop_dialog"},
    // A tab is passed over when the next tap is at hand already, as the shop's first tab has rows of the names of
    // those of the orbs; the rising purchases' bear their own.
    {"buy_item_dialog", {"[SHOP_TAB_RISING_PURCHASE]", "shop_rising_purchase_scroll_item/button"}, "shop_dialog"},
    {"item_box_dialog", {"GardenItemBoxProperty"}},
    {"sell_item_dialog", {"item_box_dialog/sellButton"}, "item_box_dialog"},
    {"status_dialog", {"gpStatusShowButton"}},
    {"obje_window", {"obje_100001_first"}},
    {"collection_event_home_dialog", {"GardenCollectionEventProperty"}},
    {"collection_event_bonus_detail_dialog",
     {"[COLLECTION_EVENT_TAB_BONUS]", "bonusDetailButton"},
     "collection_event_home_dialog"},
    {"furufuru_challenge_dialog", {"GardenGPSChallengeProperty"}},
    {"oshamas_bonus_detail_dialog",
     {"[COLLECTION_EVENT_TAB_BONUS]", "possessionBonusDetailButton"},
     "oshamas_home_dialog"},
    {"fashion_check_dialog", {"menuButton", "fashionButton"}, "chat_window"},
    {"love_house_window", {kToTheSharedGarden, "house"}},
};

// A quest's reward; when none waits, the pair's quest of the day is done first, which is three texts sent.
const Deed kTakeAQuestsReward = {
    "quest/*", "quest_dialog", {kTakeAReward}, {{"timeline/*", "chat_window", {kSendAText, kSendAText, kSendAText}}}};

// The love house is one of the shared garden's things, raised with building materials, and buddy offers are made in
// the chat as couple offers are. An obje is raised a level with the drops of its colour, a task is done with clovers,
// a quest's reward is taken, the rush's button asks for the standing of its group, a piece of a past draw is traded
// for royal tokens, the day marked on the calendar is saved again as it is, and the avatar is dressed in the default
// look and saved.
// An element is dressed in one decoration and then in another, each bought first unless held, so that at least one
// of them changes what it wears.
const std::vector<Deed> kDeeds = {
    {"farm/*", "farm_window"},
    {"shop/*", "shop_dialog"},
    {"task/*", "task_dialog", {"task_scroll_item/button"}},
    {"timeline/*", "timeline_window"},
    {"present/*", "present_box_dialog"},
    {"coax/*", "coax_box_dialog"},
    {"gacha/*", "gacha_window"},
    {"obje/*", "obje_detail_window", {"levelUpButton"}},
    {"battle/*", "battle_select_stage_dialog"},
    {"fashionContest/*", "fashion_contest_dialog"},
    {"oshamas/*", "oshamas_home_dialog"},
    // The rush's button stands while a group of the rush runs with the player in it, an hour, and until its result is
    // seen; a quest's reward taken while the rush runs joins a group anew.
    {"rushEvent/*", "garden_ui", {"rushEventButton"}, {kTakeAQuestsReward}},
    {"calendarEvent/*",
     "calendar_event_box_dialog",
     {"~Picnic", "editButton", "calendar_event_register_dialog/okButton"}},
    {"animal/*", "feed_window"},
    {"house/*", "love_house_window", {"putBuildingMaterialButton"}},
    {"element/*",
     "element_window",
     {"&IconImage/Decoration/1001012", "changeElementButton", "?common_dialog/okButton", "element100101",
      "&IconImage/Decoration/1001013", "changeElementButton", "?common_dialog/okButton"}},
    kTakeAQuestsReward,
    {"picturebook/*", "picturebook_dialog"},
    {"avatar/*", "avatar_window", {"resetDefaultAvatarButton", "changeButton"}},
    {"couple/*", "couple_dialog"},
    {"buddy/*", "couple_dialog"},
    {"gardenPoint/*", "ranking_dialog"},
    {"royalToken/*",
     "royal_token_detail_dialog",
     {"royal_token_detail_scroll_item/rowButton", "trade_item_dialog/tradeButton"}},
};

const Route* RouteTo(std::string_view window) {
  const auto route = std::ranges::find(kRoutes, window, &Route::window);
  return route == kRoutes.end() ? nullptr : &*route;
}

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

const std::vector<Unrouted> kUnrouted = {
    {"it comes on its own after the notices of the VIP levels that a purchase raised, one for each level: the route to "
     "the first notice buys a row of orbs at random, and the way back passes through it",
     {"next_vip_up_dialog"}},
    {"it gives the present of a day marked on the calendar, on the day itself, and the day that the pair has marked "
     "is a month ahead",
     {"calendar_event_present_dialog"}},
    {"it replays the effect of a couple's offer accepted, by a button that the chat's menu shows to a couple only, and "
     "the pair is none until one partner accepts the other's offer, which a route of one partner cannot do",
     {"couple_offer_effect_dialog"}},
    {"it asks to make the pair a couple or buddies first, when a quest's shortcut would plant a crop that grows for "
     "them only",
     {"plant_confirm_dialog"}},
    {"it shows an entrant's card: the player's own once entered in the contest, or one of those voted for or ranked; "
     "a pair starts with none of these, and the contest's notice of no entry, which a route opens, needs it so",
     {"fashion_contest_user_dialog"}},
    {"it lists the animals that the lab caught when asked to find them all, and animals come only to a garden whose "
     "feed has drawn them, which the pair has not set",
     {"animal_discovery_dialog"}},
    {"a battle lost: the first stage, the one a route reaches, is won by the pair's objes",
     {"battle_result_lose_dialog"}},
    {"it shows what a crumb of a first reach gave, and crumbs are left for the others by whoever first reaches a stage "
     "of the rankings, which neither partner has done before play",
     {"battle_receive_crumb_reward_dialog"}},
    {"they come on their own, as notices of what the partner did (a couple's reward taken, a question answered, a wish "
     "or a buddy's news sent), of a task done that opens a feature, or of what the server sends (a questionnaire, an "
     "invitee who joined, a contest's award)",
     {"couple_reward_dialog", "private_question_receive_dialog", "notification_with_thumbnail_dialog",
      "buddy_notification_dialog", "coax_receive_dialog", "common_sprite_dialog", "popup_questionnaire_dialog",
      "invite_completed_dialog", "fashion_contest_award_dialog"}},
    {"it comes on its own with the first sign-in of a new day", {"login_bonus_dialog"}},
    {"they show the server's refusal of the app's version or of a banned account, or its warning at sign-in, which "
     "only the faults send",
     {"update_announcement_dialog", "common_long_sentence_dialog"}},
    {"it greets a pair as it is made, and this pair was made before play", {"pairing_dialog"}},
    {"no screen of the app opens it", {"pet_battle_dialog"}},
    {"they ask the partner for a proof of age in the chat, and both partners' proofs are held",
     {"send_fixed_message_dialog"}},
    {"it asks which draw ticket to spend, and the pair holds no ticket", {"select_gacha_ticket_dialog"}},
    {"it fulfils the partner's wish when a draw brings what was wished for, so the partner wishes first",
     {"coax_present_achieve_dialog"}},
    {"they harvest ripe crops, which grow for minutes to hours after planting while a route takes seconds",
     {"crop_dialog", "crop_all_dialog", "harvest_confirm_dialog"}},
    {"it offers to speed a slow crop as it is planted, and the pair holds no seeds of a slow crop",
     {"confirmed_mach_fertilizer_use_dialog"}},
    {"it lets the pair vote on pairs while a contest of pairs runs, and the contest that runs now is for one player, "
     "the one for pairs four weeks on",
     {"fashion_contest_vote_pair_dialog"}},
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
    {"no screen of the app opens it: the search by ID stands as a tab of the matching dialog", {"id_search_dialog"}},
    {"nothing in the app opens it: the search nearby stands as a tab of the matching dialog", {"gps_matching_dialog"}},
    {"they come up on their own over whatever is in front: the news of the quests and tasks that the partner cleared, "
     "the question, the profile's entry or the place for an obje that a task cleared asks or opens, a new day's card "
     "of matching, the group of the rush joined",
     {"quest_clear_dialog", "task_clear_dialog", "private_question_dialog", "private_question_opened_dialog",
      "profile_opened_dialog", "obje_open_dialog", "transition_to_matching_dialog", "rush_event_entered_dialog"}},
    {"they stand on someone to match, and no one but the pair plays on the development server: the matching dialog "
     "proposes no card to look into, nobody is found nearby or by an ID, and no offer comes from a player held back",
     {"profile_detail_dialog", "emblem_reward_dialog", "gps_matching_confirm_dialog", "id_search_confirm_dialog",
      "matching_shadowban_user_confirm_dialog"}},
    {"the pair's shared garden is open, so the lock on it never shows", {"locked_heartplot_dialog"}},
    {"they come up on their own, once: over the matching dialog at the opening that the master counts to, or after "
     "days free to match; over the shop at its first opening after a pack is released",
     {"emblem_promotion_dialog", "achievement_pack_release_dialog"}},
    {"they follow an entry of the player's outfits in the contest of outfits (votes on them, boosts to them, orbs to "
     "change them, the contest's result), which the pair has not made; nor does a slot of theirs wait out a penalty, "
     "the other spending of orbs that asks first",
     {"oshamas_voted_result_dialog", "oshamas_boost_dialog", "avatar_image_check_dialog", "oshamas_result_dialog",
      "orb_use_confirm_dialog"}},
    {"a secret obje is held by neither partner, so no formation asks about one",
     {"secret_obje_confirm_dialog", "secret_obje_box_dialog"}},
    {"the content pack's shop sells no tickets for draws", {"buy_gacha_ticket_dialog"}},
    {"no screen opens it; the birthday dialog holds the same choice", {"unpublish_age_dialog"}},
    {"it opens from the chest that a partner's present leaves in the garden, as the check of what the partners sent "
     "opens it, or from an end of the rankings",
     {"present_receive_dialog"}},
    {"it gives the collection event's result once the event has ended and been counted, weeks after the pair's day",
     {"collection_event_result_dialog"}},
};

// Those that open from within a window with a route, by the taps that the play makes there: a feature's inner
// windows, its confirmations and its rewards. The shared dialogs open over any window, the garden's own over the
// garden.
const std::vector<Within> kWithin = {
    {"garden_ui", {"material_lab_dialog", "animal_push_notification_settings_dialog"}},
    {"battle_select_stage_dialog", {"battle_formation_detail_dialog", "battle_next_stage_dialog"}},
    {"feed_window", {"buy_feed_dialog"}},
    {"obje_box_window", {"obje_select_window", "battle_filtered_material_dialog"}},
    {"shop_dialog", {"achievement_pack_quest_dialog"}},
    {"calendar_event_box_dialog", {"calendar_event_detail_dialog"}},
    // A piece of a past draw, traded for royal tokens; the same dialog trades draw points, which the pair has none of.
    {"royal_token_detail_dialog", {"trade_item_dialog"}},
};

}  // namespace velmora
