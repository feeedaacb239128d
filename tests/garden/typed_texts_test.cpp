// What the app says of a text beyond its bound before it sends it, with the text left where it was typed.
#include <gmock/gmock.h>

#include "features/calendar/calendar_event_register_dialog.h"
#include "records/endpoints/timeline.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/garden/garden_test.h"
#include "tests/support/languages.h"

namespace velmora {
namespace {

using TypedTexts = GardenTest;

TEST_F(TypedTexts, AChatLineTooLongIsExplainedBeforeSendingAndStaysInTheField) {
  ApiUser ren = Pair();
  EnterGarden();
  GardenManager::ActivateFooterTab(FooterTabType::TimeLine);
  Tap("#timelineScrollItem");
  WaitFor("chat_window/inputField", 10);
  // The partner has not shown their age; the player writes all the same.
  Tap("age_verification_confirm_dialog/closeButton");
  const std::string typed = "Shall we plant turnips tomorrow? " + std::string(1000, 'x');
  InEachLanguage([&](InAppLanguage language) {
    ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(language);
    Type("chat_window/inputField", typed);
    Tap("chat_window/sendButton");
    WaitFor("common_dialog/okButton");
    EXPECT_TRUE(Sees("=" + Text("[TEXT_TOO_LONG]", 1000)));
    Shot(Format("chat_text_too_long_{0}", EnumName(language)));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    Tap("common_dialog/okButton");
    WaitUntilGone("common_dialog/okButton");
    EXPECT_EQ(TextOf("chat_window/inputField"), typed);
  });
  ApplicationContext::UserData().userOptionSettings->inAppLanguage =
      static_cast<uint8_t>(InAppLanguage::CanadianEnglish);
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::CanadianEnglish);
  EXPECT_THAT(ren.Call(TimelineGetApiRequest{.timelineTypeList = {{TimelineType::Message}}}).userTimelineList,
              testing::IsEmpty());

  // Once it is short enough it goes, and the field is emptied.
  Type("chat_window/inputField", "Shall we plant turnips tomorrow?");
  Tap("chat_window/sendButton");
  Advance(2);
  EXPECT_EQ(TextOf("chat_window/inputField"), Text("[CHAT_INPUT_PLACEHOLDER]")) << "an empty field shows its hint";
  const auto sent = ren.Call(TimelineGetApiRequest{.timelineTypeList = {{TimelineType::Message}}}).userTimelineList;
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent.front().message, "Shall we plant turnips tomorrow?");
}

// A calendar entry's title and note are asked of the server's forbidden words once, as one text with a line feed
// between them.
TEST_F(TypedTexts, ACalendarEntrysTitleAndNoteAreCheckedAsOneText) {
  EnterGarden();
  CalendarEventRegisterDialogFactory::Create({}).Subscribe();
  WaitFor("calendar_event_register_dialog/okButton");
  Type("calendar_event_register_dialog/titleInputField", "Picnic");
  Type("calendar_event_register_dialog/descriptionInputField", "Bring tea");
  server.ClearRequests();
  Tap("calendar_event_register_dialog/okButton");
  WaitUntilGone("calendar_event_register_dialog/okButton");
  const auto checks = server.Requests("user/detectNgWord");
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_THAT(checks.front().body, testing::HasSubstr("Picnic\\nBring tea"));
  EXPECT_EQ(server.Requests("calendarEvent/post").size(), 1u);
}

}  // namespace
}  // namespace velmora
