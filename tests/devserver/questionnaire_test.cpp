#include <gmock/gmock.h>

#include "records/endpoints/develop.h"
#include "records/endpoints/popup_questionnaire.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

TEST(Questionnaires, AnAnswerIsStoredAndPaidOnceAndOnlyForChoicesOffered) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const auto orbs = [&mio] { return mio.Data().userCurrency->free; };
  const int before = orbs();

  EXPECT_EQ(
      mio.RefusalOf(PopupQuestionnairePutApiRequest{.popupQuestionnaireId = 1, .popupQuestionnaireValueList = {99}}),
      "Choice out of range");
  EXPECT_EQ(
      mio.RefusalOf(PopupQuestionnairePutApiRequest{.popupQuestionnaireId = 1, .popupQuestionnaireValueList = {0, 1}}),
      "One choice only");
  const PopupQuestionnairePutApiRequest answer{.popupQuestionnaireId = 1, .popupQuestionnaireValueList = {1}};
  EXPECT_FALSE(mio.Call(answer).rewardItemList.empty());
  EXPECT_EQ(mio.RefusalOf(answer), "Already answered");
  EXPECT_EQ(orbs(), before + 30);

  const auto answers = mio.Call(PopupQuestionnaireGetApiRequest{}).userPopupQuestionnaireList;
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_THAT(answers.front().popupQuestionnaireValueList, testing::ElementsAre(1));
  EXPECT_GT(answers.front().answerTime, QenEnv::Epoch());
}

}  // namespace
}  // namespace velmora
