#include "features/account/country_dialog.h"

#include "ui/cells/condition_info_panel.h"
#include "ui/dialogs/select_from_list_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class CountryDialogUIScript : public GenericDialogBase<CountryDialogRequest, CountryDialogResponse> {
 public:
  static constexpr auto kTemplate = "country_dialog";

  void Init() override {
    const auto& countries = param().countryList;
    const auto current = std::ranges::find(countries, param().countryId, &CountryMB::id);
    _countryRow->SetLeftText(Text("[RESIDENCE_COUNTRY]"));
    _countryRow->SetEditButton(true);
    Select(current == countries.end() ? nullptr : *current);
    CloseOnTap(_closeButton);
    OnTapOnce(_okButton, [this] { CloseAndAnswer({.countryId = _country->id}); });
    OnTap(_countryRow->editButton(), [this] { return Choose(); });
  }

 private:
  Observable<Unit> Choose() {
    std::vector<std::string> names;
    for (const CountryMB* country : param().countryList) names.push_back(country->name());
    const std::optional<int> index =
        co_await SelectFromListDialogFactory::ChooseOne(Text("[RESIDENCE_COUNTRY]"), names);
    if (index) Select(param().countryList.at(*index));
    co_return {};
  }

  void Select(const CountryMB* country) {
    _country = country;
    _countryRow->SetRightPanel(country ? country->name() : Text("[UNSET]"), false);
    _okButton.SetInteractable(country != nullptr);
  }

  const CountryMB* _country = nullptr;
  Child<ConditionInfoPanel> _countryRow{this, "countryConditionInfoPanel"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<CountryDialogResponse> CountryDialogFactory::Create(CountryDialogRequest request) {
  return ShowDialog<CountryDialogUIScript>(std::move(request));
}

}  // namespace velmora
