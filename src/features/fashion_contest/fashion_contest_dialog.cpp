// The contest's home: the running contest's ranking, the next contest with the garden's entry, and past results.
// Also what its neighbours share with it: the base of the contest dialogs, the rows of entries and the own card.

#include "features/fashion_contest/fashion_contest_dialog.h"

#include <algorithm>

#include "avatar/avatar_animation_asset.h"
#include "avatar/avatar_thumbnail_manager.h"
#include "base/lists.h"
#include "features/fashion_contest/contest_entry.h"
#include "features/fashion_contest/fashion_contest_dialog_base.h"
#include "features/fashion_contest/fashion_contest_flows.h"
#include "features/fashion_contest/fashion_contest_user_dialog.h"
#include "features/fashion_contest/fashion_contest_vote_history_dialog.h"
#include "features/fashion_contest/oshamas_state.h"
#include "master/master_record.h"
#include "rules/fashion_contest.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "server/api/endpoints/fashion_contest.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/addressable_asset_util.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "ui/cells/icon_item.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

namespace FashionContestText {

// The language folder comes before the contest id, so each language can have its own banner: id 12
// gives a path that ends in FashionContest/12.
std::string BannerAddress(int64_t fashionContestId) {
  return AddressableAssetUtil::GetSpriteAddress(
      Format("Image/Banner/{0}/FashionContest/{1}", AddressableAssetUtil::kLanguageFolderName, fashionContestId));
}

// A missing profile and a profile without detail both give an empty name, so callers can join or
// show the result without checking.
std::string NameOf(const std::optional<UserDataInfo>& profile) { return profile ? NameOf(*profile) : ""; }
std::string NameOf(const UserDataInfo& profile) { return profile.userDetail ? profile.userDetail->name : ""; }

}  // namespace FashionContestText

// Prefers the outfit entered in the contest over the one the user wears now, which is only the
// fallback. The user id is taken from the profile's avatar, so without a profile or an avatar
// there is nothing to search by and an empty outfit is returned.
UserAvatarInfo ContestOutfitOf(const std::vector<UserFashionContestAvatarInfo>& outfits,
                               const std::optional<UserDataInfo>& profile, int64_t userGardenId,
                               bool isMatchingGarden) {
  if (!profile || !profile->userAvatar) return {};
  const int64_t userId = profile->userAvatar->userId;
  // One user may appear with outfits of several gardens. With isMatchingGarden the garden has to
  // agree too; without it the first outfit of the user wins.
  const auto* entered = FindIf(outfits, [&](const UserFashionContestAvatarInfo& outfit) {
    return outfit.userId == userId && (!isMatchingGarden || outfit.userGardenId == userGardenId);
  });
  return entered ? entered->ToUserAvatarInfo() : *profile->userAvatar;
}

namespace {

using ApplicationContext::UserData;

// Opens the card of another entrant from what the row already holds, without asking the server. A
// missing profile or detail leaves the request's defaults in place. The profile list goes along
// for single entries only; rows of pairs pass false.
Observable<Unit> OpenEntrantCard(UserAvatarInfo outfit, std::optional<UserDataInfo> profile, int64_t userGardenId,
                                 int64_t fashionContestId, bool isWithProfileList) {
  FashionContestUserDialogRequest request{
      .userAvatar = std::move(outfit), .userGardenId = userGardenId, .fashionContestId = fashionContestId};
  if (profile) {
    if (profile->userDetail) request.userDetail = *profile->userDetail;
    if (isWithProfileList) request.userProfileList = profile->userProfileList;
  }
  co_await FashionContestUserDialogFactory::Create(std::move(request));
  co_return {};
}

}  // namespace

