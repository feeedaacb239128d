// The partner of an open chat and the garden the two share, with what decides how much of the chat shows.
#pragma once

#include <cstdint>

#include "features/chat/chat_window.h"
#include "records/user/couple_life.h"
#include "records/user/user_data.h"

namespace velmora {

// Ends the rest of the chat's flows when the server refuses, and takes the player back to the garden.
void ChatOnErrorAction();

class ChatPartner {
 public:
  // What the window was opened with.
  void Open(const ChatUIRequest& request);

  const ChatUIRequest& request() const { return _request; }
  int64_t userId() const { return _request.targetUserId; }
  const std::string& name() const { return _request.shareUserName; }
  void Rename(std::string name) { _request.shareUserName = std::move(name); }
  const UserGardenInfo& garden() const { return _garden; }
  // Reads the shared garden again from the user data, as after an answer that changed it.
  void ReloadGarden();
  void SetBuddyExpirationTime(DateTime time) { _garden.buddyExpirationTime = time; }

  // Whether a task of the request's list has been done.
  bool IsCleared(int64_t taskId) const;

  // Reads again whether the player has proved their age, and whether the app asks for it.
  void ReloadAgeVerification();
  bool IsAgeVerified() const { return _isAgeVerified; }
  // The age prompt is due when the chat opens.
  bool IsAgePromptDue() const;
  // Most of the chat stays hidden until both partners have proved their age.
  bool IsPairAgeChecked() const;

  // The read-check tickets of each side: while the player's runs, the player sees what the partner has read.
  bool IsOwnReadCheckRunning() const { return _garden.messageReadCheckExpirationTime > QenEnv::Now(); }
  bool IsShareReadCheckRunning() const { return _garden.shareMessageReadCheckExpirationTime > QenEnv::Now(); }
  bool IsBuddyTermRunning() const { return _garden.buddyExpirationTime > QenEnv::Now(); }

  static const UserDataInfo& UserData();
  static UserDetailInfo UserDetail();

 private:
  ChatUIRequest _request;
  UserGardenInfo _garden;
  bool _isNeededAgeVerification = false;
  bool _isAgeVerified = false;
};

}  // namespace velmora
