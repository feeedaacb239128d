// Voting: two entries of the running contest side by side (alone) or one above the other (pairs). A tap votes, the
// cards play out the choice, a vote with the majority shows its reward, and the next two are drawn until the day's
// votes are spent. Then the own entry's boost panel shows, or a word that no votes are left.

#include <memory>

#include "base/lists.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "features/fashion_contest/fashion_contest_boost_panel.h"
#include "features/fashion_contest/fashion_contest_dialog_base.h"
#include "features/fashion_contest/fashion_contest_flows.h"
#include "master/constants/event.h"
#include "rules/heartplot.h"
#include "server/api/endpoints/fashion_contest.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/overlays.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// Centres a card on `position` once its captions are shown: a card grows by them, and one placed before would hang
// lower by half of that, over the "VS" between the cards.
void PlaceAround(const Widget& card, Vec2 position) {
  card.ResolveLayout();
  card.SetPosition(position);
}

// Shared half of the two vote dialogs: it holds the ballot, the vote count and the server calls,
// while the subclasses build, animate and remove the cards. One round runs from RefreshPanel,
// which has the cards created, through a tap into StartVote and Vote, then FadeOutCards and
// ReloadObservable, which calls RefreshPanel again with the next ballot. The index a subclass
// passes to StartVote must match the unit's place in targetUnitList.
class FashionContestVoteDialogUIScript : public FashionContestDialogBase {
 public:
  // Times are in seconds. On opening, the cards stay invisible for 0.4 and then fade in over 0.6;
  // after a vote the next ones start fading at once.
  static constexpr float AVATAR_PANEL_FADE_IN_ANIMATION_TIME = 0.6f;
  static constexpr float AVATAR_PANEL_FADE_IN_ANIMATION_DELAY_TIME = 0.4f;
  static constexpr float AVATAR_PANEL_FADE_OUT_ANIMATION_TIME = 0.3f;
  static constexpr float LOW_FRAME_HEIGHT = 1300;
  // The name spot pop-ups of both vote views are registered under.
  static constexpr auto kTag = "FashionContestVoteDialog";

  void Init() override {
    FashionContestDialogBase::Init();
    restVoteNum = param().restVoteNum;
    OnTap(_contestButton, [this] { return OpenContest(); });
    // The pass true adds the opening delay; ReloadObservable passes false. This reaches
    // CreateAvatarPanelItem in the subclass, so it belongs here and not in a constructor, where
    // the override could not be called yet.
    RefreshPanel(true);
    SpotPopupController::DisplaySpotPopupObservable(kTag).Subscribe().AddTo(bindings());
  }

 protected:
  // Called from RefreshPanel after canVote has passed, so the overrides index units[0] and
  // units[1] without a check of their own. They must keep that order, because a tap reports 0 for
  // the first and 1 for the second.
  virtual void CreateAvatarPanelItem(const std::vector<FashionContestUnit>& units, bool isDelayAnimation) = 0;
  // Plays the choice on every card; the chosen entry is the index into the units.
  virtual Observable<Unit> PlayVoteAnimationObservable(int chosen) = 0;
  // Must return at once and let go of the current cards: Vote goes straight on to the reload,
  // which stores new cards in the same members while the old ones are still fading.
  virtual void FadeOutCards() = 0;

  // Needs a vote left and exactly the full number of candidates. A ballot of any other size counts
  // as nothing to vote on even when votes remain, which also guards the fixed indexes used by the
  // subclasses.
  bool canVote() const {
    return restVoteNum >= 1 && std::ssize(targetUnitList) == ConstFashionContest::ExtractCandidateCount();
  }

  // Looks in the avatar list that came with the current ballot. ReloadObservable replaces that
  // list before it draws, so units and outfits belong to the same draw.
  UserAvatarInfo OutfitOf(const std::optional<UserDataInfo>& profile) const {
    return ContestOutfitOf(userFashionContestAvatarList, profile, 0, false);
  }