// Sets every part of the row, including those it switches off, so that nothing depends on which
// entry the row showed before. The outfit is looked up once and serves both the thumbnail and the
// card that a tap opens.
void FillSingleEntryRow(AvatarPanelScrollItem& row, const FashionContestUnit& unit,
                        const std::vector<UserFashionContestAvatarInfo>& outfits, int64_t fashionContestId) {
  const UserAvatarInfo outfit = ContestOutfitOf(outfits, unit.userDataProfile, unit.userGardenId);
  row.SetInfoText(FashionContestText::NameOf(unit.userDataProfile));
  row.SetAvatarPanelFashionContest(outfit, fashionContestId, unit.userGardenId);
  row.ShowVoteButton(false);
  row.ShowAvatarTag(false, 0);
  row.ShowScore(true, static_cast<float>(unit.point));
  row.ShowExtraInfo(false, AvatarPanelExtraInfoType::EquipmentPointBonus, 0);
  // Captures copies, because the references to the unit and the outfit end with this call while a
  // tap can come much later.
  row.SetOnClickPanelAction([outfit, unit, fashionContestId] {
    OpenEntrantCard(outfit, unit.userDataProfile, unit.userGardenId, fashionContestId, true).Subscribe();
  });
}

// Both halves get their own outfit, garden and tap, while names and points belong to the pair and
// are shown once on the row. A partner without a profile leaves an empty name, so the text would
// read "Ann & ".
void FillPairEntryRow(AvatarPanelPairScrollItem& row, const FashionContestUnit& unit,
                      const std::vector<UserFashionContestAvatarInfo>& outfits, int64_t fashionContestId) {
  using FashionContestText::NameOf;
  // This helper may capture by reference since it is used only within the call. The tap action
  // inside it outlives the call and therefore copies.
  const auto fill = [&](AvatarPanelScrollItem& card, const std::optional<UserDataInfo>& profile, int64_t gardenId) {
    const UserAvatarInfo outfit = ContestOutfitOf(outfits, profile, gardenId);
    card.SetAvatarPanelFashionContest(outfit, fashionContestId, gardenId);
    card.ShowScore(false, 0);
    card.ShowVoteButton(false);
    card.SetInfoText("");
    card.SetOnClickPanelAction([outfit, profile, gardenId, fashionContestId] {
      OpenEntrantCard(outfit, profile, gardenId, fashionContestId, false).Subscribe();
    });
  };
  fill(row.leftAvatarPanel(), unit.userDataProfile, unit.userGardenId);
  fill(row.rightAvatarPanel(), unit.shareUserDataProfile, unit.shareUserGardenId);
  row.SetInfoText(NameOf(unit.userDataProfile) + " & " + NameOf(unit.shareUserDataProfile));
  row.ShowVoteButton(false);
  row.ShowScore(true, unit.point);
}

// Asks the server for the garden's entry before anything opens, since the outfit entered may
// differ from the one worn now. Without an entry the player gets a message, worded differently for
// single contests, and no card. A null contest does nothing.
Observable<Unit> OpenOwnContestCard(const FashionContestMB* contest) {
  if (!contest) co_return {};
  const int64_t gardenId = FashionContestUtil::GetTargetUserGardenId(*contest);
  const auto detail = co_await APIConnection::FashionContestGetDetail(contest->id, gardenId);
  if (!detail.userFashionContest) {
    const bool isSingle = contest->type == FashionContestType::Single;
    co_await CommonDialogFactory::CreateInformation(
        Text(isSingle ? "[FASHION_CONTEST_NOT_ENTRY_MESSAGE_1]" : "[FASHION_CONTEST_NOT_ENTRY_MESSAGE_2]"),
        Text("[CONFIRM]"));
    co_return {};
  }
  FashionContestUserDialogRequest request{
      .isMyself = true, .fashionContestId = contest->id, .userFashionContest = detail.userFashionContest};
  // Outfit and garden id are set together, so the card never combines an entered outfit with a
  // garden from elsewhere. If the entry comes without its outfit, the avatar worn now stands in
  // with the garden that was asked for.
  if (detail.userFashionContestAvatar) {
    request.userAvatar = detail.userFashionContestAvatar->ToUserAvatarInfo();
    request.userGardenId = detail.userFashionContestAvatar->userGardenId;
  } else if (UserData().userAvatar) {
    request.userAvatar = *UserData().userAvatar;
    request.userGardenId = gardenId;
  }
  if (UserData().userDetail) request.userDetail = *UserData().userDetail;
  // An entry without a partner's outfit passes an empty avatar and garden id 0.
  request.shareUserAvatar = detail.shareUserFashionContestAvatar
                                ? detail.shareUserFashionContestAvatar->ToUserAvatarInfo()
                                : UserAvatarInfo{};
  request.shareUserGardenId =
      detail.shareUserFashionContestAvatar ? detail.shareUserFashionContestAvatar->userGardenId : 0;
  co_await FashionContestUserDialogFactory::Create(std::move(request));
  co_return {};
}

