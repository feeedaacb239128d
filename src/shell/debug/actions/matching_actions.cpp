// The developer tools of matching and pairs: each dialog with made-up or current data, and the notices of the server.
#include "base/enum.h"
#include "base/log.h"
#include "base/random.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "features/couple/couple_offer_effect.h"
#include "features/couple/couple_offer_effect_dialog.h"
#include "features/matching/matching_dialog.h"
#include "features/matching/matching_filter_dialog.h"
#include "features/matching/matching_received_pair_offer_dialog.h"
#include "features/matching/search/gps_matching_confirm_dialog.h"
#include "features/matching/transition_to_matching_dialog.h"
#include "features/pair/pair_withdraw_confirm_dialog.h"
#include "features/pair/pair_withdraw_dialog.h"
#include "features/pair/pair_withdrawn_reward_receive_dialog.h"
#include "features/pair/pairing_dialog.h"
#include "features/profile/emblem_reward_dialog.h"
#include "features/profile/fashion_check_dialog.h"
#include "features/profile/private_question_opened_dialog.h"
#include "features/profile/profile_opened_dialog.h"
#include "master/tables/matching.h"
#include "prefs/stackable_dialog.h"
#include "records/qen_env.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/pair.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/core/scenes/scene_loader.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/actions/shared_flows.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/dialogs/reward_notice_dialogs.h"
#include "ui/framework/ui_manager.h"

