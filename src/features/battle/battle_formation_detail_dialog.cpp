/*
 * Shows what a formation is worth for one seed, how much its skills change that, and the first
 * skill of each obje. Init joins the regular and secret objes of each side into _shown and
 * _opponents; Refresh then does the sums for the seed at _selectedSeedIndex, and a tap on another
 * seed runs it again. Each value is summed twice, without and with skills, and GetVariationText
 * words the difference. The skills of both sides share one list and are told apart by user id, so
 * the two sides need different ids.
 */
#include "features/battle/battle_formation_detail_dialog.h"

#include "features/obje/cells/obje_icon_item.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "rules/obje_nature.h"
#include "rules/obje_power.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/cells/scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

// The minus text is given the size of the change, not a signed number: 120 to 150 gives the plus
// text with 30, and 150 to 120 the minus text with 30.
std::string GetVariationText(int before, int after) {
  const int change = after - before;
  if (change > 0) return Text("[BATTLE_STATUS_VARIATION_PLUS]", change);
  if (change == 0) return Text("[BATTLE_STATUS_VARIATION_EVEN]");
  return Text("[BATTLE_STATUS_VARIATION_MINUS]", -change);
}

namespace {

// A shown obje with its skill: the first of its row, at the level of its build.
class BattleSkillScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "battle_skill_scroll_item";

  void SetObjeIconImage(const ObjeSetMI& objeSet) { _objeIconItem->SetObjeIconImage(objeSet); }
  void SetLevelText(int level) { _skillLevelText.SetText(std::to_string(level)); }

 private:
  Child<ObjeIconItem> _objeIconItem{this, "objeIconItem"};
  Label _skillLevelText{this, "skillLevelText"};
};

UserObjeInfo CreateUserObje(const ObjeSetMI& set, int64_t userId) {
  UserObjeInfo obje = ObjeUtil::CreateUserObje(set);
  // Both ids are set to the side's id, the same one its skills carry in CreateUserObjeSkillList.
  obje.userId = obje.ownerUserId = userId;
  return obje;
}

// Walks the skill table and not the obje's own list, so each skill is added at most once per obje
// and an id without a skill row is dropped. Every skill gets the build as its level. An unknown
// obje gives an empty list.
std::vector<UserObjeSkillInfo> CreateUserObjeSkillList(int64_t userId, const ObjeSetMI& set) {
  std::vector<UserObjeSkillInfo> skills;
  const ObjeMB* row = GetMasterOf<ObjeMB>().Get(set.objeId);
  if (!row) return skills;
  for (const SkillMB& skill : GetMasterOf<SkillMB>()) {
    const bool isListed =
        std::ranges::any_of(row->skillList, [&](const ObjeSkillMI& s) { return s.skillId == skill.id; });
    if (isListed) skills.push_back({.userId = userId, .skillId = skill.id, .level = set.build});
  }
  return skills;
}