// The server answers with candidates, which have to be turned into units with profiles before they
// can be shown. The two lists are converted one after the other, and the dialog opens when both
// are ready.
Observable<Unit> OpenVoteHistory(const FashionContestMB* contest) {
  if (!contest) co_return {};
  const int64_t gardenId = FashionContestUtil::GetTargetUserGardenId(*contest);
  const auto lists = co_await APIConnection::FashionContestGetVoteAndVotedUserList(contest->id, gardenId);
  auto mine = co_await FashionContestUtil::GetFashionContestUnitListObservable(lists.voteFashionContestCandidateList);
  auto others =
      co_await FashionContestUtil::GetFashionContestUnitListObservable(lists.votedFashionContestCandidateList);
  co_await FashionContestVoteHistoryDialogFactory::Create(
      {.voteFashionContestCandidateList = std::move(mine),
       .votedFashionContestCandidateList = std::move(others),
       .voteUserFashionContestAvatarList = lists.voteUserFashionContestAvatarList,
       .fashionContestId = contest->id});
  co_return {};
}

// Copies the request's contest, units and outfits into members that derived dialogs read, so a
// derived Init has to call this one before it uses them. The contest may be null; the texts then
// stay as they are in the template.
void FashionContestDialogBase::Init() {
  fashionContest = param().fashionContest;
  OnTap(_closeButton, [this] { CloseAndAnswer({.result = FashionContestDialogResult::Close}); });
  fashionContestUnitList = param().fashionContestUnitList;
  userFashionContestAvatarList = param().userFashionContestAvatarList;
  // The rule button, banner, theme and term are tested before use because several dialogs share
  // this base and a template may lack them.
  if (_ruleButton) {
    // The address is read from ConfigData at the tap, not when the dialog is set up.
    OnTap(_ruleButton, [] {
      return WebViewDialogFactory::CreatePage("[FASHION_CONTEST_RULE]",
                                              ConfigData::Instance().velmoraFashionContestURL);
    });
  }
  if (fashionContest) SetContestTexts(*fashionContest);
}

void FashionContestDialogBase::SetBannerImage(int64_t id) const {
  if (_bannerImage) _bannerImage.SetPicture(FashionContestText::BannerAddress(id));
}

// Takes the contest as an argument instead of reading the member, because the main dialog also
// shows the next contest here. The member fashionContest keeps pointing to the running one.
void FashionContestDialogBase::SetContestTexts(const FashionContestMB& contest) const {
  SetBannerImage(contest.id);
  if (_themeText) _themeText.SetText(contest.theme());
  if (_termText) _termText.SetText(ForeignVersionUtil::GetTermText(contest.startDate, contest.endDate));
}

namespace {

// A pick-up brand of the next contest.
class FashionContestBrandScrollItem : public IconItem {
 public:
  static constexpr auto kTemplate = "fashion_contest_brand_scroll_item";

  void SetBrandImage(int64_t brandId) {
    SetIconImage(AddressableAssetUtil::GetSpriteAddress(Format("IconImage/Brand/{0}", brandId)));
  }
};

// A past contest of the results tab.
class FashionContestResultScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "fashion_contest_result_scroll_item";

  void SetBannerImage(int64_t id) const { SetBannerImage(FashionContestText::BannerAddress(id)); }
  void SetBannerImage(std::string_view address) const { _bannerImage.SetPicture(address); }
  void SetThemeText(std::string_view text) const { _themeText.SetText(text); }
  void SetTermText(std::string_view text) const { _termText.SetText(text); }

 private:
  Image _bannerImage{this, "bannerImage"};
  Label _themeText{this, "themeText"};
  Label _termText{this, "termText"};
};

// The garden's entry in the next contest: the entered outfits, or what it takes to enter.
class FashionContestNextEntryPanel : public UIScript {
 public:
  enum class PanelType { Center, Right, Left };