  // Fades a card in from nothing, with the tap blocker up meanwhile.
  static Observable<Unit> FadeIn(std::vector<std::shared_ptr<AvatarPanelScrollItem>> cards, bool isDelayAnimation) {
    const Hold blocker = UIManager::ShowTapBlocker();
    // A zero-length fade to 0 hides the cards before the delay. Without it they would stand fully
    // visible during the wait and then vanish to fade in.
    for (const auto& card : cards) co_await card->PlayFadeAnimationObservable(0, 0);
    if (isDelayAnimation) co_await Delay(AVATAR_PANEL_FADE_IN_ANIMATION_DELAY_TIME);
    // The fades are gathered first and awaited together, so that the cards appear at the same time
    // and not one after another.
    std::vector<Observable<Unit>> fades;
    for (const auto& card : cards)
      fades.push_back(card->PlayFadeAnimationObservable(1, AVATAR_PANEL_FADE_IN_ANIMATION_TIME));
    co_await WhenAll(fades);
    co_return {};
  }

  // A vote that still waits for its turn to be sent, behind a call of the garden's, gives way to the one tapped now;
  // both sent would vote twice on the same two entries. Once sent, the loading view holds taps back.
  void StartVote(int chosen) {
    _vote.Dispose();
    _vote = Vote(chosen).Subscribe().AddTo(bindings());
  }

  // Sends the tapped entry with the one it beat, plays the outcome and brings up the next ballot.
  // The guards come before the request, so a vote with no count left, or with no second entry,
  // ends without a server call.
  Observable<Unit> Vote(int chosen) {
    if (!canVote()) co_return {};
    const FashionContestUnit selected = targetUnitList[chosen];
    // The loser is found by candidate id, not by taking the other index, so two units with the
    // same id give no vote. The pointer leads into targetUnitList, which a later RefreshPanel
    // reassigns; it must not be read after the request below.
    const FashionContestUnit* other = FindIf(targetUnitList, [&](const FashionContestUnit& unit) {
      return unit.fashionContestCandidateId != selected.fashionContestCandidateId;
    });
    if (!other) co_return {};
    const auto answer = co_await APIConnection::FashionContestVoteUserContest(selected.fashionContestCandidateId,
                                                                              other->fashionContestCandidateId);
    // Held to the end of the coroutine, so taps stay blocked through the animation, the fade-out
    // and the loading of the next two entries.
    const Hold blocker = UIManager::ShowTapBlocker();
    // The server's count replaces the local one instead of being lowered by one here. It has to be
    // set before ReloadObservable, since RefreshPanel takes both the counter text and canVote from
    // it.
    restVoteNum = answer.restVoteNum;
    // Card animation and reward message run side by side, and the longer one decides when the
    // round goes on. With no reward the second part finishes immediately.
    co_await WhenAll(std::vector<Observable<Unit>>{PlayVoteAnimationObservable(chosen),
                                                   PlayReceiveRewardEffectObservable(answer.rewardItemList)});
    FadeOutCards();
    co_await ReloadObservable();
    co_return {};
  }

  Widget _avatarPanelParent{this, "avatarPanelParent"};

 private:
  // Opens the main contest dialog on top with a fresh ranking. An Oshamas result is passed on by
  // closing this dialog with the same result; any other leaves the voting open as it was.
  Observable<Unit> OpenContest() {
    const auto ranking = co_await APIConnection::FashionContestGetRanking(fashionContest->id, 0, 100);
    auto units = co_await FashionContestUtil::GetFashionContestUnitListObservable(ranking.fashionContestCandidateList);
    const auto answer = co_await FashionContestDialogFactory::CreateMain(
        {.fashionContest = fashionContest,
         .fashionContestUnitList = std::move(units),
         .userFashionContestAvatarList = ranking.userFashionContestAvatarList});
    if (answer.result == FashionContestDialogResult::Oshamas)
      CloseAndAnswer({.result = FashionContestDialogResult::Oshamas});
    co_return {};
  }

