// Outside production, errors that nothing handled are posted to the team's chat, with the build, the device and the
// state of the game. Host, token and channels are settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

namespace BuildInfo {

// What is on screen when a report is written.
struct ScreenState {
  std::string scene;
  std::vector<std::string> dialogs;
  std::vector<std::string> windows;
};

// Reports every unhandled error from now on. Starting again changes nothing.
void StartToErrorMonitoringToChatWork();

// Posts a report around the message to the channel for client errors.
void Log(std::string_view logMessage);

}  // namespace BuildInfo

namespace SlackManager {

struct PostOptions {
  std::optional<std::string> channelId;  // by default the test bot's
  bool skipSendableMessage = false;
  std::optional<std::string> token;  // by default that of the settings
};

// Refuses, with a warning, when there is no token, the text repeats the last one or ten posts have been answered.
void PostMessage(const std::string& message, const PostOptions& options = {});

// The poster belongs to the scene that was loaded when it first posted: a scene that replaces it starts the count of
// ten and the last text afresh. The scene loader tells it.
void OnSceneReplaced();

}  // namespace SlackManager
}  // namespace velmora