  // Takes the contest by value, as it is still needed after the server has answered. An entered
  // outfit brings up the heading and the avatars; otherwise the condition text takes their place.
  // The three avatar panels are all switched off first, and SetPanel turns on only those it fills.
  Observable<Unit> SetInfo(FashionContestMB contest) {
    const int64_t gardenId = FashionContestUtil::GetTargetUserGardenId(contest);
    const auto detail = co_await APIConnection::FashionContestGetDetail(contest.id, gardenId);
    for (const Widget& panel : {_centerAvatarPanel, _rightAvatarPanel, _leftAvatarPanel}) panel.SetActive(false);
    if (detail.userFashionContestAvatar) {
      _headingPanel.SetActive(true);
      _entryConditionText.SetActive(false);
      std::vector<UserAvatarInfo> avatars{detail.userFashionContestAvatar->ToUserAvatarInfo()};
      int64_t partnerGardenId = 0;
      // A single contest ignores a partner's outfit even if the answer holds one. For the other
      // types a missing partner leaves one avatar in the list, which SetPanel then puts in the
      // centre.
      if (contest.type != FashionContestType::Single && detail.shareUserFashionContestAvatar) {
        avatars.push_back(detail.shareUserFashionContestAvatar->ToUserAvatarInfo());
        partnerGardenId = detail.shareUserFashionContestAvatar->userGardenId;
      }
      SetPanel(contest, avatars, partnerGardenId);
      co_return {};
    }
    _headingPanel.SetActive(false);
    _entryConditionText.SetActive(true);
    _entryConditionText.SetText(Text(ConditionKey(contest)));
    co_return {};
  }

  // Clears the pictures before dropping the cached thumbnails, so that no image still shows one
  // that is gone. Emptying the key list afterwards keeps a second call from disposing the same
  // keys again.
  void DisposeCache() {
    for (const Image& image : {_centerAvatarImage, _rightAvatarImage, _leftAvatarImage}) image.SetPicture("");
    for (const std::string& key : cacheTypeKeyList) AvatarThumbnailManager::DisposeCache(key);
    cacheTypeKeyList.clear();
  }

 protected:
  // Lets go of the thumbnail loads that SetPanel added, so they are not kept beyond the panel.
  void OnDestroy() override { _loads = {}; }

 private:
  // What still stands between the garden and the next contest, in the words its entry would refuse with: a player
  // without a partner is told that one is needed, not to set the gender they have.
  static const char* ConditionKey(const FashionContestMB& contest) {
    // Null means that every condition is met and only the entry itself is outstanding, which is
    // what the default text is for.
    const char* obstacle = ContestEntry::FindObstacle(contest.type);
    return obstacle ? obstacle : "[FASHION_CONTEST_ENTRY_CONDITION_DEFAULT_TEXT]";
  }

