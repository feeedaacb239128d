// Every action set of the menu, in the order in which the menu gathers them. A set without a maker is not built yet.
#include "debug/actions/action_sets.h"

#include <array>

namespace velmora {
namespace {

using namespace DebugActionSets;

constexpr std::array<TestActionRegistration, 58> kRegistry = {{
    {"AddressableTestActionDataSet", &Addressable},
    {"AnimalTestActionDataSet", &Animal},
    {"AvatarTestActionDataSet", &Avatar},
    {"BattleTestActionDataSet", &Battle},
    {"BuddyTestActionDataSet", &Buddy},
    {"CalendarEventTestActionDataSet", &CalendarEvent},
    {"CoaxTestActionDataSet", &Coax},
    {"CollectionEventTestActionDataSet", &CollectionEvent},
    {"CommonTestActionDataSet", &Common},
    {"CrashTestActionDataSet", &Crash},
    {"CropTestActionDataSet", &Crop},
    {"DevelopTestActionDataSet", &Develop},
    {"DiskCacheTestActionDataSet", &DiskCache},
    {"EffectTestActionDataSet", &Effect},
    {"ErrorAPIConnectionActionDataSet", &ErrorAPIConnection},
    {"FarmContestTestActionDataSet", &FarmContest},
    {"FashionContestTestActionDataSet", &FashionContest},
    {"GachaTestActionDataSet", &Gacha},
    {"GardenPointTestActionDataSet", &GardenPoint},
    {"GardenTestActionDataSet", &Garden},
    {"GpRankingTestActionDataSet", &GpRanking},
    {"GpsTestActionDataSet", &Gps},
    {"ItemTestActionDataSet", &Item},
    {"JsonSerializeDeserializeTestActionDataSet", &JsonSerializeDeserialize},
    {"LoginBonusTestActionDataSet", &LoginBonus},
    {"LogTestActionDataSet", &LogOutput},
    {"LoveHouseTestActionDataSet", &LoveHouse},
    {"MatchingTestActionDataSet", &Matching},
    {"MaterialTestActionDataSet"},
    {"NotificationTestActionDataSet"},
    {"ObjeTestActionDataSet"},
    {"LuskenTestActionDataSet"},
    {"OshamasTestActionDataSet"},
    {"PetTestActionDataSet"},
    {"LocalPrefsTestActionDataSet", &LocalPrefs},
    {"PrivateQuestionDataSet"},
    {"ProfileTestActionDataSet"},
    {"PropertyTestActionDataSet"},
    {"QuestTestActionDataSet"},
    {"RushEventTestActionDataSet"},
    {"StackableDialogTestActionDataSet"},
    {"TemplateTestActionDataSet"},
    {"TimelineTestActionDataSet", &Timeline},
    {"TitleActionDataSet"},
    {"TutorialTestActionDataSet"},
    {"UserDataCacheTestActionDataSet"},
    {"UserDataTestActionDataSet", &UserData},
    {"UserTestActionDataSet"},
    {"VibrationTestActionDataSet", &Vibration},
    {"WarningTestActionDataSet"},
    {"WebViewTestActionDataSet"},
    {"AdvertisingTestActionDataSet"},
    {"AgeVerificationTestActionDataSet"},
    {"AppReviewTestActionDataSet"},
    {"CameraRollTestActionDataSet"},
    {"EmblemTestActionDataSet"},
    {"InviteTestActionDataSet"},
    {"ObservableSequentialWorkerTestActionDataSet"},
}};

}  // namespace

std::span<const TestActionRegistration> TestActionRegistry() { return kRegistry; }

}  // namespace velmora
