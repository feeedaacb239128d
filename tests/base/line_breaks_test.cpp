// Where lines may break. A "+" below stands for the joiner that forbids a break in a label, a "|" for a place where a
// line may break.
#include <gmock/gmock.h>

#include "base/line_breaks.h"
#include "base/strings.h"

namespace velmora {
namespace {

std::string Shown(std::string_view text, bool isMarkup = false) {
  return Replace(WithLineBreakRules(text, isMarkup), kWordJoiner, "+");
}

std::string Breaks(std::string_view text) {
  std::string shown;
  size_t at = 0;
  for (const size_t offset : LineBreakOffsets(text)) {
    shown.append(text.substr(at, offset - at)).append("|");
    at = offset;
  }
  return shown.append(text.substr(at));
}

TEST(LineBreaks, FollowTheRulesOfEachScript) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      // Words that spaces part stay whole, in English and in Korean alike; a break goes after the space.
      {"Shall we plant?", "Shall |we |plant?"},
      {"토마토 좋아요", "토마토 |좋아요"},
      {"뭐 하세요?", "뭐 |하세요?"},
      {"오브제의 상태가 바뀌었어요.", "오브제의 |상태가 |바뀌었어요."},
      // Japanese and Chinese may break between characters, but not before a closing mark, a small kana or the long
      // vowel mark, nor after an opening one.
      {"「ハート」", "「ハー|ト」"},
      {"ちょっと", "ちょっ|と"},
      {"今日は、晴れ", "今|日|は、|晴|れ"},
      {"完成任務「花園」後", "完|成|任|務|「花|園」|後"},
      // The last character of a sentence does not begin a line alone.
      {"請再試一次。", "請|再|試|一次。"},
      {"水をやります。種も", "水|を|や|り|ます。|種|も"},
      // An emoji is one character, and its parts never part.
      {"👩‍🌾と🇯🇵", "👩‍🌾|と|🇯🇵"},
      {"hi 👍🏽 ok", "hi |👍🏽 |ok"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Breaks(text), expected) << text;
}

TEST(LineBreaks, JoinWhereJapaneseAndChineseMayNotBreak) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"表示されます。", "表示されま+す+。"},
      {"「ハート」を集めよう！", "「+ハ+ート+」を集めよ+う+！"},
      {"ちょっとまってください。", "ち+ょ+っとま+ってくださ+い+。"},
      {"完成任務「花園」後開放。", "完成任務「+花園+」後開+放+。"},
      {"培養擺飾後再挑戰吧！", "培養擺飾後再挑戰+吧+！"},
      {"請再試一次。", "請再試一+次+。"},
      {"あと…", "あと+…"},
      // Text of other scripts, Korean among them, and gaps at spaces and line ends, are left as they are.
      {"Opens after the task “Seeds”.", "Opens after the task “Seeds”."},
      {"다시 시도해 주세요.", "다시 시도해 주세요."},
      {"です\nはい 。", "です\nはい 。"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Shown(text), expected) << text;
  EXPECT_EQ(WithoutLineBreakRules(WithLineBreakRules("表示されます。")), "表示されます。");
}

TEST(LineBreaks, LeaveTheTagsOfMarkupAlone) {
  EXPECT_EQ(Shown("<b class=\"あ。\">見ます。</b>", true), "<b class=\"あ。\">見ま+す+。</b>");
  EXPECT_EQ(Shown("あと<color=red>3</color>です", true), "あと<color=red>3</color>です");
}

}  // namespace
}  // namespace velmora