  // Expects at least one avatar, with the own one first and the partner second. The parent of the
  // garden stands on the left: if the player is the parent, own goes left and partner right,
  // otherwise the other way round. Avatar and garden id have to swap together, because the garden
  // id is part of the thumbnail's key.
  void SetPanel(const FashionContestMB& contest, const std::vector<UserAvatarInfo>& avatars, int64_t partnerGardenId) {
    if (contest.type == FashionContestType::Single || avatars.size() < 2) {
      _centerAvatarPanel.SetActive(true);
      SetPanel(PanelType::Center, avatars.front(), contest.id, ApplicationContext::userGardenId());
      return;
    }
    const int64_t gardenId = ApplicationContext::currentUserGardenId();
    const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), gardenId);
    // A garden that is not found counts as not being its parent, which puts the own avatar on the
    // right.
    const bool isParent = garden && garden->isParent;
    const UserAvatarInfo& own = avatars[0];
    const UserAvatarInfo& partner = avatars[1];
    _rightAvatarPanel.SetActive(true);
    SetPanel(PanelType::Right, isParent ? partner : own, contest.id, isParent ? partnerGardenId : gardenId);
    _leftAvatarPanel.SetActive(true);
    SetPanel(PanelType::Left, isParent ? own : partner, contest.id, isParent ? gardenId : partnerGardenId);
  }

  void SetPanel(PanelType type, const UserAvatarInfo& avatar, int64_t contestId, int64_t gardenId) {
    const Image& avatarImage = type == PanelType::Left    ? _leftAvatarImage
                               : type == PanelType::Right ? _rightAvatarImage
                                                          : _centerAvatarImage;
    const Image& cardImage = type == PanelType::Left    ? _leftCardImage
                             : type == PanelType::Right ? _rightCardImage
                                                        : _centerCardImage;
    // The key is noted before the load starts, so DisposeCache knows of it even if the thumbnail
    // has not arrived yet.
    std::string key = AvatarThumbnailManager::FashionContestQueueKey(contestId, gardenId);
    cacheTypeKeyList.push_back(key);
    AvatarThumbnailManager::CreateUserThumbnailSpriteObservable(avatar, false, key, contestId, gardenId, false)
        .Subscribe([avatarImage](const std::string& sprite) { avatarImage.SetPicture(sprite); })
        .AddTo(_loads);
    // Without a background id the card picture is left as it is.
    if (avatar.backgroundId > 0) cardImage.SetPicture(AvatarCardAddress(avatar.backgroundId));
  }

  Image _centerAvatarImage{this, "centerAvatarImage"};
  Image _centerCardImage{this, "centerCardImage"};
  Image _rightAvatarImage{this, "rightAvatarImage"};
  Image _rightCardImage{this, "rightCardImage"};
  Image _leftAvatarImage{this, "leftAvatarImage"};
  Image _leftCardImage{this, "leftCardImage"};
  Label _entryConditionText{this, "entryConditionText"};
  Widget _centerAvatarPanel{this, "centerAvatarPanel"};
  Widget _rightAvatarPanel{this, "rightAvatarPanel"};
  Widget _leftAvatarPanel{this, "leftAvatarPanel"};
  Widget _headingPanel{this, "headingPanel"};
  // The keys of the thumbnails asked for since the last DisposeCache.
  std::vector<std::string> cacheTypeKeyList;
  Lifetime _loads;
};

// Runs three tabs over one set of widgets: 0 is the running contest, 1 the next one and 2 the past
// results. A tap on a tab stores its value, turns on the panel of the same index and calls
// RefreshPanel, which fills it and may hide it again when there is nothing to show.
class FashionContestDialogUIScript : public FashionContestDialogBase {
 public:
  static constexpr auto kTemplate = "fashion_contest_dialog";
  static constexpr int NEXT_CONTEST_TOGGLE_VALUE = 1;
  static constexpr int RESULT_TOGGLE_VALUE = 2;
  // The row with this id is kept out of the results.
  static constexpr int64_t IGNORE_FASHION_CONTEST_ID = 999999;
  static constexpr int kMaxResults = 10;

  void Init() override {
    FashionContestDialogBase::Init();
    OnTab(_toggleList, [this](int value) {
      // Has to be stored before RefreshPanel, which chooses the content by it, and OpenReward
      // reads it later.
      currentToggleValue = value;
      for (const Widget& panel : _panelList) panel.SetActive(false);
      // The value is used as an index, so one without a panel of its own must not get through.
      if (value >= 0 && value < std::ssize(_panelList)) _panelList[value].SetActive(true);
      RefreshPanel();
    });
    // Reads fashionContest at the tap, so this button and the vote history refer to the running
    // contest, not to the next one.
    OnTap(_myPointButton, [this] { return OpenOwnContestCard(fashionContest); });
    OnTap(_voteHistoryButton, [this] { return OpenVoteHistory(fashionContest); });
    OnTap(_rewardButton, [this] { return OpenReward(); });
    OnTap(_oshamasButton, [this] { CloseAndAnswer({.result = FashionContestDialogResult::Oshamas}); });
  }

