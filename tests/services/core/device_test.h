// A fixture for the device services: an empty profile, a virtual clock and a server clock that stands still.
#pragma once

#include <gmock/gmock.h>

#include "base/scheduler.h"
#include "platform/device/journal.h"
#include "records/records_hooks.h"
#include "server/context/application_context.h"
#include "tests/support/temporary_profile.h"

namespace velmora {

struct DeviceTest : testing::Test {
  DeviceTest() {
    RecordsHooks().serverNow = [this] { return serverNow; };
  }

  ~DeviceTest() override { Scheduler::Shutdown(); }

  static void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.02) Scheduler::Advance(0.02);
  }

  static std::vector<std::string> Actions(std::string_view service) {
    std::vector<std::string> actions;
    for (const Journal::Entry& entry : Journal::Read(service)) actions.push_back(entry.action);
    return actions;
  }

  TemporaryProfile profile;
  DateTime serverNow{2024, 5, 1, 10, 20};
};

}  // namespace velmora