namespace velmora::DebugActionSets {
namespace {

using DebugActionFlows::CurrentGarden;
using DebugActionFlows::PartnerGarden;

// The two delayed flows wait this long between closing the current dialog and pushing the new one.
// Their log lines spell out five seconds as text, so a change of the number has to be made in
// those strings too.
constexpr double kNoticeDelaySeconds = 5;
constexpr std::string_view kNeedsPartner = "フレンドがいる状態でないとテストできません";

// Gives the made-up requests an id that exists in the master data without fixing one in the code.
// An empty table gives 0, and the callers pass that on unchecked.
template <class Row>
int64_t FirstId() {
  const Row* row = GetMasterOf<Row>().GetAt(0);
  return row ? row->id : 0;
}

// Property items are identified by the enum's number, so the type is cast into the item id. Coin
// with 1000, for example, becomes an item of type Property whose id is Coin's value and whose num
// is 1000.
ItemMI PropertyItem(PropertyType property, int32_t num) {
  return {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(property), .num = num};
}

// Uses the filter the server holds for the player. When the answer carries none, a default filter
// takes its place, so the dialog opens either way. The card flow further down runs this same
// function after a yes.
Observable<Unit> OpenSwipeMatching() {
  const auto filter = co_await APIConnection::PairGetMatchingFilter();
  co_await MatchingDialogFactory::CreateMatching(
      {.userMatchingFilter = filter.userMatchingFilter.value_or(UserMatchingFilterInfo{})});
  co_return {};
}

// Builds a new filter instead of changing the stored one: the user id, one profile condition and
// the lower age are set here, and the other fields go to the server with their defaults.
Observable<Unit> UpdateFilter() {
  UserMatchingFilterInfo filter;
  filter.userId = ApplicationContext::userId();
  filter.profileFilterList =
      std::vector<ProfileFilterMI>{{.profileId = FirstId<ProfileMB>(), .targetIndexList = {1, 2, 3}}};
  CommonInputDialogRequest request;
  request.title = "マッチングフィルター更新";
  request.content = "更新する下限年齢を入力してください";
  // Input that doesn't parse as a number becomes 0 and is still sent as the lower age.
  filter.fromAge = ParseInt((co_await CommonInputDialogFactory::Create(std::move(request))).input).value_or(0);
  // The completion dialog comes after this wait, so it doesn't appear while the update is still
  // under way.
  co_await APIConnection::PairUpdateMatchingFilter(filter);
  co_await CommonDialogFactory::CreateWithTitleAndContent("マッチングフィルター更新",
                                                          "マッチングフィルターの更新が完了しました");
  co_return {};
}

// One function serves two menu entries, since both dialogs need a partner and the same left and
// right order. The flag picks the dialog and also the title of the message shown when there is no
// partner.
Observable<Unit> OpenPairDialog(bool isFashionCheck) {
  const std::optional<UserGardenInfo> garden = PartnerGarden();
  if (!garden) {
    co_await CommonDialogFactory::CreateWithTitleAndContent(isFashionCheck ? "Error" : "お知らせ",
                                                            std::string(kNeedsPartner));
    co_return {};
  }
  const int64_t self = ApplicationContext::userId();
  // The garden's parent stands on the left whoever is looking, so both partners see the same
  // order. If user 7 opens this in a garden whose parent is user 9, isParent is false, left
  // becomes 9 and right becomes 7.
  const int64_t left = garden->isParent ? self : garden->shareUserId;
  const int64_t right = garden->isParent ? garden->shareUserId : self;
  if (isFashionCheck) {
    co_await FashionCheckDialogFactory::Create({.leftUserId = left, .rightUserId = right});
  } else {
    co_await PairingDialogFactory::Create({.leftUserId = left, .rightUserId = right, .isCouple = false});
  }
  co_return {};
}

// Shows the confirmation for a typed user id without any location search. A yes is logged and
// answered with a plain dialog; this flow sends no match to the server itself.
Observable<Unit> ConfirmLocationMatch() {
  CommonInputDialogRequest request;
  request.title = "GPSマッチングID指定";
  request.content = "表示するユーザのIDを入力してください";
  // Text that is no number turns into id 0, and the confirmation is still created with it.
  const int64_t id = ParseLong((co_await CommonInputDialogFactory::Create(std::move(request))).input).value_or(0);
  const GpsMatchingConfirmDialogResponse answer = co_await GpsMatchingConfirmDialogFactory::Create({.foundUserId = id});
  Log(std::string("onClick : ") + (answer.IsYes() ? "Yes" : "No"));
  if (answer.IsYes()) co_await CommonDialogFactory::CreateWithTitleAndContent("確認", "成立が押されました");
  co_return {};
}

// The name, level and amount are made up, so the dialog can be looked at without a couple having
// been formed. The reward list holds the currency through a shared pointer, the way the request
// expects it.
void OpenCoupleReward() {
  CoupleRewardDialogRequest request;
  request.shareUserName = "ヴェルモラ花子";
  request.emblemLevel = 4;
  auto currency = std::make_shared<UserCurrencyInfo>();
  currency->num = 6999;
  request.userItemList = {currency};
  CoupleRewardDialogFactory::Create(std::move(request)).Subscribe();
}

// Picks the dialog that QueueNoticeLater pushes. A new value needs its own case there, because the
// switch has no default and would push nothing for it.
enum class ServerNotice { PrivateQuestionOpened, PairWithdrew, ProfileOpened };

// Imitates a notice that arrives while the player is doing something else: the current dialog
// closes, the wait runs, and the dialog is then pushed instead of created directly.
Observable<Unit> QueueNoticeLater(ServerNotice notice) {
  // Read before the wait, so the notice names the partner from the moment of the press even if the
  // player changes gardens during the five seconds.
  const int64_t partner = DebugActionFlows::CurrentPartnerId();
  co_await UIManager::CloseDialogObservable();
  Log("5秒後にダイアログをスタックします");
  co_await Delay(kNoticeDelaySeconds);
  switch (notice) {
    case ServerNotice::PrivateQuestionOpened:
      co_await PrivateQuestionOpenedDialogFactory::Push(
          {.privateQuestionId = FirstId<PrivateQuestionMB>(), .shareUserId = partner});
      break;
    case ServerNotice::PairWithdrew: co_await PairWithdrawDialogFactory::Push({.shareUserId = partner}); break;
    case ServerNotice::ProfileOpened:
      co_await ProfileOpenedDialogFactory::Push({.profileId = FirstId<ProfileMB>(), .shareUserId = partner});
      break;
  }
  co_return {};
}

// Takes the answer by value because a coroutine can outlive its caller's arguments: the lambda
// that starts it returns at the first suspension, and a reference to its parameter would then
// dangle.
Observable<Unit> AfterMatchingCard(TransitionToMatchingDialogResponse answer) {
  if (answer.IsYes()) co_await OpenSwipeMatching();
  co_return {};
}

// The counterpart for the offer card. A yes leads to the list of received offers instead of the
// swipe screen, and any other answer ends the flow.
Observable<Unit> AfterOfferCard(TransitionToMatchingDialogResponse answer) {
  if (answer.IsYes()) co_await MatchingReceivedPairOfferDialogFactory::Create({});
  co_return {};
}

// Pushes two transition dialogs in a row to see how they queue up. They differ in type and in the
// OK button, and each has its own follow-up.
Observable<Unit> QueueGoToMatchingLater() {
  co_await UIManager::CloseDialogObservable();
  Log("5秒後にダイアログをスタックします");
  co_await Delay(kNoticeDelaySeconds);
  // Read once after the wait and given to both requests, so the two dialogs show the same avatar.
  // A player without avatar data gets a default one.
  const UserAvatarInfo avatar = ApplicationContext::UserData().userAvatar.value_or(UserAvatarInfo{});
  // Subscribed instead of awaited, so the second dialog is pushed without waiting for an answer to
  // the first. The answer starts its own flow through the lambda.
  TransitionToMatchingDialogFactory::Push(
      {.type = TransitionToMatchingType::GetMatchingCard, .isShowOKButton = false, .userAvatar = avatar})
      .Subscribe([](TransitionToMatchingDialogResponse answer) { AfterMatchingCard(answer).Subscribe(); });
  TransitionToMatchingDialogFactory::Push(
      {.type = TransitionToMatchingType::GetOffer, .isShowOKButton = true, .userAvatar = avatar})
      .Subscribe([](TransitionToMatchingDialogResponse answer) { AfterOfferCard(answer).Subscribe(); });
  co_return {};
}

// Plays the whole sequence against the current partner: first the offer dialog, then the effect
// with sample texts for the offer and the reply. Nothing is closed until a partner is known, so
// the refusal appears over the menu.
Observable<Unit> PlayCoupleOffer() {
  const std::optional<UserGardenInfo> garden = PartnerGarden();
  const auto effect = std::make_shared<CoupleOfferEffect>();
  // A single draw decides two things below: the effect type it is cast to, and the flag passed to
  // the initialization, which is false for 1 and true for anything higher.
  const int kind = Random::Range(1, 4);
  if (!garden) {
    co_await CommonDialogFactory::CreateConfirm("フレンドがいる状態でしかテストできません");
    co_return {};
  }
  co_await UIManager::CloseDialogObservable();
  const std::optional<UserDataInfo> partner =
      co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Share, garden->shareUserId);
  // Both the cached user and the detail inside it may be absent. Either gap leaves the name blank
  // and the dialog opens all the same.
  const std::string name = partner && partner->userDetail ? partner->userDetail->name : std::string();
  co_await CoupleOfferEffectDialogFactory::Create({.shareUserId = garden->shareUserId, .shareUserName = name});
  // Set up before the initialization so that the release also covers a flow that ends early. The
  // lambda holds its own share of the effect, which keeps the object alive until Release has been
  // called.
  const Hold release([effect] { effect->Release(); });
  co_await effect->InitObservable(garden->shareUserId, kind > 1, "オファーメッセージが表示されます",
                                  "返信メッセージが表示されます");
  co_await effect->PlayEffect(static_cast<CoupleOfferEffectType>(kind));
  co_return {};
}

// A partner id of 0 means there is none. Falling back to the player's own id lets both reward
// tools below run for a player without a partner.
int64_t PartnerOrSelf() {
  const int64_t partner = DebugActionFlows::CurrentPartnerId();
  return partner != 0 ? partner : ApplicationContext::userId();
}

// Creates the reward dialog at once, without the stored list. The amounts differ from those of the
// stored variant below (1000 coins here, 10 there), which shows on screen which of the two paths a
// dialog came from.
void OpenWithdrawnReward() {
  PairWithdrawnRewardReceiveDialogFactory::Create(
      {.shareUserId = PartnerOrSelf(),
       .rewardItemList = {PropertyItem(PropertyType::Coin, 1000), PropertyItem(PropertyType::PipiaBlue, 2),
                          PropertyItem(PropertyType::EmblemDoubleGold, 10)},
       .pairWithdrawnDateTime = QenEnv::Now()})
      .Subscribe();
}

// Tests the stored path: the reward is written to the local preferences and the title scene is
// loaded, after which the stacked dialogs are to show it. Declining ends the flow before anything
// is written.
Observable<Unit> StoreWithdrawnRewardAndRestart() {
  if (!(co_await CommonDialogFactory::CreateConfirm("スタッカブルダイアログを表示するために\nタイトルに戻ります"))
           .IsYes()) {
    co_return {};
  }
  const int64_t partner = PartnerOrSelf();
  // The id list and the item list belong together: the first names the partner, the second holds
  // the items under that partner's id. Both have to be written before the scene changes, as the
  // restart is what picks them up.
  LocalPrefsUtil::StackableDialog::PairWithdrawnRewardUserIdList.Add(partner);
  LocalPrefsUtil::StackableDialog::PairWithdrawnRewardItemList(partner).Set(
      {PropertyItem(PropertyType::Coin, 10), PropertyItem(PropertyType::PipiaBlue, 100),
       PropertyItem(PropertyType::EmblemDoubleGold, 1)});
  SceneLoader::ChangeScene(SceneType::Title);
  co_return {};
}

// Shared by three menu entries that differ in the withdraw type alone. Without a current garden it
// ends silently, with no message to the tester.
Observable<Unit> PromptWithdraw(WithdrawType type) {
  const std::optional<UserGardenInfo> garden = CurrentGarden();
  if (!garden) co_return {};
  if (!(co_await CommonDialogFactory::CreateConfirm("カップル解消を促進するダイアログを表示する")).IsYes())
    co_return {};
  co_await PairWithdrawConfirmDialogFactory::Create({.shareUserId = garden->shareUserId, .type = type});
  // Runs whatever the dialog's answer was, since the pair may have been dissolved in it and the
  // garden on screen has to match the new state.
  co_await GardenManager::RefreshObservable(true);
  co_return {};
}

// The tester chooses the regional variant by hand, yes for the Japanese one and no for the
// overseas one, so both layouts can be checked in the same build. The filter shown is the player's
// own from the server.
Observable<Unit> OpenFilterDialog() {
  const bool isJapanese =
      (co_await CommonDialogFactory::CreateConfirm("「はい」で日本版、「いいえ」で海外版", Text("[CONFIRM]"))).IsYes();
  const auto filter = co_await APIConnection::PairGetMatchingFilter();
  co_await MatchingFilterDialogFactory::Create(
      {.userMatchingFilter = filter.userMatchingFilter.value_or(UserMatchingFilterInfo{}),
       .isJapaneseVersion = isJapanese});
  co_return {};
}

// Ties the labels to the functions above. Flows with a parameter are wrapped in a lambda that
// fixes it, so one function can stand behind several entries, as with the notices and the withdraw
// prompts.
EntryList Entries() {
  using enum DebugCategory;
  // Saves the wrapping lambda for coroutines without parameters: pressing the entry calls the
  // function and subscribes to the result. Plain void functions go to MakeEntry directly, as they
  // subscribe on their own.
  const auto flow = [](DebugCategory category, std::string label, Observable<Unit> (*run)()) {
    return MakeEntry(category, std::move(label), [run] { run().Subscribe(); });
  };
  return {
      flow(Develop, "Matching Dialog Test", &OpenSwipeMatching),
      flow(Develop, "マッチングフィルター更新", &UpdateFilter),
      MakeEntry(Dialog, "ヴェルモラ誕生ダイアログ", [] { OpenPairDialog(false).Subscribe(); }),
      MakeEntry(FashionContest, "2人のファッションダイアログ", [] { OpenPairDialog(true).Subscribe(); }),
      flow(Gps, "GPSマッチング(IDからアバターを表示)", &ConfirmLocationMatch),
      MakeEntry(Develop, "エンブレム", [] { EmblemRewardDialogFactory::Create({.emblemLevel = 4}).Subscribe(); }),
      MakeEntry(Dialog, "カップル成立報酬ダイアログ", &OpenCoupleReward),
      MakeEntry(Dialog, "プライベート質問公開ダイアログ",
                [] { QueueNoticeLater(ServerNotice::PrivateQuestionOpened).Subscribe(); }),
      MakeEntry(Dialog, "フレンド解消ダイアログ", [] { QueueNoticeLater(ServerNotice::PairWithdrew).Subscribe(); }),
      flow(Dialog, "マッチング画面遷移ダイアログ", &QueueGoToMatchingLater),
      MakeEntry(Dialog, "プロフィール公開ダイアログ",
                [] { QueueNoticeLater(ServerNotice::ProfileOpened).Subscribe(); }),
      flow(Dialog, "告白演出ダイアログ", &PlayCoupleOffer),
      MakeEntry(Dialog, "お礼ダイアログ直接表示", &OpenWithdrawnReward),
      flow(Dialog, "お礼ダイアログスタッカブル表示", &StoreWithdrawnRewardAndRestart),
      MakeEntry(Dialog, "もらったいいねダイアログ表示",
                [] { MatchingReceivedPairOfferDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Dialog, "カップル解消促進ダイアログ表示テスト",
                [] { PromptWithdraw(WithdrawType::WithdrawConfirm).Subscribe(); }),
      MakeEntry(Dialog, "シャドウバン解消促進ダイアログ表示テスト",
                [] { PromptWithdraw(WithdrawType::ShadowBan).Subscribe(); }),
      MakeEntry(Dialog, "メッセージ保留解消促進ダイアログ表示テスト",
                [] { PromptWithdraw(WithdrawType::ChatRestriction).Subscribe(); }),
      flow(Dialog, "マッチング条件ダイアログ", &OpenFilterDialog),
  };
}

}  // namespace

// Entries is fixed at compile time as a template argument. The sibling sources use the same name
// for their lists, which doesn't clash because each one sits in an unnamed namespace.
std::unique_ptr<ITestAction> Matching() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
