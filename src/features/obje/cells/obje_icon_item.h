// The card of an obje, wherever objes are listed: the obje box and select windows, love house groups, the status and
// open dialogs, the secret obje box and the battle's formation. The screen that owns a cell turns on what it shows.
// Also the filter rows of the obje filter dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/enums/display.h"
#include "master/tables/obje.h"
#include "platform/tween/tween.h"
#include "records/user/garden.h"
#include "records/user/item.h"
#include "rules/garden_progress.h"
#include "services/util/sort_choices.h"
#include "ui/cells/filter_scroll_item.h"
#include "ui/cells/icon_item.h"
#include "ui/cells/scroll_item.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

class ObjeIconItem : public IconItemWithBadge {
 public:
  static constexpr auto kTemplate = "obje_icon_item";
  // One pulse of the placed-area mark, in and out.
  static constexpr float PLACED_ICON_FADE_ANIMATION_TIME = 2.0f;

  // The whole card of an owned obje.
  void SetObjeIconImage(const UserObjeInfo& userObje);
  // The face from its row alone; without a user obje, as it is before it is owned.
  void SetObjeIconImage(const ObjeMB& obje, const UserObjeInfo* userObje = nullptr);
  // An obje of a set, such as a battle opponent's, which nobody holds here.
  void SetObjeIconImage(const ObjeSetMI& objeSet);

  // Rank plate, power and level of the cell's obje, or of the signed-in player's obje `userObjeId`.
  void SetInfoText();
  // Cards show every figure; icons show the one that the list is sorted by.
  void SetObjeInfo(bool isCardScrollItem, OrderByType orderByType);
  void ShowObjeInfo(bool isShow);
  void ShowObjeScore(bool isShow) { _objePowerText.SetActive(isShow); }
  void ShowObjeGrade(bool isShow) { _gradePanel.SetActive(isShow); }
  void ShowObjeRank(bool isShow) { _rankTextImage.SetActive(isShow); }
  void ShowObjeLevel(bool isShow) { _levelText.SetActive(isShow); }

  // A rank below 1 shows no plate.
  void SetRankTextImage(int rank);
  // Clamped to the frames there are.
  void SetBuildFrameImage(int build);
  void ShowFrameImage(bool isShow) { _buildFrameImage.SetActive(isShow); }
  void SetGradeImage(int grade);
  // A category below 1 shows none.
  void SetCategoryImage(int category);

  void SetGrayOutImage(bool isShow) { _grayOutImage.SetActive(isShow); }
  void SetClickableGrayOutPanel(bool isShow) { _clickableGrayOutPanel.SetActive(isShow); }
  void ShowCheckImage(bool isShow) { _checkImage.SetActive(isShow); }
  void ShowLockImage(bool isShow) { _lockImage.SetActive(isShow); }
  void ShowPlacedText(bool isShow) { _placedText.SetActive(isShow); }
  void SetPlacedText(std::string_view text) { _placedText.SetText(text); }
  void SetObjePowerText(std::string_view text);
  void SetObjePowerTextColor(TextColorType color);
  void SetLevelText(std::string_view text);

  // No owner below 1.
  void SetAvatarIcon(int64_t targetUserId, int64_t shareUserId);
  // An empty slot that belongs to `userId`.
  void Unset(int64_t userId, int64_t shareUserId);
  // Where the obje stands, pulsing in step with every other mark on screen.
  void SetPlacedAreaImage(ObjePlacedAreaType areaType, int64_t userObjeId);
  void SetEmpty();
  void ShowRemoveIconPanel(bool isShow);
  void ShowObjeIcon(bool isShow) { _cardCanvas.SetAlpha(isShow ? 1 : 0); }
  // Emits when the fade has run its course or been stopped.
  Observable<Unit> DoFadeAsObservable(bool isFadeIn, float time);
  void KillFadeAnimation();

  // Until it is given an action, a clickable grey-out leaves its taps to what lies beneath.
  template <class Action>
  void SetOnGrayOutClickAction(Action action) {
    _grayOutClick.Bind(_clickableGrayOutPanel, std::move(action));
  }

