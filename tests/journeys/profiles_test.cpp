// A profile written by taps, and the questions that two partners answer for each other.
#include "records/endpoints/private_question.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

constexpr int64_t kMaritalStatus = 38, kHobbies = 8;
constexpr int64_t kPutsQuestion = 20010005, kOpensQuestion = 20010009;

// Gives a copy, so the answer outlives a user passed as a temporary. Without an answer it is
// empty, and value() in the tests then throws and fails them.
std::optional<UserProfileInfo> AnswerOf(const UserDataInfo& user, int64_t profileId) {
  const auto found = std::ranges::find(user.userProfileList, profileId, &UserProfileInfo::profileId);
  return found == user.userProfileList.end() ? std::nullopt : std::optional(*found);
}

void Choose(Player& player, int64_t profileId, const std::string& choice) {
  player.Tap(Format("#profileEdit{0}", profileId));
  player.Tap("toggle_item/=" + choice);
  player.Tap("select_from_list_dialog/okButton");
}

TEST(Profiles, AnEditByTapsIsKeptThroughALostAnswerAndARestart) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t mioId = mio.UserData().user->id;

  mio.Tap("profileButton");
  Choose(mio, kMaritalStatus, "Married");
  mio.Tap("common_receive_dialog/okButton");
  // Asked of the server, not of the app, to show that the choice was stored and not just drawn.
  EXPECT_EQ(AnswerOf(server.UserData(mioId), kMaritalStatus).value().profileValue, 1);
  mio.Shot("profiles_married");

  // The server saves the answer, but the app never hears of it.
  server.Inject({.path = "user/updateProfile", .kind = FaultKind::DropAnswer});
  // Both errors are allowed before the tap that causes them.
  mio.AllowError("user/updateProfile");
  mio.AllowError("Connection closed");
  Choose(mio, kHobbies, "Films");
  mio.WaitFor("common_dialog");
  mio.Shot("profiles_lost_answer");
  mio.Tap("common_dialog/okButton");
  EnterGarden(mio);
  // A first answer starts from the first choice, cooking.
  const std::vector<int32_t> stored = AnswerOf(server.UserData(mioId), kHobbies).value().profileValueList.value();
  // The choices are kept by index: 0 is the cooking it started from, 3 the films that were tapped.
  EXPECT_EQ(stored, (std::vector<int32_t>{0, 3}));
  // The app never heard the answer to its edit, so a match here shows that it has since taken over
  // what the server holds.
  EXPECT_EQ(AnswerOf(mio.UserData(), kHobbies).value().profileValueList, stored);

  // Restart kills the app and starts it on the same profile folder, with no chance to save in
  // between.
  mio.Restart();
  EnterGarden(mio);
  mio.Tap("profileButton");
  mio.WaitFor("condition_info_panel/=Married");
  // The stored 0 and 3, now as names: the panel shows both hobbies, in that order.
  EXPECT_TRUE(mio.Sees("condition_info_panel/=Cooking,Films"));
  mio.Shot("profiles_after_restart");
}

// Ren's answer reaches Mio's app only once the task that opens it is done: before that the server sends no text.
TEST(Profiles, APartnersAnswerStaysClosedUntilTheOpeningTask) {
  DevServer server;
  Player mio(server);
  Player ren(server);
  // Both apps play here, since Ren writes the answer by hand and Mio looks for it on her own
  // screen.
  const auto [mioId, renId, sharedGardenId] = PairUp(server, mio, "Mio", &ren, "Ren");
  server.CompleteTask(mioId, kPutsQuestion, sharedGardenId);
  for (Player* player : {&mio, &ren}) StartInSharedGarden(*player);

  ren.Tap(kPairButton);
  ren.Tap("private_question_scroll_item/editButton");
  ren.Type("myAnswerInputField", "Our first tomatoes");
  ren.Tap("private_question_scroll_item/saveButton");
  ren.Tap("private_question_receive_dialog/okButton");
  // Ren sees the text at once, so its absence from Mio's app further down cannot come from an
  // answer that was not saved.
  ren.WaitFor("private_question_scroll_item/=Our first tomatoes");
  ren.Shot("profiles_question_answered");

  const PrivateQuestionGetApiRequest rensAnswers{.targetUserId = renId};
  // The request is made as Mio, so it shows what the server tells her: the question is listed,
  // with an empty answer. The screen alone could not tell a text held back by the server from one
  // that the app hides.
  EXPECT_EQ(server.CallAs(mioId, rensAnswers).userPrivateQuestionList.at(0).answer, "");
  mio.Tap(kPairButton);
  mio.WaitFor("private_question_scroll_item/[NOT_OPENED]");
  EXPECT_FALSE(mio.Sees("=Our first tomatoes"));
  mio.Shot("profiles_question_not_opened");
  // Closed before the task is completed, so that the next tap on the pair button opens the
  // questions anew.
  mio.Tap("private_question_box_dialog/closeButton");

  server.CompleteTask(mioId, kOpensQuestion, sharedGardenId);
  // The same request as before now carries the text; only the opening task has been completed in
  // between.
  EXPECT_EQ(server.CallAs(mioId, rensAnswers).userPrivateQuestionList.at(0).answer, "Our first tomatoes");
  mio.Tap(kPairButton);
  mio.WaitFor("private_question_scroll_item/=Our first tomatoes");
  mio.Shot("profiles_question_opened");
}

}  // namespace
}  // namespace velmora
