/*
 * Drives the profile dialogs as one half of a pair and compares what the screen shows with what
 * the test server stores. The fixture sets up the partner's side through API calls, then reloads
 * the player's own data. Its request builders turn that data, or a fresh fetch of the partner,
 * into the requests the dialogs are opened with. Tests then tap, type and read sightings back,
 * stepping time with Advance so that calls and layouts can finish. The parameterised tests at the
 * end repeat the dialogs in each listed language and look for clipped texts.
 */
#include "base/format.h"
#include "features/profile/fashion_check_dialog.h"
#include "features/profile/private_question_box_dialog.h"
#include "features/profile/private_question_dialog.h"
#include "features/profile/private_question_opened_dialog.h"
#include "features/profile/profile_detail_dialog.h"
#include "features/profile/profile_opened_dialog.h"
#include "features/profile/profile_other_user_dialog.h"
#include "features/profile/ribbon_box_dialog.h"
#include "master/master_record.h"
#include "records/endpoints/private_question.h"
#include "records/endpoints/ribbon.h"
#include "records/endpoints/user.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "services/core/other_users.h"
#include "tests/garden/garden_test.h"
#include "tests/support/languages.h"
#include "ui/cells/condition_info_panel.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/text_input.h"

namespace velmora {
namespace {

using testing::IsEmpty;

// Profile ids. They also form the names of the edit buttons, so kPurpose is edited through
// #profileEdit1.
constexpr int64_t kPurpose = 1, kHobbies = 8, kMaritalStatus = 38, kFavouriteFood = 14, kHopeInAPartner = 22;
// The partner completes kPutsQuestion before answering in the fixture. The player completes
// kOpensQuestion and kOpensHope in the test that checks which answers stay closed.
constexpr int64_t kQuestion = 1, kPutsQuestion = 20010005, kOpensQuestion = 20010009, kOpensHope = 20020012;

// A pair whose partner has written a profile and answered the first question they were put.
class ProfileDialogs : public GardenTest {
 protected:
  // Pairing comes first, because the garden id and each call below need the partner it returns.
  ProfileDialogs() : partner(Pair()) {
    sharedGardenId = partner.currentGardenId;
    partner.Call(UserUpdateProfileApiRequest{.profileId = kHobbies, .profileValueList = std::vector<int32_t>{0, 4, 7}});
    partner.Call(UserUpdateProfileApiRequest{.profileId = kFavouriteFood, .profileValueString = "Plum jam on toast"});
    partner.Call(UserUpdateProfileApiRequest{.profileId = kHopeInAPartner, .profileValueString = "Someone kind"});
    // The question's task is completed before the put that answers it, so the partner answers a
    // question already put to them.
    server.CompleteTask(partner.id(), kPutsQuestion, sharedGardenId);
    partner.Call(PrivateQuestionPutApiRequest{.privateQuestionId = kQuestion, .answer = "Our first tomatoes"});
    // Three copies of one ribbon and one of another make four icons in the ribbon box, one more
    // than may be chosen.
    server.Grant(ApplicationContext::userId(), {{.itemType = ItemType::Ribbon, .itemId = 101, .num = 3},
                                                {.itemType = ItemType::Ribbon, .itemId = 203, .num = 1}});
    // The grant was made on the server, so the client's copy of the user data is fetched again
    // before a test reads it.
    Run(APIConnection::GetUserInfo().AsUnit());
  }

  // Drops the cached entry first, so that the fetch brings the partner's present state and not one
  // from before a task or an edit. If nothing arrives in time, value() throws and the test fails
  // there.
  UserDataInfo PartnerAsSeen() {
    ApplicationContext::ClearUserDataInfoFromCache(partner.id());
    std::optional<UserDataInfo> seen;
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, partner.id()).Subscribe([&](auto user) {
      seen = user;
    });
    // At most 400 steps of 0.05, so time moves on by 20 at the longest, and the loop ends as soon
    // as the user arrives.
    for (int frame = 0; frame < 400 && !seen; ++frame) Advance(0.05);
    return seen.value();
  }

