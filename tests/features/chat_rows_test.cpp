// How the chat's rows lay out what they are given.
#include "features/chat/chat_rows.h"

#include <algorithm>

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

}  // namespace
}  // namespace velmora
