/*
 * Turns a skill's effects into text and shows them in a dialog, one line per effect. The dialog
 * looks the skill up by the id in the request, and the level in the request drives both the level
 * label and the strength on each line. Each line joins whom the effect reaches, what it applies to
 * and which parameter it changes, then adds the signed value. The frame grows with the number of
 * lines.
 */
#include "features/obje/skill_detail_dialog.h"

#include <cmath>

#include "base/format.h"
#include "features/obje/cells/skill_item.h"
#include "master/enums/garden_extends.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "rules/obje_nature.h"
#include "server/context/locale/text.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_manager.h"

namespace velmora {

// What an effect amounts to at a level, as the strengths take it: a signed whole percentage for a factor, a signed
// whole number otherwise.
std::string SkillEffectValueText(const SkillSubsetMI& subset, int64_t level) {
  const float value = subset.initialValue + ObjeUtil::SkillLevelGrowth(subset, level);
  const bool isMultiple = subset.calculationType == SubsetSkillCalculateType::Multiple;
  // Rounding comes before the zero check and the sign, so a tiny effect never shows as "-0%". A
  // factor of -0.004 becomes -0.4, rounds to 0 and gives "0%". A factor of 0.25 gives "+25%",
  // while a non-factor value of -3 gives "-3".
  const auto whole = static_cast<int64_t>(std::lround(isMultiple ? value * 100 : value));
  const std::string unit = isMultiple ? "%" : "";
  if (whole == 0) return "0" + unit;
  return Format("{0}{1}{2}", whole > 0 ? "+" : "-", std::llabs(whole), unit);
}

namespace {

std::string EffectAreaText(const SkillSubsetMI& subset) {
  switch (subset.affectArea) {
    case AffectAreaType::Self: return Text("[SELF]");
    case AffectAreaType::Opponent: return Text("[OPPONENT]");
    case AffectAreaType::All: return Text("[ALL]");
    default: return {};
  }
}

std::string TargetText(const SkillSubsetMI& subset) {
  // The target type decides how subset.value is read: as the id of a crop family or a crop, or as
  // the number of a category. An id without a record, or a type not listed, gives an empty string.
  switch (subset.target) {
    case TargetValueConditionType::CropFamily: {
      const CropFamilyMB* family = GetMasterOf<CropFamilyMB>().Get(subset.value);
      return family ? family->name() : std::string();
    }
    case TargetValueConditionType::Category:
      return CropCategoryTypeExtends::Name(static_cast<CropCategoryType>(subset.value));
    case TargetValueConditionType::All: return Text("[CROP]");
    case TargetValueConditionType::Id: {
      const CropMB* crop = GetMasterOf<CropMB>().Get(subset.value);
      return crop ? crop->name() : std::string();
    }
    case TargetValueConditionType::ObjeCategory:
      return ObjeCategoryTypeExtends::Name(static_cast<ObjeCategoryType>(subset.value));
    default: return {};
  }
}

}  // namespace

class SkillDetailDialogUIScript : public GenericDialogBase<SkillDetailDialogRequest, SkillDetailDialogResponse> {
 public:
  static constexpr auto kTemplate = "skill_detail_dialog";
  static constexpr float BASE_FLAME_HEIGHT = 808;
  static constexpr float LIST_ITEM_HEIGHT = 74;

  void Init() override {
    const SkillMB* skill = GetMasterOf<SkillMB>().Get(param().objeSkillMI.skillId);
    const int64_t level = param().level;
    // An unknown skill id gives no lines and empty texts, so the dialog still opens, at its base
    // height.
    const std::vector<SkillSubsetMI> subsets = skill ? skill->subsetList : std::vector<SkillSubsetMI>{};
    for (const SkillSubsetMI& subset : subsets) {
      const auto line = UIManager::CreateContent<SkillListItem>(_skillListParent);
      line->SetName(Text("[SKILL_DETAIL_TEXT]", EffectAreaText(subset), TargetText(subset),
                         SkillParameterTypeExtends::Name(subset.parameterType)));
      line->SetDescription(SkillEffectValueText(subset, level));
    }
    _skillNameText.SetText(skill ? skill->name() : std::string());
    _skillText.SetText(skill ? skill->description() : std::string());
    _levelText.SetText(Text("[SKILL_LEVEL_NUM]", level));
    CloseOnTap(_closeButton);
    // Three effects give 3 * 74 + 808 = 1030, and none give 808.
    widget().Set("frameHeight", std::ssize(subsets) * LIST_ITEM_HEIGHT + BASE_FLAME_HEIGHT);
  }

 private:
  Button _closeButton{this, "closeButton"};
  Label _levelText{this, "levelText"};
  Label _skillNameText{this, "skillNameText"};
  Label _skillText{this, "skillText"};
  Widget _skillListParent{this, "skillListParent"};
};

Observable<SkillDetailDialogResponse> SkillDetailDialogFactory::Create(SkillDetailDialogRequest request) {
  return ShowDialog<SkillDetailDialogUIScript>(std::move(request));
}

}  // namespace velmora
