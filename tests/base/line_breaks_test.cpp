// Where Japanese and Chinese lines may not break. A "+" below stands for the joiner that forbids a break there.
#include <gmock/gmock.h>

#include "base/line_breaks.h"
#include "base/strings.h"

namespace velmora {
namespace {

std::string Shown(std::string_view text, bool isMarkup = false) {
  return Replace(WithLineBreakRules(text, isMarkup), kWordJoiner, "+");
}

TEST(LineBreaks, KeepMarksAndShortEndingsWithTheirWords) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      // A short ending stays with the word before it; closing marks and small kana never start a line.
      {"表示されます。", "表+示+さ+れ+ま+す+。"},
      {"タスク「道具小屋」を達成すると解放されます", "タスク「+道具小屋+」を達成すると解+放+さ+れ+ま+す"},
      {"「ハート」を集めよう！", "「+ハ+ート+」を集+め+よ+う+！"},
      // A long kana run keeps only its last four together.
      {"ちょっとまってください。", "ち+ょ+っとま+ってく+だ+さ+い+。"},
      {"種をまきます。水をやります", "種をま+き+ま+す+。水をや+り+ま+す"},
      {"やぶを片づけてポストをかざろう。", "やぶを片づけてポストをか+ざ+ろ+う+。"},
      {"完成任務「花園」後開放。", "完成任務「+花園+」後開放+。"},
      // A Chinese closing particle stays with the word before it.
      {"培養擺飾後再挑戰吧！", "培養擺飾後再挑+戰+吧+！"},
      {"打個招呼吧！下次見", "打個招+呼+吧+！下次見"},
      // Text of other scripts, and gaps at spaces and line ends, are left as they are.
      {"Opens after the task “Seeds”.", "Opens after the task “Seeds”."},
      {"です\nはい 。", "で+す\nは+い 。"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Shown(text), expected) << text;
  EXPECT_EQ(WithoutLineBreakRules(WithLineBreakRules("表示されます。")), "表示されます。");
}

TEST(LineBreaks, LeaveTheTagsOfMarkupAlone) {
  EXPECT_EQ(Shown("<b class=\"あ。\">見ます。</b>", true), "<b class=\"あ。\">見+ま+す+。</b>");
  EXPECT_EQ(Shown("あと<color=red>3</color>です", true), "あ+と<color=red>3</color>で+す");
}

}  // namespace
}  // namespace velmora
