/*
 * Turns the candidates of a contest into entries with profiles, and takes the player from the wish
 * to enter up to the finished entry. Entering runs in a fixed order: look for an obstacle, ask,
 * wear the chosen outfit, draw and register its picture, enter, then put the first outfit back on.
 * The steps are coroutines that wait for one another, and a failed entry is logged and becomes a
 * stream without a value. The list of entered gardens in the local prefs links the two halves: a
 * successful entry adds to it, and IsEntried reads it.
 */
#include "features/fashion_contest/fashion_contest_flows.h"

#include "avatar/avatar_thumbnail_manager.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/strings.h"
#include "features/fashion_contest/contest_entry.h"
#include "features/fashion_contest/fashion_contest_entry_dialog.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "prefs/badge.h"
#include "rules/fashion_contest.h"
#include "rules/heartplot.h"
#include "server/api/endpoints/avatar.h"
#include "server/api/endpoints/fashion_contest.h"
#include "server/api/endpoints/thumbnail.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "ui/framework/overlays.h"

namespace velmora::FashionContestUtil {

using LocalPrefsUtil::Badge::FashionContestEntriedUserGardenIdList;

namespace {

// Null means that nothing stands in the way; otherwise the result is the text key or reason that
// ShowRefusal takes. A missing contest is passed on as an empty type, so the shared check decides
// about it too.
const char* FindObstacle(const FashionContestMB* contest) {
  return ContestEntry::FindObstacle(contest ? std::optional(contest->type) : std::nullopt);
}

// Emits true if the player agreed and the entry window is still open. The contest must not be null
// here. Its detail is loaded before the dialog opens, because the dialog needs the outfit that the
// partner has entered.
Observable<bool> AskToEnter(const FashionContestMB* contest, int64_t gardenId, UserAvatarInfo outfit) {
  const auto detail = co_await APIConnection::FashionContestGetDetail(contest->id, gardenId);
  // Without a garden the dialog gets isParent false and a partner id of 0.
  const UserGardenInfo* garden = GardenUtil::FindGarden(ApplicationContext::UserData(), gardenId);
  const auto answer = co_await FashionContestEntryDialogFactory::Create({
      .fashionContest = contest,
      .isSingleContest = contest->type == FashionContestType::Single,
      .isParent = garden && garden->isParent,
      .userAvatar = outfit,
      .shareUserId = garden ? garden->shareUserId : 0,
      .shareUserFashionContestAvatar = detail.shareUserFashionContestAvatar,
      .targetUserGardenId = gardenId,
  });
  if (!answer.IsYes()) co_return false;
  // The dialog can stay open for any length of time, so the window is checked again after a yes. A
  // player who opens it just before the window ends and agrees just after sees the refusal, and
  // nothing is sent.
  if (FashionContestUtil::IsInEntryWindow(*contest)) co_return true;
  co_await ContestEntry::ShowRefusal(ContestEntry::kTooLate);
  co_return false;
}

// Expects the outfit to be worn already, which SubmitEntryObservable sees to. The picture is
// registered before the entry is made, and a failure in any step skips those after it.
Observable<Unit> EnterWornOutfit(int64_t contestId, int64_t gardenId, UserAvatarInfo outfit) {
  using namespace AvatarThumbnailManager;
  Hold tapBlocker = UIManager::ShowTapBlocker();
  const auto picture = co_await CreateUserThumbnailTextureObservable(outfit, "", kPixelWidth, kPixelHeight,
                                                                     FashionContestQueueKey(contestId, gardenId));
  // Taps are blocked while the picture is drawn, not during the two requests that follow.
  tapBlocker.Release();
  co_await APIConnection::ThumbnailRegister(ToBase64(picture.png), ThumbnailRegistrationType::FashionContest, gardenId,
                                            contestId);
  co_await APIConnection::FashionContestEntry(contestId, gardenId);
  // Noted after the server call has returned, so a failed entry does not make IsEntried true.
  FashionContestEntriedUserGardenIdList(contestId).Add(gardenId);
  co_return {};
}

// Swaps an error for an empty stream, which lets the caller carry on after a failure instead of
// being broken off by it.
Observable<Unit> LogAndGiveUp(const std::exception_ptr& error) {
  LogError(ErrorMessage(error));
  return Observable<Unit>::Empty();
}

}  // namespace

Observable<std::vector<FashionContestUnit>> GetFashionContestUnitListObservable(
    std::vector<FashionContestCandidateInfo> candidateList) {
  std::vector<int64_t> userIds;
  for (const FashionContestCandidateInfo& candidate : candidateList) {
    // Both partners' ids go into one request. An id of 0 stands for nobody: user 7 with a partner
    // id of 0 adds just 7.
    for (const int64_t id : {candidate.userId, candidate.shareUserId}) {
      if (id > 0) userIds.push_back(id);
    }
  }
  const auto profiles = co_await ApplicationContext::FetchUserDataInfoListFromCache(UserDataView::Profile, userIds);
  const auto profileOf = [&](int64_t userId) {
    const UserDataInfo* found =
        FindIf(profiles, [&](const UserDataInfo& profile) { return profile.user->id == userId; });
    return found ? std::optional(*found) : std::nullopt;
  };

  std::vector<FashionContestUnit> units;
  for (const FashionContestCandidateInfo& candidate : candidateList) {
    const auto profile = profileOf(candidate.userId);
    // An entry needs its main user, but not its partner. If A, B and C are candidates and B has no
    // profile, the result is A and C; if only C's partner is missing, C stays with an empty
    // partner profile.
    if (!profile) continue;
    units.push_back({.fashionContestCandidateId = candidate.id,
                     .point = static_cast<int>(candidate.point),
                     .userDataProfile = *profile,
                     .shareUserDataProfile = profileOf(candidate.shareUserId),
                     .userGardenId = candidate.userGardenId,
                     .shareUserGardenId = candidate.shareUserGardenId});
  }
  co_return units;
}

bool CanEntry(const FashionContestMB* contest) { return !FindObstacle(contest); }

bool IsEntried(int64_t fashionContestId) {
  return FashionContestEntriedUserGardenIdList(fashionContestId).Contains(GetTargetUserGardenId(fashionContestId));
}

int64_t GetTargetUserGardenId(int64_t fashionContestId) {
  return GetTargetUserGardenId(GetMasterOf<FashionContestMB>().Require(fashionContestId));
}

int64_t GetTargetUserGardenId(const FashionContestMB& contest) {
  return ContestEntry::TargetUserGardenId(contest.type);
}

Observable<Unit> SubmitEntryObservable(int64_t contestId, int64_t gardenId, UserAvatarInfo userAvatar,
                                       UserAvatarInfo initialUserAvatar) {
  co_await APIConnection::AvatarUpdate(userAvatar);
  // Catch and Maybe turn a failed entry into an empty result, so the next line still runs and the
  // player gets the first outfit back.
  const auto entered = co_await EnterWornOutfit(contestId, gardenId, userAvatar).Catch(LogAndGiveUp).Maybe();
  co_await APIConnection::AvatarUpdate(initialUserAvatar);
  // Awaiting an empty stream ends this one without a value, so the success message in the
  // confirming flow is not reached.
  if (!entered) co_await Observable<Unit>::Empty();
  co_return {};
}

// A refused player sees the reason and the callback runs once. Otherwise it runs after the answer,
// before anything is sent, and again at the end; after a no these two calls follow each other
// directly. A callback passed here must therefore bear being called twice.
Observable<Unit> ConfirmToEntryFashionContestObservable(const FashionContestMB* contest, UserAvatarInfo userAvatar,
                                                        UserAvatarInfo initialUserAvatar,
                                                        std::function<void()> completedAction) {
  if (const char* obstacle = FindObstacle(contest)) {
    co_await ContestEntry::ShowRefusal(obstacle);
    completedAction();
    co_return {};
  }

  // The garden is settled once, so the question and the entry concern the same one.
  const int64_t gardenId = GetTargetUserGardenId(*contest);
  const bool isEntering = co_await AskToEnter(contest, gardenId, userAvatar);
  completedAction();
  if (isEntering) {
    co_await SubmitEntryObservable(contest->id, gardenId, userAvatar, initialUserAvatar);
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ENTRY_FASHION_CONTEST_TITLE]"),
                                                            Text("[ENTRY_FASHION_CONTEST_TEXT]"));
  }
  completedAction();
  co_return {};
}

}  // namespace velmora::FashionContestUtil
