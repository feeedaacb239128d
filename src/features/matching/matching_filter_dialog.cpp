// Edits a matching filter: the ages, residences and genders of partners, how far away they may live, and answers to
// profile questions. The caller saves it.

#include "features/matching/matching_filter_dialog.h"

#include "base/lists.h"
#include "master/constants/user.h"
#include "master/enums/user_extends.h"
#include "master/master_record.h"
#include "services/util/text_util.h"
#include "ui/cells/condition_info_panel.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/select_from_list_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

// ResidenceChoices() leaves out residences whose countryId differs from this.
constexpr int64_t kDomesticCountryId = 1;

// Turns texts into choices whose value is their position: {"A", "B"} becomes 0 for "A" and 1 for
// "B". The selection dialog answers with these values, so a caller must look them up in a list of
// the same order as the texts.
std::vector<ChoicesValueAndTextSet> Choices(const std::vector<std::string>& texts) {
  std::vector<ChoicesValueAndTextSet> choices;
  for (size_t index = 0; index < texts.size(); ++index)
    choices.push_back({.value = static_cast<int>(index), .text = texts[index]});
  return choices;
}

// The positions in `ids` of each of `chosen`, leaving out those not among them.
std::vector<int32_t> PositionsOf(const std::vector<int64_t>& ids, const std::vector<int64_t>& chosen) {
  std::vector<int32_t> positions;
  // The result follows the order of `chosen`, not that of `ids`: with ids {10, 20, 30} and chosen
  // {30, 99, 10} it is {2, 0}, the unknown 99 being dropped.
  for (const int64_t id : chosen) {
    const auto found = std::ranges::find(ids, id);
    if (found != ids.end()) positions.push_back(static_cast<int32_t>(found - ids.begin()));
  }
  return positions;
}

// Two parallel lists, where names[i] belongs to ids[i]; they must be filled together. Row appears
// in no member and merely keeps choices of different tables apart as types.
template <class Row>
struct ChoiceRows {
  std::vector<int64_t> ids;
  std::vector<std::string> names;
};

ChoiceRows<AgeMB> AgeChoices() {
  ChoiceRows<AgeMB> rows;
  for (const AgeMB& age : GetMasterOf<AgeMB>().GetAll()) {
    // The limit itself is left out too: if CanMatchingAge() were 17, a row with minAge 17 would be
    // skipped and one with 18 kept.
    if (age.minAge <= ConstUserDetail::CanMatchingAge()) continue;
    rows.ids.push_back(age.id);
    rows.names.push_back(age.name());
  }
  return rows;
}

ChoiceRows<ResidenceMB> ResidenceChoices() {
  ChoiceRows<ResidenceMB> rows;
  for (const ResidenceMB& residence : GetMasterOf<ResidenceMB>().GetAll()) {
    if (residence.countryId != kDomesticCountryId) continue;
    rows.ids.push_back(residence.id);
    rows.names.push_back(residence.name());
  }
  return rows;
}

std::vector<int> AsInts(const std::vector<int32_t>& values) { return {values.begin(), values.end()}; }

// A section of conditions: its header, then its rows between paddings.
constexpr float kHeaderHeight = 90, kPanelPaddingTop = 24, kPanelPaddingBottom = 24, kPanelSpace = 24;
constexpr float kConditionInfoPanelHeight = 54;

void SetSectionHeight(const Widget& section, int conditionInfoCount) {
  section.Set("implicitHeight", static_cast<double>(MatchingFilterLayout::GetScrollItemHeight(conditionInfoCount)));
}

