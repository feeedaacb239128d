// Sessions and their tokens. A user has one session at a time, and only digests of its tokens are stored.
#pragma once

#include <string>
#include <string_view>

#include "devserver/core/call.h"

namespace velmora::devserver {

struct Session {
  int64_t id = 0;
  std::string tokenHash;
  std::string onetimeTokenHash;
  // The state up to `sentRevision` was in the last answer. It counts as received once that answer's one-time token
  // comes back, so the changes of a lost answer are sent again.
  int64_t sentRevision = 0;
  int64_t receivedRevision = 0;
  // The garden that answer showed, beside the own one. The revisions count for it alone: a shared garden that the last
  // answer did not show may hold changes older than them, so an answer that shows it sends it whole.
  int64_t sentGardenId = 0;
  int64_t receivedGardenId = 0;
  // By the server's clock. A session whose one-time token has gone unused for longer than a one-time token lives has
  // ended, and the app opens another.
  DateTime onetimeTokenIssuedAt;
  VELMORA_FIELDS(id, tokenHash, onetimeTokenHash, sentRevision, receivedRevision, sentGardenId, receivedGardenId,
                 onetimeTokenIssuedAt)
};

struct Admission {
  int64_t userId = 0;
  std::string nextOnetimeToken;
};

// Replaces the player's session and returns its token. The first one-time token goes out with the call's answer.
std::string OpenSession(Player player);
void CloseSession(Player player);

// Whether the token is the current one of its user's session, and the session has not ended, without using anything
// up.
bool IsOpenSession(Database& database, std::string_view sessionToken);
// Refuses unless both tokens are the current ones and the session has not ended, and uses the one-time token up.
Admission Admit(Database& database, std::string_view sessionToken, std::string_view onetimeToken);

}  // namespace velmora::devserver
