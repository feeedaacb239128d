/*
 * Draws the card of one obje and switches its parts on and off. The overload that takes a user
 * obje keeps the record, works out the skills, lets the overload that takes the master row draw a
 * default face, and then puts the record's own build, grade and figures over it. Later calls win
 * over earlier ones, so a screen sets its own grey-out and visibility after the picture. The pulse
 * and the fade run on tweens held by the cell, and a running one is killed before the next starts.
 */
#include "features/obje/cells/obje_icon_item.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/lists.h"
#include "base/scheduler.h"
#include "master/constants/obje.h"
#include "master/enums/display_extends.h"
#include "master/master_record.h"
#include "rules/obje_growth.h"
#include "rules/obje_power.h"
#include "server/context/application_context.h"
#include "server/context/locale/addressable_asset_util.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

constexpr int kFirstBuild = 1;
constexpr int kRankSpriteCount = 5;
constexpr int kCategorySpriteCount = 5;

std::string CardPicture(int64_t objeId, std::string_view file) {
  return Format("IconImage/Obje/{0}/Card/{1}", objeId, file);
}

// Index `value - 1` of a list of `count` sprites, or none for a value below 1.
std::string SpriteOf(std::string_view family, int value, int count) {
  if (value < 1) return {};
  // Values past the last sprite share it: with a count of 5, a value of 7 gives the family name
  // followed by 5.
  return Format("{0}{1}", family, std::min(value, count));
}

// The skills come in the order of the skill table, not of the obje's own list, and each takes the
// obje's build as its level: at build 3 they all stand at 3.
std::vector<UserObjeSkillInfo> CardSkills(const ObjeMB& obje, const UserObjeInfo& userObje) {
  std::vector<UserObjeSkillInfo> skills;
  for (const SkillMB& skill : GetMasterOf<SkillMB>()) {
    if (!FindBy(obje.skillList, &ObjeSkillMI::skillId, skill.id)) continue;
    skills.push_back({.userObjeId = userObje.id, .skillId = skill.id, .level = userObje.build});
  }
  return skills;
}

// An empty name means that no mark is shown. In the two love areas the icon follows the colour of
// the first garden that lists the obje as placed, so an obje that no garden lists has none.
std::string PlacedAreaIconName(ObjePlacedAreaType areaType, int64_t userObjeId) {
  switch (areaType) {
    case ObjePlacedAreaType::Garden: return "Property/5";
    case ObjePlacedAreaType::Island: return "Property/49";
    case ObjePlacedAreaType::Heartplot:
    case ObjePlacedAreaType::LoveIsland:
      for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
        if (Contains(garden.placedUserObjeIdList, userObjeId))
          return Format("Heart/{0}", static_cast<int>(garden.color));
      }
      return {};
    default: return {};
  }
}

}  // namespace

void ObjeIconItem::SetObjeIconImage(const UserObjeInfo& userObje) {
  _userObje = userObje;
  const ObjeMB* obje = GetMasterOf<ObjeMB>().Get(userObje.objeId);
  // Without a master row there is nothing to draw, and a reused cell has to lose the face it
  // showed before.
  if (!obje) {
    SetEmpty();
    return;
  }
  // Has to be filled before SetInfoText, which works out the power from it.
  _userObjeSkillList = CardSkills(*obje, userObje);
  // This sets the frame of the first build, the initial grade and the grey-out, so the record's
  // own values must follow it.
  SetObjeIconImage(*obje, &userObje);
  SetBuildFrameImage(userObje.build);
  // The call above turned the frame on; an obje of rank 0 is drawn without it.
  ShowFrameImage(userObje.rank > 0);
  SetGradeImage(userObje.grade);
  SetGrayOutImage(false);
  SetInfoText();
}

void ObjeIconItem::SetObjeIconImage(const ObjeMB& obje, const UserObjeInfo* userObje) {
  _currentObjeId = obje.id;
  _unsetText.SetActive(false);
  _rankTextImage.SetActive(false);
  SetBuildFrameImage(kFirstBuild);
  ShowFrameImage(true);
  SetGradeImage(obje.initialGrade);
  SetGrayOutImage(true);
  SetCategoryImage(static_cast<int>(obje.category));
  // Only an unowned obje of the default genre gets the "before" picture; one of another genre
  // shows the picture of build 1.
  const bool isBeforeOwned = !userObje && obje.genre == ObjeGenreType::Default;
  ShowCard(CardPicture(obje.id, isBeforeOwned ? "before" : ObjeUtil::GetBuildStr(userObje ? userObje->build : 1)));
}

