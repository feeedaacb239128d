// The common dialogs and widgets that talk to the server.
#include "base/enum.h"
#include "base/format.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "platform/device/journal.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/other_users.h"
#include "tests/garden/garden_test.h"
#include "tests/support/log_sink.h"
#include "tests/support/logged_errors.h"
#include "ui/dialogs/input_dialog.h"
#include "ui/dialogs/reward_notice_dialogs.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/widgets/spot_popup_controller.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

using ServerWidgets = GardenTest;

// The frame is as tall as the page in it, up to the screen: the help page and the news in two languages.
TEST_F(ServerWidgets, ThePageDialogShowsItsPageOrSaysThatItCannot) {
  const ConfigData& config = ConfigData::Instance();
  for (const InAppLanguage language : {InAppLanguage::CanadianEnglish, InAppLanguage::Japanese}) {
    // The language is set in two places, the user's stored option and the temporary override, so
    // that both agree while the page is opened.
    ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(language);
    LanguageUtil::SetTempInAppLanguage(language);
    for (const auto& [name, key, url] : {std::tuple{"help", "[HELP]", config.velmoraHelpURL},
                                         std::tuple{"news", "[NOTICE_VIEW]", config.velmoraNewsURL}}) {
      WebViewDialogFactory::CreatePage(key, url).Subscribe();
      WaitFor("pageText");
      Advance(1);
      Shot(Format("dialog_web_view_{0}_{1}", name, EnumName(language)));
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name;
      Tap("closeButton");
    }
  }
  // The loop ends on Japanese, so both settings are put back before the failing page is opened.
  ApplicationContext::UserData().userOptionSettings->inAppLanguage =
      static_cast<uint8_t>(InAppLanguage::CanadianEnglish);
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::CanadianEnglish);

  WebViewDialogFactory::CreatePage("[HELP]", "nowhere").Subscribe();
  WaitFor("[PAGE_LOAD_FAILED]");
}

// Each link is put into the open dialog's own text and tapped. The journal's "links" entries show
// what was handed to the browser, and the dialog's texts show which page was followed in place.
TEST_F(ServerWidgets, APageLeadsToOtherPagesInPlaceAndOutsideOnlyToTheWeb) {
  WebViewDialogFactory::CreatePage("[HELP]", ConfigData::Instance().velmoraHelpURL).Subscribe();
  WaitFor("~garden");
  const auto tapLink = [this](const std::string& link) {
    // The label's whole text becomes one link of 25 wide letters, so that a tap on the label lands
    // on the link.
    Label(SceneObject::FindByName("pageText")).SetHtml(Format("<a href='{0}'>{1}</a>", link, std::string(25, 'W')));
    Tap("pageText");
  };
  // The two file links go first: the single journal entry counted after the third tap proves that
  // neither of them opened anything, with or without the prefix.
  tapLink("velmora:file:///etc/passwd");
  tapLink("file:///etc/passwd");
  tapLink("velmora:https://example.com/?id={playerId}");
  const auto opened = Journal::Read("links");
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened.front().details.at("url"),
            "https://example.com/?id=" + ApplicationContext::UserData().user->playerId);

  // The browser is handed each address in its absolute form.
  const std::string playerId = ApplicationContext::UserData().user->playerId;
  // Scheme and host become lower case and an empty path becomes "/". The default port 443 is
  // dropped while 8080 stays, "/a/../b c" resolves to "/b%20c", and é is escaped as its two UTF-8
  // bytes, C3 A9.
  for (const auto& [link, url] : {
           std::pair<std::string, std::string>{"velmora:HTTPS://Example.COM?id={playerId}",
                                               "https://example.com/?id=" + playerId},
           {"velmora:https://example.com:443/a/../b c", "https://example.com/b%20c"},
           {"velmora:http://example.com:8080/caf\u00e9", "http://example.com:8080/caf%C3%A9"},
       }) {
    tapLink(link);
    EXPECT_EQ(Journal::Read("links").back().details.at("url"), url) << link;
  }
  // Text that is no address opens nothing and is logged as the error of the page that sent it.
  const LoggedLines errors([](LogLevel level, std::string_view line) {
    return level == LogLevel::Error && line.starts_with("【WebView】");
  });
  AllowError("Not an absolute address");
  tapLink("velmora:no address");
  // One entry from the first web link and three from the table make 4, so the text without an
  // address added none.
  EXPECT_EQ(Journal::Read("links").size(), 4);
  EXPECT_EQ(errors.lines(), std::vector<std::string>{"【WebView】Not an absolute address: no address"});

  tapLink("contact");
  WaitFor("~support@");
  // The dialog keeps the title it was opened with, whatever page a link brings.
  EXPECT_EQ(TextOf("web_view_dialog/titleText"), Text("[HELP]"));
  tapLink("matching");
  WaitFor("~We suggest people");
  EXPECT_EQ(TextOf("web_view_dialog/titleText"), Text("[HELP]"));
  Shot("dialog_web_view_followed");
  EXPECT_EQ(ClippedTexts(), std::vector<std::string>{});
}