  // Draws the whole dialog from the current ballot and count, in one of three states: cards to
  // vote on, the boost panel for a player with an entry, or the text that no votes are left. Each
  // state sets the visibility of the parts it shares with the others, because the same widgets are
  // reused from round to round.
  void RefreshPanel(bool isDelayAnimation) {
    // Taken before canVote is asked, which counts this copy and not fashionContestUnitList.
    targetUnitList = fashionContestUnitList;
    const int perDay = fashionContest->voteNumPerDay;
    // Shows votes used, not votes left: with 5 a day and 2 remaining it reads 3/5.
    _voteCountText.SetText(Format("{0}/{1}", perDay - restVoteNum, perDay));
    _noRestVoteNumText.SetActive(false);
    if (canVote()) {
      _upperInfoText.SetActive(true);
      _upperInfoText.SetText(Text("[FASHION_CONTEST_VOTE_DIALOG_CONTENT]"));
      _detailPanel.SetActive(true);
      _boostPanelBase.SetActive(false);
      CreateAvatarPanelItem(targetUnitList, isDelayAnimation);
      // Puts the effect halfway through the 0.6 fade: at 0.4 + 0.3 = 0.7 on opening, where the
      // fade runs from 0.4 to 1.0, and at 0.3 after a vote, where it runs from 0 to 0.6.
      const double wait = (isDelayAnimation ? AVATAR_PANEL_FADE_IN_ANIMATION_DELAY_TIME : 0) + 0.3;
      Delay(wait)
          .Subscribe([vs = SceneObject(_vsEffectParent)] { EffectUtil::PlayFashionContestVSEffect(vs); })
          .AddTo(bindings());
      return;
    }
    _detailPanel.SetActive(false);
    if (FashionContestUtil::IsEntried(fashionContest->id)) {
      _upperInfoText.SetActive(true);
      _upperInfoText.SetText(Text("[FASHION_CONTEST_VOTE_DIALOG_CONTENT_2]"));
      _boostPanelBase.SetActive(true);
    } else {
      _upperInfoText.SetActive(false);
      _boostPanelBase.SetActive(false);
      _noRestVoteNumText.SetActive(true);
    }
  }

  // Fetches the next ballot and redraws. When that leaves nothing to vote on and the player has an
  // entry, it goes on to load the entry's details and fill the boost panel.
  Observable<Unit> ReloadObservable() {
    const int64_t contestId = fashionContest->id;
    const auto ballot = co_await APIConnection::FashionContestExtractUserContestList(contestId);
    fashionContestUnitList =
        co_await FashionContestUtil::GetFashionContestUnitListObservable(ballot.fashionContestCandidateList);
    userFashionContestAvatarList = ballot.userFashionContestAvatarList;
    RefreshPanel(false);
    // Has to follow RefreshPanel, which copies the new ballot into the list canVote counts.
    if (canVote() || !FashionContestUtil::IsEntried(contestId)) co_return {};
    const int64_t gardenId = FashionContestUtil::GetTargetUserGardenId(*fashionContest);
    const auto detail = co_await APIConnection::FashionContestGetDetail(contestId, gardenId);
    if (!detail.userFashionContest) co_return {};
    SetLowFrameHeight();
    _boostPanel->Init(detail.userFashionContest->fashionContestId, gardenId);
    _boostPanel->SetPointText(Format("{0}", detail.userFashionContest->point));
    _boostPanel->SetBoostTimer(detail.userFashionContest->boostLimitTime);
    _boostPanel->UpdateBoostTicketNumText();
    _boostPanel->SetBoostButton();
    // Prefers the outfit stored with the entry, then the player's current avatar, then an empty
    // one. The garden id below comes from the same stored outfit when there is one, so the two
    // stay matched.
    const UserAvatarInfo own = detail.userFashionContestAvatar ? detail.userFashionContestAvatar->ToUserAvatarInfo()
                                                               : UserData().userAvatar.value_or(UserAvatarInfo{});
    const int64_t ownGarden =
        detail.userFashionContestAvatar ? detail.userFashionContestAvatar->userGardenId : gardenId;
    // One avatar is enough for a single contest, and also for a pair contest whose partner has no
    // stored outfit.
    if (fashionContest->type == FashionContestType::Single || !detail.shareUserFashionContestAvatar) {
      _boostPanel->SetAvatar(own, ownGarden);
      co_return {};
    }
    const UserAvatarInfo partner = detail.shareUserFashionContestAvatar->ToUserAvatarInfo();
    const int64_t partnerGarden = detail.shareUserFashionContestAvatar->userGardenId;
    const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
    // The order of the two avatars follows the garden: the own one goes first when the current
    // garden is a parent, otherwise, or when no garden is found, the partner does.
    if (garden && garden->isParent) {
      _boostPanel->SetAvatar(own, ownGarden, partner, partnerGarden);
    } else {
      _boostPanel->SetAvatar(partner, partnerGarden, own, ownGarden);
    }
    co_return {};
  }

