// The rows of every ranking: one ranked user or pair, one band of rewards, and one received reward with its sender.
// They are filled by the dialog that owns the list; a row never asks for ranking data itself.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "records/endpoints/battle.h"
#include "records/endpoints/collection_event.h"
#include "records/endpoints/garden_point.h"
#include "records/endpoints/oshamas.h"
#include "records/endpoints/rush_event.h"
#include "records/user/user_data.h"
#include "ui/cells/scroll_item.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

enum class RankingReceiveRewardType { GP, Hgp, Battle };

// The text of a place: the number and the word for a place; 0 is a place not yet taken.
std::string RankText(int rank);
// The user whom a profile shows.
int64_t ProfileUserId(const UserDataInfo& profile);
// The profile of that user among those fetched; null when it is missing.
const UserDataInfo* FindProfile(const std::vector<UserDataInfo>& profiles, int64_t userId);
std::string ProfileName(const UserDataInfo& profile);
// The garden whose pair the couples' ranking speaks of: the garden being shown when it is shared, else, from one's own
// garden, the couple garden; null without either.
const UserGardenInfo* HgpRankingGarden(const UserDataInfo& data);

class RankingScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "ranking_scroll_item";
  static constexpr int SHOW_RANK_IMAGE_MAX_VALUE = 3;
  static constexpr float EXPAND_TEXT_PANEL_WIDTH = 492;
  static constexpr float DEFAULT_TEXT_PANEL_WIDTH = 402;

  void SetRank(int rank);

  // A couple name joins the ranked user's with " & ". Without a record the score reads " - ".
  void SetNameAndDescriptionText(std::string_view myName, const std::optional<GPRankingInfo>& gpRanking,
                                 std::string_view coupleName = {});
  void SetNameAndDescriptionText(std::string_view myName, const std::optional<BattleRankingInfo>& battleRanking);
  // With a mark row, the score also tells how far that row is ahead.
  void SetNameAndDescriptionText(std::string_view myName,
                                 const std::optional<CollectionEventRankingInfo>& collectionEventRanking,
                                 std::string_view coupleName,
                                 const std::optional<CollectionEventRankingInfo>& markRanking = std::nullopt);
  void SetNameAndDescriptionText(std::string_view myName, const std::optional<OshamasRankingInfo>& oshamasRanking,
                                 std::string_view coupleName,
                                 const std::optional<OshamasRankingInfo>& markRanking = std::nullopt);
  void SetNameAndDescriptionText(std::string_view myName,
                                 const std::optional<RushEventRankingUserInfo>& rushEventRanking);

  void ShowOfferButton(bool isShow) { _offerButton.SetActive(isShow); }
  // The action may return a flow; it replaces the one bound before.
  template <class Action>
  void SetOnOfferButtonClickAction(Action action) {
    _offerClick.Bind(_offerButton, std::move(action));
  }

  // The ranked user and, for a pair, the partner. With `isSetButtonAction` a tap on a face opens its profile.
  void SetAvatarPanel(const UserDataInfo& userDataProfile, const std::optional<UserDataInfo>& shareUserDataProfile,
                      bool isSetButtonAction);
  // For a row whose user's profile did not come: no name, score, face or button is left of whom the cell showed before.
  void LeaveUnfilled();
  void ShowIconItem(bool isShow) { _rewardIcon.SetActive(isShow); }
  // The reward's icon, made if need be.
  IconItem& iconItem() const { return *_rewardIcon; }
  // Where the reward's icon stands, shown or not: a row without one may put its button there.
  Vec2 GetIconItemPosition() const { return _rewardIcon.slot().CanvasPosition(); }
  void ExpandTextPanel(bool isExpand);
  // What the own row of an event for two shows when the server has no profile of the partner; with `ShowRankOnly` a
  // garden without a partner shows the place only as well.
  enum class WithoutPartnerProfile { ShowAlone, ShowRankOnly };
  // The signed-in player's own row of an event: alone in an event for one, else beside the partner of the garden
  // being shown, whose profile is fetched first. `setTexts` writes the row's name and score lines with the partner's
  // name, empty when the player is alone. A partner whose profile does not come leaves the player alone in the row, or
  // the row with its place only. The row's button stays hidden and holds the pair's fashion check.
  Observable<Unit> SetOwnEventRow(int rank, bool isForTwo,
                                  std::function<void(RankingScrollItem& row, std::string_view partnerName)> setTexts,
                                  WithoutPartnerProfile withoutPartner = WithoutPartnerProfile::ShowAlone);
  void ShowFashionCheckButton(bool isShow) { _fashionCheckButtonBase.SetActive(isShow); }

  // Opens the profile of the tapped face; emits once that dialog has answered.
  // A changed ribbon redraws the face, if it is still there.
  static Observable<Unit> OnClickThumbnailObservable(UserDataInfo targetUserDataProfile, bool isShowOfferButton,
                                                     Widget thumbnailIcon);

  std::string rankText() const { return _rankText.GetText(); }
  std::string nameText() const { return _nameText.GetText(); }
  std::string descriptionText() const { return _descriptionText.GetText(); }
  std::string rankImage() const { return _rankImage.IsActive() ? _rankImage.Address() : std::string(); }
  ThumbnailIconButton& myThumbnailIcon() const { return *_myThumbnailIcon; }
  // Made if need be.
  ThumbnailIconButton& shareUserThumbnailIcon() const { return *_shareUserThumbnailIcon; }

 private:
  void SetTexts(std::string_view myName, std::string_view coupleName, std::string description);

  Label _rankText{this, "rankText"};
  Image _rankImage{this, "rankImage"};
  Label _nameText{this, "nameText"};
  Label _descriptionText{this, "descriptionText"};
  Widget _nameAndDescriptionTextPanel{this, "nameAndDescriptionTextPanel"};
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  LazyChild<ThumbnailIconButton> _shareUserThumbnailIcon{this, "shareUserThumbnailIcon"};
  LazyChild<IconItem> _rewardIcon{this, "rewardIcon"};
  LazyPart _heartImage{this, "heartImage"};
  Button _offerButton{this, "offerButton", Presence::Optional};
  Widget _fashionCheckButtonBase{this, "fashionCheckButtonBase", Presence::Optional};
  ClickBinding _offerClick;
  ClickBinding _myThumbnailClick;
  ClickBinding _shareThumbnailClick;
};

