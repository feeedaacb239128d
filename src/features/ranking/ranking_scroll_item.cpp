/*
 * Fills the cells of ranking lists and holds the small lookups they share for names, ids, places
 * and gardens. Callers pass in ranking records and profiles; the score overloads reduce their
 * record to one string and meet in SetTexts. Cells are reused, so the setters switch parts off as
 * well as on. The player's own event row and the sender line of a received reward also fetch a
 * profile, and finish their texts when it arrives. A tap on a face leads to
 * OnClickThumbnailObservable, which picks the dialog by how that user relates to the player.
 */
#include "features/ranking/ranking_scroll_item.h"

#include "base/format.h"
#include "features/profile/fashion_check_dialog.h"
#include "features/profile/private_question_box_dialog.h"
#include "features/profile/profile_other_user_dialog.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "rules/heartplot.h"
#include "rules/item.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"

namespace velmora {
namespace {

constexpr auto kNoScore = " - ";
constexpr auto kCoupleJoint = " & ";
constexpr ThumbnailOptions kRankingThumbnail{.isShowLoadingView = true};

// The point, and how far the mark row is ahead of it when there is one.
template <class Row>
std::string PointWithMark(const std::optional<Row>& ranking, const std::optional<Row>& markRanking) {
  // The mark row is looked at only when the row has a record of its own. With 1200 points and a
  // mark row at rank 100 with 1500, the text is "1200 " followed by the mark text for rank 100 and
  // a lead of 300.
  if (!ranking) return kNoScore;
  std::string text = std::to_string(ranking->point);
  if (markRanking) {
    text += " " + Text("[COLLECTION_EVENT_MARK_RANKING]", markRanking->rank, markRanking->point - ranking->point);
  }
  return text;
}

}  // namespace

// Takes the first part of the profile that can tell the id: the avatar unless its id is 0, then
// the user, then the detail. A profile with none of them gives 0.
int64_t ProfileUserId(const UserDataInfo& profile) {
  if (profile.userAvatar && profile.userAvatar->userId != 0) return profile.userAvatar->userId;
  if (profile.user) return profile.user->id;
  return profile.userDetail ? profile.userDetail->userId : 0;
}

const UserDataInfo* FindProfile(const std::vector<UserDataInfo>& profiles, int64_t userId) {
  // An empty profile also yields 0 from ProfileUserId, so searching for 0 could return a profile
  // of nobody.
  if (userId == 0) return nullptr;
  const auto found =
      std::ranges::find_if(profiles, [userId](const UserDataInfo& p) { return ProfileUserId(p) == userId; });
  // Points into the caller's vector, so the result holds only while that vector lives and is not
  // changed.
  return found == profiles.end() ? nullptr : &*found;
}

std::string ProfileName(const UserDataInfo& profile) {
  return profile.userDetail ? profile.userDetail->name : std::string();
}

const UserGardenInfo* HgpRankingGarden(const UserDataInfo& data) {
  const UserGardenInfo* current = GardenUtil::FindGarden(data, ApplicationContext::currentUserGardenId());
  // A garden without a partner has no positive shareUserId and falls through to the couple garden.
  if (current && current->shareUserId > 0) return current;
  return GardenUtil::FindCoupleGarden(data);
}

std::string RankText(int rank) {
  return (rank == 0 ? std::string(kNoScore) : std::to_string(rank)) + Text("[RANKING_POSITION]");
}

void RankingScrollItem::SetRank(int rank) {
  _rankText.SetText(RankText(rank));
  // Places 1 to 3 have a medal, so rank 2 loads "Icon/medal_2". Rank 0 and rank 4 hide the image,
  // which also removes a medal left by the cell's previous entry.
  const bool hasMedal = rank >= 1 && rank <= SHOW_RANK_IMAGE_MAX_VALUE;
  _rankImage.SetActive(hasMedal);
  if (hasMedal) _rankImage.SetPicture(Format("Icon/medal_{0}", rank));
}

void RankingScrollItem::SetTexts(std::string_view myName, std::string_view coupleName, std::string description) {
  std::string name(myName);
  // "Ann" with "Ben" becomes "Ann & Ben"; without a couple name no joint is added.
  if (!coupleName.empty()) name += kCoupleJoint + std::string(coupleName);
  _nameText.SetText(name);
  _descriptionText.SetText(description);
}

void RankingScrollItem::SetNameAndDescriptionText(std::string_view myName,
                                                  const std::optional<GPRankingInfo>& gpRanking,
                                                  std::string_view coupleName) {
  SetTexts(myName, coupleName, gpRanking ? std::to_string(gpRanking->gp) : kNoScore);
}

void RankingScrollItem::SetNameAndDescriptionText(std::string_view myName,
                                                  const std::optional<BattleRankingInfo>& battleRanking) {
  std::string stage = kNoScore;
  if (battleRanking) {
    // A stage that this device's tables do not know yet shows no score rather than a wrong one.
    if (const BattleStageMB* row = GetMasterOf<BattleStageMB>().Find(&BattleStageMB::id, battleRanking->battleStageId))
      stage = Format("{0}-{1}", row->battleAreaId, row->battleStageNum);
  }
  SetTexts(myName, {}, std::move(stage));
}

void RankingScrollItem::SetNameAndDescriptionText(
    std::string_view myName, const std::optional<CollectionEventRankingInfo>& collectionEventRanking,
    std::string_view coupleName, const std::optional<CollectionEventRankingInfo>& markRanking) {
  SetTexts(myName, coupleName, PointWithMark(collectionEventRanking, markRanking));
}

void RankingScrollItem::SetNameAndDescriptionText(std::string_view myName,
                                                  const std::optional<OshamasRankingInfo>& oshamasRanking,
                                                  std::string_view coupleName,
                                                  const std::optional<OshamasRankingInfo>& markRanking) {
  SetTexts(myName, coupleName, PointWithMark(oshamasRanking, markRanking));
}

void RankingScrollItem::SetNameAndDescriptionText(std::string_view myName,
                                                  const std::optional<RushEventRankingUserInfo>& rushEventRanking) {
  SetTexts(myName, {}, rushEventRanking ? std::to_string(rushEventRanking->point) : kNoScore);
}

// Draws one face or two. The heart, the second face and the row's button are switched together by
// whether a partner is given, so a cell that goes from a pair to a single user keeps none of them.
// The taps are bound only on request.
void RankingScrollItem::SetAvatarPanel(const UserDataInfo& userDataProfile,
                                       const std::optional<UserDataInfo>& shareUserDataProfile,
                                       bool isSetButtonAction) {
  _myThumbnailIcon->widget().SetActive(true);
  _myThumbnailIcon->SetThumbnail(ProfileUserId(userDataProfile), kRankingThumbnail);
  const bool isPair = shareUserDataProfile.has_value();
  if (isSetButtonAction) {
    // The profile is captured by value, because the tap comes long after the caller's reference
    // may have ended. The offer button is allowed only for a user shown alone.
    _myThumbnailIcon->SetOnClickAction(
        [profile = userDataProfile, isShowOffer = !isPair, icon = _myThumbnailIcon->widget()] {
          return OnClickThumbnailObservable(profile, isShowOffer, icon);
        });
  }
  _heartImage.SetActive(isPair);
  _shareUserThumbnailIcon.SetActive(isPair);
  _button.SetActive(isPair);
  // The partner's icon is created on first use, so a row for one user stops before touching it.
  if (!isPair) return;
  _shareUserThumbnailIcon->SetThumbnail(ProfileUserId(*shareUserDataProfile), kRankingThumbnail);
  if (isSetButtonAction) {
    _shareUserThumbnailIcon->SetOnClickAction(
        [profile = *shareUserDataProfile, icon = _shareUserThumbnailIcon->widget()] {
          return OnClickThumbnailObservable(profile, false, icon);
        });
  }
}

// The place and the reward icon are not touched here; a caller that needs them changed sets them
// itself.
void RankingScrollItem::LeaveUnfilled() {
  // The score becomes empty too, unlike the " - " of a user without a record.
  SetTexts({}, {}, {});
  _myThumbnailIcon->widget().SetActive(false);
  _heartImage.SetActive(false);
  _shareUserThumbnailIcon.SetActive(false);
  _button.SetActive(false);
  ShowOfferButton(false);
  ShowFashionCheckButton(false);
}

void RankingScrollItem::ExpandTextPanel(bool isExpand) {
  _nameAndDescriptionTextPanel.Set("panelWidth", isExpand ? EXPAND_TEXT_PANEL_WIDTH : DEFAULT_TEXT_PANEL_WIDTH);
}

// The place is written at once, while names and faces of a pair wait for the partner's profile.
// Three ways lead out: no shared garden to show, a partner whose profile is missing, and the full
// pair.
Observable<Unit> RankingScrollItem::SetOwnEventRow(
    int rank, bool isForTwo, std::function<void(RankingScrollItem& row, std::string_view partnerName)> setTexts,
    WithoutPartnerProfile withoutPartner) {
  SetRank(rank);
  ShowOfferButton(false);
  ShowIconItem(false);
  // The user data and the garden are held as copies, since both are used again after the wait for
  // the partner's profile.
  const UserDataInfo me = ApplicationContext::UserData();
  const UserGardenInfo* current = GardenUtil::FindGarden(me, ApplicationContext::currentUserGardenId());
  // Empty in an event for one, when the garden being shown is not found, and when that garden has
  // no partner. The three cases then share the branch below.
  const std::optional<UserGardenInfo> garden =
      isForTwo && current && current->shareUserId > 0 ? std::optional(*current) : std::nullopt;
  const auto alone = [&] {
    setTexts(*this, {});
    SetAvatarPanel(me, std::nullopt, true);
  };
  if (!garden) {
    // A pair's row that stands for the two together has nobody to show beside the player in a garden without a
    // partner: it keeps its place only, as when the partner's profile does not come.
    if (isForTwo && withoutPartner == WithoutPartnerProfile::ShowRankOnly) {
      _myThumbnailIcon->widget().SetActive(false);
      co_return {};
    }
    alone();
    co_return {};
  }
  // A row that shows its place only until the partner has come holds no empty face meanwhile, nor after a fetch that
  // failed.
  if (withoutPartner == WithoutPartnerProfile::ShowRankOnly) _myThumbnailIcon->widget().SetActive(false);
  const auto partner =
      co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, garden->shareUserId);
  if (!partner) {
    // With ShowRankOnly nothing is left to do, as the face was hidden before the fetch.
    if (withoutPartner == WithoutPartnerProfile::ShowAlone) alone();
    co_return {};
  }
  setTexts(*this, ProfileName(*partner));
  SetAvatarPanel(me, *partner, true);
  // The parent of the garden stands on the left. With userId 11 and shareUserId 22, the pair is 11
  // and 22 when isParent is set, otherwise 22 and 11.
  const int64_t left = garden->isParent ? garden->userId : garden->shareUserId;
  const int64_t right = garden->isParent ? garden->shareUserId : garden->userId;
  SetOnClickAction(
      [left, right] { return FashionCheckDialogFactory::Create({.leftUserId = left, .rightUserId = right}).AsUnit(); });
  // SetAvatarPanel has just switched this button on for the pair, so hiding it has to come
  // afterwards.
  _button.SetActive(false);
  co_return {};
}