  // Announces the first reward item, one second into the vote animation. The list is taken by
  // value because the coroutine still refers to the item after the wait.
  static Observable<Unit> PlayReceiveRewardEffectObservable(std::vector<ItemMI> rewardItemList) {
    if (rewardItemList.empty()) co_return {};
    const ItemMI& item = rewardItemList.front();
    const std::string text = Text("[SUCCESSFUL_VOTE_IN_THE_MAJORITY]", TextUtil::GetItemName(item), item.num);
    co_await Delay(1);
    EffectUtil::PlayFashionContestReceiveRewardEffect(UIManager::ToastParent(), text);
    co_return {};
  }

  void SetLowFrameHeight() const { widget().Set("frameHeight", LOW_FRAME_HEIGHT); }

  Label _upperInfoText{this, "upperInfoText"};
  Button _contestButton{this, "contestButton"};
  Label _voteCountText{this, "voteCountText"};
  Label _noRestVoteNumText{this, "noRestVoteNumText"};
  Widget _vsEffectParent{this, "vsEffectParent"};
  Widget _detailPanel{this, "detailPanel"};
  // Bound to the same node as _boostPanel below: this one switches it on and off, the other fills
  // its content.
  Widget _boostPanelBase{this, "boostPanel"};
  Child<BoostPanel> _boostPanel{this, "boostPanel"};

  int restVoteNum = 0;
  // The entries now on screen, as of the last RefreshPanel; index 0 is the left or top one, 1 the
  // right or bottom one.
  std::vector<FashionContestUnit> targetUnitList;
  Subscription _vote;
};

// Lays the two entries out as single cards, left and right of the centre.
class FashionContestVoteSingleDialogUIScript : public FashionContestVoteDialogUIScript {
 public:
  static constexpr auto kTemplate = "fashion_contest_vote_single_dialog";
  static constexpr float OFFSET = 220;

 private:
  void CreateAvatarPanelItem(const std::vector<FashionContestUnit>& units, bool isDelayAnimation) override {
    leftAvatarPanel = SetAvatarPanelItem(units[0], true);
    rightAvatarPanel = SetAvatarPanelItem(units[1], false);
    FadeIn({leftAvatarPanel, rightAvatarPanel}, isDelayAnimation).Subscribe().AddTo(bindings());
  }

