/*
 * Shows one obje either as the user owns it or, when the request has no user record, as a
 * catalogue entry built from its master row at maximum values. Init settles which of the two
 * applies, and the figures, the skill rows and the explanatory text all branch on that choice. The
 * two reward buttons open dialogs that answer with an updated obje. That answer replaces the
 * dialog's working copy and goes to the caller's callback, while the figures drawn here stay those
 * of the request.
 */
#include "features/obje/obje_status_dialog.h"

#include "base/format.h"
#include "base/lists.h"
#include "features/obje/cells/obje_icon_item.h"
#include "features/obje/cells/skill_item.h"
#include "features/obje/obje_build_up_reward_dialog.h"
#include "features/obje/obje_grade_up_reward_dialog.h"
#include "features/obje/skill_detail_dialog.h"
#include "master/constants/obje.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "rules/obje_nature.h"
#include "server/context/locale/text.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

// Sprite `value - 1` of a family, or none below 1.
std::string SpriteOf(std::string_view family, int value, int count) {
  // The number appended is `value` itself, capped at `count`: with a count of 7, a value of 9
  // yields the picture ending in 7.
  return value < 1 ? std::string() : Format("{0}{1}", family, std::min(value, count));
}

// The highest build of the obje's curve, at which the catalogue shows its skills.
int64_t CatalogueSkillLevel(const ObjeMB& obje) {
  // The minimum is the floor, so a build type without steps in the table still gets a valid level.
  // If the floor is 1 and the matching steps lead to 2, 3 and 4, the result is 4. The whole table
  // is scanned, so the order of its rows does not matter.
  int64_t level = ConstObje::MinSkillLevel();
  for (const ObjeBuildUpTableMB& step : GetMasterOf<ObjeBuildUpTableMB>()) {
    if (step.buildType == obje.buildType) level = std::max<int64_t>(level, step.nextBuild);
  }
  return level;
}

}  // namespace

class ObjeStatusDialogUIScript : public GenericDialogBase<ObjeStatusDialogRequest, ObjeStatusDialogResponse> {
 public:
  static constexpr auto kTemplate = "obje_status_dialog";
  static constexpr int NO_LIST_SCROLL_ITEM_COUNT = 1;

  void Init() override {
    // Set before anything else, because the rest of Init, ShowStatus and FillSkill all branch on
    // it.
    _isShowOwnObjeStatus = param().userObje.has_value();
    _obje = &GetMasterOf<ObjeMB>().Require(_isShowOwnObjeStatus ? param().userObje->objeId : param().objeId);
    _userObjeSkillList = param().userObjeSkillList;
    CloseOnTap(_closeButton);

    if (_isShowOwnObjeStatus) {
      _card->SetObjeIconImage(*param().userObje);
    } else {
      _card->SetObjeIconImage(*_obje);
    }
    // The dialog shows the figures itself.
    _card->ShowObjeInfo(false);
    // FillSkill reads the mode, the master row and the held skills, so all three must be in place
    // before the list is shown.
    _skillList.Show(_obje->skillList, [this](SkillItem& cell, const ObjeSkillMI& skill) { FillSkill(cell, skill); });
    ShowStatus();

    // A working copy, since the reward dialogs hand back newer versions while the request stays as
    // it came.
    _userObje = _isShowOwnObjeStatus ? *param().userObje : UserObjeInfo{};
    // A catalogue obje carries only its master id, which is enough for the reward dialogs to look
    // up their rewards.
    if (!_isShowOwnObjeStatus) _userObje.objeId = _obje->id;
    _gradeUpRewardButton.SetActive(!_obje->gradeUpRewardItemList.empty());
    _buildUpRewardButton.SetActive(!_obje->buildUpRewardItemList.empty());
    OnTap(_gradeUpRewardButton, [this] { return OpenGradeUpRewardObservable(); });
    OnTap(_buildUpRewardButton, [this] { return OpenBuildUpRewardObservable(); });
  }

