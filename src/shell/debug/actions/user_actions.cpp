// The developer tools of the signed-in user: registration and terms, item dialogs with sample data, the language,
// the country, presents, the settings box and the day-switch reference.
#include "base/log.h"
#include "base/strings.h"
#include "features/account/country_dialog.h"
#include "features/account/service_terms_dialog.h"
#include "features/account/user_registration_dialog.h"
#include "features/gacha/select_gacha_ticket_dialog.h"
#include "features/gacha/trade_item_dialog.h"
#include "features/present/present_history_box_dialog.h"
#include "features/settings/option_settings_box_dialog.h"
#include "features/shop/buy_item_dialog.h"
#include "master/enums/user_extends.h"
#include "master/master_record.h"
#include "master/tables/matching.h"
#include "master/tables/shop.h"
#include "platform/device/device_info.h"
#include "rules/item.h"
#include "server/api/endpoints/develop.h"
#include "server/api/endpoints/tutorial.h"
#include "server/context/application_context.h"
#include "server/context/locale/localed_text_resource.h"
#include "server/context/locale/text.h"
#include "services/core/scenes/scene_loader.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/framework/font_manager.h"

namespace velmora::DebugActionSets {
namespace {

// The language and the country tool share this message for input that isn't a number or isn't one
// of the choices.
constexpr auto kBadNumber = "適切な数字を入力してください";

// Gives the shareUserId of the first garden with this id, or 0 when the user has no such garden.
// Callers can't tell a missing garden from one whose shareUserId is 0.
int64_t PartnerOf(int64_t gardenId) {
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.id == gardenId) return garden.shareUserId;
  }
  return 0;
}

// Keeps the order of the garden list and skips gardens whose shareUserId is 0 or less, so the
// result may be shorter than that list, or empty.
std::vector<int64_t> Partners() {
  std::vector<int64_t> partners;
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.shareUserId > 0) partners.push_back(garden.shareUserId);
  }
  return partners;
}

Observable<bool> AskForJapaneseVersion() {
  const CommonDialogResponse answer =
      co_await CommonDialogFactory::CreateConfirm("「はい」で日本版、「いいえ」で海外版", Text("[CONFIRM]"));
  // Whatever isn't a yes counts as the overseas version.
  co_return answer.IsYes();
}

// Only the text comes back, not which button closed the dialog, so callers have to judge the
// answer by parsing it.
Observable<std::string> AskFor(std::string title, std::string content, std::string input) {
  const CommonInputDialogResponse answer = co_await CommonInputDialogFactory::Create(
      {{.type = CommonDialogInfo::DialogType::Confirm, .title = std::move(title), .content = std::move(content)},
       std::move(input)});
  co_return answer.input;
}

Observable<Unit> Register() {
  const bool isJapanese = co_await AskForJapaneseVersion();
  const UserRegistrationDialogResponse answer =
      co_await UserRegistrationDialogFactory::Create({.isJapaneseVersion = isJapanese});
  // Without both a name and a gender there is no result to show, so the tool ends quietly.
  if (answer.name.empty() || answer.gender == GenderType::None) co_return {};
  co_await CommonDialogFactory::CreateWithTitleAndContent(
      "入力結果", "名前は" + answer.name + "\n性別は" + GenderTypeExtends::Name(answer.gender) + "です");
  co_return {};
}

Observable<Unit> ShowTerms() {
  const bool isJapanese = co_await AskForJapaneseVersion();
  co_await ServiceTermsDialogFactory::Create({.isJapaneseVersion = isJapanese});
  co_return {};
}

// Offers one sample piece of equipment owned by the signed-in user. The dialog's answer is not
// used.
void OpenTrade() {
  TradeItemDialogFactory::Create({.itemList = {{.itemType = ItemType::AvatarEquipment,
                                                .itemId = 20022017,
                                                .ownerUserId = ApplicationContext::userId(),
                                                .num = 1}}})
      .Subscribe();
}

Observable<Unit> BuyTickets() {
  DistributionItemMI ticket;
  ticket.itemType = ItemType::GachaTicket;
  ticket.num = 30;
  // The dialog reads the row for as long as it is open.
  auto shopItem = std::make_shared<ShopItemMB>();
  // The row is built by hand instead of being read from the master table, so its name is written
  // straight into the first form.
  shopItem->name.forms.front() = "ガチャチケット30枚x2";
  shopItem->itemList = {ticket};
  // The request holds a bare pointer. The row is owned by this coroutine's frame, which lasts
  // until the dialog has answered, so the pointer must not be kept any longer than that.
  const BuyItemDialogResponse answer = co_await BuyItemDialogFactory::CreateBuyGachaTicket(
      {.shopItem = shopItem.get(), .shareUserId = PartnerOf(ApplicationContext::currentUserGardenId())});
  // A count of 0 or less means that nothing was bought, so no receipt follows.
  if (answer.num <= 0) co_return {};
  // The row took its own copy of the ticket above, so the owner set here reaches only the item in
  // the receipt.
  ticket.ownerUserId = ApplicationContext::userId();
  co_await CommonReceiveDialogFactory::Create(
      {{.type = CommonDialogInfo::DialogType::Information}, ItemUtil::CreateUserItemInfo(std::vector<ItemMI>{ticket})});
  co_return {};
}