// The rewards of one band of places: its title and a row of icons.
class RankingRewardScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "ranking_reward_scroll_item";

  void SetItemList(std::vector<ItemMI> items) { itemList = std::move(items); }
  // Draws the icons of `itemList` from the start of the row.
  void CreateSetItem();

  std::vector<ItemMI> itemList;

 private:
  void OnUpdateItem(int index, IconItem& cell) const;

  RecyclingList<IconItem> _infiniteScroll{this, "infiniteScroll"};
};

// A received reward, with the user or the pair it came from.
class RankingReceiveRewardScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "ranking_receive_reward_scroll_item";

  void ShowHeartImage(bool isShow) { _heartImagePanel.SetActive(isShow); }
  void ShowLeftThumbnailIcon(bool isShow) { _leftThumbnailIcon->widget().SetActive(isShow); }
  // The sender line of the entry at `index`. A name that arrives after the cell has moved on to another entry is
  // dropped.
  void SetText(int index, int64_t targetUserId, RankingReceiveRewardType rankingReceiveRewardType);

  ThumbnailIconButton& leftThumbnailIcon() const { return *_leftThumbnailIcon; }
  ThumbnailIconButton& rightThumbnailIcon() const { return *_rightThumbnailIcon; }
  std::string senderText() const { return _buttonText.GetText(); }
  int index = -1;

 private:
  Observable<Unit> WriteName(int index, int64_t userId, std::string key);

  Child<ThumbnailIconButton> _leftThumbnailIcon{this, "leftThumbnailIcon"};
  Child<ThumbnailIconButton> _rightThumbnailIcon{this, "rightThumbnailIcon"};
  Widget _heartImagePanel{this, "heartImagePanel"};
  Label _buttonText{this, "buttonText"};
  Subscription _nameLoad;
};

}  // namespace velmora