// An empty text brings up a message and leaves the input dialog waiting without an answer; a
// filled one closes it and is delivered.
TEST_F(ServerWidgets, TheInputDialogKeepsARefusedTextOpen) {
  const auto answers = Record(InputDialogFactory::Create({}));
  Tap("okButton");
  WaitFor("[PLEASE_INPUT_CHARACTER]");
  // Both open dialogs have an okButton, so the path names the one of the message.
  Tap("common_dialog/okButton");
  EXPECT_TRUE(answers->empty());

  Type("inputField", "I grow turnips");
  Tap("okButton");
  WaitUntilGone("inputField");
  Advance(0.1);
  EXPECT_EQ(answers->at(0).answer, "I grow turnips");
}

TEST_F(ServerWidgets, SpotPopupsComeByTheirFrequency) {
  const auto popup = [](int64_t id, int sortOrder, FrequencyToDisplayType displayType) {
    SpotPopupMB row{.id = id, .targetName = "shop", .sortOrder = sortOrder, .displayType = displayType};
    // The latest possible end keeps the rows from expiring, which leaves the frequency to decide
    // what shows.
    row.endDate = DateTime::MaxValue();
    return row;
  };
  using enum FrequencyToDisplayType;
  // The row with None has the lowest sortOrder, 0, yet must not appear.
  MasterRecord::SetMasterOf<SpotPopupMB>(
      {popup(1, 2, Always), popup(2, 1, OnlyOnce), popup(3, 3, OncePerDay), popup(4, 0, None)});

  // The first visit shows rows 1, 2 and 3. On the second, the once-only and once-a-day rows are
  // used up and just row 1 returns. The observable yields a single value per visit, however many
  // popups were closed.
  for (const int dialogCount : {3, 1}) {
    const auto ends = Record(SpotPopupController::DisplaySpotPopupObservable("shop"));
    for (int index = 0; index < dialogCount; ++index) Tap("closeButton");
    EXPECT_EQ(ends->size(), 1);
  }
}

TEST_F(ServerWidgets, ALateAnswerDoesNotPaintOverAThumbnailsNextUser) {
  const auto thumbnail = UIManager::CreateContent<ThumbnailIconButton>();
  const int64_t partnerId = Pair().id();
  // With the partner's cached data gone, the first SetThumbnail has to ask the server. The second
  // call follows before any time passes, so the partner's answer arrives when the thumbnail
  // already belongs to another user.
  ApplicationContext::ClearUserDataInfoFromCache(partnerId);
  thumbnail->SetThumbnail(partnerId);
  thumbnail->SetThumbnail(999'999, {.isEnabledAnonymous = true});
  Advance(2);
  EXPECT_EQ(Image(thumbnail->widget().Find("avatarImage")).Address(), "Icon/anonymous");
  EXPECT_EQ(Image(thumbnail->widget().Find("backGroundImage")).Address(), "");

  PrivateQuestionReceiveDialogFactory::Create({.shareUserId = partnerId}).Subscribe();
  Advance(2);
  Shot("dialog_private_question");
  // The dialog's name in the path keeps the free-standing thumbnail's own backGroundImage from
  // satisfying this check.
  EXPECT_TRUE(Sees("private_question_receive_dialog/backGroundImage"));
}

}  // namespace
}  // namespace velmora