 private:
  // Starts from a clean state by hiding the button and the text that another tab may have left
  // visible. The results tab then returns early; the other two share the widgets below and switch
  // them by isNext.
  void RefreshPanel() {
    _oshamasButton.SetActive(false);
    _noContestText.SetActive(false);
    if (currentToggleValue == RESULT_TOGGLE_VALUE) {
      targetFashionContestList = FinishedContests();
      _resultInfiniteScroll.Show(targetFashionContestList,
                                 [this](FashionContestResultScrollItem& cell, const FashionContestMB* contest) {
                                   FillResult(cell, *contest);
                                 });
      _resultInfiniteScroll->ChangeScrollPositionEdge(true);
      return;
    }
    const bool isNext = currentToggleValue == NEXT_CONTEST_TOGGLE_VALUE;
    _pickupItemPanel.SetActive(isNext);
    _nextEntryPanelBase.SetActive(isNext);
    _lowerInfoButtonPanel.SetActive(!isNext);
    if (isNext) return SetNextContestPanel();
    if (!fashionContest) return ShowNoContest("[NO_CURRENT_FASHION_CONTEST]");
    // Needed again on each visit, because the next contest's tab writes its own banner, theme and
    // term into the same widgets.
    SetContestTexts(*fashionContest);
    const bool isSingle = fashionContest->type == FashionContestType::Single;
    // Contests of any type but Single use the rows for pairs. One list is switched off, since the
    // units are shown in the other.
    _singleScrollItem->widget().SetActive(isSingle);
    _pairScrollItem->widget().SetActive(!isSingle);
    const int64_t contestId = fashionContest->id;
    if (isSingle) {
      _singleScrollItem.Show(fashionContestUnitList,
                             [this, contestId](AvatarPanelScrollItem& row, const FashionContestUnit& unit) {
                               FillSingleEntryRow(row, unit, userFashionContestAvatarList, contestId);
                             });
    } else {
      _pairScrollItem.Show(fashionContestUnitList,
                           [this, contestId](AvatarPanelPairScrollItem& row, const FashionContestUnit& unit) {
                             FillPairEntryRow(row, unit, userFashionContestAvatarList, contestId);
                           });
    }
    // The list opens at its far end.
    if (fashionContestUnitList.empty()) return;
    if (isSingle) {
      _singleScrollItem->ChangeScrollPositionEdge(false);
    } else {
      _pairScrollItem->ChangeScrollPositionEdge(false);
    }
  }

  // Hides every panel, including the one the tab handler has just turned on. The next tap on a tab
  // brings the matching panel back.
  void ShowNoContest(const char* key) {
    for (const Widget& panel : _panelList) panel.SetActive(false);
    _noContestText.SetActive(true);
    _noContestText.SetText(Text(key));
  }

  // Collects the contests that have ended, newest first, and keeps ten at most: of 13 ended
  // contests the three oldest drop out. A contest that ends exactly now is not included yet, and
  // contests with the same end keep their order from the master data.
  static std::vector<const FashionContestMB*> FinishedContests() {
    const DateTime now = QenEnv::Now();
    std::vector<const FashionContestMB*> finished = GetMasterOf<FashionContestMB>().FindAll(
        [now](const FashionContestMB& row) { return row.endDate < now && row.id != IGNORE_FASHION_CONTEST_ID; });
    std::ranges::stable_sort(finished, std::greater{}, &FashionContestMB::endDate);
    // Only ever shortens the list. Resizing a shorter one would fill it up with null pointers,
    // which the cell callback dereferences.
    if (std::ssize(finished) > kMaxResults) finished.resize(kMaxResults);
    return finished;
  }

  void FillResult(FashionContestResultScrollItem& cell, const FashionContestMB& contest) {
    cell.SetBannerImage(contest.id);
    cell.SetThemeText(contest.theme());
    cell.SetTermText(ForeignVersionUtil::GetTermText(contest.startDate, contest.endDate));
    // The tap carries only the id, and OpenResult looks the contest up again, so the action holds
    // no reference into this call.
    const int64_t id = contest.id;
    cell.SetOnClickAction([id] { return OpenResult(id); });
  }

  // Loads the ranking and converts its candidates before the result dialog opens. It is static and
  // works from the id alone, so it does not touch this dialog's members while it waits for the
  // server.
  static Observable<Unit> OpenResult(int64_t contestId) {
    const FashionContestMB* contest = GetMasterOf<FashionContestMB>().Get(contestId);
    const auto ranking = co_await APIConnection::FashionContestGetRanking(contestId, 0, 100);
    auto units = co_await FashionContestUtil::GetFashionContestUnitListObservable(ranking.fashionContestCandidateList);
    co_await FashionContestDialogFactory::CreateResult(
        {.fashionContest = contest,
         .fashionContestUnitList = std::move(units),
         .userFashionContestAvatarList = ranking.userFashionContestAvatarList});
    co_return {};
  }

