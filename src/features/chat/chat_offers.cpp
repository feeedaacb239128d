/*
 * Keeps the state of the couple and buddy offers with one partner in `_standing` and derives the
 * locks, the grey-outs, the refusal messages and the panel from it. Open fills it from the chat's
 * request, Reload replaces it with the server's lists, and a sent buddy offer or an answer in a
 * panel updates single fields. The panel and the menu do not watch these fields: after a change
 * RefreshPanel rebuilds the panel and `_onChange` brings the menu's buttons up to date.
 */
#include "features/chat/chat_offers.h"

#include <algorithm>

#include "base/lists.h"
#include "base/strings.h"
#include "features/chat/pending_offer.h"
#include "features/couple/buddy_offer_dialog.h"
#include "features/couple/couple_dialog.h"
#include "features/couple/couple_offer_effect_dialog.h"
#include "features/couple/couple_offer_message_dialog.h"
#include "features/couple/waiting_couple_offer.h"
#include "features/matching/offer_flows.h"
#include "master/constants/matching.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "rules/crop_quests.h"
#include "rules/heartplot.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/buddy.h"
#include "server/api/endpoints/couple.h"
#include "server/context/locale/text.h"
#include "services/util/matching_state.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

// Gives an empty name if the task or its area is not in the master data, so the message is still
// shown.
std::string AreaNameOfTask(int64_t taskId) {
  const TaskMB* task = GetMasterOf<TaskMB>().Get(taskId);
  const AreaMB* area = task ? GetMasterOf<AreaMB>().Get(task->targetAreaId) : nullptr;
  return area ? area->name() : "";
}

void RefreshPairButton() {
  GardenManager::RefreshPairButton();
  MatchingUtil::UpdateMatchableReferenceDate();
}

}  // namespace

// Drops the dialog's result, so that the grey-out handlers can return this directly as their own
// action.
Observable<Unit> ShowChatMenuMessage(std::string content, std::string title) {
  co_await CommonDialogFactory::CreateInformation(std::move(content), std::move(title));
  co_return {};
}

Observable<Unit> ShowChatMenuMessage(std::string content) {
  return ShowChatMenuMessage(std::move(content), Text("[CONFIRM]"));
}

ChatOffers::ChatOffers(const WidgetScript* window, ChatPartner& partner, std::function<void()> onChange)
    : ScriptPart(window), _partner(partner), _onChange(std::move(onChange)), _panelRoot(window, "offerPanelRoot") {}

void ChatOffers::Open() {
  const ChatUIRequest& request = _partner.request();
  // The values are matched to Standing's fields by position. The sent and received offers of a
  // kind have the same type, so swapping them would still compile and show the wrong panel.
  _standing = {request.sentUserCoupleOffer, request.receivedUserCoupleOffer, request.canCoupleOffer,
               request.sentUserBuddyOffer,  request.receivedUserBuddyOffer,  request.canBuddyOffer};
}

// The couple offer needs both its task cleared and the pair's age check passed; the buddy offer
// below needs only its task.
bool ChatOffers::IsLockedCoupleOffer() const {
  return !_partner.IsCleared(ConstPair::OfferableTaskIdOfCouple()) || !_partner.IsPairAgeChecked();
}

bool ChatOffers::IsLockedBuddyOffer() const { return !_partner.IsCleared(ConstPair::OfferableTaskIdOfBuddy()); }

bool ChatOffers::IsAnyOfferPending() const {
  return _standing.receivedCouple || _standing.sentCouple || _standing.receivedBuddy || _standing.sentBuddy;
}

// A pending offer of either kind greys out both buttons, so a sent buddy offer also blocks a
// couple offer. So does a stacked NG effect dialog for this partner, even when nothing is locked
// or pending.
bool ChatOffers::IsShowGrayOut(bool isLocked) const {
  return isLocked || IsAnyOfferPending() ||
         CoupleOfferEffectDialogFactory::IsStacked(_partner.userId(), CoupleOfferEffectType::NG);
}

// Both lists are fetched before `_standing` is touched, so it never holds new couple offers beside
// old buddy offers while a request is running.
Observable<Unit> ChatOffers::Reload() {
  const int64_t partner = _partner.userId();
  const auto couples = co_await APIConnection::CoupleGetOfferList();
  const auto buddies = co_await APIConnection::BuddyGetOfferList();
  // The partner is found under different fields: a sent offer has their id in userId, a received
  // one in shareUserId. This is why the answers in the panels go to the offer's shareUserId.
  _standing.sentCouple = PendingOffer(couples.sentUserCoupleOfferList, &UserCoupleOfferInfo::userId, partner);
  _standing.receivedCouple =
      PendingOffer(couples.receivedUserCoupleOfferList, &UserCoupleOfferInfo::shareUserId, partner);
  WaitingCoupleOffer::Note(partner, _standing.receivedCouple.has_value());
  _standing.canCouple = Contains(couples.canCoupleOfferShareUserIdList, partner);
  _standing.sentBuddy = PendingOffer(buddies.sentUserBuddyOfferList, &UserBuddyOfferInfo::userId, partner);
  _standing.receivedBuddy = PendingOffer(buddies.receivedUserBuddyOfferList, &UserBuddyOfferInfo::shareUserId, partner);
  _standing.canBuddy = Contains(buddies.canBuddyOfferShareUserIdList, partner);
  // The garden is reloaded before the panel and the buttons are refreshed, since both depend on
  // whether the pair is a couple by now.
  _partner.ReloadGarden();
  RefreshPanel();
  _onChange();
  co_return {};
}

