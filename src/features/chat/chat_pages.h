// The lines of an open chat, loaded a page at a time from the newest back, and how far the partner has read them.
#pragma once

#include <vector>

#include "features/chat/chat_partner.h"

namespace velmora {

class ChatPages {
 public:
  explicit ChatPages(const ChatPartner& partner) : _partner(partner) {}

  const std::vector<UserTimelineInfo>& entries() const { return _userTimelineList; }
  // The time of the player's newest line that the partner has read.
  DateTime lastReadTime() const { return _lastReadTimeLineDateTime; }

  struct Page {
    std::vector<UserTimelineInfo> entries;
    bool isOlder = false;  // Older than those shown, rather than the first.
  };
  // The newest page, or the page before the oldest line shown.
  Observable<Page> LoadPage();
  // Lines that the chat holds, its notices worded with the partner's name as the list's are.
  Observable<std::vector<UserTimelineInfo>> Worded(std::vector<UserTimelineInfo> entries) const;
  // Merges the kinds that the chat holds into its lines, and gives them.
  std::vector<UserTimelineInfo> Add(std::vector<UserTimelineInfo> entries);
  void Append(const UserTimelineInfo& entry) { _userTimelineList.push_back(entry); }
  // The partner has read everything shown so far, whichever clock wrote its time.
  void MarkAllRead();

 private:
  const ChatPartner& _partner;
  std::vector<UserTimelineInfo> _userTimelineList;
  DateTime _lastReadTimeLineDateTime = QenEnv::Epoch();
};

}  // namespace velmora
