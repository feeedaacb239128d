// The hints of a quest, one sentence after another in the tutorial's balloon over a grey layer. The caller creates
// it under the tutorial layer, fades it in, shows the hints, fades it out and destroys it: `PlayQuestHintObservable`
// does all four.
#pragma once

#include <string>

#include "ui/framework/ui_script.h"

namespace velmora {

struct QuestMB;
class TutorialBalloon;

class QuestHintPanel : public UIScript {
 public:
  static constexpr auto kTemplate = "quest_hint_panel";
  static constexpr float FADE_TIME = 0.5f;

  Observable<Unit> InitObservable();
  // Every hint sentence in turn; at once for a quest without any.
  Observable<Unit> ShowQuestHintObservable(const QuestMB& quest);
  // The first tap finishes a sentence that is still being typed, the next one goes on.
  Observable<Unit> ShowQuestHintObservable(std::string sentence);
  Observable<Unit> ReleaseObservable();

 private:
  Observable<Unit> ShowSentences(std::vector<std::string> sentences, QuestMB quest);
  Observable<Unit> FadeBoth(float alpha);

  Child<TutorialBalloon> _tutorialBalloon{this, "tutorialBalloon"};
  Widget _messagePanelCanvas{this, "messagePanelCanvas"};
  Widget _grayoutPanelCanvas{this, "grayoutPanelCanvas"};
};

// Creates the panel under the tutorial layer, plays the quest's hints and takes the panel away again; for a quest
// without hints in the player's language, or one that does not exist, it is done at once and makes no panel.
Observable<Unit> PlayQuestHintObservable(int64_t questId);

}  // namespace velmora
