// The pop-up questionnaire: what it answers for each way of choosing, and what closing costs.
#include "base/format.h"
#include "features/questionnaire/popup_questionnaire_dialog.h"
#include "prefs/config.h"
#include "services/core/core_hooks.h"
#include "tests/support/interface_test.h"
#include "tests/support/scoped_value.h"

namespace velmora {
namespace {

class PopupQuestionnaire : public InterfaceTest {
 protected:
  PopupQuestionnaire() { ApplicationContext::UserData().user.emplace(); }
};

TEST_F(PopupQuestionnaire, AnswersTheChosenPositionsInOrder) {
  struct Case {
    std::vector<std::string> taps;
    std::vector<int> answer;
  };
  // The first questionnaire takes one choice: "Gardening", "Dressing up", "Chatting"
  const Case cases[] = {
      {{}, {}},
      {{"~Dressing"}, {1}},
      {{"~Dressing", "=Gardening"}, {0}},
  };
  for (const Case& test : cases) {
    const auto answers = Record(PopupQuestionnaireDialogFactory::Create({.popupQuestionnaireId = 1}));
    Advance(0.4);
    for (const std::string& tap : test.taps) Tap(tap);
    EXPECT_EQ(Sees("okButtonGrayOutImage"), test.answer.empty());
    Tap("okButton");
    Advance(0.3);
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_EQ(answers->front().toggleValueList, test.answer);
  }
}

// In a questionnaire of one choice, a tap clicks when it turns a choice on, not on the one already chosen.
TEST_F(PopupQuestionnaire, AChoiceClicksOnlyWhenItTurnsOn) {
  int clicks = 0;
  const ScopedValue heard(CoreHooks().playClickSound, [&] { ++clicks; });
  const auto answers = Record(PopupQuestionnaireDialogFactory::Create({.popupQuestionnaireId = 1}));
  Advance(0.4);
  clicks = 0;
  const std::pair<const char*, int> taps[] = {{"~Dressing", 1}, {"~Dressing", 1}, {"=Gardening", 2}, {"=Gardening", 2}};
  for (const auto& [tap, heardSoFar] : taps) {
    Tap(tap);
    EXPECT_EQ(clicks, heardSoFar) << tap;
  }
  Tap("okButton");
  Advance(0.3);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().toggleValueList, std::vector<int>{0});
}

TEST_F(PopupQuestionnaire, ClosingWithARewardAsksFirstAndTheTickStopsFurtherOnes) {
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::CanadianEnglish}) {
    LanguageUtil::SetTempInAppLanguage(language);
    const auto answers = Record(PopupQuestionnaireDialogFactory::Create({.popupQuestionnaireId = 1}));
    Advance(0.4);
    Shot(Format("popup_questionnaire_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    Tap("popup_questionnaire_dialog/closeButton");
    WaitFor("common_dialog/closeButton");
    Tap("common_dialog/closeButton");
    Advance(0.3);
    EXPECT_TRUE(answers->empty()) << "no keeps it open";
    Tap("isShowDialogToggle");
    EXPECT_TRUE(LocalPrefsUtil::Config::SkipQuestionnaire.Get());
    Tap("isShowDialogToggle");
    EXPECT_FALSE(LocalPrefsUtil::Config::SkipQuestionnaire.Get());
    Tap("popup_questionnaire_dialog/closeButton");
    WaitFor("common_dialog/okButton");
    Tap("common_dialog/okButton");
    Advance(0.3);
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_TRUE(answers->front().toggleValueList.empty());
  }
}

// The garden asks a questionnaire only inside its period, which has no end that the table leaves unset: such a one is
// never asked, however long ago it began.
TEST(PopupQuestionnairePeriod, RunsFromItsStartToJustBeforeItsEnd) {
  const DateTime now(2024, 5, 10, 6, 0);
  const DateTime unset = QenEnv::Epoch();
  const struct {
    DateTime start, end;
    bool isAsked;
  } cases[] = {
      {now, now.AddSeconds(1), true}, {now.AddDays(-1), now, false},   {now.AddTicks(1), now.AddDays(1), false},
      {unset, now.AddDays(1), true},  {now.AddDays(-1), unset, false}, {unset, unset, false},
  };
  for (const auto& c : cases) {
    const PopupQuestionnaireMB row{.id = 1, .startDate = c.start, .endDate = c.end};
    EXPECT_EQ(PopupQuestionnaireUtil::IsInPeriod(row, now), c.isAsked)
        << c.start.ToString("yyyy-MM-dd HH:mm:ss") << " to " << c.end.ToString("yyyy-MM-dd HH:mm:ss");
  }
}

}  // namespace
}  // namespace velmora