class BattleFormationDetailDialogUIScript
    : public GenericDialogBase<BattleFormationDetailDialogRequest, BattleFormationDetailDialogResponse> {
 public:
  static constexpr auto kTemplate = "battle_formation_detail_dialog";

  void Init() override {
    const auto& request = param();
    _shown = request.objeSetList;
    _shown.insert(_shown.end(), request.secretObjeSetList.begin(), request.secretObjeSetList.end());
    // The opponents are not listed on screen. They are kept because Refresh adds their skills to
    // the calculation.
    _opponents = request.opponentObjeSetList;
    _opponents.insert(_opponents.end(), request.opponentSecretObjeSetList.begin(),
                      request.opponentSecretObjeSetList.end());
    CloseOnTap(_closeButton, {});
    Refresh();
    _seedInfiniteScroll.Show(static_cast<int>(request.seedIdList.size()), [this](IconItem& icon, int index) {
      icon.SetIconImage(IconItemType::Seed, param().seedIdList[index]);
      icon.SetNumText("");
      icon.SetRarity(RarityType::None);
      icon.SetQuality(QualityType::None);
      icon.SetSelectionState(index == _selectedSeedIndex);
      icon.SetOnClickAction([this, index] {
        // Set before the two calls below, since Refresh reads it for the sums and the redrawn
        // icons read it for the selection mark.
        _selectedSeedIndex = index;
        Refresh();
        _seedInfiniteScroll->UpdateCurrentDisplayItems();
      });
    });
    _objeInfiniteScroll.Show(_shown, [](BattleSkillScrollItem& cell, const ObjeSetMI& set) {
      // Only the first skill is described here, though Refresh counts all of them. A missing obje
      // row or skill row is treated like an obje without skills.
      const ObjeMB* row = GetMasterOf<ObjeMB>().Get(set.objeId);
      const SkillMB* skill =
          row && !row->skillList.empty() ? GetMasterOf<SkillMB>().Get(row->skillList.front().skillId) : nullptr;
      // Objes without skills exist: their texts stay empty.
      cell.SetName(skill ? skill->name() : std::string());
      cell.SetDescription(skill ? skill->description() : std::string());
      cell.SetObjeIconImage(set);
      cell.SetLevelText(set.build);
    });
  }

 private:
  // True for a secret obje itself and for the obje it is based on. With secret 205 whose
  // baseObjeId is 105, both 105 and 205 get the bonus.
  bool HasSecretBonus(const ObjeSetMI& set) const {
    return std::ranges::any_of(param().secretObjeSetList, [&](const ObjeSetMI& secret) {
      const ObjeMB* row = GetMasterOf<ObjeMB>().Get(secret.objeId);
      return secret.objeId == set.objeId || (row && row->baseObjeId == set.objeId);
    });
  }

  void Refresh() {
    const auto& seeds = param().seedIdList;
    // Without seeds there is nothing to calculate for, and the texts stay as they are. The check
    // also keeps size() - 1 below from wrapping round.
    if (seeds.empty()) return;
    // The index is held to the last seed: 4 with three seeds reads position 2.
    const int64_t seedId = seeds[std::min<size_t>(_selectedSeedIndex, seeds.size() - 1)];
    const SeedMB* seed = GetMasterOf<SeedMB>().Get(seedId);
    _statusHeaderText.SetText(Text("[BATTLE_STATUS_BY_SEED]", seed ? seed->name() : std::string()));
    _selectedSeedIconItem->SetIconImage(IconItemType::Seed, seedId);
    _selectedSeedIconItem->SetNumText("");

    const int64_t me = ApplicationContext::userId();
    // One side gets the player's own id and the other 0. For player 7, their own formation is 7
    // against 0; another's formation is shown as 0 against 7.
    const int64_t shownId = param().isMine ? me : 0;
    const int64_t opponentId = param().isMine ? 0 : me;
    std::vector<UserObjeSkillInfo> skills;
    for (const ObjeSetMI& set : _shown) {
      for (const auto& skill : CreateUserObjeSkillList(shownId, set)) skills.push_back(skill);
    }
    for (const ObjeSetMI& set : _opponents) {
      for (const auto& skill : CreateUserObjeSkillList(opponentId, set)) skills.push_back(skill);
    }
    const SeedConditionToEvolutionMB* outcome =
        GetMasterOf<SeedConditionToEvolutionMB>().Find(&SeedConditionToEvolutionMB::seedId, seedId);
    // The crop is reached through the seed's evolution row. If either row is missing, crop is null
    // and the crop skills are left out of the sums.
    const CropMB* crop = outcome ? GetMasterOf<CropMB>().Get(outcome->cropId) : nullptr;
    NatureSetMI plain;
    NatureSetMI skilled;
    for (const ObjeSetMI& set : _shown) {
      const UserObjeInfo obje = CreateUserObje(set, shownId);
      const bool isBonus = HasSecretBonus(set);
      // The secret bonus goes into this sum as well as the skilled one, so the bonus by itself
      // does not show up as a change made by skills.
      plain = plain + (isBonus ? ObjeUtil::WithSecretBonus(obje.natureSet) : obje.natureSet);
      // The order matters: obje skills first, crop skills on top of that result, and the secret
      // bonus last, on the value that is then added up.
      NatureSetMI value = ObjeUtil::CalculateObjeSkillEnhancement(shownId, obje, skills, AffectContentType::Battle);
      if (crop)
        value = ObjeUtil::CalculateCropSkillEnhancement(shownId, value, skills, *crop, AffectContentType::Battle);
      skilled = skilled + (isBonus ? ObjeUtil::WithSecretBonus(value) : value);
    }
    // The total is taken from the skilled values, so it matches the four numbers below it.
    _totalPowerText.SetText(std::to_string(skilled.Sum()));
    _bigText.SetText(std::to_string(skilled.big));
    _freshText.SetText(std::to_string(skilled.fresh));
    _harvestText.SetText(std::to_string(skilled.harvest));
    _luckText.SetText(std::to_string(skilled.luck));
    // Compares the sums of the whole formation, not single objes: 400 without skills and 460 with
    // them shows the plus text with 60.
    _bigVariationText.SetText(GetVariationText(plain.big, skilled.big));
    _freshVariationText.SetText(GetVariationText(plain.fresh, skilled.fresh));
    _harvestVariationText.SetText(GetVariationText(plain.harvest, skilled.harvest));
    _luckVariationText.SetText(GetVariationText(plain.luck, skilled.luck));
  }

  Button _closeButton{this, "closeButton"};
  Child<IconItem> _selectedSeedIconItem{this, "selectedSeedIconItem"};
  RecyclingList<IconItem> _seedInfiniteScroll{this, "seedInfiniteScroll"};
  RecyclingList<BattleSkillScrollItem> _objeInfiniteScroll{this, "objeInfiniteScroll"};
  Label _statusHeaderText{this, "statusHeaderText"};
  Label _totalPowerText{this, "totalPowerText"};
  Label _bigText{this, "bigText"};
  Label _freshText{this, "freshText"};
  Label _harvestText{this, "harvestText"};
  Label _luckText{this, "luckText"};
  Label _bigVariationText{this, "bigVariationText"};
  Label _freshVariationText{this, "freshVariationText"};
  Label _harvestVariationText{this, "harvestVariationText"};
  Label _luckVariationText{this, "luckVariationText"};

  std::vector<ObjeSetMI> _shown;
  std::vector<ObjeSetMI> _opponents;
  // Starts at the first seed, so the Refresh in Init has a selection before any tap.
  int _selectedSeedIndex = 0;
};

}  // namespace

Observable<BattleFormationDetailDialogResponse> BattleFormationDetailDialogFactory::Create(
    BattleFormationDetailDialogRequest request) {
  return ShowDialog<BattleFormationDetailDialogUIScript>(std::move(request));
}

}  // namespace velmora