  // Shows one of three states: the Oshamas notice with its button, the notice that there is no
  // next contest, or the contest with its entry and brands.
  void SetNextContestPanel() {
    const FashionContestMB* next = FashionContestUtil::FindEntryContest();
    // Checked before the null test, so an open Oshamas entry period takes the place of the next
    // contest even when one was found.
    if (OshamasUtil::GetIsOpenedOshamas(CurrentPeriodType::Entry)) {
      _oshamasButton.SetActive(true);
      _nextEntryPanelBase.SetActive(false);
      return ShowNoContest("[OSHAMAS_NEXT_EVENT_TEXT]");
    }
    if (!next) {
      _nextEntryPanelBase.SetActive(false);
      return ShowNoContest("[NO_NEXT_FASHION_CONTEST]");
    }
    SetContestTexts(*next);
    _nextEntryPanelBase.SetActive(true);
    // Comes before SetInfo, which records new thumbnail keys; the other way round, the fresh ones
    // could be thrown away.
    _nextEntryPanel->DisposeCache();
    _nextEntryPanel->SetInfo(*next).Subscribe().AddTo(bindings());
    targetPickUpBrandIdList = next->pickUpBrandIdList;
    _pickupBrandInfiniteScroll.Show(targetPickUpBrandIdList, [](FashionContestBrandScrollItem& cell, int32_t brandId) {
      cell.SetBrandImage(brandId);
    });
  }

  // On the next contest's tab the rewards are those of the first contest found in the master data
  // that has not started. On the other tabs they are those of the running contest. If there is
  // neither, a message says so.
  Observable<Unit> OpenReward() {
    const FashionContestMB* contest = fashionContest;
    if (currentToggleValue == NEXT_CONTEST_TOGGLE_VALUE) {
      const DateTime now = QenEnv::Now();
      contest =
          GetMasterOf<FashionContestMB>().Find([now](const FashionContestMB& row) { return now < row.startDate; });
    }
    if (!contest) {
      co_await CommonDialogFactory::CreateConfirm(Text("[FASHION_CONTEST_NOT_FOUND]"));
      co_return {};
    }
    co_await FashionContestDialogFactory::CreateReward({.fashionContest = contest});
    co_return {};
  }

  Button _myPointButton{this, "myPointButton"};
  Button _voteHistoryButton{this, "voteHistoryButton"};
  // The order matters, as a tab's value is the index of its panel.
  std::vector<Widget> _panelList = All<Widget>(this, "panel");
  std::vector<Toggle> _toggleList = All<Toggle>(this, "tab");
  Widget _pickupItemPanel{this, "pickupItemPanel"};
  Widget _lowerInfoButtonPanel{this, "lowerInfoButtonPanel"};
  RecyclingList<FashionContestResultScrollItem> _resultInfiniteScroll{this, "resultInfiniteScroll"};
  Label _noContestText{this, "noContestText"};
  Button _oshamasButton{this, "oshamasButton"};
  Widget _nextEntryPanelBase{this, "nextEntryPanelBase"};
  Child<FashionContestNextEntryPanel> _nextEntryPanel{this, "nextEntryPanel"};
  RecyclingList<FashionContestBrandScrollItem> _pickupBrandInfiniteScroll{this, "pickupBrandInfiniteScroll"};
  RecyclingList<AvatarPanelScrollItem> _singleScrollItem{this, "singleScrollItem"};
  RecyclingList<AvatarPanelPairScrollItem> _pairScrollItem{this, "pairScrollItem"};

  // Starts at 0, the running contest, which is the tab without a constant of its own.
  int currentToggleValue = 0;
  std::vector<const FashionContestMB*> targetFashionContestList;
  std::vector<int32_t> targetPickUpBrandIdList;
};

}  // namespace

// The request moves into the dialog, which reads it through param() when Init runs.
Observable<FashionContestDialogResponse> FashionContestDialogFactory::CreateMain(FashionContestDialogRequest request) {
  return ShowDialog<FashionContestDialogUIScript>(std::move(request));
}

}  // namespace velmora