// The first reason that applies wins: the age check, then a couple offer, then a buddy offer,
// received before sent. If none of these holds, the area of the task that opens the offer is
// named.
Observable<Unit> ChatOffers::OnClickCoupleGrayOut() {
  const std::string& name = _partner.name();
  if (!_partner.IsPairAgeChecked()) {
    return ShowChatMenuMessage(Text("[COUPLE_OFFER_FAILURE_REASON]"), Text("[NOTICE]"));
  }
  // Being allowed to offer is not enough to skip the message. With canCouple true and a buddy
  // offer sent, this test fails and the player gets message 5.
  if (_standing.canCouple && !IsAnyOfferPending()) return Observable<Unit>::Return();
  if (_standing.receivedCouple) return ShowChatMenuMessage(Text("[COUPLE_OFFER_MESSAGE_1]", name));
  if (_standing.sentCouple) return ShowChatMenuMessage(Text("[COUPLE_OFFER_MESSAGE_2]"));
  if (_standing.receivedBuddy) return ShowChatMenuMessage(Text("[COUPLE_OFFER_MESSAGE_4]", name));
  if (_standing.sentBuddy) return ShowChatMenuMessage(Text("[COUPLE_OFFER_MESSAGE_5]"));
  return ShowChatMenuMessage(Text("[COUPLE_OFFER_MESSAGE_3]", AreaNameOfTask(ConstPair::OfferableTaskIdOfCouple())));
}

// A received couple offer is tested before canBuddy, so it is reported even if a buddy offer would
// be allowed. The next test can therefore leave it out and look at the other three offers only.
Observable<Unit> ChatOffers::OnClickBuddyGrayOut() {
  const std::string& name = _partner.name();
  if (_standing.receivedCouple) return ShowChatMenuMessage(Text("[BUDDY_OFFER_FAILURE_REASON_1]", name));
  if (_standing.canBuddy && !_standing.sentCouple && !_standing.receivedBuddy && !_standing.sentBuddy) {
    return Observable<Unit>::Return();
  }
  if (_standing.sentCouple) return ShowChatMenuMessage(Text("[BUDDY_OFFER_FAILURE_REASON_2]"));
  if (_standing.receivedBuddy) return ShowChatMenuMessage(Text("[BUDDY_OFFER_FAILURE_REASON_4]", name));
  if (_standing.sentBuddy) return ShowChatMenuMessage(Text("[BUDDY_OFFER_FAILURE_REASON_5]"));
  return ShowChatMenuMessage(
      Text("[BUDDY_OFFER_FAILURE_REASON_3]", AreaNameOfTask(ConstPair::OfferableTaskIdOfBuddy())));
}

// The player first agrees to the offer and then writes its message; stopping at either dialog
// sends nothing.
Observable<Unit> ChatOffers::OnClickCoupleOffer() {
  const int64_t partner = _partner.userId();
  if (!(co_await CoupleDialogFactory::CreateOffer({.shareUserId = partner})).IsYes()) co_return {};
  const auto answer = co_await CoupleOfferMessageDialogFactory::Create({.isReceived = false, .shareUserId = partner});
  // A missing message becomes an empty one, so a cancelled dialog and a blank text end in the same
  // way.
  const std::string message = answer.message.value_or("");
  if (IsBlank(message)) co_return {};
  co_await MatchingUtil::CoupleOfferObservable(message, _partner.garden());
  co_return {};
}

Observable<Unit> ChatOffers::OnClickBuddyOffer() {
  const int64_t partner = _partner.userId();
  if (!(co_await BuddyOfferDialogFactory::Create({.shareUserId = partner})).IsYes()) co_return {};
  const auto response = co_await APIConnection::BuddyOffer(partner, std::nullopt, ChatOnErrorAction);
  // The server's record of the new offer makes it pending at once: RefreshPanel puts up the
  // waiting panel and the buttons turn grey before the notice is shown.
  _standing.sentBuddy = response.userBuddyOffer;
  RefreshPanel();
  _onChange();
  co_await CommonDialogFactory::CreateInformation(Text("[BUDDY_OFFERED_CONTENT]", _partner.name()),
                                                  Text("[BUDDY_OFFERED]"));
  co_return {};
}

void ChatOffers::DestroyPanels() {
  for (const Widget& panel : _panelRoot.Children()) panel.Destroy();
}