// Builds up to three tickets owned by partners, then three with fixed owners. The list therefore
// has three entries for a user without partners and six for one with three or more.
std::vector<UserGachaTicketInfo> SampleTickets(DateTime now) {
  const auto ticket = [](int64_t id, int64_t owner, int32_t num, std::optional<TimeSpan> left, DateTime now) {
    UserGachaTicketInfo made;
    made.id = id;
    made.ownerUserId = owner;
    made.num = num;
    // Without a remaining time the end date stays as the ticket was constructed.
    if (left) made.endDate = now + *left;
    return made;
  };
  // Adds up the units, so span(0, 4, 12, 30) is 4 h 12 min 30 s, and a ticket made with it at
  // 10:00:00 ends at 14:12:30.
  const auto span = [](int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
           TimeSpan::FromSeconds(seconds);
  };
  const std::vector<int64_t> partners = Partners();
  const std::array<std::pair<int32_t, TimeSpan>, 3> partnerTickets{
      {{1, span(0, 4, 12, 30)}, {5, span(13, 20, 25, 12)}, {8, span(7, 10, 45, 45)}}};
  std::vector<UserGachaTicketInfo> tickets;
  // Stops at the shorter of the two lists. With two partners, tickets 1 and 2 are made with counts
  // 1 and 5, and the one with count 8 is left out.
  for (size_t index = 0; index < partnerTickets.size() && index < partners.size(); ++index) {
    tickets.push_back(ticket(static_cast<int64_t>(index) + 1, partners[index], partnerTickets[index].first,
                             partnerTickets[index].second, now));
  }
  // These ids are fixed at 4 to 6 and don't continue from the loop. The loop gives out 3 at most,
  // so ids stay unique, though with one partner they run 1, 4, 5, 6.
  tickets.push_back(ticket(4, 0, 2, span(10, 8, 15, 5), now));
  tickets.push_back(ticket(5, 9998, 3, std::nullopt, now));
  tickets.push_back(ticket(6, 9999, 3, std::nullopt, now));
  return tickets;
}

// Shows the ticket choice for a made-up gacha box. The answer is dropped, so this function draws
// nothing itself.
void SelectTicket() {
  GachaBoxDetailInfo detail;
  detail.display = "チケットを3枚消費して、1回ガチャを引きます。\nよろしいですか？";
  // The count matches the 3 tickets named in the text above. The sample stacks hold both fewer
  // than that (1 and 2) and enough (3 and more), so both cases can be seen in the list.
  detail.requiredItem = {.itemType = ItemType::GachaTicket, .num = 3};
  SelectGachaTicketDialogFactory::Create({.gachaBox = {.name = "ブランドガチャ テスト"},
                                          .gachaBoxDetail = detail,
                                          .userGachaTicketList = SampleTickets(Device::LocalNow())})
      .Subscribe();
}

Observable<Unit> ChangeLanguage() {
  const std::string input = co_await AskFor("テキストの言語", "1: 日本語　2: 英語\n3: 韓国語　4: 中国語", "0");
  const std::optional<int> number = ParseInt(input);
  // The range is checked before the cast below, which would accept any number. The 0 passed to the
  // input dialog is refused too, so a language has to be chosen.
  if (!number || *number < 1 || *number > 4) {
    co_await CommonDialogFactory::CreateWithTitleAndContent("エラー", kBadNumber);
    co_return {};
  }
  // The numbers in the prompt must stay equal to the values of InAppLanguage: entering 3 selects
  // the language whose value is 3.
  const auto language = static_cast<InAppLanguage>(*number);
  // The steps wait for each other: the choice is registered, then the font and the texts are
  // loaded. The title scene comes last, so that it doesn't start before both are there.
  co_await APIConnection::TutorialRegisterLanguage(language);
  co_await FontManager::LoadObservable(language);
  co_await LocaledTextResource::InitObservable();
  SceneLoader::ChangeScene(SceneType::Title, false);
  co_return {};
}

// The prompt lists the id and name of every country in the master table, so the valid numbers can
// be read off it.
Observable<Unit> ChangeCountry() {
  std::string content = "0: 未設定 ";
  for (const CountryMB& country : GetMasterOf<CountryMB>()) {
    content += std::to_string(country.id) + ": " + country.name() + " ";
  }
  const std::string input = co_await AskFor("国設定の変更", content, "0");
  const std::optional<int64_t> id = ParseLong(input);
  // 0 stands for "not set" and is let through without a lookup. Every other id needs a row in the
  // table, so a number that parses but has no country gets the same error as text.
  if (!id || (*id != 0 && !GetMasterOf<CountryMB>().Get(*id))) {
    co_await CommonDialogFactory::CreateWithTitleAndContent("エラー", kBadNumber);
    co_return {};
  }
  co_await APIConnection::DevelopRegisterCountry(*id);
  co_await CommonDialogFactory::CreateWithTitleAndContent("確認", "国設定を変更しました");
  co_return {};
}

