/*
 * Lets the player tick fertilizers for a set and answers with the chosen ids. The id list in the
 * dialog's own request is the working state: Select edits it, while Fill and Selection read it.
 * The ok button turns that state into the answer.
 */
#include "features/farm/fertilizer/fertilizer_my_set_box_dialog.h"

#include "base/lists.h"
#include "master/tables/farm.h"
#include "rules/fertilizer.h"
#include "server/context/application_context.h"
#include "ui/cells/scroll_items.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class FertilizerMySetBoxDialogUIScript
    : public GenericDialogBase<FertilizerMySetBoxDialogRequest, FertilizerMySetBoxDialogResponse> {
 public:
  static constexpr auto kTemplate = "fertilizer_my_set_box_dialog";

  void Init() override {
    _candidates = FarmUtil::GetMySetCandidates(ApplicationContext::UserData());
    // The candidates must be stored first, since Fill reads them through Selection.
    _list.Show(_candidates,
               [this](ToggleScrollItem& cell, const FertilizerMB* fertilizer) { Fill(cell, *fertilizer); });
    CloseOnTap(_closeButton);
    OnTap(_okButton, [this] { CloseAndAnswer({CommonDialogResultType::Yes, Map(Selection(), &FertilizerMB::id)}); });
  }

 private:
  bool IsSelected(int64_t id) const { return Contains(param().selectedFertilizerIdList, id); }

  // Filtering the candidates, not the ticked ids, gives display order: with candidates 5, 3 and
  // ticks made as 3, then 5, the result is 5, 3. A ticked id that is no candidate drops out.
  std::vector<const FertilizerMB*> Selection() const {
    return Filter(_candidates, [this](const FertilizerMB* fertilizer) { return IsSelected(fertilizer->id); });
  }

  void Fill(ToggleScrollItem& cell, const FertilizerMB& fertilizer) {
    const auto cutsTime = [](const FertilizerMB* other) { return FarmUtil::IsTimeReduction(*other); };
    cell.SetIsOn(IsSelected(fertilizer.id));
    cell.SetName(fertilizer.name());
    cell.SetDescription(fertilizer.description());
    cell.iconItem().SetIconImage(ItemType::Fertilizer, fertilizer.id);
    // A set takes only one that cuts time.
    cell.SetGrayOutPanel(!IsSelected(fertilizer.id) && cutsTime(&fertilizer) &&
                         std::ranges::any_of(Selection(), cutsTime));
    cell.SetOnValueChangedAction([this, id = fertilizer.id](bool isOn) { Select(id, isOn); });
  }

  void Select(int64_t id, bool isOn) {
    // A call that matches the stored state ends here, so an id is not added twice and a refill
    // that reports its own SetIsOn cannot start another refresh.
    if (isOn == IsSelected(id)) return;
    std::erase(param().selectedFertilizerIdList, id);
    if (isOn) param().selectedFertilizerIdList.push_back(id);
    // One tick can change the grey state of other cells, so the displayed ones are refreshed
    // together.
    _list->UpdateCurrentDisplayItems();
  }

  std::vector<const FertilizerMB*> _candidates;
  RecyclingList<ToggleScrollItem> _list{this, "list"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<FertilizerMySetBoxDialogResponse> FertilizerMySetBoxDialogFactory::Create(
    FertilizerMySetBoxDialogRequest request) {
  return ShowDialog<FertilizerMySetBoxDialogUIScript>(std::move(request));
}

}  // namespace velmora