// A user who is neither the player nor a garden partner gets the plain profile dialog, and the
// flow ends there. The player and partners get the profile with private questions, which needs a
// garden and its tasks; isShowOfferButton plays no part on that path.
Observable<Unit> RankingScrollItem::OnClickThumbnailObservable(UserDataInfo targetUserDataProfile,
                                                               bool isShowOfferButton, Widget thumbnailIcon) {
  const int64_t targetUserId = ProfileUserId(targetUserDataProfile);
  const int64_t userId = ApplicationContext::userId();
  const UserGardenInfo* shared = GardenUtil::FindGardenSharedWith(ApplicationContext::UserData(), targetUserId);
  const bool isMe = targetUserId == userId;
  if (!isMe && shared == nullptr) {
    co_await ProfileOtherUserDialogFactory::Create(
        {.userDataProfile = std::move(targetUserDataProfile), .isShowOfferButton = isShowOfferButton});
    co_return {};
  }
  // The player's own face opens their own garden with no partner id. A partner's face opens the
  // garden shared with them, and shared cannot be null there because of the return above.
  const int64_t gardenId = isMe ? ApplicationContext::userGardenId() : shared->id;
  const int64_t shareUserId = isMe ? 0 : shared->shareUserId;
  const UserGetApiResponse tasks = co_await APIConnection::GetUserTaskList(0);
  PrivateQuestionBoxDialogRequest request;
  request.tabType = ProfileDialogTabType::PrivateQuestion;
  request.userGardenId = gardenId;
  request.shareUserId = shareUserId;
  request.userAvatar = targetUserDataProfile.userAvatar.value_or(UserAvatarInfo{});
  request.userProfileList = targetUserDataProfile.userProfileList;
  request.userAvatarDeckList = targetUserDataProfile.userAvatarDeckList;
  request.emblemLevel = targetUserDataProfile.userDetail ? targetUserDataProfile.userDetail->emblemLevel : 0;
  for (const UserTaskInfo& task : tasks.targetUserData.userTaskList) {
    // The response may hold tasks of several gardens; only those of the garden being opened are
    // passed on.
    if (task.userGardenId == gardenId) request.userTaskList.push_back(task);
  }
  request.isShowRibbonBoxButton = isMe;
  const auto answer = co_await ProfileWithPrivateQuestionDialogFactory::Create(std::move(request));
  if (!answer.isChangedRibbon) co_return {};
  if (const auto icon = thumbnailIcon.Get<ThumbnailIconButton>()) icon->SetThumbnail(targetUserId, kRankingThumbnail);
  co_return {};
}

