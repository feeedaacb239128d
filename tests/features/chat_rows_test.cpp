// How the chat's rows lay out what they are given.
#include "features/chat/chat_rows.h"

#include <algorithm>

#include "base/format.h"
#include "features/chat/chat_layout.h"
#include "master/language.h"
#include "prefs/config.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_script.h"

namespace velmora {
namespace {

using ChatRowsView = InterfaceTest;

// The notice of a wish is broken into the chat's lines for the font chosen, and no line breaks once more in its box:
// a box narrower than such a line left a word or two alone on a line of their own.
TEST_F(ChatRowsView, AWishsNoticeBreaksOnlyWhereItsWordsAreBroken) {
  InEachLanguage([&](InAppLanguage language) {
    const UserTimelineInfo entry{
        .timelineType = TimelineType::NotificationOnChat,
        .message = Text("[TIMELINE_NOTIFICATION_COAX_PRESENT_AVATAR]", "ミオ", "レン", "ニットカーディガン")};
    for (const int fontSetting : {0, 1, 2}) {
      LocalPrefsUtil::Config::ChatFontSizeSettingValue.Set(fontSetting);
      const auto row = UIManager::CreateContent<ChatPresentReceiveScrollItem>(UIManager::WindowParent());
      const std::string text = ChatRows::GetChatText(entry);
      row->SetMessage(text);
      Advance(0.1);
      const int lines = static_cast<int>(std::ranges::count(text, '\n')) + 1;
      EXPECT_EQ(row->widget().Find("messageText").GetInt("lineCount"), lines)
          << static_cast<int>(language) << " " << fontSetting;
      row->widget().Destroy();
    }
  });
  LocalPrefsUtil::Config::ChatFontSizeSettingValue.Set(0);
}

// A long line of each partner, broken into the chat's lines, stands inside its balloon in a row of the height that the
// chat gives it, in every language and at every font size.
TEST_F(ChatRowsView, ALongMessageStaysInsideItsBalloon) {
  const std::string words[] = {
      "今日は庭でたくさんの野菜を収穫したよ。明日は一緒に新しい種をまいて、水やりもしようね。楽しみにしてるよ！",
      "I harvested so many vegetables in the garden today. Shall we plant new seeds together tomorrow and water them?",
      "오늘 정원에서 채소를 정말 많이 수확했어. 내일은 같이 새 씨앗을 심고 물도 주자. 기대하고 있을게!",
      "今天在花園裡收成了好多蔬菜。明天一起種新的種子，再一起澆水吧。我很期待喔！"};
  InEachLanguage([&](InAppLanguage language) {
    for (const int fontSetting : {0, 1, 2}) {
      LocalPrefsUtil::Config::ChatFontSizeSettingValue.Set(fontSetting);
      for (const std::string& message : words) {
        const UserTimelineInfo entry{.timelineType = TimelineType::Message, .message = message};
        const auto row = UIManager::CreateContent<ChatRightScrollItem>(UIManager::WindowParent());
        const std::string lines = ChatRows::GetChatText(entry);
        row->SetMessage(lines);
        row->widget().SetHeight(
            ChatRows::GetCellHeight(row->widget().CanvasRect().height, ChatTimeline::RowKind::Right, lines));
        Advance(0.1);
        const Widget text = row->widget().Find("messageText");
        EXPECT_LE(text.GetFloat("contentHeight"), text.CanvasRect().height + 1)
            << static_cast<int>(language) << " " << fontSetting << " " << message;
        EXPECT_LE(text.GetFloat("contentWidth"), text.CanvasRect().width + 1)
            << static_cast<int>(language) << " " << fontSetting << " " << message;
        if (fontSetting == 2 && &message == &words[0]) Shot(Format("chat_long_line_{0}", language));
        row->widget().Destroy();
      }
    }
  });
  LocalPrefsUtil::Config::ChatFontSizeSettingValue.Set(0);
}

// The chat keeps its row views to show other lines, and lays its rows out anew when the font size setting has been
// changed from it: a row made before the change shows its next line at the size now chosen, with the line height that
// the row's height counts for it.
TEST_F(ChatRowsView, ARowMadeBeforeTheFontSizeChangedShowsItsNextLineAtTheNewSize) {
  LocalPrefsUtil::Config::ChatFontSizeSettingValue.Set(0);
  const auto row = UIManager::CreateContent<ChatLeftScrollItem>(UIManager::WindowParent());
  row->SetMessage("Hello");
  for (const int fontSetting : {2, 1, 0}) {
    LocalPrefsUtil::Config::ChatFontSizeSettingValue.Set(fontSetting);
    row->SetMessage(Format("Line at size {0}", fontSetting));
    const Label text(row->widget().Find("messageText"));
    EXPECT_EQ(text.FontSize(), ChatUtil::GetMessageFontSize(fontSetting)) << fontSetting;
    EXPECT_FLOAT_EQ(text.GetFloat("lineHeight"), ChatUtil::GetMessageLineHeight(CurrentLanguage(), fontSetting))
        << fontSetting;
  }
  row->widget().Destroy();
}

// A wish's row shows five grade marks, as many of them lit as the item's grade, and all five unlit for an item that
// the master does not know.
TEST_F(ChatRowsView, AWishsRowLightsAsManyOfItsFiveGradeMarksAsTheItemHas) {
  struct Case {
    int64_t avatarEquipmentId;
    int lit;
  };
  for (const Case c : {Case{1001, 1}, Case{1007, 3}, Case{2011, 5}, Case{999999, 0}}) {
    const auto row = UIManager::CreateContent<ChatPresentReceiveScrollItem>(UIManager::WindowParent());
    row->SetGradeImage(ItemType::AvatarEquipment, c.avatarEquipmentId);
    Advance(0.1);
    const auto lit = std::ssize(Look("chat_present_receive_scroll_item/&Icon/star"));
    const auto unlit = std::ssize(Look("chat_present_receive_scroll_item/&Icon/star_empty"));
    EXPECT_EQ(lit, c.lit) << c.avatarEquipmentId;
    EXPECT_EQ(lit + unlit, 5) << c.avatarEquipmentId;
    row->widget().Destroy();
  }
}

}  // namespace
}  // namespace velmora
