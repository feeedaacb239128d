// What a newcomer's partner reads of her profile: an answer that she writes after he has looked at it once.
#include <cmath>

#include "base/format.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

constexpr int64_t kFavouriteTown = 3;

// The partner's profile, from the pair button of the shared garden, on its profile tab.
void OpenPartnersProfile(Player& player) {
  player.Tap(kPairButton);
  player.WaitFor("private_question_box_dialog/tabPanel");
  player.Tap("private_question_box_dialog/[PROFILE]");
  player.WaitFor("private_question_box_dialog/profileCard");
  player.Advance(1);
}

// The answer that stands level with the question of that title.
std::string AnswerBeside(Player& player, const std::string& title) {
  const std::vector<Sighting> questions = player.Look("=" + title);
  if (questions.empty()) return "(no question " + title + ")";
  // The question stands level with the middle of its answer, however many lines that has.
  const float middle = questions.front().rect.Center().y;
  for (const Sighting& answer : player.Look("rightText")) {
    if (answer.rect.y <= middle && middle <= answer.rect.y + answer.rect.height) return answer.text;
  }
  return "(no answer beside " + title + ")";
}

// Emma, in English, and 建宏, in traditional Chinese, are a pair. He looks at her profile before she has written her
// favourite town; she then writes it and is paid for it. When he opens her profile again, he reads her town, not
// "未設定", as he would after a restart.
TEST(FirstHour, AnAnswerWrittenAfterThePartnerLookedIsReadWhenHeLooksAgain) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player emma(server, {.language = "en"});
  Player jianhong(server, {.language = "zh-TW"});
  const PairIds pair = PairUp(server, emma, "Emma", &jianhong, "建宏");
  StartInSharedGarden(jianhong);

  OpenPartnersProfile(jianhong);
  EXPECT_EQ(AnswerBeside(jianhong, "常去的城市"), "未設定");
  jianhong.Shot("first_hour/partners_profile_before_her_answer");
  jianhong.Tap("private_question_box_dialog/closeButton");
  jianhong.WaitUntilGone("private_question_box_dialog");

  const int orbs = server.UserData(pair.firstId).userCurrency->total();
  emma.Tap("profileButton");
  emma.Tap(Format("#profileEdit{0}", kFavouriteTown));
  emma.WaitFor("input_dialog/inputField");
  emma.Type("input_dialog/inputField", "Seattle ☕");
  emma.Tap("input_dialog/okButton");
  emma.WaitFor("common_receive_dialog/okButton");
  emma.Tap("common_receive_dialog/okButton");
  emma.WaitUntilGone("common_receive_dialog");
  EXPECT_EQ(server.UserData(pair.firstId).userCurrency->total(), orbs + 5);
  EXPECT_EQ(AnswerBeside(emma, "Favourite town"), "Seattle ☕");
  emma.Shot("first_hour/her_profile_with_her_town");

  OpenPartnersProfile(jianhong);
  EXPECT_EQ(AnswerBeside(jianhong, "常去的城市"), "Seattle ☕") << "her answer is not read by her partner";
  jianhong.Shot("first_hour/partners_profile_after_her_answer");
  jianhong.Tap("private_question_box_dialog/closeButton");
  jianhong.WaitUntilGone("private_question_box_dialog");
}

}  // namespace
}  // namespace velmora
