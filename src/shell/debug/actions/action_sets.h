// The makers of the action sets that the debug menu gathers, one for each set that is built.
#pragma once

#include <memory>
#include <vector>

#include "shell/debug/tools/debug_menu.h"

namespace velmora {
struct CollectionEventGroupDivideRuleMI;
}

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

std::unique_ptr<ITestAction> Addressable();
std::unique_ptr<ITestAction> Animal();
std::unique_ptr<ITestAction> Avatar();
std::unique_ptr<ITestAction> Battle();
std::unique_ptr<ITestAction> Buddy();
std::unique_ptr<ITestAction> CalendarEvent();
std::unique_ptr<ITestAction> Coax();
std::unique_ptr<ITestAction> CollectionEvent();
// Every ranking group that a rule of the kind MinUserIdWithColor makes; none for another kind.
std::vector<int64_t> GetAllGroupIdListByRule(const CollectionEventGroupDivideRuleMI& rule);
std::unique_ptr<ITestAction> Common();
std::unique_ptr<ITestAction> Crash();
std::unique_ptr<ITestAction> Crop();
std::unique_ptr<ITestAction> Develop();
std::unique_ptr<ITestAction> DiskCache();
std::unique_ptr<ITestAction> Effect();
std::unique_ptr<ITestAction> ErrorAPIConnection();
std::unique_ptr<ITestAction> FarmContest();
std::unique_ptr<ITestAction> FashionContest();
std::unique_ptr<ITestAction> Gacha();
std::unique_ptr<ITestAction> Garden();
std::unique_ptr<ITestAction> GardenPoint();
std::unique_ptr<ITestAction> GpRanking();
std::unique_ptr<ITestAction> Gps();
std::unique_ptr<ITestAction> Item();
std::unique_ptr<ITestAction> JsonSerializeDeserialize();
std::unique_ptr<ITestAction> LocalPrefs();
std::unique_ptr<ITestAction> LogOutput();
std::unique_ptr<ITestAction> LoginBonus();
std::unique_ptr<ITestAction> LoveHouse();
std::unique_ptr<ITestAction> Matching();
std::unique_ptr<ITestAction> Timeline();
std::unique_ptr<ITestAction> UserData();
std::unique_ptr<ITestAction> Vibration();

// The sets of news, device services, events, invitations, quests, tutorials, notices, users and garden data.
std::unique_ptr<ITestAction> Advertising();
std::unique_ptr<ITestAction> AgeVerification();
std::unique_ptr<ITestAction> AppReview();
std::unique_ptr<ITestAction> CameraRoll();
std::unique_ptr<ITestAction> Emblem();
std::unique_ptr<ITestAction> Invite();
std::unique_ptr<ITestAction> Lusken();
std::unique_ptr<ITestAction> Material();
std::unique_ptr<ITestAction> Notification();
std::unique_ptr<ITestAction> Obje();
std::unique_ptr<ITestAction> ObservableSequentialWorkerTest();
std::unique_ptr<ITestAction> Oshamas();
std::unique_ptr<ITestAction> Pet();
std::unique_ptr<ITestAction> PrivateQuestion();
std::unique_ptr<ITestAction> Profile();
std::unique_ptr<ITestAction> Property();
std::unique_ptr<ITestAction> Quest();
std::unique_ptr<ITestAction> RushEvent();
std::unique_ptr<ITestAction> StackableDialog();
std::unique_ptr<ITestAction> Template();
std::unique_ptr<ITestAction> Title();
std::unique_ptr<ITestAction> Tutorial();
std::unique_ptr<ITestAction> User();
std::unique_ptr<ITestAction> UserDataCache();
std::unique_ptr<ITestAction> Warning();
std::unique_ptr<ITestAction> WebView();

}  // namespace velmora::DebugActionSets
