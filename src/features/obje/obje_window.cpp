/*
 * Offers to change or strengthen the tapped obje and answers with the button that was chosen. Each
 * of the three buttons leaves through LeaveObservable, and Create adjusts the property bar
 * afterwards if the user cancelled.
 */
#include "features/obje/obje_window.h"

#include "master/master_record.h"
#include "master/tables/obje.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"

namespace velmora {

class ObjeUIScript : public WindowWithLockedUIBase<ObjeUIRequest, ObjeUIResponse> {
 public:
  static constexpr auto kTemplate = "obje_window";

  void Init() override {
    WithLockedUI::Init();
    const UserObjeInfo& userObje = param().userObje;
    // An empty site has nothing to strengthen but can still be given an obje. Otherwise change is
    // offered only for the Original genre, and a missing master row hides it.
    if (userObje.objeId < 1) {
      _strongButton.SetActive(false);
    } else {
      const ObjeMB* obje = GetMasterOf<ObjeMB>().Get(userObje.objeId);
      _changeButton.SetActive(obje && obje->genre == ObjeGenreType::Original);
    }
    OnTapOnce(_screenButton, [this] { return LeaveObservable(ObjeUIResultType::SelectedCancel); });
    OnTapOnce(_changeButton, [this] { return LeaveObservable(ObjeUIResultType::SelectedChange); });
    OnTapOnce(_strongButton, [this] { return LeaveObservable(ObjeUIResultType::SelectedStrong); });
  }

 private:
  Observable<Unit> LeaveObservable(ObjeUIResultType result) {
    // Cleared first so that no second tap can start another leave during the closing animation.
    // The answer follows once the window has closed.
    bindings().Clear();
    co_await CloseObservable(WindowAnimationType::GardenWindow);
    Answer({.result = result});
    co_return {};
  }

  Button _screenButton{this, "screenButton"};
  Button _changeButton{this, "changeButton"};
  Button _strongButton{this, "strongButton"};
};

Observable<ObjeUIResponse> ObjeUIfactory::Create(ObjeUIRequest request) {
  const Observable<ObjeUIResponse> window = ShowWindow<ObjeUIScript>(
      std::move(request),
      {.animationType = WindowAnimationType::GardenWindow, .propertyGroupType = PropertyGroupType::CloverHeartCoinOrb});
  // The other two results leave the property group as it is.
  return window.Do([](const ObjeUIResponse& response) {
    if (response.result == ObjeUIResultType::SelectedCancel) {
      PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb);
    }
  });
}

}  // namespace velmora