 private:
  void ShowStatus() const {
    const int maxLevel = ConstObje::MaxLevel();
    // Null stands for the catalogue view, and each figure below picks its source by it.
    const UserObjeInfo* own = _isShowOwnObjeStatus ? &*param().userObje : nullptr;
    const int level = own ? own->level : maxLevel;
    const int grade = own ? own->grade : _obje->initialGrade;
    const int rank = own ? own->rank : ConstObje::MaxRank();
    const int build = own ? own->build : ConstObje::MaxBuild();
    // An owned obje shows its stored nature set. The catalogue computes one from the maximum
    // level, rank and build, but from the obje's initial grade.
    const NatureSetMI nature = own ? own->natureSet : ObjeUtil::CalculateNatureSet(*_obje, level, grade, rank, build);
    // The share of the skills in the total. Owned skills add their level times the multiplier, so
    // levels 3 and 5 at a multiplier of 10 add 80. The catalogue counts every skill of the obje at
    // the maximum level.
    int64_t skillPart = 0;
    if (own) {
      for (const UserObjeSkillInfo& skill : _userObjeSkillList)
        skillPart += skill.level * ConstUser::SkillLevelMultiplicationValue();
    } else {
      skillPart =
          std::ssize(_obje->skillList) * ConstObje::MaxSkillLevel() * ConstUser::SkillLevelMultiplicationValue();
    }

    _nameText.SetText(_obje->name());
    _levelText.SetText(std::to_string(level));
    _buildImage.SetPicture(SpriteOf("Icon/obje_build_", build, 7));
    // Below 1 the picture name is empty, so the image is hidden instead.
    _buildImage.SetActive(build >= 1);
    _totalText.SetText(Format("{0:#,0}", skillPart + nature.Sum()));
    _bigText.SetText(Format("{0:#,0}", nature.big));
    _freshText.SetText(Format("{0:#,0}", nature.fresh));
    _harvestText.SetText(Format("{0:#,0}", nature.harvest));
    _luckText.SetText(Format("{0:#,0}", nature.luck));
    const int category = static_cast<int>(_obje->category);
    _categoryImage.SetPicture(SpriteOf("Icon/obje_category_", category, 5));
    _categoryImage.SetActive(category >= 1);
    // A grade of 3 lights positions 0 to 2. A grade above the number of stars lights them all.
    for (int position = 0; position < std::ssize(_gradeStarList); ++position)
      _gradeStarList[position].SetPicture(position < grade ? "Icon/star" : "Icon/star_empty");
    // A rank below 1 has no plate.
    _rankImage.SetPicture(SpriteOf("Icon/obje_rank_", rank, 5));
    _rankImage.SetActive(rank >= 1);
    _confirmText.SetText(own ? std::string()
                             : Text("[OBJE_STATUS_CONFIRM_CONTENT]", maxLevel, ConstObje::MaxRank(),
                                    _obje->initialGrade, ConstObje::MaxBuildName()));
  }

  // The level shown has three sources: the held record, the minimum for an owned obje without a
  // record of this skill, or the top of the build curve in the catalogue.
  void FillSkill(SkillItem& cell, const ObjeSkillMI& skill) const {
    const UserObjeSkillInfo* held = FindBy(_userObjeSkillList, &UserObjeSkillInfo::skillId, skill.skillId);
    const int64_t level =
        _isShowOwnObjeStatus ? (held ? held->level : ConstObje::MinSkillLevel()) : CatalogueSkillLevel(*_obje);
    cell.SetNameAndDescription(skill);
    cell.SetSkillLevel(level);
    SkillDetailDialogRequest detail{.objeSkillMI = skill, .level = level};
    if (held) detail.userObjeSkill = *held;
    // Captures the request by value because the tap comes after this call has returned, when
    // `skill` and `held` may no longer be valid.
    cell.SetOnClickAction([detail] { return SkillDetailDialogFactory::Create(detail).AsUnit(); });
  }

  Observable<Unit> OpenGradeUpRewardObservable() {
    const auto answer = co_await ObjeGradeUpRewardDialogFactory::Create({.userObje = _userObje});
    // Stored before the callback runs, so that the caller hears of the newest obje and the next
    // reward dialog starts from it. The callback runs after every answer, whether or not a reward
    // was received.
    _userObje = answer.userObje;
    if (param().onClickGradeUpReward) param().onClickGradeUpReward(_userObje);
    co_return {};
  }

  Observable<Unit> OpenBuildUpRewardObservable() {
    const auto answer = co_await ObjeBuildUpRewardDialogFactory::Create({.userObje = _userObje});
    // Both reward dialogs share this one copy, so a receipt made in either is known to the other
    // when it opens.
    _userObje = answer.userObje;
    if (param().onClickBuildUpReward) param().onClickBuildUpReward(_userObje);
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  Label _nameText{this, "nameText"};
  Label _levelText{this, "levelText"};
  Image _buildImage{this, "buildImage"};
  Label _totalText{this, "totalText"};
  Label _bigText{this, "bigText"};
  Label _freshText{this, "freshText"};
  Label _harvestText{this, "harvestText"};
  Label _luckText{this, "luckText"};
  Label _confirmText{this, "confirmText"};
  std::vector<Image> _gradeStarList = All<Image>(this, "statusGradeStar");
  Image _categoryImage{this, "categoryImage"};
  Child<ObjeIconItem> _card{this, "objeIconItem"};
  Image _rankImage{this, "rankImage"};
  RecyclingList<SkillItem> _skillList{this, "skillList"};
  Button _gradeUpRewardButton{this, "gradeUpRewardButton"};
  Button _buildUpRewardButton{this, "buildUpRewardButton"};

  const ObjeMB* _obje = nullptr;
  UserObjeInfo _userObje;
  std::vector<UserObjeSkillInfo> _userObjeSkillList;
  bool _isShowOwnObjeStatus = false;
};

Observable<ObjeStatusDialogResponse> ObjeStatusDialogFactory::Create(ObjeStatusDialogRequest request) {
  return ShowDialog<ObjeStatusDialogUIScript>(std::move(request));
}

}  // namespace velmora
