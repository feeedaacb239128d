// The developer tools of the quests: the quest list on made-up data, a quest's hints and the plant confirmation of a
// pair's garden.
#include "base/log.h"
#include "base/random.h"
#include "features/farm/planting/plant_confirm_dialog.h"
#include "features/quest/quest_dialog.h"
#include "features/quest/quest_hint_panel.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "server/api/endpoints/buddy.h"
#include "server/api/endpoints/couple.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_manager.h"

namespace velmora::DebugActionSets {
namespace {

// The first three quests of each of the four main categories, completed now and not yet received.
std::vector<UserQuestInfo> MadeUpQuests() {
  std::vector<UserQuestInfo> quests;
  const DateTime now = QenEnv::Now();
  for (const QuestCategory category :
       {QuestCategory::Normal, QuestCategory::Velmora, QuestCategory::Daily, QuestCategory::Event}) {
    // Starts again at zero for each category. The break below leaves the inner loop alone, so the
    // next category is still searched; one with fewer than three quests adds what it has.
    int taken = 0;
    for (const QuestMB& quest : GetMasterOf<QuestMB>()) {
      if (quest.category != category) continue;
      // The record id and the quest id are the same here. That keeps the ids unique and lets the
      // dialog's answer be matched against the list by id.
      quests.push_back({.id = quest.id, .questId = quest.id, .completeTime = now});
      if (++taken == 3) break;
    }
  }
  return quests;
}

// Receiving marks the made-up list only; the server hears nothing.
void OpenQuestsOnMadeUpData() {
  // Held by a shared pointer because the answers come after this function has returned. The
  // callback keeps the list alive and its marks carry over from one answer to the next.
  auto quests = std::make_shared<std::vector<UserQuestInfo>>(MadeUpQuests());
  QuestDialogFactory::Create({.userQuestList = *quests}).Subscribe([quests](const QuestDialogResponse& answer) {
    Log(std::to_string(answer.userQuestId));
    const DateTime now = QenEnv::Now();
    // An id of 0 stands for receiving everything. An answer of 42 marks just the quest with id 42,
    // and an id missing from the list marks nothing.
    if (answer.userQuestId != 0) {
      const auto quest = std::ranges::find(*quests, answer.userQuestId, &UserQuestInfo::id);
      if (quest != quests->end()) quest->receiveTime = now;
    } else {
      for (UserQuestInfo& quest : *quests) quest.receiveTime = now;
    }
    // The dialog may leave this action unset, so it is tested first. It gets the list after the
    // marking, so that the dialog shows the new state.
    if (answer.refreshUserQuestListAction) answer.refreshUserQuestListAction(*quests);
  });
}

Observable<Unit> PlayHintsOfARandomQuest() {
  // Collects ids of quests that have at least one hint, so the draw below can't land on a quest
  // with nothing to play.
  std::vector<int64_t> withHints;
  for (const QuestMB& quest : GetMasterOf<QuestMB>()) {
    if (!quest.hintSentenceList().empty()) withHints.push_back(quest.id);
  }
  // With no hints in the player's language there is nothing to play.
  if (withHints.empty()) {
    co_await CommonDialogFactory::CreateWithTitleAndContent("確認", "ヒントのあるクエストがありません");
    co_return {};
  }
  // Drawn before the dialog closes. The check above guarantees that the list has an entry to draw
  // from.
  const int64_t picked = Random::Pick(withHints);
  co_await UIManager::CloseDialogObservable();
  // The menu hid the tutorial layer; the hints stand on it while the menu still fades.
  UIManager::TutorialParent().SetActive(true);
  co_await PlayQuestHintObservable(picked);
  co_return {};
}

// Serves couple and buddy offers alike, as both carry the two dates. The member pointer says which
// user id is compared with the target. A date no later than the epoch means not set, so an offer
// counts as open when it was neither denied nor accepted; the first match in list order is
// returned.
template <class Offer>
std::optional<Offer> FirstOpenOffer(const std::vector<Offer>& offers, int64_t Offer::* who, int64_t target) {
  for (const Offer& offer : offers) {
    if (offer.deniedDate <= QenEnv::Epoch() && offer.acceptedDate <= QenEnv::Epoch() && offer.*who == target) {
      return offer;
    }
  }
  return std::nullopt;
}

Observable<Unit> OpenPlantConfirmOfThePair() {
  // Stays 0 when the current garden isn't in the list, which the check below treats like a garden
  // without a partner.
  int64_t target = 0;
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.id == ApplicationContext::currentUserGardenId()) {
      target = garden.shareUserId;
      break;
    }
  }
  // The own garden has no partner to plant with.
  if (target <= 0) {
    co_await CommonDialogFactory::Create({.type = CommonDialogInfo::DialogType::Information,
                                          .title = "テスト",
                                          .content = "カップルを生成してヴェルモラに移動してください"});
    co_return {};
  }
  // Filled step by step from three sources: the partner's profile, the couple offers and the buddy
  // offers. The dialog is created once everything has arrived.
  PlantConfirmDialogRequest request{.dialogType = PlantConfirmDialogType::BuddyOrCoupleOnly, .targetUserId = target};
  const std::optional<UserDataInfo> profile =
      co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, target);
  // Without a profile the name keeps its default and the dialog still opens.
  if (profile && profile->userDetail) request.shareUserName = profile->userDetail->name;
  // Set by hand and not read from the profile, so the test doesn't depend on the partner's
  // verification.
  request.isShareUserAgeVerified = true;
  const CoupleGetOfferListApiResponse couples = co_await APIConnection::CoupleGetOfferList();
  request.sentUserCoupleOffer = FirstOpenOffer(couples.sentUserCoupleOfferList, &UserCoupleOfferInfo::userId, target);
  request.receivedUserCoupleOffer =
      FirstOpenOffer(couples.receivedUserCoupleOfferList, &UserCoupleOfferInfo::shareUserId, target);
  // The server lists the users who may receive an offer; the flag is true if the partner is among
  // them. The buddy flag further down is found in the same way.
  request.canCoupleOffer =
      std::ranges::find(couples.canCoupleOfferShareUserIdList, target) != couples.canCoupleOfferShareUserIdList.end();
  const BuddyGetOfferListApiResponse buddies = co_await APIConnection::BuddyGetOfferList();
  request.sentUserBuddyOffer = FirstOpenOffer(buddies.sentUserBuddyOfferList, &UserBuddyOfferInfo::userId, target);
  request.receivedUserBuddyOffer =
      FirstOpenOffer(buddies.receivedUserBuddyOfferList, &UserBuddyOfferInfo::shareUserId, target);
  request.canBuddyOffer =
      std::ranges::find(buddies.canBuddyOfferShareUserIdList, target) != buddies.canBuddyOfferShareUserIdList.end();
  co_await PlantConfirmDialogFactory::Create(std::move(request));
  co_return {};
}

// The first entry works on made-up data, the second on the master table, and the last needs a real
// partner and the server.
EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Dialog, "クエストダイアログ動作テスト", &OpenQuestsOnMadeUpData),
      MakeEntry(Dialog, "クエストヒント", [] { PlayHintsOfARandomQuest().Subscribe(); }),
      MakeEntry(Debug, "カップル限定の種蒔きテスト", [] { OpenPlantConfirmOfThePair().Subscribe(); }),
  };
}

}  // namespace

// Builds the action from the list above, without state of its own; the made-up quests are created
// afresh on each press.
std::unique_ptr<ITestAction> Quest() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
