// What the chat's flows reach in the chat window while it is on top.
#pragma once

#include <cstdint>
#include <vector>

#include "features/pair/pair_withdraw_confirm_dialog.h"
#include "records/user/couple_life.h"

namespace velmora {

class OpenChat {
 public:
  virtual ~OpenChat() = default;

  virtual int64_t PartnerId() const = 0;
  virtual int64_t GardenId() const = 0;
  // Lines to show at the bottom, of the kinds that the chat holds.
  virtual void AddTimeline(std::vector<UserTimelineInfo> entries, bool isAddBottom) = 0;
  // The partner has read, or has written and so the player has read.
  virtual void UpdateReadFlagByMQ(bool isReceivedChat) = 0;
  // Asks where the offers stand; what comes after the chat has closed is dropped.
  virtual void ReloadOffers() = 0;
  virtual void ShowWithdrawDialog(WithdrawType type) = 0;
  // The partner goes by a new name.
  virtual void Rename(std::string name) = 0;
};

}  // namespace velmora