  void SetUserObjeId(int64_t userObjeId) { _userObjeId = userObjeId; }
  int64_t GetUserObeId() const { return _userObjeId; }
  void SetIndex(int index) { _index = index; }
  int GetIndex() const { return _index; }
  void SetUserObje(std::optional<UserObjeInfo> userObje) { _userObje = std::move(userObje); }
  const std::optional<UserObjeInfo>& userObje() const { return _userObje; }
  const std::vector<UserObjeSkillInfo>& userObjeSkillList() const { return _userObjeSkillList; }
  bool IsSelected() const { return _cardToggle.IsOn(); }
  int GetToggleValue() const { return _cardToggle.GetInt("value"); }
  void SetToggleValue(int value) const { _cardToggle.Set("value", value); }

  // The address the card picture was asked for, for tests and screens that copy it.
  std::string CardAddress() const { return _iconImageAddress; }

 private:
  void ShowCard(std::string_view address);
  void RestartPulse(bool isShow);

  Widget _objeIconPanel{this, "objeIconPanel", Presence::Optional};
  LazyPart _removeIconPanel{this, "removeIconPanel", Presence::Optional};
  Widget _gradePanel{this, "gradePanel", Presence::Optional};
  std::vector<Image> _gradeStarList = All<Image>(this, "gradeStar");
  Label _placedText{this, "placedText", Presence::Optional};
  LazyPart _unsetText{this, "unsetText", Presence::Optional};
  Label _levelText{this, "levelText", Presence::Optional};
  Label _objePowerText{this, "objePowerText", Presence::Optional};
  Image _objeItemImage{this, "iconImage"};
  Image _buildFrameImage{this, "buildFrameImage", Presence::Optional};
  Image _rankTextImage{this, "rankTextImage", Presence::Optional};
  Image _categoryImage{this, "categoryImage", Presence::Optional};
  Widget _grayOutImage{this, "grayOutImage", Presence::Optional};
  Button _clickableGrayOutPanel{this, "clickableGrayOutPanel", Presence::Optional};
  Widget _checkImage{this, "checkImage", Presence::Optional};
  Widget _lockImage{this, "lockImage", Presence::Optional};
  // Its part pulses as a whole.
  LazyPart _placedAreaPanel{this, "placedAreaPanel", Presence::Optional};
  LazyChild<ThumbnailIconButton> _ownerThumbnail{this, "ownerThumbnail", Presence::Optional};
  Widget _cardCanvas{this, "cardCanvas", Presence::Optional};
  Toggle _cardToggle{this, "iconToggle"};
  ClickBinding _grayOutClick;

  int64_t _userObjeId = 0;
  std::optional<UserObjeInfo> _userObje;
  std::vector<UserObjeSkillInfo> _userObjeSkillList;
  int64_t _currentObjeId = 0;
  int _index = 0;
  Tween _fadeTween;
  ObjePlacedAreaType _currentAreaType = ObjePlacedAreaType::Unplaced;
  Tween _pulseSequence;
  std::string _iconImageAddress;
};

// The cell of the obje box.
class ObjeBoxScrollItem : public ObjeIconItem {
 public:
  static constexpr auto kTemplate = "obje_box_scroll_item";
};

// The cell of the obje select window.
class ObjeSelectIconScrollItem : public ObjeIconItem {
 public:
  static constexpr auto kTemplate = "obje_select_icon_scroll_item";
};

// A secret obje of the secret obje box, which nobody owns yet.
class SecretObjeBoxScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "secret_obje_box_scroll_item";

  void SetObjeIconImage(const ObjeMB& obje) { _objeIconItem->SetObjeIconImage(obje); }
  ObjeIconItem& objeIconItem() const { return *_objeIconItem; }

 private:
  Child<ObjeIconItem> _objeIconItem{this, "objeIconItem"};
};

// Categories, as ObjeCategoryType.
class ObjeCategoryFilterScrollItem : public FilterScrollItem {
 public:
  static constexpr auto kTemplate = "obje_category_filter_scroll_item";
};

// 1 can level up, 2 rank up, 3 grade up, 4 build up.
class ObjeEnhanceFilterScrollItem : public FilterScrollItem {
 public:
  static constexpr auto kTemplate = "obje_enhance_filter_scroll_item";
};

// 1 all, 2 locked only, 3 unlocked only: one choice.
class ObjeLockStateFilterScrollItem : public FilterScrollItem {
 public:
  static constexpr auto kTemplate = "obje_lock_state_filter_scroll_item";

  // Leaves the other toggles as they are.
  void SetLockStateFilter(int value);
  // The first that is on; with none on, every obje (1).
  int GetLockStateFilter() const;
};

}  // namespace velmora