  std::shared_ptr<AvatarPanelScrollItem> SetAvatarPanelItem(const FashionContestUnit& unit, bool isLeft) {
    const auto card = UIManager::CreateContent<AvatarPanelScrollItem>(_avatarPanelParent);
    card->SetAvatarPanelFashionContest(OutfitOf(unit.userDataProfile), fashionContest->id, unit.userGardenId);
    card->SetInfoText(FashionContestText::NameOf(unit.userDataProfile));
    card->ShowScore(false, 0);
    card->ShowVoteButton(true);
    card->ShowAvatarTag(false, 0);
    card->ShowExtraInfo(false, AvatarPanelExtraInfoType::EquipmentPointBonus, 0);
    card->widget().SetTag(isLeft ? "voteLeft" : "voteRight");
    card->SetOnClickPanelAction([this, isLeft] { StartVote(isLeft ? 0 : 1); });
    // Stays behind the calls that set the name and the vote button, as those change the height
    // that the placing depends on.
    PlaceAround(card->widget(), {isLeft ? -OFFSET : OFFSET, 0});
    return card;
  }

  Observable<Unit> PlayVoteAnimationObservable(int chosen) override {
    const bool isLeft = chosen == 0;
    // Both cards get the same shift. With the left chosen it is +220: the left card goes from -220
    // to 0 and the right one from 220 to 440. With the right chosen everything mirrors.
    const Vec2 offset{isLeft ? OFFSET : -OFFSET, 0};
    // The chosen card comes to the middle over the other, which makes way.
    (isLeft ? leftAvatarPanel : rightAvatarPanel)->widget().BringToFront();
    co_await WhenAll(
        std::vector<Observable<Unit>>{leftAvatarPanel->PlayVoteAnimationObservable(offset, isLeft, false),
                                      rightAvatarPanel->PlayVoteAnimationObservable(offset, !isLeft, false)});
    co_return {};
  }

  void FadeOutCards() override {
    for (const auto& card : {leftAvatarPanel, rightAvatarPanel}) {
      if (!card) continue;
      // The callback keeps its own copy of the widget, since the members are cleared below long
      // before the fade ends and the widget is destroyed.
      card->PlayFadeAnimationObservable(0, AVATAR_PANEL_FADE_OUT_ANIMATION_TIME).Subscribe([widget = card->widget()] {
        widget.Destroy();
      });
    }
    leftAvatarPanel = rightAvatarPanel = nullptr;
  }

  std::shared_ptr<AvatarPanelScrollItem> leftAvatarPanel;
  std::shared_ptr<AvatarPanelScrollItem> rightAvatarPanel;
};

// Lays the entries out as two pairs, one above the other. Each pair is one entry made of two
// cards, so a tap on either card votes for both.
class FashionContestVotePairDialogUIScript : public FashionContestVoteDialogUIScript {
 public:
  static constexpr auto kTemplate = "fashion_contest_vote_pair_dialog";
  static constexpr float OFFSET = 306;
  // Two pairs fit one above the other.
  static constexpr float PAIR_SCALE = 0.72f;

 private:
  void CreateAvatarPanelItem(const std::vector<FashionContestUnit>& units, bool isDelayAnimation) override {
    topAvatarPanelPair = SetAvatarPanelItem(units[0], true);
    bottomAvatarPanelPair = SetAvatarPanelItem(units[1], false);
    // The pair hands out its cards as references while FadeIn takes shared pointers. Sharing
    // ownership keeps the cards alive through the fade even if the pair is let go.
    const auto share = [](AvatarPanelScrollItem& card) {
      return std::static_pointer_cast<AvatarPanelScrollItem>(card.shared_from_this());
    };
    FadeIn({share(topAvatarPanelPair->leftAvatarPanel()), share(topAvatarPanelPair->rightAvatarPanel()),
            share(bottomAvatarPanelPair->leftAvatarPanel()), share(bottomAvatarPanelPair->rightAvatarPanel())},
           isDelayAnimation)
        .Subscribe()
        .AddTo(bindings());
  }