// Edits a private copy of the filter and hands it back on OK. Init() copies the request, then
// Refresh() builds all rows from that copy. A tap on a row opens a selection dialog whose answer,
// a list of positions, is translated into ids, genders or target indexes and written into the
// copy. Basic rows are then rebuilt by another Refresh(), as their click handlers hold the
// positions of the last build; a detail row just updates its own text. The distance is written by
// the slider's handler.
class MatchingFilterDialogUIScript
    : public GenericDialogBase<MatchingFilterDialogRequest, MatchingFilterDialogResponse> {
 public:
  static constexpr auto kTemplate = "matching_filter_dialog";

  void Init() override {
    _filter = param().userMatchingFilter;
    _isJapaneseVersion = param().isJapaneseVersion;
    // Closing answers with an empty response, in which the filter is absent, so the caller can
    // tell it from OK with an unchanged filter.
    CloseOnTap(_closeButton, {});
    OnTap(_okButton, [this] { CloseAndAnswer({.userMatchingFilter = _filter}); });
    // The caution belongs to the filter of received offers and stays hidden for that of the
    // candidates.
    _cautionTextBase.SetActive(param().dialogType == MatchingFilterDialogType::ReceivedOfferFilter);
    Refresh();
  }

 private:
  // The order matters: positions in this list are the choice values that EditGender() turns back
  // into genders.
  std::vector<GenderType> Genders() const {
    if (_isJapaneseVersion) return {GenderType::Male, GenderType::Female};
    return {GenderType::Male, GenderType::Female, GenderType::NonBinary};
  }

  // Runs at the start and again after a change of age, residence or gender, so everything it calls
  // must cope with being repeated: old detail rows are destroyed and the old slider handler is
  // disposed.
  void Refresh() {
    SetBasicConditionInfoPanel();
    SetDistanceConditionInfoPanel();
    SetDetailConditionInfoPanel();
  }

  void SetBasicConditionInfoPanel() {
    _basicConditionText.SetText(Text("[BASIC_CONDITION]"));
    // Age and gender make two rows, and the Japanese version adds residence as the third. By
    // GetScrollItemHeight() that is a height of 270 or 348.
    SetSectionHeight(_basicConditionScrollItem, _isJapaneseVersion ? 3 : 2);
    SetChoiceRow(*_ageConditionInfoPanel, "[TARGET_AGE]", "[TARGET_AGE_UNSELECTED_ALLOWED]", AgeChoices(),
                 &UserMatchingFilterInfo::ageIdList);
    // Residence and distance exclude each other: the Japanese version shows this row and hides the
    // distance section, any other version does the reverse.
    _residenceConditionInfoPanel->widget().SetActive(_isJapaneseVersion);
    if (_isJapaneseVersion) {
      SetChoiceRow(*_residenceConditionInfoPanel, "[RESIDENCE]", "[RESIDENCE_UNSELECTED_ALLOWED]", ResidenceChoices(),
                   &UserMatchingFilterInfo::residenceIdList);
    }
    SetGenderRow();
  }

  template <class Row>
  void SetChoiceRow(ConditionInfoPanel& panel, const char* label, const char* title, ChoiceRows<Row> rows,
                    std::optional<std::vector<int64_t>> UserMatchingFilterInfo::* ids) {
    // The pointer to member lets one function serve both the ages and the residences. An absent
    // list counts as an empty one, so nothing is selected.
    const std::vector<int32_t> positions = PositionsOf(rows.ids, (_filter.*ids).value_or(std::vector<int64_t>()));
    panel.SetLeftText(Text(label));
    panel.SetRightPanel(TextUtil::GetMatchingFilterAnswerText(rows.names, positions), false);
    panel.SetEditButton(true);
    // The handler copies the rows and the positions as they are now; the Refresh() after an edit
    // replaces it with one that knows the new positions. `title` is captured as a bare pointer,
    // which works because the callers pass string literals that live as long as the program.
    panel.SetOnClickAction([this, title, rows, ids, positions]() -> Observable<Unit> {
      return EditChoice(Text(title), rows.ids, rows.names, positions, ids);
    });
  }

  Observable<Unit> EditChoice(std::string title, std::vector<int64_t> ids, std::vector<std::string> names,
                              std::vector<int32_t> positions,
                              std::optional<std::vector<int64_t>> UserMatchingFilterInfo::* member) {
    const auto answer = co_await SelectFromListDialogFactory::Create({.choicesValueAndTextSetList = Choices(names),
                                                                      .initialValueList = AsInts(positions),
                                                                      .isOnCheckBox = true,
                                                                      .title = title,
                                                                      .isShowCloseButton = true,
                                                                      .isAllowSwitchOff = true});
    // Nothing is written if the selection was closed or came back equal. The comparison includes
    // the order, so the same positions in another order count as a change.
    if (!answer.toggleValueList || *answer.toggleValueList == AsInts(positions)) co_return {};
    std::vector<int64_t> chosen;
    // Positions are turned into ids here: ids {4, 5, 6} with the answer {0, 2} give {4, 6}. at()
    // throws on a position outside the list instead of reading past it.
    for (const int position : *answer.toggleValueList) chosen.push_back(ids.at(position));
    // The whole list is replaced, so stored ids that were not among the choices disappear with the
    // first change. An empty answer is stored as an empty list, which the row shows in the same
    // way as an absent one.
    _filter.*member = chosen;
    Refresh();
    co_return {};
  }

  // The filter can hold genders in two ways, a list and a single value. A list that is not empty
  // wins; otherwise the single value is shown and preselected.
  void SetGenderRow() {
    const std::vector<GenderType> genders = Genders();
    std::vector<std::string> names;
    for (const GenderType gender : genders) names.push_back(GenderTypeExtends::Name(gender));
    std::vector<int> initial;
    if (_filter.genderList && !_filter.genderList->empty()) {
      std::vector<std::string> chosen;
      for (const GenderType gender : *_filter.genderList) {
        // The text names every stored gender, but just those offered in this version can be
        // preselected. A stored NonBinary is thus shown in the Japanese version without being
        // ticked in its selection dialog.
        chosen.push_back(GenderTypeExtends::Name(gender));
        const auto found = std::ranges::find(genders, gender);
        if (found != genders.end()) initial.push_back(static_cast<int>(found - genders.begin()));
      }
      _genderConditionInfoPanel->SetRightPanel(TextUtil::GetJoinedText(chosen, 0), false);
    } else {
      _genderConditionInfoPanel->SetRightPanel(GenderTypeExtends::Name(_filter.gender), false);
      const auto found = std::ranges::find(genders, _filter.gender);
      // None stands for no choice, so it preselects nothing.
      if (_filter.gender != GenderType::None && found != genders.end())
        initial.push_back(static_cast<int>(found - genders.begin()));
    }
    _genderConditionInfoPanel->SetLeftText(Text("[TARGET_GENDER]"));
    _genderConditionInfoPanel->SetEditButton(true);
    _genderConditionInfoPanel->SetOnClickAction(
        [this, names, genders, initial]() -> Observable<Unit> { return EditGender(names, genders, initial); });
  }

  // Writes the answer into the list form. There is no test for an unchanged answer: a filter with
  // the single gender Male and no list, confirmed as it is, comes out with the list {Male}.
  Observable<Unit> EditGender(std::vector<std::string> names, std::vector<GenderType> genders,
                              std::vector<int> initial) {
    const auto answer = co_await SelectFromListDialogFactory::Create({.choicesValueAndTextSetList = Choices(names),
                                                                      .initialValueList = initial,
                                                                      .isOnCheckBox = true,
                                                                      .title = Text("[TARGET_GENDER]"),
                                                                      .isShowCloseButton = true,
                                                                      .isAllowSwitchOff = false});
    if (!answer.toggleValueList) co_return {};
    if (answer.toggleValueList->empty()) {
      // The single value must be cleared along with the list. SetGenderRow() falls back on it when
      // the list is empty, so an old gender would otherwise come back.
      _filter.gender = GenderType::None;
      _filter.genderList.emplace();
    } else {
      // emplace() starts from a fresh empty list, so earlier genders do not stay in it. The single
      // value is left alone, as a filled list takes precedence over it.
      std::vector<GenderType>& chosen = _filter.genderList.emplace();
      for (const int position : *answer.toggleValueList) chosen.push_back(genders.at(position));
    }
    Refresh();
    co_return {};
  }

  // Sets up the slider in a fixed order: range, label, handler, and last the position. The handler
  // has to be in place before the slider is moved, because it is what writes the label and the
  // distance when the value changes.
  void SetDistanceConditionInfoPanel() {
    _distanceConditionScrollItem.SetActive(!_isJapaneseVersion);
    if (_isJapaneseVersion) return;
    _distanceConditionText.SetText(Text("[DISTANCE_CONDITION]"));
    std::vector<DistanceFilterMB> rows = GetMasterOf<DistanceFilterMB>().GetAll();
    // Sorting by sliderValue makes the first and last rows the ends of the range below.
    std::ranges::stable_sort(rows, {}, &DistanceFilterMB::sliderValue);
    // Without this exit, front(), back() and the dereferenced min_element further down would act
    // on an empty list.
    if (rows.empty()) return;
    _distanceSlider.SetRange(static_cast<float>(rows.front().sliderValue), static_cast<float>(rows.back().sliderValue));
    // The label starts as the row the slider stands on; the handler alone changes it, and the distance, from here on.
    if (const auto* shown = RowAt(rows, _distanceSlider.Value())) _distanceSliderText.SetText(shown->name());
    // Refresh() comes through here repeatedly. Without the disposal each pass would leave one more
    // handler on the slider.
    _onDistanceSliderValueChanged.Dispose();
    // The handler keeps its own copy of the rows, since the local list ends with this call. A
    // value that matches no row changes nothing.
    _onDistanceSliderValueChanged = _distanceSlider.OnChange()
                                        .Subscribe([this, rows](float value) {
                                          if (const auto* row = RowAt(rows, value)) ShowDistance(*row);
                                        })
                                        .AddTo(bindings());

    const float stored = _filter.maxDistanceKilometers;
    // A stored distance of 0 or less means that none was chosen, and the default row is taken.
    // Otherwise the match has to be exact, which holds for distances that ShowDistance() copied
    // from a row still on offer.
    const DistanceFilterMB* exact = stored <= 0 ? FindBy(rows, &DistanceFilterMB::isDefault, true)
                                                : FindBy(rows, &DistanceFilterMB::distanceKilometers, stored);
    if (exact) return PlaceSlider(*exact);
    // Picks the row with the smallest difference: for rows of 10, 50 and 100 and a stored 70 the
    // differences are 60, 20 and 30, so 50 is taken. In a tie the row with the lower slider value
    // wins, as min_element returns the first; a stored 30 would give 10.
    const auto nearest = std::ranges::min_element(
        rows, {}, [stored](const DistanceFilterMB& row) { return std::abs(row.distanceKilometers - stored); });
    // The row is passed by value, because `rows` is gone by the time the notice is closed.
    PlaceNearestAfterNotice(*nearest).Subscribe();
  }

  static const DistanceFilterMB* RowAt(const std::vector<DistanceFilterMB>& rows, float sliderValue) {
    // The cast cuts off the fraction, so a slider at 3.7 stands for the row with value 3. The
    // result is null if no row has that value, and it points into `rows`, so it must not outlive
    // that list.
    return FindBy(rows, &DistanceFilterMB::sliderValue, static_cast<int32_t>(sliderValue));
  }

  // Label and filter are changed together here, which keeps the shown distance and the answered
  // one equal.
  void ShowDistance(const DistanceFilterMB& row) {
    _distanceSliderText.SetText(row.name());
    _filter.maxDistanceKilometers = row.distanceKilometers;
  }

  // A slider already on the row changes nothing.
  void PlaceSlider(const DistanceFilterMB& row) { _distanceSlider.SetValue(static_cast<float>(row.sliderValue)); }

  // The notice says that the nearest distance is set, and so it is, also where the slider already stood on its row:
  // the distance that is no longer offered would otherwise be what OK answers.
  Observable<Unit> PlaceNearestAfterNotice(DistanceFilterMB nearest) {
    // The distance is adjusted after the notice has been closed; until then the filter keeps the
    // old value.
    co_await CommonDialogFactory::CreateInformation(Text("[MATCHING_DISTANCE_FILTER_MISSING_CONTENT]"),
                                                    Text("[NOTICE]"));
    if (static_cast<int32_t>(_distanceSlider.Value()) == nearest.sliderValue) {
      ShowDistance(nearest);
    } else {
      PlaceSlider(nearest);
    }
    co_return {};
  }

  void SetDetailConditionInfoPanel() {
    // Each Refresh() builds the detail rows again, so those of the last pass must go first.
    _detailConditionInfoPanelParent.DestroyChildren();
    _detailConditionText.SetText(Text("[DETAIL_CONDITION]"));
    SetSectionHeight(_detailConditionScrollItem, static_cast<int>(GetMasterOf<RefineMB>().GetAll().size()));
    for (const RefineMB& refine : GetMasterOf<RefineMB>().GetAll()) {
      const ProfileMB* profile = GetMasterOf<ProfileMB>().Get(refine.profileId);
      // A refine row whose profile is not in the master has neither title nor choices and gets no
      // panel.
      if (!profile) continue;
      const auto panel = UIManager::CreateContent<ConditionInfoPanel>(_detailConditionInfoPanelParent);
      panel->rectTransform().Set("implicitHeight", static_cast<double>(kConditionInfoPanelHeight));
      const ProfileFilterMI* entry = FindProfileFilter(profile->id);
      // Without an entry for this profile the targets are empty, just as with an entry that has
      // none.
      const std::vector<int32_t> targets = entry ? entry->targetIndexList : std::vector<int32_t>();
      const std::vector<std::string> choices = profile->choicesList();
      panel->SetLeftText(profile->title());
      panel->SetRightPanel(TextUtil::GetMatchingFilterAnswerText(choices, targets), false);
      panel->SetEditButton(true);
      // The panel is captured weakly, because it holds this handler itself: a shared pointer would
      // form a cycle and keep the panel alive. Id, title and choices are copied so that the
      // handler does not depend on the loop's variables.
      panel->SetOnClickAction([this, weak = std::weak_ptr(panel), profileId = profile->id, title = profile->title(),
                               choices]() { return EditDetail(weak, profileId, title, choices); });
    }
  }

  Observable<Unit> EditDetail(std::weak_ptr<ConditionInfoPanel> weak, int64_t profileId, std::string title,
                              std::vector<std::string> choices) {
    // The entry is looked up at the time of the tap, not taken from the handler, because this row
    // is not rebuilt after its own edit. The targets are copied, as the pointer may not survive
    // changes made to the list while the selection dialog is open.
    const ProfileFilterMI* entry = FindProfileFilter(profileId);
    const std::vector<int32_t> targets = entry ? entry->targetIndexList : std::vector<int32_t>();
    const auto answer =
        co_await SelectFromListDialogFactory::Create({.choicesValueAndTextSetList = Choices(choices),
                                                      .initialValueList = AsInts(targets),
                                                      .isOnCheckBox = true,
                                                      .title = Text("[FILTER_TITLE_UNSELECTED_ALLOWED]", title),
                                                      .isShowCloseButton = true,
                                                      .isAllowSwitchOff = true});
    if (!answer.toggleValueList || *answer.toggleValueList == AsInts(targets)) co_return {};
    // The list comes into being with the first condition that the player sets.
    std::vector<ProfileFilterMI>& filters =
        _filter.profileFilterList ? *_filter.profileFilterList : _filter.profileFilterList.emplace();
    // Removing the old entry before adding the new one keeps at most one per profile; the edited
    // one moves to the end. An answer with nothing selected is kept as an entry with an empty
    // target list.
    std::erase_if(filters, [profileId](const ProfileFilterMI& filter) { return filter.profileId == profileId; });
    filters.push_back(
        {.profileId = profileId,
         .targetIndexList = std::vector<int32_t>(answer.toggleValueList->begin(), answer.toggleValueList->end())});
    // The panel may have been destroyed by a Refresh() in the meantime. The choice is stored in
    // either case, and only the text update is skipped.
    if (const auto panel = weak.lock()) {
      panel->SetRightPanel(TextUtil::GetMatchingFilterAnswerText(choices, filters.back().targetIndexList), false);
    }
    co_return {};
  }

  const ProfileFilterMI* FindProfileFilter(int64_t profileId) const {
    // Null means either no list at all or no entry for this profile. The pointer leads into the
    // list and is invalid once the list changes.
    return _filter.profileFilterList ? FindBy(*_filter.profileFilterList, &ProfileFilterMI::profileId, profileId)
                                     : nullptr;
  }

  // The working copy: every edit goes into it, and OK answers with it.
  UserMatchingFilterInfo _filter;
  bool _isJapaneseVersion = false;
  // Kept as a member so that the next Refresh() can dispose of the handler before it adds a new
  // one.
  Subscription _onDistanceSliderValueChanged;

  Button _closeButton{this, "closeButton"};
  Button _okButton{this, "okButton"};
  Widget _basicConditionScrollItem{this, "basicConditionScrollItem"};
  Widget _detailConditionScrollItem{this, "detailConditionScrollItem"};
  Label _basicConditionText{this, "basicConditionText"};
  Label _distanceConditionText{this, "distanceConditionText"};
  Label _detailConditionText{this, "detailConditionText"};
  Widget _distanceConditionScrollItem{this, "distanceConditionScrollItem"};
  Widget _detailConditionInfoPanelParent{this, "detailConditionInfoPanelParent"};
  Child<ConditionInfoPanel> _ageConditionInfoPanel{this, "ageConditionInfoPanel"};
  Child<ConditionInfoPanel> _residenceConditionInfoPanel{this, "residenceConditionInfoPanel"};
  Child<ConditionInfoPanel> _genderConditionInfoPanel{this, "genderConditionInfoPanel"};
  Slider _distanceSlider{this, "distanceSlider"};
  Label _distanceSliderText{this, "distanceSliderText"};
  Widget _cautionTextBase{this, "cautionTextBase"};
};

}  // namespace

Observable<MatchingFilterDialogResponse> MatchingFilterDialogFactory::Create(MatchingFilterDialogRequest request) {
  return ShowDialog<MatchingFilterDialogUIScript>(std::move(request));
}

float MatchingFilterLayout::GetScrollItemHeight(int conditionInfoCount) {
  // Zero and negative counts give the header alone, without paddings; the formula below would add
  // both paddings and subtract a space.
  if (conditionInfoCount < 1) return kHeaderHeight;
  const auto count = static_cast<float>(conditionInfoCount);
  // Three rows give 3 * 54 + 90 + 24 + 24 + 2 * 24 = 348, and a single row gives 54 + 90 + 48 =
  // 192, with no space between rows.
  return count * kConditionInfoPanelHeight + kHeaderHeight + kPanelPaddingTop + kPanelPaddingBottom +
         (count - 1) * kPanelSpace;
}

}  // namespace velmora
