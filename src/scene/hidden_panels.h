// For the dialogs that take the place of the garden's side panels.
#pragma once

#include <memory>

#include "scene/garden_manager.h"

namespace velmora {

// Hides the panels, but not the header, until `view` gives a response that `isClose`, or ends without any.
template <class Response, class IsClose>
Observable<Response> WithGardenPanelsHidden(Observable<Response> view, IsClose isClose) {
  return Observable<Response>::Defer([view, isClose] {
    GardenManager::ShowOffPanels();
    const auto hasResponded = std::make_shared<bool>(false);
    return view
        .Do([isClose, hasResponded](const Response& response) {
          *hasResponded = true;
          if (isClose(response)) GardenManager::ShowOnPanels();
        })
        .Finally([hasResponded] {
          if (!*hasResponded) GardenManager::ShowOnPanels();
        });
  });
}

}  // namespace velmora