  std::shared_ptr<AvatarPanelPairScrollItem> SetAvatarPanelItem(const FashionContestUnit& unit, bool isTop) {
    const auto pair = UIManager::CreateContent<AvatarPanelPairScrollItem>(_avatarPanelParent);
    pair->widget().SetScale(PAIR_SCALE);
    // Used within this call, so it may capture by reference. The tap action inside it lives on
    // with the card and therefore holds isTop as a copy.
    const auto fill = [&](AvatarPanelScrollItem& card, const std::optional<UserDataInfo>& profile, int64_t gardenId) {
      card.SetAvatarPanelFashionContest(OutfitOf(profile), fashionContest->id, gardenId);
      // The cards carry no caption or vote button of their own; the pair shows both names joined
      // and a single button.
      card.SetInfoText("");
      card.ShowScore(false, 0);
      card.ShowVoteButton(false);
      card.SetOnClickPanelAction([this, isTop] { StartVote(isTop ? 0 : 1); });
    };
    fill(pair->leftAvatarPanel(), unit.userDataProfile, unit.userGardenId);
    fill(pair->rightAvatarPanel(), unit.shareUserDataProfile, unit.shareUserGardenId);
    pair->SetInfoText(FashionContestText::NameOf(unit.userDataProfile) + " & " +
                      FashionContestText::NameOf(unit.shareUserDataProfile));
    pair->ShowVoteButton(true);
    pair->ShowScore(false, 0);
    pair->widget().SetTag(isTop ? "voteTop" : "voteBottom");
    PlaceAround(pair->widget(), {0, isTop ? OFFSET : -OFFSET});
    return pair;
  }

  Observable<Unit> PlayVoteAnimationObservable(int chosen) override {
    const bool isTop = chosen == 0;
    // Y grows upwards, so the top pair at +306 gets -306 and the bottom one +306, towards the
    // middle. The shift goes to all four cards, while the drawing order is set on the pair.
    const Vec2 offset{0, isTop ? -OFFSET : OFFSET};
    (isTop ? topAvatarPanelPair : bottomAvatarPanelPair)->widget().BringToFront();
    std::vector<Observable<Unit>> plays;
    for (const auto& [pair, isSelected] :
         {std::pair{topAvatarPanelPair, isTop}, std::pair{bottomAvatarPanelPair, !isTop}}) {
      plays.push_back(pair->leftAvatarPanel().PlayVoteAnimationObservable(offset, isSelected, false));
      plays.push_back(pair->rightAvatarPanel().PlayVoteAnimationObservable(offset, isSelected, true));
    }
    co_await WhenAll(plays);
    co_return {};
  }

  void FadeOutCards() override {
    for (const auto& pair : {topAvatarPanelPair, bottomAvatarPanelPair}) {
      if (!pair) continue;
      // The pair's widget is destroyed once both of its cards have faded, not after the first.
      WhenAll(std::vector<Observable<Unit>>{
                  pair->leftAvatarPanel().PlayFadeAnimationObservable(0, AVATAR_PANEL_FADE_OUT_ANIMATION_TIME),
                  pair->rightAvatarPanel().PlayFadeAnimationObservable(0, AVATAR_PANEL_FADE_OUT_ANIMATION_TIME)})
          .Subscribe([widget = pair->widget()] { widget.Destroy(); });
    }
    topAvatarPanelPair = bottomAvatarPanelPair = nullptr;
  }

  std::shared_ptr<AvatarPanelPairScrollItem> topAvatarPanelPair;
  std::shared_ptr<AvatarPanelPairScrollItem> bottomAvatarPanelPair;
};

}  // namespace

// Both vote dialogs read the contest without checking it, so a request without one goes to the
// main dialog instead. Any type other than Single gets the pair layout.
Observable<FashionContestDialogResponse> FashionContestDialogFactory::CreateVote(FashionContestDialogRequest request) {
  if (!request.fashionContest) return CreateMain(std::move(request));
  if (request.fashionContest->type == FashionContestType::Single)
    return ShowDialog<FashionContestVoteSingleDialogUIScript>(std::move(request));
  return ShowDialog<FashionContestVotePairDialogUIScript>(std::move(request));
}

}  // namespace velmora
