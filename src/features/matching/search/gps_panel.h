// Matching with someone who stands beside the player: both shake their phones, or tap the button, and confirm each
// other. The content of the matching dialog's nearby tab and of the nearby matching dialog.
#pragma once

#include <functional>

#include "services/core/shake/furufuru_manager.h"
#include "ui/cells/generic_item.h"

namespace velmora {

class GpsPanel : public GenericItemUIScript {
 public:
  static constexpr auto kTemplate = "gps_panel";

  // Hears the app leave and come back from the moment it is made, also while its host shows another tab.
  GpsPanel();

  // Once, after the panel is made. The host is asked to move to the garden of a new pair.
  void Init(std::function<void(int64_t userGardenId)> onChangeGardenAction);
  // Listens for a shake, which starts a search.
  void ActivateFurufuru();
  // Stops listening and drops a running search.
  void StopFurufuru();
  void ResumeFurufuru();
  void ActivateGpsSearch();
  void SetGpsPanel(bool isSearching);
  // Abroad, after a return from the background no search of this panel may complete.
  void SetIsApplicationQuitInForeignVersion(bool isQuit) { _isApplicationQuitInForeignVersion = isQuit; }

 private:
  Observable<Unit> Search();
  Observable<Unit> Fail(std::string message);
  Observable<Unit> FailWithExclusiveModeOff(std::string message);
  Observable<Unit> OpenPairingDialogObservable(int64_t targetUserId, std::string targetUserName);
  void DisposeGpsSearch() { _gpsSearch.Dispose(); }
  void OnPause(bool isPaused);

  Button _gpsMatchingButton{this, "gpsMatchingButton"};
  Button _exclusiveModeDetailButton{this, "exclusiveModeDetailButton"};
  Toggle _exclusiveModeToggle{this, "exclusiveModeToggle"};
  Widget _furufuruImage{this, "furufuruImage"};
  Widget _searchingImage{this, "searchingImage"};
  Widget _exclusiveModeText{this, "exclusiveModeText"};
  Label _matchingInformationText{this, "matchingInformationText"};

  std::function<void(int64_t)> _onChangeGardenAction;
  VelmoraFurufuruManager _furufuru;
  Subscription _gpsSearch;
  Subscription _tutorialEnd;
  bool _isApplicationQuitInForeignVersion = false;
};

}  // namespace velmora
