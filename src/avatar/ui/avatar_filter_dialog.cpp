/*
 * Builds the filter dialog from its sections and ties their ticks to the stored preference lists
 * of the target named in the request. Init makes the sections and then loads the stored values
 * into them, in that order, because the values are applied to toggles. Ticks change nothing stored
 * until OK is tapped: Store writes the lists back, and only then does the dialog answer Yes.
 * Closing answers No and leaves the preferences as they were.
 */
#include "avatar/ui/avatar_filter_dialog.h"

#include "avatar/ui/avatar_equipment_list.h"
#include "avatar/ui/avatar_filter_sections.h"
#include "prefs/sort.h"
#include "server/context/application_context.h"
#include "ui/framework/factory.h"

namespace velmora {

namespace Sort = LocalPrefsUtil::Sort;

class AvatarFilterDialogUIScript : public GenericDialogBase<AvatarFilterDialogRequest, AvatarFilterDialogResponse> {
 public:
  static constexpr auto kTemplate = "avatar_filter_dialog";

  void Init() override {
    _favorite = UIManager::CreateContent<FavoriteFilterScrollItem>(_favoritePanel);
    _grade = UIManager::CreateContent<GradeFilterScrollItem>(_gradePanel);
    _brand = UIManager::CreateContent<BrandFilterScrollItem>(_brandPanel);
    // Makes the brand toggles, so it has to run before SetBrandIdFilter below, which would
    // otherwise find nothing to tick.
    _brand->SetBrandScrollItem(
        AvatarEquipmentList::OwnedBrandIds(ApplicationContext::UserData().userAvatarEquipmentList));

    const AvatarFilterTargetType target = param().filterTargetType;
    // Avatar has no filter by kind: the section is hidden, and `_type` stays null.
    _typeSection.SetActive(target != AvatarFilterTargetType::Avatar);
    switch (target) {
      case AvatarFilterTargetType::Avatar:
        _favorite->SetFavoriteFilter(Sort::FilteredFavoriteTypeList.Get());
        _grade->SetFilter(Sort::FilteredGradeList.Get());
        _brand->SetBrandIdFilter(Sort::FilteredBrandIdList.Get());
        break;
      case AvatarFilterTargetType::Exchange:
        // Has to come first in this case and the next, since `_type` is dereferenced a few lines
        // below.
        MakeTypeSection();
        _favorite->SetFavoriteFilter(Sort::ExchangeAvatarFilteredFavoriteTypeList.Get());
        _grade->SetFilter(Sort::ExchangeAvatarFilteredGradeList.Get());
        _brand->SetBrandIdFilter(Sort::ExchangeAvatarFilteredBrandIdList.Get());
        _type->SetFilter(Sort::ExchangeAvatarFilteredTypeList.Get());
        break;
      case AvatarFilterTargetType::Present:
        MakeTypeSection();
        _favorite->SetFavoriteFilter(Sort::PresentAvatarFilteredFavoriteTypeList.Get());
        _grade->SetFilter(Sort::PresentAvatarFilteredGradeList.Get());
        _brand->SetBrandIdFilter(Sort::PresentAvatarFilteredBrandIdList.Get());
        _type->SetFilter(Sort::PresentAvatarFilteredTypeList.Get());
        break;
    }
    OnTapOnce(_okButton, [this] {
      // Storing before closing means that a caller who reads the preferences on the Yes answer
      // already finds the new values.
      Store();
      CloseAndAnswer({CommonDialogResultType::Yes});
    });
    CloseOnTap(_closeButton, {CommonDialogResultType::No});
    OnTap(_resetButton, [this] { Reset(); });
  }

 private:
  void MakeTypeSection() {
    _type = UIManager::CreateContent<AvatarPartsFilterScrollItem>(_typePanel);
    _type->SetAvatarPartsScrollItem();
  }

  // Clears the ticks only. Closing the dialog with No after a reset still keeps the old stored
  // filter.
  void Reset() const {
    _favorite->SetFilter({});
    _grade->SetFilter({});
    _brand->SetFilter({});
    if (_type) _type->SetFilter({});
  }

  // A stored brand or kind that is no longer offered has no tick, and so is dropped here.
  void Store() const {
    // Mirrors the switch in Init: each target must write the same preferences that it read there.
    // The Exchange and Present cases use `_type` without a check, relying on Init having made it
    // for the same target.
    switch (param().filterTargetType) {
      case AvatarFilterTargetType::Avatar:
        Sort::FilteredFavoriteTypeList.Set(_favorite->GetFilteredFavoriteList());
        Sort::FilteredGradeList.Set(_grade->GetFilterList());
        Sort::FilteredBrandIdList.Set(_brand->GetFilteredBrandIdList());
        break;
      case AvatarFilterTargetType::Exchange:
        Sort::ExchangeAvatarFilteredFavoriteTypeList.Set(_favorite->GetFilteredFavoriteList());
        Sort::ExchangeAvatarFilteredGradeList.Set(_grade->GetFilterList());
        Sort::ExchangeAvatarFilteredBrandIdList.Set(_brand->GetFilteredBrandIdList());
        Sort::ExchangeAvatarFilteredTypeList.Set(_type->GetFilterList());
        break;
      case AvatarFilterTargetType::Present:
        Sort::PresentAvatarFilteredFavoriteTypeList.Set(_favorite->GetFilteredFavoriteList());
        Sort::PresentAvatarFilteredGradeList.Set(_grade->GetFilterList());
        Sort::PresentAvatarFilteredBrandIdList.Set(_brand->GetFilteredBrandIdList());
        Sort::PresentAvatarFilteredTypeList.Set(_type->GetFilterList());
        break;
    }
  }

  Widget _favoritePanel{this, "favoritePanel"};
  Widget _gradePanel{this, "gradePanel"};
  Widget _brandPanel{this, "brandPanel"};
  Widget _typeSection{this, "typeSection"};
  Widget _typePanel{this, "typePanel"};
  Button _okButton{this, "okButton"};
  Button _resetButton{this, "resetButton"};
  Button _closeButton{this, "closeButton"};
  std::shared_ptr<FavoriteFilterScrollItem> _favorite;
  std::shared_ptr<GradeFilterScrollItem> _grade;
  std::shared_ptr<BrandFilterScrollItem> _brand;
  // Null when the target is Avatar.
  std::shared_ptr<AvatarPartsFilterScrollItem> _type;
};

Observable<AvatarFilterDialogResponse> AvatarFilterDialogFactory::Create(AvatarFilterDialogRequest request) {
  return ShowDialog<AvatarFilterDialogUIScript>(std::move(request));
}

}  // namespace velmora
