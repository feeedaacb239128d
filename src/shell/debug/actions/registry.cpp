// Every action set of the menu, in the order in which the menu gathers them. A set without a maker is not built yet.
#include "shell/debug/actions/action_sets.h"

#include <array>

namespace velmora {
namespace {

using namespace DebugActionSets;

// The 58 is counted by hand and has to change together with the rows. One row too many does not
// compile, but one too few does: the array is then filled up with a value-initialized row at the
// end that nobody wrote. The names follow no single pattern (TitleActionDataSet,
// PrivateQuestionDataSet), and LogTestActionDataSet goes with LogOutput, so neither side of a row
// can be derived from the other. Property carries its namespace so that the maker is meant,
// whatever else the bare name could refer to.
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
    {"MaterialTestActionDataSet", &Material},
    {"NotificationTestActionDataSet", &Notification},
    {"ObjeTestActionDataSet", &Obje},
    {"LuskenTestActionDataSet", &Lusken},
    {"OshamasTestActionDataSet", &Oshamas},
    {"PetTestActionDataSet", &Pet},
    {"LocalPrefsTestActionDataSet", &LocalPrefs},
    {"PrivateQuestionDataSet", &PrivateQuestion},
    {"ProfileTestActionDataSet", &Profile},
    {"PropertyTestActionDataSet", &DebugActionSets::Property},
    {"QuestTestActionDataSet", &Quest},
    {"RushEventTestActionDataSet", &RushEvent},
    {"StackableDialogTestActionDataSet", &StackableDialog},
    {"TemplateTestActionDataSet", &Template},
    {"TimelineTestActionDataSet", &Timeline},
    {"TitleActionDataSet", &Title},
    {"TutorialTestActionDataSet", &Tutorial},
    {"UserDataCacheTestActionDataSet", &UserDataCache},
    {"UserDataTestActionDataSet", &UserData},
    {"UserTestActionDataSet", &User},
    {"VibrationTestActionDataSet", &Vibration},
    {"WarningTestActionDataSet", &Warning},
    {"WebViewTestActionDataSet", &WebView},
    {"AdvertisingTestActionDataSet", &Advertising},
    {"AgeVerificationTestActionDataSet", &AgeVerification},
    {"AppReviewTestActionDataSet", &AppReview},
    {"CameraRollTestActionDataSet", &CameraRoll},
    {"EmblemTestActionDataSet", &Emblem},
    {"InviteTestActionDataSet", &Invite},
    {"ObservableSequentialWorkerTestActionDataSet", &ObservableSequentialWorkerTest},
}};

}  // namespace

// The span looks straight into the static array, so it stays valid for the whole run and needs no
// copy. The table is a compile-time constant, which leaves no initialization order to mind, and
// reading it creates no action set. A set comes into being when a row's maker is called, and the
// unique_ptr it returns belongs to the caller.
std::span<const TestActionRegistration> TestActionRegistry() { return kRegistry; }

}  // namespace velmora
