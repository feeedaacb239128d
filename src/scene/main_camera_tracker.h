// Keeps its object at the main camera's position, without turning it as the camera is turned.
#pragma once

#include "base/scheduler.h"
#include "scene/camera_controller.h"

namespace velmora {

class MainCameraTracker : public WorldScript {
  void Awake() override {
    Follow();
    EveryFrame().Subscribe([this] { Follow(); }).AddTo(*this);
  }

  void Follow() const { object().SetPosition(CameraController::Position()); }
};

}  // namespace velmora
