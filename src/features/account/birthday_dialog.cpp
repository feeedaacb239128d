#include "features/account/birthday_dialog.h"

#include "master/constants/user.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/select_from_list_dialog.h"
#include "ui/framework/factory.h"
#include "ui/widgets/unpublish_age_panel.h"

namespace velmora {
namespace {

constexpr float DEFAULT_DIALOG_HEIGHT = 1594;
constexpr float SMALL_DIALOG_HEIGHT = 900;

class BirthdayDialogUIScript : public GenericDialogBase<BirthdayDialogRequest, BirthdayDialogResponse> {
 public:
  static constexpr auto kTemplate = "birthday_dialog";

  void Init() override {
    widget().Set("frameHeight", param().isJapaneseVersion ? DEFAULT_DIALOG_HEIGHT : SMALL_DIALOG_HEIGHT);
    for (const Widget& panel : _japanesePanels) panel.SetActive(param().isJapaneseVersion);
    ShowDate();
    OnTap(_yearButton, [this] { return Pick(&_year, "[YEAR]", 1900, 2020); });
    OnTap(_monthButton, [this] { return Pick(&_month, "[MONTH]", 1, 12); });
    OnTap(_dayButton, [this] { return Pick(&_day, "[DAY]", 1, DateTime::DaysInMonth(_year, _month)); });
    _unpublishAgePanel->Init(param().userOptionSettings);
    OnTap(_okButton, [this] { return Submit(); });
  }

 private:
  Observable<Unit> Pick(int* number, const char* unitKey, int first, int last) {
    const std::string unit = Text(unitKey);
    std::vector<std::string> choices;
    for (int value = first; value <= last; ++value) choices.push_back(NumberWithUnit(value, unitKey));
    const auto index =
        co_await SelectFromListDialogFactory::ChooseOne(Text("[BIRTHDAY_SELECTION]", unit), choices, *number - first);
    if (index) *number = first + *index;
    _day = std::min(_day, DateTime::DaysInMonth(_year, _month));
    ShowDate();
    co_return {};
  }

  // Each number reads with its unit, as in the lists that choose it: "1990年", "1月", "1日".
  void ShowDate() {
    _yearButton.SetText(NumberWithUnit(_year, "[YEAR]"));
    _monthButton.SetText(NumberWithUnit(_month, "[MONTH]"));
    _dayButton.SetText(NumberWithUnit(_day, "[DAY]"));
  }

  // The number and the unit's text, with nothing between them: each language's unit carries what it needs.
  static std::string NumberWithUnit(int number, const char* unitKey) { return ToString(number) + Text(unitKey); }

  Observable<Unit> Submit() {
    const std::string question =
        Text("[BIRTHDAY_CONFIRM_CONTENT]", _year, _month, _day) + "\n\n" + Text("[BIRTHDAY_REGISTRATION_CAUTIONS]");
    if (!(co_await CommonDialogFactory::CreateConfirm(question)).IsYes()) co_return {};
    const DateTime birthday(_year, _month, _day);
    const int minimumAge = ConstUserDetail::CanMatchingAge();
    // The same count as the age that matching goes by and that profiles show.
    if (UserDetailExtends::CalculateAge(birthday) < minimumAge) {
      co_await CommonDialogFactory::CreateInformation(Text("[MATCHING_AGE_LIMIT]", minimumAge));
      co_return {};
    }
    CloseAndAnswer({birthday, _unpublishAgePanel->userOptionSettings()});
    co_return {};
  }

  int _year = 1990;
  int _month = 1;
  int _day = 1;
  std::vector<Widget> _japanesePanels = All<Widget>(this, "japanesePanel");
  Button _yearButton{this, "yearButton"};
  Button _monthButton{this, "monthButton"};
  Button _dayButton{this, "dayButton"};
  Child<UnpublishAgePanel> _unpublishAgePanel{this, "unpublishAgePanel"};
  Button _okButton{this, "okButton"};
};

}  // namespace

Observable<BirthdayDialogResponse> BirthdayDialogFactory::Create(BirthdayDialogRequest request) {
  return ShowDialog<BirthdayDialogUIScript>(std::move(request));
}

}  // namespace velmora