// The set is made into a user obje first, so the whole card is drawn, figures included.
void ObjeIconItem::SetObjeIconImage(const ObjeSetMI& objeSet) { SetObjeIconImage(ObjeUtil::CreateUserObje(objeSet)); }

void ObjeIconItem::ShowCard(std::string_view address) {
  // Pictures are looked up at once, so the latest request is the one shown. A card whose picture is not there leaves
  // the image as it was, hidden on a cleared cell rather than showing the obje that the cell showed before.
  _iconImageAddress = std::string(address);
  const std::string found = AddressableAssetUtil::GetSpriteAddress(address);
  if (found.empty()) return;
  _objeItemImage.SetPicture(found);
  _objeItemImage.SetActive(true);
}

void ObjeIconItem::SetInfoText() {
  _objePowerText.SetActive(false);
  _rankTextImage.SetActive(false);
  _levelText.SetActive(false);
  // The record held by the cell goes before `_userObjeId`, so a cell that moves on to another obje
  // must have its old record replaced or cleared.
  const UserObjeInfo* userObje = _userObje ? &*_userObje : nullptr;
  if (!userObje && _userObjeId >= 1)
    userObje = FindBy(ApplicationContext::UserData().userObjeList, &UserObjeInfo::id, _userObjeId);
  if (!userObje) return;
  SetRankTextImage(userObje->rank);
  SetObjePowerText(std::to_string(ObjeUtil::CalculateTotalPower(userObje->natureSet, _userObjeSkillList)));
  SetLevelText(Format("Lv.{0}", userObje->level));
}

// On icons all four figures go off and one comes back. Orders other than power, rank and level
// show the grade stars, which is what a caller gets with OrderByType::id.
void ObjeIconItem::SetObjeInfo(bool isCardScrollItem, OrderByType orderByType) {
  ShowObjeInfo(isCardScrollItem);
  if (isCardScrollItem) return;
  switch (orderByType) {
    case OrderByType::objePower: return ShowObjeScore(true);
    case OrderByType::rank: return ShowObjeRank(true);
    case OrderByType::level: return ShowObjeLevel(true);
    default: return ShowObjeGrade(true);
  }
}

void ObjeIconItem::ShowObjeInfo(bool isShow) {
  ShowObjeScore(isShow);
  ShowObjeGrade(isShow);
  ShowObjeRank(isShow);
  ShowObjeLevel(isShow);
}

void ObjeIconItem::SetRankTextImage(int rank) {
  const std::string sprite = SpriteOf("Icon/obje_rank_", rank, kRankSpriteCount);
  _rankTextImage.SetActive(!sprite.empty());
  if (!sprite.empty()) _rankTextImage.SetPicture(sprite);
}

void ObjeIconItem::SetBuildFrameImage(int build) {
  // std::clamp needs an upper bound that is not below the lower one, so a maximum below 1 is
  // raised to 1.
  const int maxBuild = std::max(1, ConstObje::MaxBuild());
  _buildFrameImage.SetPicture(Format("Ornament/obje_frame_{0}", std::clamp(build, 1, maxBuild)));
}

// A grade of 3 on a row of five stars fills positions 0 to 2 and leaves 3 and 4 empty; a grade
// below 1 hides the whole row.
void ObjeIconItem::SetGradeImage(int grade) {
  for (int position = 0; position < std::ssize(_gradeStarList); ++position) {
    const Image& star = _gradeStarList[position];
    star.SetActive(grade >= 1);
    if (grade >= 1) star.SetPicture(position < grade ? "Icon/star" : "Icon/star_empty");
  }
}

void ObjeIconItem::SetCategoryImage(int category) {
  const std::string sprite = SpriteOf("Icon/obje_category_", category, kCategorySpriteCount);
  _categoryImage.SetActive(!sprite.empty());
  if (!sprite.empty()) _categoryImage.SetPicture(sprite);
}

void ObjeIconItem::SetObjePowerText(std::string_view text) {
  _objePowerText.SetActive(true);
  _objePowerText.SetText(text);
}

void ObjeIconItem::SetObjePowerTextColor(TextColorType color) {
  _objePowerText.SetColor(TextUtil::GetColorFromHex(TextColorTypeExtends::Color(color)));
}

void ObjeIconItem::SetLevelText(std::string_view text) {
  _levelText.SetActive(true);
  _levelText.SetText(text);
}