void OpenCountries() {
  const std::optional<UserDetailInfo>& detail = ApplicationContext::UserData().userDetail;
  std::vector<const CountryMB*> countries;
  // The list points at the rows of the master table and doesn't copy them, so it is good only
  // while those rows stay in place.
  for (const CountryMB& country : GetMasterOf<CountryMB>()) countries.push_back(&country);
  // A user without details is shown with country 0, the number the tool above offers for "not
  // set".
  CountryDialogFactory::Create({.countryId = detail ? detail->countryId : 0, .countryList = std::move(countries)})
      .Subscribe();
}

void OpenPresentHistory() {
  const int64_t user = ApplicationContext::userId();
  // With no matching garden the partner is 0, and the history is still shown.
  const int64_t partner = PartnerOf(ApplicationContext::userGardenId());
  // The time of day is cut off, so all the sample presents carry the same sent time.
  const DateTime today = QenEnv::Now().Date();
  const auto present = [today](int64_t id, int64_t from, int64_t to, ItemType type, int64_t item) {
    return UserPresentHistoryInfo{
        .id = id, .userId = from, .shareUserId = to, .itemType = type, .itemId = item, .num = 1, .sentTime = today};
  };
  using enum ItemType;
  // The first list holds what the user sent, the second what the partner sent, with the two user
  // ids swapped. The ids 0 to 4 are spread over both lists without a repeat.
  PresentHistoryBoxDialogFactory::Create(
      {.userPresentHistoryList = {present(0, user, partner, AvatarEquipment, 20092007),
                                  present(1, user, partner, AvatarEquipment, 20111016),
                                  present(4, user, partner, Obje, 300004)},
       .userPresentFromOtherHistoryList = {present(2, partner, user, AvatarEquipment, 30071008),
                                           present(3, partner, user, Obje, 300018)}})
      .Subscribe();
}

// Asks about the four optional buttons one at a time, then opens the settings box with exactly
// those that were answered with yes.
Observable<Unit> OpenSettingsBox() {
  const auto ask = [](std::string question) -> Observable<bool> {
    return CommonDialogFactory::CreateConfirm(std::move(question), "確認")
        .Select([](const CommonDialogResponse& answer) { return answer.IsYes(); });
  };
  OptionSettingsBoxDialogRequest request;
  request.isShowAgeVerificationButton = co_await ask("年齢認証ボタンを表示しますか？");
  request.isShowResidenceAreaButton = co_await ask("居住地登録ボタンを表示しますか？");
  request.isShowLanguageButton = co_await ask("言語設定ボタンを表示しますか？");
  request.isShowAccountDeleteButton = co_await ask("アカウント削除ボタンを表示しますか？");
  co_await OptionSettingsBoxDialogFactory::Create(request);
  co_return {};
}

// Registers the difference from server time in minutes, so an hour and a half is entered as 90.
Observable<Unit> SetDaySwitchReference() {
  const std::string input = co_await AskFor("時差（分）入力", "サーバー時刻との時差を分単位で入力してください", "");
  const std::optional<int> minutes = ParseInt(input);
  // Here input that doesn't parse is only logged. No error dialog appears, unlike in the language
  // and country tools.
  if (!minutes) {
    Log("数字を入力して下さい");
    co_return {};
  }
  co_await APIConnection::TutorialRegisterDateSwitchReferenceMinute(*minutes);
  co_await CommonDialogFactory::CreateConfirm("設定を適用しました");
  co_return {};
}

// The coroutine tools are wrapped in lambdas that subscribe to them and return at once, so nothing
// waits for their end. Plain functions that subscribe by themselves are passed directly.
EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Debug, "新規登録", [] { Register().Subscribe(); }),
      MakeEntry(Debug, "利用規約確認ダイアログ", [] { ShowTerms().Subscribe(); }),
      MakeEntry(Dialog, "TradeItemDialog", &OpenTrade),
      MakeEntry(Dialog, "ガチャチケット購入確認ダイアログ", [] { BuyTickets().Subscribe(); }),
      MakeEntry(Dialog, "ガチャチケット選択ダイアログ", &SelectTicket),
      MakeEntry(Debug, "アプリ内言語の変更", [] { ChangeLanguage().Subscribe(); }),
      MakeEntry(Debug, "国設定の変更", [] { ChangeCountry().Subscribe(); }),
      MakeEntry(
          Debug, "国設定の確認",
          [] { CommonDialogFactory::CreateWithTitleAndContent("国設定の確認", Device::LocaleCountry()).Subscribe(); }),
      MakeEntry(Debug, "国設定ダイアログ", &OpenCountries),
      MakeEntry(Dialog, "プレゼント履歴ダイアログ", &OpenPresentHistory),
      MakeEntry(Dialog, "設定画面", [] { OpenSettingsBox().Subscribe(); }),
      MakeEntry(Debug, "カレンダー基準時刻設定", [] { SetDaySwitchReference().Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> User() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
