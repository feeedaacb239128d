/*
 * Plays a quest's hints as typed messages on a panel in the tutorial layer.
 * PlayQuestHintObservable creates the panel, fades it in, types the sentences one after another,
 * releases it and destroys it, waiting for each step before the next.
 */
#include "features/quest/quest_hint_panel.h"

#include "features/quest/quest_state.h"
#include "features/tutorial/tutorial_balloon.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "platform/tween/tween.h"
#include "ui/framework/layers.h"

namespace velmora {

Observable<Unit> QuestHintPanel::InitObservable() {
  // Both canvases are made transparent before they are activated, so nothing flashes up ahead of
  // the fade.
  _messagePanelCanvas.SetAlpha(0);
  _grayoutPanelCanvas.SetAlpha(0);
  _tutorialBalloon->SetMessage("");
  _messagePanelCanvas.SetActive(true);
  _grayoutPanelCanvas.SetActive(true);
  return FadeBoth(1);
}

Observable<Unit> QuestHintPanel::ShowQuestHintObservable(const QuestMB& quest) {
  std::vector<std::string> sentences = quest.hintSentenceList();
  if (sentences.empty()) return Observable<Unit>::Return();
  return ShowSentences(std::move(sentences), quest);
}

// Owns its sentences and quest, as the typing goes on after the caller has returned.
Observable<Unit> QuestHintPanel::ShowSentences(std::vector<std::string> sentences, QuestMB quest) {
  // Keeps the panel alive while the coroutine waits.
  const auto self = shared_from_this();
  for (std::string& sentence : sentences) {
    // Names are filled in just before a sentence is typed, so a later sentence is not resolved
    // until its turn.
    const std::string filled = co_await QuestState::FillNamesObservable(std::move(sentence), quest);
    co_await ShowQuestHintObservable(filled);
  }
  co_return {};
}

Observable<Unit> QuestHintPanel::ShowQuestHintObservable(std::string sentence) {
  return _tutorialBalloon->TypeMessageObservable(std::move(sentence));
}

Observable<Unit> QuestHintPanel::ReleaseObservable() {
  _messagePanelCanvas.SetActive(false);
  const auto self = shared_from_this();
  co_await FadeBoth(0);
  _messagePanelCanvas.SetActive(false);
  _grayoutPanelCanvas.SetActive(false);
  co_return {};
}

Observable<Unit> QuestHintPanel::FadeBoth(float alpha) {
  // The second fade is joined to the first, so both run together and take one FADE_TIME, not two.
  return Tween::Sequence(widget())
      .Append(Tween::Fade(_messagePanelCanvas, alpha, FADE_TIME))
      .Join(Tween::Fade(_grayoutPanelCanvas, alpha, FADE_TIME))
      .Finished();
}

Observable<Unit> PlayQuestHintObservable(int64_t questId) {
  const QuestMB* quest = GetMasterOf<QuestMB>().Get(questId);
  // A quest with nothing to hint at in the player's language is done at once, without a panel over the garden.
  if (!quest || quest->hintSentenceList().empty()) co_return {};
  const auto panel = UIManager::CreateContent<QuestHintPanel>(UIManager::TutorialParent());
  co_await panel->InitObservable();
  co_await panel->ShowQuestHintObservable(*quest);
  co_await panel->ReleaseObservable();
  // The panel was created for this one playing, so it is destroyed here and not kept for the next
  // hint.
  panel->widget().Destroy();
  co_return {};
}

}  // namespace velmora
