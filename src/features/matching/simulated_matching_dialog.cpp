#include "features/matching/simulated_matching_dialog.h"

#include "ui/framework/factory.h"

namespace velmora {
namespace {

// What matching is, for a garden that is only a sample.
class SimulatedMatchingDialogUIScript
    : public GenericDialogBase<SimulatedMatchingDialogRequest, SimulatedMatchingDialogResponse> {
 public:
  static constexpr auto kTemplate = "simulated_matching_dialog";

  void Init() override { CloseOnTap(_closeButton); }

 private:
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<SimulatedMatchingDialogResponse> SimulatedMatchingDialogFactory::Create(
    SimulatedMatchingDialogRequest request) {
  return ShowDialog<SimulatedMatchingDialogUIScript>(std::move(request));
}

}  // namespace velmora
