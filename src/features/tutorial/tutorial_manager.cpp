#include "features/tutorial/tutorial_manager.h"

#include "base/not_built_yet.h"

namespace velmora::TutorialManager {

bool isPlayingTutorial() { return false; }

void Stop() { NotBuiltYet("TutorialManager::Stop", TellPlayer::No); }

void StartUpTriggered::PlayIfNeeded() { NotBuiltYet("TutorialManager::StartUpTriggered", TellPlayer::No); }

void MatchingTriggered::PlayIfNeeded() { NotBuiltYet("TutorialManager::MatchingTriggered", TellPlayer::No); }

void UITriggered::PlayIfNeeded(std::string_view) { NotBuiltYet("TutorialManager::UITriggered", TellPlayer::No); }

void RestartTriggered::PlayIfNeeded() { NotBuiltYet("TutorialManager::RestartTriggered", TellPlayer::No); }

}  // namespace velmora::TutorialManager