  // Builds the request for the player's own profile or for the partner's. The request is a
  // snapshot: after a task is completed or an answer changes, build a new one.
  PrivateQuestionBoxDialogRequest BoxRequest(bool isOwn, ProfileDialogTabType tab = ProfileDialogTabType::Profile,
                                             int64_t focusProfileId = 0) {
    const UserDataInfo& own = ApplicationContext::UserData();
    const UserDataInfo shown = isOwn ? own : PartnerAsSeen();
    PrivateQuestionBoxDialogRequest request;
    request.tabType = tab;
    request.userGardenId = sharedGardenId;
    request.shareUserId = isOwn ? 0 : partner.id();
    // The tasks are the player's own in both cases, while the avatar, answers, emblem level and
    // decks below belong to the user shown.
    request.userTaskList = own.userTaskList;
    request.isShowRibbonBoxButton = isOwn;
    request.userAvatar = shown.userAvatar.value();
    request.userProfileList = shown.userProfileList;
    request.emblemLevel = shown.userDetail.value().emblemLevel;
    request.userAvatarDeckList = shown.userAvatarDeckList;
    request.focusProfileId = focusProfileId;
    return request;
  }

  RibbonBoxDialogRequest RibbonRequest() {
    RibbonBoxDialogRequest request;
    // Copies only the part that both requests share through ProfileDialogRequest. The ribbons are
    // not in that part and are asked of the server next.
    static_cast<ProfileDialogRequest&>(request) = BoxRequest(true);
    request.userRibbonList = server.CallAs(ApplicationContext::userId(), RibbonGetApiRequest{}).userRibbonList;
    return request;
  }

  // Reads the server's copy of the player's answers, not the client's, so a test can tell a saved
  // answer from one merely shown. An answer never given yields nullopt.
  std::optional<UserProfileInfo> StoredAnswer(int64_t profileId) {
    const auto answers = server.UserData(ApplicationContext::userId()).userProfileList;
    const auto found = std::ranges::find(answers, profileId, &UserProfileInfo::profileId);
    return found == answers.end() ? std::nullopt : std::optional(*found);
  }