// An open quest of this garden whose crop grows only for pairs that are close enough.
std::optional<BuddyOrCoupleOfferPanelType> ChatOffers::NeededRelation() const {
  // The flags gather over all open quests of this garden, so one quest is enough to ask for a
  // relation.
  bool isBuddyNeeded = false;
  bool isCoupleNeeded = false;
  for (const UserQuestInfo& userQuest : ChatPartner::UserData().userQuestList) {
    if (userQuest.userGardenId != _partner.garden().id || userQuest.completeTime > QenEnv::Epoch()) continue;
    const QuestMB* quest = GetMasterOf<QuestMB>().Get(userQuest.questId);
    if (!quest) continue;
    const auto conditions = FarmUtil::GetSeedConditionToEvolutionListFromQuest(*quest);
    // Without this check a quest with no conditions would count as needing both relations, because
    // all_of is true for an empty list.
    if (conditions.empty()) continue;
    // True if every seed of the quest has at least one condition of this type. With two seeds of
    // which only one is IsCoupleOnly, the quest can do without a couple and the result is false.
    const auto all = [&](ConditionToEvolutionType type) {
      return std::ranges::all_of(conditions, [&](const SeedConditionToEvolutionMB* row) {
        return std::ranges::any_of(row->conditionToEvolutionList,
                                   [&](const ConditionToEvolutionMI& it) { return it.type == type; });
      });
    };
    isBuddyNeeded |= all(ConditionToEvolutionType::IsBuddyOrCoupleOnly);
    isCoupleNeeded |= all(ConditionToEvolutionType::IsCoupleOnly);
  }
  // The wider panel goes first, as it offers both relations. Once a buddy term is running, only a
  // quest that needs a couple still brings up a panel.
  if (isBuddyNeeded && !_partner.IsBuddyTermRunning()) return BuddyOrCoupleOfferPanelType::BuddyOrCoupleOnly;
  if (isCoupleNeeded) return BuddyOrCoupleOfferPanelType::CoupleOnly;
  return std::nullopt;
}

// One of the two offers must be set, which RefreshPanel checks before calling; otherwise an empty
// optional would be read. If both are set, the sent one is shown. Init takes its own copy, so the
// panel keeps its offer when ForgetAnswered resets the received one.
void ChatOffers::ShowCouplePanel() {
  const bool isReceived = !_standing.sentCouple;
  const auto panel = UIManager::CreateContent<CoupleOfferPanel>(_panelRoot);
  panel->Init(
      isReceived ? *_standing.receivedCouple : *_standing.sentCouple, isReceived, _partner.name(),
      [this] { ForgetAnswered(_standing.canCouple, _standing.receivedCouple); }, ChatOnErrorAction);
}

// Has the same precondition and preference for the sent offer as ShowCouplePanel. The first
// callback follows an acceptance, the second a denial.
void ChatOffers::ShowBuddyPanel() {
  const bool isReceived = !_standing.sentBuddy;
  const auto panel = UIManager::CreateContent<BuddyOfferPanel>(_panelRoot);
  panel->Init(
      isReceived ? *_standing.receivedBuddy : *_standing.sentBuddy, isReceived, _partner.name(),
      [this] {
        // The offer that was accepted is the received one; the buddy term it began is in the user data.
        if (const UserGardenInfo* garden =
                GardenUtil::FindGardenSharedWith(ChatPartner::UserData(), _partner.userId())) {
          // The new term has to be set before ForgetAnswered, which calls `_onChange`: the menu
          // then hides the buddy offer because the term is running.
          _partner.SetBuddyExpirationTime(garden->buddyExpirationTime);
        }
        ForgetAnswered(_standing.canBuddy, _standing.receivedBuddy);
        RefreshPairButton();
      },
      [this] { ForgetAnswered(_standing.canBuddy, _standing.receivedBuddy); }, ChatOnErrorAction);
}

// Puts up at most one panel, by rank: a couple offer, a buddy offer, then the relation that a
// quest needs. A couple never gets the last one, as no closer relation is left to offer.
void ChatOffers::RefreshPanel() {
  DestroyPanels();
  if (_standing.sentCouple || _standing.receivedCouple) return ShowCouplePanel();
  if (_standing.sentBuddy || _standing.receivedBuddy) return ShowBuddyPanel();
  if (_partner.garden().isCouple) return;
  const std::optional<BuddyOrCoupleOfferPanelType> type = NeededRelation();
  if (!type) return;
  const auto panel = UIManager::CreateContent<BuddyOrCoupleOfferPanel>(_panelRoot);
  // The grey-outs are worked out now and do not follow later changes, so whoever changes
  // `_standing` while this panel is up has to call RefreshPanel again.
  panel->Init(*type, IsShowCoupleOfferButtonGrayOutPanel(), IsShowBuddyOfferButtonGrayOutPanel(),
              {.onClickCoupleOffer = [this] { return OnClickCoupleOffer(); },
               .onClickBuddyOffer = [this] { return OnClickBuddyOffer(); },
               .onClickCoupleGrayOut = [this] { return OnClickCoupleGrayOut(); },
               .onClickBuddyGrayOut = [this] { return OnClickBuddyGrayOut(); }});
}

}  // namespace velmora
