/*
 * Picks the tutorial category that is due, plays its remaining steps in turn and gives the garden
 * back at the end. The triggers find a row of the master table and lead to Execute, which weighs
 * it against the locally stored progress and starts a coroutine chain on a new screen. One shared
 * State holds the category, the screen, the subscription and the play number; a category other
 * than None is what marks a play as running. The normal end, a chain broken off and Stop all lead
 * to OnCompletedAction, which resets that state before it runs the callback.
 */
#include "features/tutorial/tutorial_manager.h"

#include <algorithm>
#include <memory>
#include <set>

#include "avatar/garden_player.h"
#include "base/format.h"
#include "base/log.h"
#include "base/process_state.h"
#include "features/tutorial/tutorial_screen.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/tables/tutorial.h"
#include "prefs/tutorial.h"
#include "scene/garden_avatars.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/tutorial.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "services/core/analytics/milestones.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_manager.h"

namespace velmora::TutorialManager {
namespace {

namespace Played = LocalPrefsUtil::Tutorial;

// Compared with a row's triggerType. For a task or a quest the row names a triggerTargetId, for a
// screen a triggerTargetUIName.
constexpr int kTaskTriggerType = 1;
constexpr int kQuestTriggerType = 2;
constexpr int kUITriggerType = 3;

struct State {
  TutorialCategoryType playingTutorialCategoryType = TutorialCategoryType::None;
  std::shared_ptr<TutorialUIScript> tutorialUIScript;
  Subscription tutorialObservable;
  // May be set before the play starts; it stays here until an end takes it out.
  std::function<void()> onCompletedAction;
  Hold pinchInput;
  // Counts the plays, so that a chain that ends late does not end the play after it.
  int64_t play = 0;
};

State& state() {
  static Resettable<State> instance;
  return *instance;
}

// The rows of the player's play type, in table order.
std::vector<const TutorialMB*> Rows() {
  std::vector<const TutorialMB*> rows;
  const auto& detail = ApplicationContext::UserData().userDetail;
  // Without the user's detail no play type is known. The empty list then makes FirstRow find
  // nothing and Execute return early.
  if (!detail) return rows;
  for (const TutorialMB& row : GetMasterOf<TutorialMB>()) {
    if (row.playType == detail->tutorialPlayType) rows.push_back(&row);
  }
  return rows;
}

std::vector<const TutorialMB*> CategoryRows(const std::vector<const TutorialMB*>& rows, TutorialCategoryType category) {
  std::vector<const TutorialMB*> result;
  for (const TutorialMB* row : rows) {
    if (row->categoryNumber == category) result.push_back(row);
  }
  return result;
}

// When several rows match, table order decides. Null when none does, which PlayIfNeeded accepts as
// it is.
const TutorialMB* FirstRow(const std::function<bool(const TutorialMB&)>& matches) {
  for (const TutorialMB* row : Rows()) {
    if (matches(*row)) return row;
  }
  return nullptr;
}

// The main line shares one stored id across its categories, while spots keep one for each
// category. Outside the spots isLove makes no difference. StorePlayedTutorial must choose by the
// same rule, or progress is written to one key and read from another.
LocalPrefsUtil::LongKey ProgressKey(TutorialCategoryType category, bool isLove, bool isSpot) {
  if (!isSpot) return Played::PlayedTutorialId;
  return isLove ? Played::PlayedHeartplotTutorialId(category) : Played::PlayedSpotTutorialId(category);
}

void Report(TutorialCategoryType category) { APIConnection::TutorialStep(category).Subscribe(); }

// Counterpart of OnCompletedAction: whatever is switched off here has to be switched on again
// there.
void Freeze() {
  if (const auto player = GardenManager::GetPlayer()) {
    state().pinchInput = player->DisablePinchInput();
    player->SetDoubleTapEnabled(false);
    player->SetMoveEnabled(false);
  }
  GardenManager::SetCanShowAvatar(false);
  if (GardenManager::IsPairLoggedIn()) {
    if (const auto pair = GardenManager::GetPair()) {
      pair->ReleaseBalloon();
      pair->DoFade(false, true);
    }
  }
}

void OnCompletedAction() {
  State& current = state();
  if (const auto player = GardenManager::GetPlayer()) {
    current.pinchInput.Release();
    player->SetDoubleTapEnabled(true);
    player->SetMoveEnabled(true);
  }
  // Outside the check for the player, so that the hold on the pinch input ends even when the
  // player is gone by now.
  current.pinchInput.Release();
  GardenManager::SetCanShowAvatar(true);
  // The partner comes back only where they may be seen: on the shared lawn, as the first visit's lines say.
  if (GardenManager::IsPairLoggedIn()) {
    if (const auto pair = GardenManager::GetPair(); pair && !GardenAvatars::IsPartnerHidden(*pair)) {
      pair->DoFade(true, true);
    }
  }
  if (current.tutorialUIScript) {
    current.tutorialUIScript->widget().Destroy();
    current.tutorialUIScript.reset();
  }
  current.playingTutorialCategoryType = TutorialCategoryType::None;
  // The category is None and the slot is emptied before the callback runs, so the callback can
  // start another play or set a new callback without either being wiped afterwards.
  if (auto action = std::exchange(current.onCompletedAction, {})) action();
}

// However the chain ends, the garden is given back: a step that fails or is abandoned ends the play as if it had
// run to its end, so that the player is never left facing a frozen garden.
Hold CompletionHold(int64_t play) {
  return Hold([play] {
    // After a normal end the category is None and nothing happens. If the callback of play 3 has
    // already started play 4, the numbers differ and play 4 is left alone.
    if (state().play != play || !isPlayingTutorial()) return;
    LogWarning(Format("The tutorial of category {0} ended before its last step", static_cast<int>(PlayingCategory())));
    OnCompletedAction();
  });
}

Observable<Unit> PlayChain(std::shared_ptr<TutorialUIScript> screen, std::vector<TutorialMB> steps,
                           TutorialCategoryType categoryNumber, int64_t play) {
  // Declared before the garden is frozen, so that the guard covers the freeze and all the steps.
  const Hold completion = CompletionHold(play);
  Freeze();
  for (TutorialMB& step : steps) co_await screen->PlayTutorialObservable(std::move(step));
  // Reached only when the last step has finished; a stopped or broken chain does not count as the
  // milestone.
  if (categoryNumber == TutorialCategoryType::System1) Milestones::CompleteTutorial();
  OnCompletedAction();
  co_return {};
}

// The ids at which the category can be taken up again, without duplicates. 0 stands for no such
// point and is left out, so a stored progress of 0 never matches.
std::vector<int64_t> RestartIds(const std::vector<const TutorialMB*>& categoryRows) {
  std::set<int64_t> ids;
  for (const TutorialMB* row : categoryRows) {
    if (row->restartTutorialId != 0) ids.insert(row->restartTutorialId);
  }
  return {ids.begin(), ids.end()};
}

bool Contains(const std::vector<int64_t>& list, int64_t value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

bool isPlayingTutorial() { return state().playingTutorialCategoryType != TutorialCategoryType::None; }

TutorialCategoryType PlayingCategory() { return state().playingTutorialCategoryType; }

bool isPlayingLoveTutorial() {
  if (!isPlayingTutorial()) return false;
  const auto rows = CategoryRows(Rows(), PlayingCategory());
  return std::ranges::any_of(rows, &TutorialMB::isLove);
}

// The stored id decides. Take rows 10 to 13, where row 12 names 11 as its restart and row 10 names
// 0. Stored 13 returns as done, stored 12 plays 11, 12 and 13, and stored 10 cannot be resumed. A
// stored 9 is no row of the category, so everything from 10 on is played.
void Execute(TutorialCategoryType categoryNumber, bool isLove, bool isSpot) {
  const auto rows = Rows();
  const LocalPrefsUtil::LongKey progress = ProgressKey(categoryNumber, isLove, isSpot);
  const int64_t played = progress.Get();
  const auto categoryRows = CategoryRows(rows, categoryNumber);
  // Also keeps max_element below from being read on an empty list.
  if (categoryRows.empty()) return;

  const auto playedRow = std::ranges::find(categoryRows, played, &TutorialMB::id);
  const bool hasPlayedRow = playedRow != categoryRows.end();
  const int64_t resumeId = hasPlayedRow ? (*playedRow)->restartTutorialId : 0;
  const int64_t lastId = (*std::ranges::max_element(categoryRows, {}, &TutorialMB::id))->id;
  // Ids are compared by size, also across the categories of the main line, so a later category's
  // stored id makes an earlier one count as done.
  if (played >= lastId) return;

  // Before the main line resumes, the latest saving step ahead of the resume point is reported
  // again. With saving rows 5 and 9 and a resume at 11, the category of row 9 is sent. The search
  // covers all categories; with a resume id of 0 no positive id qualifies.
  if (!isLove && !isSpot) {
    const TutorialMB* lastSave = nullptr;
    for (const TutorialMB* row : rows) {
      if (!row->isLove && !row->isSpot && row->type == TutorialType::Save && row->id < resumeId &&
          (!lastSave || row->id > lastSave->id)) {
        lastSave = row;
      }
    }
    if (lastSave) Report(lastSave->categoryNumber);
  }

  if (hasPlayedRow && resumeId < 1) {
    // Broken off where it cannot be resumed: it counts as finished. A partner's category outside the spots keeps
    // the main line as it is.
    if (isSpot) {
      // With the last id stored, the next call returns at the comparison with lastId.
      progress.Set(lastId);
      Report(categoryNumber);
    } else if (!isLove) {
      progress.Set(lastId);
      Report((*playedRow)->categoryNumber);
    }
    return;
  }
  // Stored before the first step has run: if that step is broken off, the next call finds a played
  // row and goes by its restart id. The present play still covers all rows, as resumeId was taken
  // earlier.
  if (isSpot && played < 1) progress.Set(categoryRows.front()->id);

  GardenManager::SetIsNeedCheckTriggerTutorial(true);
  State& current = state();
  // Set before the chain is subscribed, because the chain's completion guard does nothing while no
  // category plays.
  current.playingTutorialCategoryType = categoryNumber;
  current.tutorialUIScript = UIManager::CreateContent<TutorialUIScript>(UIManager::TutorialParent());
  std::vector<TutorialMB> steps;
  for (const TutorialMB* row : categoryRows) {
    if (row->id >= resumeId) steps.push_back(*row);
  }
  // The raised number goes to the chain and stays in the state, which ties the two together. The
  // subscription is kept for Stop to dispose of.
  current.tutorialObservable =
      PlayChain(current.tutorialUIScript, std::move(steps), categoryNumber, ++current.play).Subscribe();
}

Observable<Unit> SaveObservable(TutorialCategoryType category) {
  // The server takes a category it has saved before as handled and leaves the request unanswered; for the player it
  // is saved all the same. A request that the error handling gives up on ends the flow that waits for it.
  const auto isSavedBefore = std::make_shared<bool>(false);
  const auto answer =
      co_await APIConnection::TutorialStep(category, [isSavedBefore] { *isSavedBefore = true; }).Maybe();
  // Empty emits nothing, so the waiting chain goes no further: the saving step is not stored as
  // played, and the completion guard gives the garden back.
  if (!answer && !*isSavedBefore) co_await Observable<Unit>::Empty();
  co_return {};
}

// The row supplies only the category and its flags. Where the play begins is up to Execute, so it
// need not be the row that triggered it.
void PlayIfNeeded(const TutorialMB* tutorial) {
  if (!tutorial || isPlayingTutorial() || UIManager::isSkipTutorial) return;
  Execute(tutorial->categoryNumber, tutorial->isLove, tutorial->isSpot);
}

void Stop() {
  // A stop is an end like any other, not a chain broken off.
  ++state().play;
  // The number has been raised first, so the guard of the disposed chain no longer recognises its
  // play and neither logs nor ends it a second time.
  state().tutorialObservable.Dispose();
  // Runs while idle too, and then still calls a waiting callback.
  OnCompletedAction();
}

void SetOnCompletedAction(std::function<void()> callback) { state().onCompletedAction = std::move(callback); }

void MoveTapBlocker(float headerRightEndPosition, float headerLeftEndPosition, float bottomRightEndPosition,
                    float bottomLeftEndPosition, float duration) {
  const auto& screen = state().tutorialUIScript;
  if (!screen) return;
  screen->MoveHeaderRightBlocker(headerRightEndPosition, duration);
  screen->MoveHeaderLeftBlocker(headerLeftEndPosition, duration);
  screen->MoveBottomRightBlocker(bottomRightEndPosition, duration);
  screen->MoveBottomLeftBlocker(bottomLeftEndPosition, duration);
}

void StartUpTriggered::PlayIfNeeded() {
  const auto category = static_cast<TutorialCategoryType>(ConstTutorial::StartUpCategoryNumber());
  // Any step of the category will do; the first one supplies the flags by which Execute picks the
  // progress key.
  const TutorialMB* row = FirstRow([&](const TutorialMB& step) { return step.categoryNumber == category; });
  if (!row || isPlayingTutorial()) return;
  Execute(category, row->isLove, row->isSpot);
}

void MatchingTriggered::PlayIfNeeded() {
  const auto category = static_cast<TutorialCategoryType>(ConstTutorial::MatchingCategoryNumber());
  const auto& gardens = ApplicationContext::UserData().userGardenList;
  const bool hasPartner =
      std::ranges::any_of(gardens, [](const UserGardenInfo& garden) { return garden.shareUserId > 0; });
  if (!hasPartner) return;
  const int64_t played = Played::PlayedHeartplotTutorialId(category).Get();
  const auto rows = CategoryRows(Rows(), category);
  // Goes on only if some row lies beyond the stored id.
  if (std::ranges::none_of(rows, [&](const TutorialMB* row) { return row->id > played; })) return;
  // Waits until a garden other than the player's own is on show.
  if (ApplicationContext::currentUserGardenId() == ApplicationContext::userGardenId()) return;
  if (isPlayingTutorial() || UIManager::isSkipTutorial) return;
  // Both flags set select the same progress key that was read above.
  Execute(category, true, true);
}

void RestartTriggered::PlayIfNeeded() {
  const auto rows = Rows();
  const int64_t played = Played::PlayedTutorialId.Get();
  if (const auto row = std::ranges::find(rows, played, &TutorialMB::id); row != rows.end()) {
    const TutorialMB& step = **row;
    // The stored id must itself be a restart point of its category: where the rows restart at 11,
    // a stored 11 passes and a stored 12 does not.
    if (Contains(RestartIds(CategoryRows(rows, step.categoryNumber)), played) && !isPlayingTutorial()) {
      Execute(step.categoryNumber, step.isLove, step.isSpot);
    }
  }
  // Once one category plays, the check below holds back those after it.
  for (const TutorialCategoryType category : EnumValues<TutorialCategoryType>()) {
    const int64_t spot = Played::PlayedSpotTutorialId(category).Get();
    if (!Contains(RestartIds(CategoryRows(rows, category)), spot)) continue;
    const auto row = std::ranges::find(rows, spot, &TutorialMB::id);
    if (row != rows.end() && !isPlayingTutorial()) Execute(category, (*row)->isLove, (*row)->isSpot);
  }
}

namespace TaskTriggered {
namespace {

// Goes from the user's task record to its taskId, which is what the rows name. An id of 0 or one
// that is not in the list gives null.
const TutorialMB* RowOfTask(int64_t userTaskId) {
  if (userTaskId == 0) return nullptr;
  const auto& tasks = ApplicationContext::UserData().userTaskList;
  const auto task = std::ranges::find(tasks, userTaskId, &UserTaskInfo::id);
  if (task == tasks.end()) return nullptr;
  return FirstRow([&](const TutorialMB& step) {
    return step.triggerType == kTaskTriggerType && step.triggerTargetId == task->taskId;
  });
}

}  // namespace

Observable<Unit> SaveTutorialIfNeededObservable(int64_t userTaskId) {
  if (UIManager::isSkipTutorial) co_return {};
  const TutorialMB* row = RowOfTask(userTaskId);
  if (!row || row->type != TutorialType::Save) co_return {};
  // The play reports the category again when it reaches its saving step; SaveObservable counts
  // that as saved.
  co_await TutorialManager::SaveObservable(row->categoryNumber);
  co_return {};
}

void PlayIfNeeded(int64_t userTaskId) { TutorialManager::PlayIfNeeded(RowOfTask(userTaskId)); }

// The partner's ids are compared with the rows directly, without a look into the player's own task
// list, and only pair rows qualify.
void PlayIfNeededByShareUserClearedTask(const std::vector<int64_t>& shareUserClearedTaskIdList) {
  TutorialManager::PlayIfNeeded(FirstRow([&](const TutorialMB& step) {
    return step.isLove && step.triggerType == kTaskTriggerType &&
           Contains(shareUserClearedTaskIdList, step.triggerTargetId);
  }));
}

}  // namespace TaskTriggered

namespace QuestTriggered {

void PlayIfNeeded(int64_t userQuestId) {
  if (userQuestId == 0) return;
  const auto& quests = ApplicationContext::UserData().userQuestList;
  const auto quest = std::ranges::find(quests, userQuestId, &UserQuestInfo::id);
  if (quest == quests.end()) return;
  // As with tasks, the row names the questId and not the id of the user's record.
  TutorialManager::PlayIfNeeded(FirstRow([&](const TutorialMB& step) {
    return step.triggerType == kQuestTriggerType && step.triggerTargetId == quest->questId;
  }));
}

void PlayIfNeededByShareUserClearedQuest(const std::vector<int64_t>& shareUserClearedQuestIdList) {
  TutorialManager::PlayIfNeeded(FirstRow([&](const TutorialMB& step) {
    return step.isLove && step.triggerType == kQuestTriggerType &&
           Contains(shareUserClearedQuestIdList, step.triggerTargetId);
  }));
}

}  // namespace QuestTriggered

void UITriggered::PlayIfNeeded(std::string_view triggerTargetUIName) {
  TutorialManager::PlayIfNeeded(FirstRow([&](const TutorialMB& step) {
    return step.triggerType == kUITriggerType && step.triggerTargetUIName == triggerTargetUIName;
  }));
}

}  // namespace velmora::TutorialManager