  ApiUser partner;
  int64_t sharedGardenId = 0;
};

// The canvas counts up from its bottom.
float Top(const Rect& rect) { return rect.y + rect.height; }

// Picks choices in the select dialog that an edit button opens.
void Answer(Screen& screen, int64_t profileId, const std::vector<std::string>& choices) {
  screen.Tap(Format("#profileEdit{0}", profileId));
  // Each tap toggles its choice, so naming one that is already on takes it out of the answer.
  for (const std::string& choice : choices) screen.Tap("toggle_item/=" + choice);
  screen.Tap("select_from_list_dialog/okButton");
}

TEST_F(ProfileDialogs, AnEditByTapsIsSavedAndAMarriedPlayerIsHereForTheGame) {
  PrivateQuestionBoxDialogFactory::Create(BoxRequest(true)).Subscribe();
  // A first answer starts from the first choice.
  Answer(*this, kPurpose, {"Playing the game", "Finding love"});
  Tap("common_receive_dialog/okButton");
  // The first tap turned the preselected choice 0 off and the second turned choice 4 on, which
  // leaves {4}.
  EXPECT_EQ(StoredAnswer(kPurpose).value().profileValueList, std::vector<int32_t>{4});
  EXPECT_TRUE(Sees("=Finding love"));

  Answer(*this, kMaritalStatus, {"Married"});
  // Married does not go with the stored purpose of finding love, so this notice comes first and
  // the reward for the new answer after it. Both are closed in that order.
  WaitFor("[PROFILE_ANSWER_FAILURE_REASON]");
  Tap("common_dialog/okButton");
  Tap("common_receive_dialog/okButton");
  EXPECT_EQ(StoredAnswer(kMaritalStatus).value().profileValue, 1);
  EXPECT_EQ(StoredAnswer(kPurpose).value().profileValueList, std::vector<int32_t>{0}) << "switched to the game";
  EXPECT_TRUE(Sees("=Married"));
  // The literal holds a line break followed by "ame": "Playing the g" is exactly 13 characters, so
  // the break falls inside the last word.
  EXPECT_EQ(TextOf("condition_info_panel/~Playing the"), "Playing the g\name")
      << "a choice answer is broken every 13 characters, wherever that falls";
  Shot("profile_answers_wrapped");

  Tap("#profileEdit1");
  EXPECT_TRUE(Sees("toggle_item/=Serious gaming"));
  EXPECT_FALSE(Sees("toggle_item/=Finding love")) << "a married player is offered only the game";
  // Choice 0 is still on from the switch above and is not tapped, so adding this one stores {0,
  // 6}.
  Tap("toggle_item/=Serious gaming");
  Tap("select_from_list_dialog/okButton");
  // Gives a reward dialog time to appear, so that its absence below means something.
  Advance(1);
  EXPECT_EQ(StoredAnswer(kPurpose).value().profileValueList, (std::vector<int32_t>{0, 6}));
  EXPECT_FALSE(Sees("common_receive_dialog")) << "a changed answer pays nothing";
}

// Each panel is as high as its answer's lines, 50 for one and 42 a line and 4 more for several, 24 apart, and the first
// 48 below the top of the list.
TEST_F(ProfileDialogs, AnswerPanelsTakeTheHeightOfTheirLines) {
  const int64_t own = ApplicationContext::userId();
  // The answers are put straight on the server, since only the layout is tested here, and the
  // reload below brings them to the client.
  server.CallAs(own, UserUpdateProfileApiRequest{.profileId = kPurpose, .profileValueList = std::vector<int32_t>{0}});
  server.CallAs(own, UserUpdateProfileApiRequest{.profileId = kMaritalStatus, .profileValue = 0});
  server.CallAs(
      own, UserUpdateProfileApiRequest{.profileId = kHobbies, .profileValueList = std::vector<int32_t>{0, 1, 2, 3, 4}});
  server.CallAs(own, UserUpdateProfileApiRequest{.profileId = kFavouriteFood, .profileValueString = "Plum jam"});
  Run(APIConnection::GetUserInfo().AsUnit());
  PrivateQuestionBoxDialogFactory::Create(BoxRequest(true)).Subscribe();
  Advance(1.5);
  Shot("profile_answer_heights");

  struct Case {
    const char* title;
    const char* answer;
    float height;
  };
  // The rows stand in the order they have on screen, which the gap check below relies on. Two
  // lines give 2 * 42 + 4 = 88 and three give 130. The written answer is one short line, yet its
  // panel is expected at 214, which equals five lines, 5 * 42 + 4.
  const Case cases[] = {
      {"Here for", "Playing the g\name", 88},
      {"Marital status", "Single", 50},
      {"Hobbies", "Cooking,Readi\nng,Music,Film\ns,Travel", 130},
      {"Favourite food", "Plum jam", 214},
  };
  const auto panels = Look("condition_info_panel");
  std::vector<Rect> rows;
  for (const Case& each : cases) {
    const auto title = Look(Format("condition_info_panel/={0}", each.title));
    ASSERT_EQ(title.size(), 1) << each.title;
    // Sightings carry no link from a title to its panel, so the panel is the one whose rectangle
    // contains the title's centre.
    const auto panel = std::ranges::find_if(
        panels, [&](const Sighting& seen) { return seen.rect.Contains(title.front().rect.Center()); });
    ASSERT_NE(panel, panels.end()) << each.title;
    rows.push_back(panel->rect);
    EXPECT_FLOAT_EQ(panel->rect.height, each.height) << each.title;
    const auto answer = Look(Format("condition_info_panel/={0}", each.answer));
    ASSERT_EQ(answer.size(), 1) << each.title;
    // A rectangle's y is its bottom edge, so a smaller y than the panel's would mean that text
    // runs out below it.
    EXPECT_GE(answer.front().rect.y, panel->rect.y) << each.title << ": the answer stays in its panel";
    // The answer's text reaches the few points above its box that the panel's spacing gives it.
    EXPECT_LE(Top(answer.front().rect), Top(panel->rect) - ConditionInfoPanel::RIGHT_TEXT_INITIALIZE_SPACE_TOP)
        << each.title;
  }
  // The first panel's bottom edge minus the second one's top edge.
  EXPECT_FLOAT_EQ(rows[0].y - Top(rows[1]), 24) << "the gap between panels";
  EXPECT_FLOAT_EQ(Top(Look("answerList").at(0).rect) - Top(rows[0]), 48) << "the room above the first panel";
  EXPECT_THAT(ClippedTexts(), IsEmpty());
}

// The player reconnects after a refused call, and the dialog shows what the server holds. A call that is lost leads
// back to the title, which the journeys follow.
TEST_F(ProfileDialogs, AFailedSaveLeavesEveryAnswerAsTheServerHoldsIt) {
  AllowError("user/updateProfile");
  // Empties the log, so that the count at the end covers this test's own edits and not earlier
  // calls.
  server.ClearRequests();
  PrivateQuestionBoxDialogFactory::Create(BoxRequest(true)).Subscribe();
  // Stored answers are indices into this list, counted from 0, and are turned back into texts
  // through it.
  const auto& choices = GetMasterOf<ProfileMB>().Require(kHobbies).choicesList();
  // Both edits go to the same profile, so the second starts from what the first one left.
  const std::pair<int64_t, const char*> edits[] = {{kHobbies, "Films"}, {kHobbies, "Music"}};
  for (const auto& [profileId, choice] : edits) {
    // Set anew before each edit so that it meets that edit's first request. The reconnect button
    // then sends the edit again.
    server.Inject({.path = "user/updateProfile"});
    Answer(*this, profileId, {choice});
    WaitFor("[RECONNECTION]");
    Shot(Format("profile_failed_save_{0}", choice));
    Tap("common_dialog/[RECONNECTION]");
    Advance(1);
    while (Sees("common_receive_dialog/okButton")) Tap("common_receive_dialog/okButton");
    const auto stored = StoredAnswer(kHobbies).value();
    std::vector<std::string> texts;
    for (const int32_t value : stored.profileValueList.value()) texts.push_back(choices.at(value));
    // The expected text is rebuilt from what the server holds, not written out here. A stored {0,
    // 1}, for instance, gives "Cooking,Reading", which breaks after "Cooking,Readi".
    const std::string shown = TextUtil::ControlTextNewLine(Join(",", texts), 13);
    EXPECT_EQ(TextOf(Format("condition_info_panel/={0}", shown)), shown) << choice;
  }
  // Two edits, each with one refused request and one retry, make four.
  EXPECT_EQ(server.Requests("user/updateProfile").size(), 4) << "each edit sent once and once again";
}

TEST_F(ProfileDialogs, APartnersAnswersStayClosedUntilTheirTasks) {
  PrivateQuestionBoxDialogFactory::Create(BoxRequest(false, ProfileDialogTabType::PrivateQuestion)).Subscribe();
  Advance(1);
  // The partner answered in the fixture, but the player has not yet completed the task that opens
  // the answer.
  EXPECT_TRUE(Sees("private_question_scroll_item/[NOT_OPENED]"));
  EXPECT_FALSE(Sees("=Our first tomatoes"));
  Tap("private_question_scroll_item/editButton");
  Type("myAnswerInputField", "Stargazing on the hill");
  // Taken as a difference, because the fixture already had the partner put an answer of their own.
  const size_t putsBefore = server.Requests("privateQuestion/put").size();
  Tap("private_question_scroll_item/saveButton");
  Tap("private_question_receive_dialog/okButton");
  EXPECT_TRUE(Sees("=Stargazing on the hill"));
  EXPECT_EQ(server.Requests("privateQuestion/put").size(), putsBefore + 1)
      << "the check button and the end of editing it causes answer once";
  // Looks from the other side: the partner asks for the player's answers, and the entry is listed
  // even while its answer is closed.
  const auto mine = partner.Call(PrivateQuestionGetApiRequest{.targetUserId = ApplicationContext::userId()});
  EXPECT_EQ(mine.userPrivateQuestionList.at(0).answer, "") << "the server sends no answer that is not open";
  UIManager::CloseDialog(true);
  // Passes the closed profile as the one to focus, so that its row is in sight: the title must
  // show while the answer does not.
  PrivateQuestionBoxDialogFactory::Create(BoxRequest(false, ProfileDialogTabType::Profile, kHopeInAPartner))
      .Subscribe();
  Advance(1);
  EXPECT_TRUE(Sees("condition_info_panel/=What I hope for in a partner"));
  EXPECT_FALSE(Sees("=Someone kind"));
  UIManager::CloseDialog(true);

  // From here the same views are opened again, and what was hidden must now show.
  CompleteTask(kOpensQuestion);
  CompleteTask(kOpensHope);
  // The player's task opens the question both ways: the partner can now read the player's answer
  // too.
  EXPECT_EQ(partner.Call(PrivateQuestionGetApiRequest{.targetUserId = ApplicationContext::userId()})
                .userPrivateQuestionList.at(0)
                .answer,
            "Stargazing on the hill");
  // BoxRequest fetches the partner again, so this dialog is built from the state after the two
  // tasks.
  PrivateQuestionBoxDialogFactory::Create(BoxRequest(false, ProfileDialogTabType::PrivateQuestion)).Subscribe();
  WaitFor("=Our first tomatoes");
  UIManager::CloseDialog(true);
  PrivateQuestionBoxDialogFactory::Create(BoxRequest(false, ProfileDialogTabType::Profile, kHopeInAPartner))
      .Subscribe();
  WaitFor("=Someone kind");
}

// The ribbon box chooses copies of owned ribbons, at most three, and the profile box stores them.
TEST_F(ProfileDialogs, TheRibbonBoxShowsUpToThreeOwnedRibbons) {
  // Collects what the dialog answers with. The single entry is checked after the close button at
  // the end.
  const auto closed = Record(PrivateQuestionBoxDialogFactory::Create(BoxRequest(true)));
  Tap("ribbonBoxButton");
  WaitFor("ribbon_box_dialog");
  EXPECT_TRUE(Sees("[RIBBON_EDIT_CONTENT]") || Sees("~Pick up to 3"));
  const auto icons = Look("ribbon_box_scroll_item/iconToggle");
  // Three copies and one copy from the fixture's grant: each copy has an icon of its own.
  ASSERT_EQ(icons.size(), 4);
  for (const auto& icon : icons) {
    // The four icons share one name, so each is tapped at its centre's coordinates instead.
    Tap(Format("@{0},{1}", static_cast<int>(icon.rect.Center().x), static_cast<int>(icon.rect.Center().y)));
  }
  Shot("profile_ribbons_chosen");
  Tap("ribbon_box_dialog/okButton");
  Advance(1);
  EXPECT_EQ(server.UserData(ApplicationContext::userId()).userDetail->selectedRibbonIdList.size(), 3)
      << "a fourth pick is ignored";
  // The ribbon box was confirmed first; the profile box reports the change in its own answer when
  // it closes.
  Tap("private_question_box_dialog/closeButton");
  ASSERT_EQ(closed->size(), 1);
  EXPECT_TRUE(closed->front().isChangedRibbon);
}

// Adds the language as a parameter. The fixture is built anew for each test and language, so each
// run has its own pair.
class ProfileDialogShots : public ProfileDialogs, public testing::WithParamInterface<InAppLanguage> {};

TEST_P(ProfileDialogShots, FitTheirTexts) {
  // The stored option and the language in use are both set before a dialog is created, so that the
  // dialogs take their texts in that language.
  ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(GetParam());
  LanguageUtil::SetTempInAppLanguage(GetParam());
  const UserDataInfo seen = PartnerAsSeen();
  // The whole list, with the requests in it, is built before the loop subscribes to the first
  // entry. The names become part of the screenshot names, so they must differ.
  const std::pair<const char*, Observable<Unit>> dialogs[] = {
      {"own", PrivateQuestionBoxDialogFactory::Create(BoxRequest(true)).AsUnit()},
      {"partner", PrivateQuestionBoxDialogFactory::Create(BoxRequest(false)).AsUnit()},
      {"questions",
       PrivateQuestionBoxDialogFactory::Create(BoxRequest(false, ProfileDialogTabType::PrivateQuestion)).AsUnit()},
      {"ribbons", RibbonBoxDialogFactory::Create(RibbonRequest()).AsUnit()},
      {"detail", ProfileDetailDialogFactory::Create({.userDataProfile = seen}).AsUnit()},
      {"other_user",
       ProfileOtherUserDialogFactory::Create({.userDataProfile = seen, .isShowOfferButton = true}).AsUnit()},
      {"opened",
       ProfileOpenedDialogFactory::Create({.profileId = kHopeInAPartner, .shareUserId = partner.id()}).AsUnit()},
      {"question",
       PrivateQuestionDialogFactory::Create({.privateQuestionId = kQuestion, .shareUserId = partner.id()}).AsUnit()},
      {"question_opened",
       PrivateQuestionOpenedDialogFactory::Create({.privateQuestionId = kQuestion, .shareUserId = partner.id()})
           .AsUnit()},
      {"fashion_check",
       FashionCheckDialogFactory::Create({.leftUserId = ApplicationContext::userId(), .rightUserId = partner.id()})
           .AsUnit()},
  };
  for (const auto& [name, dialog] : dialogs) {
    dialog.Subscribe();
    // Time for the dialog to open and settle before the picture is taken and the texts are
    // measured.
    Advance(1.5);
    Shot(Format("profile_{0}_{1}", name, EnumName(GetParam())));
    EXPECT_THAT(ClippedTexts(), IsEmpty()) << name;
    // Closed before the next entry, since ClippedTexts is not told which dialog to look at.
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

// The question's dialog is the answer dialog's view too: its frame is as high as that one's, with the question's reward
// and without one (a question the master does not know has none), and the question and both thumbnails fit in it.
TEST_P(ProfileDialogShots, TheQuestionsFrameIsTallerWithAReward) {
  // A line of a field's body text, 36 high, with its leading.
  constexpr float kLineOfBodyText = 36 * 1.48f;
  ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(GetParam());
  LanguageUtil::SetTempInAppLanguage(GetParam());
  struct Case {
    int64_t privateQuestionId;
    float height;
  };
  // The reward accounts for the difference of 120 between the two heights.
  for (const Case& test : {Case{kQuestion, 720}, Case{999, 600}}) {
    SCOPED_TRACE(test.height);
    PrivateQuestionDialogFactory::Create({.privateQuestionId = test.privateQuestionId, .shareUserId = partner.id()})
        .Subscribe();
    Advance(1.5);
    // As long an answer as the field takes, three lines, stays in sight.
    Type("private_question_dialog/inputField",
         "Our first tomatoes, red at last after a long wet summer of waiting for "
         "them, and the jam we made of the ones the birds had left us");
    Advance(0.2);
    Shot(Format("profile_question_{0}_{1}", test.height, EnumName(GetParam())));
    EXPECT_FLOAT_EQ(Look("dialogFrame").at(0).rect.height, test.height);
    EXPECT_EQ(Sees("private_question_dialog/rewardItemPanel"), test.privateQuestionId == kQuestion);
    // One line is 36 * 1.48 = 53.28 high, so the field must be at least 159.84.
    EXPECT_GE(Look("private_question_dialog/inputField").at(0).rect.height, 3 * kLineOfBodyText)
        << "the field shows the three lines of the answer";
    EXPECT_THAT(ClippedTexts(), IsEmpty());
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

// Runs both parameterised tests once for each language. The empty first argument leaves the test
// names without a prefix.
INSTANTIATE_TEST_SUITE_P(, ProfileDialogShots, testing::ValuesIn(kEveryLanguage));

}  // namespace
}  // namespace velmora
