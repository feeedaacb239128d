// All that a view's source file needs of the framework, and the helpers of which a factory is made:
//
//   Observable<SeedDialogResponse> SeedDialogFactory::Create(SeedDialogRequest request) {
//     return ShowDialog<SeedDialogUIScript>(std::move(request));
//   }
//
// Each stream is cold: every subscription opens a view of its own, and disposing it leaves that view open.
#pragma once

#include "server/context/locale/text.h"
#include "ui/framework/layers.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_base.h"

namespace velmora {
namespace detail {

template <class View, class Options, class Open>
Observable<typename View::Response> Show(typename View::Request request, Options options, Widget (*parent)(),
                                         Open open) {
  if constexpr (requires { request.propertyGroupType; }) {
    if (!options.propertyGroupType) options.propertyGroupType = request.propertyGroupType;
  }
  using Response = typename View::Response;
  return Observable<Response>::Create([request = std::move(request), options, parent, open](Observer<Response> caller) {
    const std::shared_ptr<View> view = UIManager::CreateContent<View>(parent());
    view->SetRequest(request, caller);
    open(view, options);
  });
}

}  // namespace detail

template <class View>
Observable<typename View::Response> ShowDialog(typename View::Request request, DialogOptions options = {}) {
  return detail::Show<View>(std::move(request), options, &UIManager::DialogParent, &UIManager::OpenDialogCore);
}

template <class View>
Observable<typename View::Response> ShowWindow(typename View::Request request, WindowOptions options = {}) {
  if constexpr (requires { request.animationType; }) {
    if (!options.animationType) options.animationType = request.animationType;
  }
  return detail::Show<View>(std::move(request), options, &UIManager::WindowParent, &UIManager::OpenWindowCore);
}

template <class View>
Observable<typename View::Response> ShowScreenShotPanel(typename View::Request request) {
  return detail::Show<View>(std::move(request), DialogOptions{.displayingOnDialog = false},
                            &UIManager::ScreenShotPanelParent, &UIManager::OpenScreenShotPanelCore);
}

}  // namespace velmora
