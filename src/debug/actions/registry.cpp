// Every action set of the menu, in the order in which the menu gathers them. A set without a maker is not built yet.
#include "debug/actions/action_sets.h"

#include <array>

namespace velmora {
namespace {

using namespace DebugActionSets;

constexpr std::array<TestActionRegistration, 58> kRegistry = {{
    {"AddressableTestActionDataSet"},
    {"AnimalTestActionDataSet"},
    {"AvatarTestActionDataSet", &Avatar},
    {"BattleTestActionDataSet"},
    {"BuddyTestActionDataSet"},
    {"CalendarEventTestActionDataSet"},
    {"CoaxTestActionDataSet"},
    {"CollectionEventTestActionDataSet"},
    {"CommonTestActionDataSet", &Common},
    {"CrashTestActionDataSet"},
    {"CropTestActionDataSet"},
    {"DevelopTestActionDataSet", &Develop},
    {"DiskCacheTestActionDataSet"},
    {"EffectTestActionDataSet"},
    {"ErrorAPIConnectionActionDataSet"},
    {"FarmContestTestActionDataSet"},
    {"FashionContestTestActionDataSet", &FashionContest},
    {"GachaTestActionDataSet"},
    {"GardenPointTestActionDataSet"},
    {"GardenTestActionDataSet", &Garden},
    {"GpRankingTestActionDataSet"},
    {"GpsTestActionDataSet", &Gps},
    {"ItemTestActionDataSet"},
    {"JsonSerializeDeserializeTestActionDataSet"},
    {"LoginBonusTestActionDataSet"},
    {"LogTestActionDataSet"},
    {"LoveHouseTestActionDataSet"},
    {"MatchingTestActionDataSet"},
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

std::span<const TestActionRegistration> TestActionRegistry() { return kRegistry; }

}  // namespace velmora