void RankingRewardScrollItem::CreateSetItem() {
  // Cleared before the empty check, so a reused row does not keep the icons of another band.
  _infiniteScroll->Clear();
  if (itemList.empty()) return;
  // The callback reads itemList by index when a cell is filled, so a new list needs another call
  // of this method.
  _infiniteScroll.Show(static_cast<int>(itemList.size()),
                       [this](IconItem& cell, int index) { OnUpdateItem(index, cell); });
  _infiniteScroll->FocusSpecifiedPosition(0);
}

void RankingRewardScrollItem::OnUpdateItem(int index, IconItem& cell) const {
  if (index < 0 || index >= std::ssize(itemList)) return;
  const ItemMI& item = itemList[index];
  cell.SetIcon(item);
  cell.SetNum(item.num);
}

// Sets the sender line at once when no other user's name is needed, otherwise through WriteName.
// For Hgp the targetUserId is not used; the partner comes from the garden.
void RankingReceiveRewardScrollItem::SetText(int dataIndex, int64_t targetUserId,
                                             RankingReceiveRewardType rankingReceiveRewardType) {
  // Set before a load starts, because WriteName compares it with its own index. The load of the
  // previous entry is then stopped.
  index = dataIndex;
  _nameLoad.Dispose();
  if (rankingReceiveRewardType == RankingReceiveRewardType::Hgp) {
    // Without a pair's garden there is no partner to name, and nobody is asked for.
    const UserGardenInfo* garden = HgpRankingGarden(ApplicationContext::UserData());
    const int64_t partnerId = garden ? garden->shareUserId : 0;
    if (partnerId == 0) {
      _buttonText.SetText("");
      return;
    }
    _nameLoad = WriteName(dataIndex, partnerId, "[ME_AND_TARGET_USER_HGP_RANKING_REWARD]").Subscribe().AddTo(widget());
    return;
  }
  if (targetUserId == ApplicationContext::userId()) {
    // Hgp has already returned, so anything other than GP is Battle here.
    _buttonText.SetText(Text(rankingReceiveRewardType == RankingReceiveRewardType::GP ? "[MY_GP_RANKING_REWARD]"
                                                                                      : "[MY_BATTLE_RANKING_REWARD]"));
    return;
  }
  _nameLoad = WriteName(dataIndex, targetUserId, "[TARGET_USER_RANKING_REWARD]").Subscribe().AddTo(widget());
}

Observable<Unit> RankingReceiveRewardScrollItem::WriteName(int dataIndex, int64_t userId, std::string key) {
  const auto profile = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, userId);
  // If the load began for entry 4 and the cell now holds entry 9, the name is not written.
  if (!profile || index != dataIndex) co_return {};
  _buttonText.SetText(Text(key, ProfileName(*profile)));
  co_return {};
}

}  // namespace velmora
