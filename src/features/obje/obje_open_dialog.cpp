#include "features/obje/obje_open_dialog.h"

#include "base/format.h"
#include "base/lists.h"
#include "features/obje/cells/obje_icon_item.h"
#include "master/master_record.h"
#include "master/tables/obje.h"
#include "rules/obje_power.h"
#include "server/context/application_context.h"
#include "ui/framework/factory.h"

namespace velmora {

class ObjeOpenDialogUIScript : public GenericDialogBase<ObjeOpenDialogRequest, ObjeOpenDialogResponse> {
 public:
  static constexpr auto kTemplate = "obje_open_dialog";

  void Init() override {
    const ObjeMB& obje = GetMasterOf<ObjeMB>().Require(param().objeId);
    const UserDataInfo& data = ApplicationContext::UserData();
    const UserObjeInfo* held = FindBy(data.userObjeList, &UserObjeInfo::objeId, obje.id);
    // Only the skills of the obje on the card count, as in its own window: the same skill on another obje is that
    // obje's power.
    std::vector<UserObjeSkillInfo> skills;
    for (const UserObjeSkillInfo& skill : data.userObjeSkillList) {
      if (held && skill.userObjeId == held->id && FindBy(obje.skillList, &ObjeSkillMI::skillId, skill.skillId))
        skills.push_back(skill);
    }
    _nameText.SetText(obje.name());
    // An obje's natures leave out taste, which is a crop's alone, so its total does too, as in its own window.
    NatureSetMI natures = obje.initialNatureSet;
    natures.taste = 0;
    _totalText.SetText(Format("{0:#,0}", ObjeUtil::CalculateTotalPower(natures, skills)));
    _bigText.SetText(Format("{0:#,0}", obje.initialNatureSet.big));
    _freshText.SetText(Format("{0:#,0}", obje.initialNatureSet.fresh));
    _harvestText.SetText(Format("{0:#,0}", obje.initialNatureSet.harvest));
    _luckText.SetText(Format("{0:#,0}", obje.initialNatureSet.luck));
    // The task has just placed it; should it be missing, the card shows the obje from its row.
    if (held) {
      _card->SetObjeIconImage(*held);
    } else {
      _card->SetObjeIconImage(obje);
    }
    _card->ShowObjeInfo(false);
    const int category = static_cast<int>(obje.category);
    _categoryImage.SetActive(category >= 1);
    if (category >= 1) _categoryImage.SetPicture(Format("Icon/obje_category_{0}", std::min(category, 5)));
    CloseOnTap(_okButton);
    // The tutorial points at it when the first task has placed its obje.
    _okButton.SetTag("objeOpenDialogOkButton");
  }

 private:
  Button _okButton{this, "okButton"};
  Child<ObjeIconItem> _card{this, "objeIconItem"};
  Image _categoryImage{this, "categoryImage"};
  Label _nameText{this, "nameText"};
  Label _totalText{this, "totalText"};
  Label _bigText{this, "bigText"};
  Label _freshText{this, "freshText"};
  Label _harvestText{this, "harvestText"};
  Label _luckText{this, "luckText"};
};

Observable<ObjeOpenDialogResponse> ObjeOpenDialogFactory::Create(ObjeOpenDialogRequest request) {
  return ShowDialog<ObjeOpenDialogUIScript>(std::move(request));
}

}  // namespace velmora