void ObjeIconItem::SetAvatarIcon(int64_t targetUserId, int64_t shareUserId) {
  if (!_ownerThumbnail.slot()) return;
  _ownerThumbnail.SetActive(targetUserId >= 1);
  if (targetUserId < 1) return;
  _ownerThumbnail->SetThumbnail(targetUserId, {.isShowLoadingView = true});
  _ownerThumbnail->SetFrameImage(shareUserId);
}

// Leaves the picture and the build frame as they are; SetEmpty is the call that hides those.
void ObjeIconItem::Unset(int64_t userId, int64_t shareUserId) {
  _unsetText.SetActive(true);
  _objePowerText.SetActive(false);
  _rankTextImage.SetActive(false);
  _categoryImage.SetActive(false);
  _levelText.SetActive(false);
  RestartPulse(false);
  SetGradeImage(0);
  SetGrayOutImage(true);
  SetAvatarIcon(userId, shareUserId);
}

void ObjeIconItem::SetPlacedAreaImage(ObjePlacedAreaType areaType, int64_t userObjeId) {
  if (!_placedAreaPanel.slot()) return;
  if (userObjeId < 1) {
    RestartPulse(false);
    return;
  }
  _currentAreaType = areaType;
  const std::string iconName = PlacedAreaIconName(areaType, userObjeId);
  // An empty name also ends the mark of the obje that the cell showed before.
  RestartPulse(!iconName.empty());
  if (!iconName.empty())
    Image(_placedAreaPanel.Make().Find("placedAreaImage")).SetPicture(Format("IconImage/{0}", iconName));
}

void ObjeIconItem::RestartPulse(bool isShow) {
  _placedAreaPanel.SetActive(isShow);
  // Killed before the new one starts, or two tweens would write the alpha of the same part.
  _pulseSequence.Kill();
  if (!isShow) return;
  // Read from the clock rather than counted from now, so that every mark on screen pulses in step.
  const Widget canvas = _placedAreaPanel.Make();
  canvas.SetAlpha(0);
  _pulseSequence = Tween::Value(canvas, 0, 1, PLACED_ICON_FADE_ANIMATION_TIME, [canvas](float) {
                     const double half = PLACED_ICON_FADE_ANIMATION_TIME / 2;
                     // The tween's own value is ignored; it only calls this again and again. With
                     // a pulse of 2 seconds, a clock of 4.5 gives phase 0.5 and alpha 0.5 on the
                     // way up, and 5.5 gives phase 1.5 and alpha 0.5 on the way down.
                     const double phase = std::fmod(Time::Now(), PLACED_ICON_FADE_ANIMATION_TIME);
                     canvas.SetAlpha(static_cast<float>(phase < half ? phase / half : 2 - phase / half));
                   }).SetLoops(kLoopForever);
}

// Clears what is seen, but keeps the user obje, its id and the index; whoever reuses the cell
// resets those.
void ObjeIconItem::SetEmpty() {
  _currentObjeId = 0;
  _unsetText.SetActive(false);
  _iconImageAddress.clear();
  _objeItemImage.SetActive(false);
  _buildFrameImage.SetActive(false);
  _categoryImage.SetActive(false);
  _rankTextImage.SetActive(false);
  _objePowerText.SetActive(false);
  _levelText.SetActive(false);
  for (const Image& star : _gradeStarList) star.SetActive(false);
  _grayOutImage.SetActive(false);
  RestartPulse(false);
}

void ObjeIconItem::ShowRemoveIconPanel(bool isShow) {
  _removeIconPanel.SetActive(isShow);
  _objeIconPanel.SetActive(!isShow);
}

Observable<Unit> ObjeIconItem::DoFadeAsObservable(bool isFadeIn, float time) {
  KillFadeAnimation();
  _fadeTween = Tween::Fade(_cardCanvas, isFadeIn ? 1 : 0, time);
  // A killed fade emits too, so a caller that waits for it is not left hanging when another fade
  // takes over.
  return _fadeTween.FinishedOrKilled().Take(1);
}

void ObjeIconItem::KillFadeAnimation() {
  _fadeTween.Kill();
  _fadeTween = {};
}

void ObjeLockStateFilterScrollItem::SetLockStateFilter(int value) {
  for (const Toggle& toggle : _filterToggleList) {
    if (toggle.Value() == value) toggle.SetOn(true);
  }
}

int ObjeLockStateFilterScrollItem::GetLockStateFilter() const {
  for (const Toggle& toggle : _filterToggleList) {
    if (toggle.IsOn()) return toggle.Value();
  }
  return 1;
}

}  // namespace velmora
