// The makers of the action sets that the debug menu gathers, one for each set that is built.
#pragma once

#include <memory>
#include <vector>

#include "debug/tools/debug_menu.h"

namespace velmora::DebugActionSets {

using EntryList = std::vector<std::shared_ptr<ActionDataSet>>;

// A set that keeps nothing between taps: its entries, made anew at each gathering.
template <EntryList (*kEntries)()>
std::unique_ptr<ITestAction> Stateless() {
  struct Set : ITestAction {
    EntryList GetActionDataSetList() override { return kEntries(); }
  };
  return std::make_unique<Set>();
}

std::unique_ptr<ITestAction> Avatar();
std::unique_ptr<ITestAction> Common();
std::unique_ptr<ITestAction> Develop();
std::unique_ptr<ITestAction> FashionContest();
std::unique_ptr<ITestAction> Garden();
std::unique_ptr<ITestAction> Gps();
std::unique_ptr<ITestAction> LocalPrefs();
std::unique_ptr<ITestAction> Timeline();
std::unique_ptr<ITestAction> UserData();
std::unique_ptr<ITestAction> Vibration();

}  // namespace velmora::DebugActionSets
