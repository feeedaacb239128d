#include "features/tutorial/tutorial_screen.h"

#include "base/format.h"
#include "base/log.h"
#include "base/not_built_yet.h"
#include "base/scheduler.h"
#include "base/string_util.h"
#include "context/application_context.h"
#include "garden/scene/field/garden_mine_manager.h"
#include "garden/scene/garden_manager.h"
#include "platform/tween/tween.h"
#include "prefs/tutorial.h"
#include "server/api/endpoints/tutorial.h"
#include "ui/currency_bar/property_manager.h"

namespace velmora {

namespace Played = LocalPrefsUtil::Tutorial;

void StorePlayedTutorial(const TutorialMB& tutorial) {
  if (!tutorial.isSpot) {
    Played::PlayedTutorialId.Set(tutorial.id);
  } else if (tutorial.isLove) {
    Played::PlayedHeartplotTutorialId(tutorial.categoryNumber).Set(tutorial.id);
  } else {
    Played::PlayedSpotTutorialId(tutorial.categoryNumber).Set(tutorial.id);
  }
}

void TutorialUIScript::SetTapBlocker(TapBlockType blockType) {
  _tapBlocker.SetActive(blockType == TapBlockType::All);
  const bool blocksEdges = blockType == TapBlockType::FooterAndHeader || blockType == TapBlockType::HomeUI;
  _footerBlocker.SetActive(blocksEdges);
  _headerBlocker.SetActive(blocksEdges);
  _upperUIBlocker.SetActive(blockType == TapBlockType::HomeUI);
  _lowerUIBlocker.SetActive(blockType == TapBlockType::HomeUI);
}

Observable<Unit> TutorialUIScript::PlayTutorialObservable(TutorialMB tutorial) {
  const auto self = shared_from_this();
  Log(Format("tutorialId:{0}", tutorial.id));
  SetTapBlocker(TapBlockType::All);
  if (tutorial.startTime > 0) {
    _messagePanelCanvas.SetActive(false);
    _grayoutPanelCanvas.SetActive(false);
    _isShowingMessagePanel = false;
    co_await Delay(tutorial.startTime);
  }
  if (tutorial.cameraWork) NotBuiltYet("the tutorial's camera work", TellPlayer::No);
  co_await StepObservable(tutorial);
  StorePlayedTutorial(tutorial);
  GardenManager::UpdateLockStateUIByTutorialId();
  PropertyManager::UpdateLockStateUIByTutorialId();
  co_return {};
}

Observable<Unit> TutorialUIScript::StepObservable(TutorialMB tutorial) {
  const auto self = shared_from_this();
  switch (tutorial.type) {
    case TutorialType::Sentence:
    case TutorialType::SentenceWithUnmask:
      co_await SetMessagePanelObservable(true, tutorial);
      SetTapBlocker(TapBlockType::None);
      if (tutorial.type == TutorialType::SentenceWithUnmask) LogError("Not found prefab:" + tutorial.targetName);
      co_await ShowMessageObservable(tutorial);
      co_return {};
    case TutorialType::Save:
      co_await SetMessagePanelObservable(false, tutorial);
      co_await SaveObservable(tutorial.categoryNumber);
      co_return {};
    case TutorialType::MineGenerate:
      co_await SetMessagePanelObservable(false, tutorial);
      co_await MineGenerateObservable();
      co_return {};
    case TutorialType::None:
    case TutorialType::Other: co_return {};
    default:
      // The step is taken as done, so that the play goes on.
      co_await SetMessagePanelObservable(false, tutorial);
      NotBuiltYet(Format("the tutorial step of type {0}", static_cast<int>(tutorial.type)), TellPlayer::No);
      co_return {};
  }
}

Observable<Unit> TutorialUIScript::SetMessagePanelObservable(bool isOn, TutorialMB) {
  const auto self = shared_from_this();
  const bool wasShowing = _isShowingMessagePanel;
  _isShowingMessagePanel = isOn;
  if (isOn && !wasShowing) {
    _messagePanelCanvas.SetAlpha(0);
    _grayoutPanelCanvas.SetAlpha(0);
    _tutorialBalloon->SetMessage("");
    _grayoutPanelCanvas.SetActive(true);
    _messagePanelCanvas.SetActive(true);
    co_await Tween::Sequence(widget())
        .Append(Tween::Fade(_messagePanelCanvas, 1, FADE_TIME))
        .Join(Tween::Fade(_grayoutPanelCanvas, 1, FADE_TIME))
        .Finished();
  } else if (!isOn && wasShowing) {
    _messagePanelCanvas.SetActive(false);
    co_await Tween::Sequence(widget())
        .Append(Tween::Fade(_grayoutPanelCanvas, 0, FADE_TIME))
        .Join(Tween::Fade(_messagePanelCanvas, 0, FADE_TIME))
        .Finished();
    _grayoutPanelCanvas.SetActive(false);
  } else if (!isOn) {
    _messagePanelCanvas.SetActive(false);
    _grayoutPanelCanvas.SetActive(false);
  }
  co_return {};
}

Observable<Unit> TutorialUIScript::ShowMessageObservable(TutorialMB tutorial) {
  const auto self = shared_from_this();
  std::string sentence = tutorial.sentence();
  if (sentence.empty()) co_return {};
  const auto& detail = ApplicationContext::UserData().userDetail;
  sentence = StringUtil::ReplaceDefinedWord(sentence, detail ? detail->name : std::string());
  co_await TypeMessageObservable(std::move(sentence));
  co_return {};
}

Observable<Unit> TutorialUIScript::TypeMessageObservable(std::string sentence) {
  return _tutorialBalloon->TypeMessageObservable(std::move(sentence));
}

Observable<Unit> TutorialUIScript::SaveObservable(TutorialCategoryType category) {
  const auto self = shared_from_this();
  SetTapBlocker(TapBlockType::None);
  // A step the server had already saved gives no answer, and counts as saved.
  co_await APIConnection::TutorialStep(category).Maybe();
  SetTapBlocker(TapBlockType::All);
  co_return {};
}

Observable<Unit> TutorialUIScript::MineGenerateObservable() {
  const auto self = shared_from_this();
  SetTapBlocker(TapBlockType::None);
  const auto response = co_await APIConnection::TutorialMineGenerate();
  SetTapBlocker(TapBlockType::All);
  co_await GardenMineManager::SyncMineObservable(response.userMineList);
  co_return {};
}

}  // namespace velmora
