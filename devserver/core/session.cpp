/*
 * Lets calls in by two tokens, of which the session row holds only digests. A session token starts
 * with its user's id, which leads to the row whose digest must match. OpenSession writes new
 * digests over the old ones, which ends the former session; Admit checks both tokens, takes the
 * last answer as received and replaces the spent one-time token.
 */
#include "devserver/core/session.h"

#include "base/crypto.h"
#include "base/strings.h"
#include "master/constants/user.h"

namespace velmora::devserver {
namespace {

constexpr size_t kTokenBytes = 24;

std::string IssueToken(std::string& storedHash, std::string_view prefix = {}) {
  const std::string token = std::string(prefix) + ToBase64Url(SecureRandomBytes(kTokenBytes));
  storedHash = Sha256Hex(token);
  return token;
}

// A digest that CloseSession has cleared matches no token, since a SHA-256 digest in hex has 64
// characters.
bool Matches(std::string_view token, std::string_view storedHash) { return SecretsEqual(Sha256Hex(token), storedHash); }

// "12.abc" is looked up under user 12; a token with no readable number before its first dot, under
// user 0.
Session* FindSession(Store& store, std::string_view sessionToken) {
  const int64_t userId = ParseLong(sessionToken.substr(0, sessionToken.find('.'))).value_or(0);
  return store.Of<Session>({userId}).Find([&](const Session& s) { return Matches(sessionToken, s.tokenHash); });
}

// The server's clock decides, whatever the caller says of the time.
bool HasEnded(const Session& session) {
  return QenEnv::Now() - session.onetimeTokenIssuedAt > ConstSession::ExpireOnetimeTokenNo();
}

}  // namespace

std::string OpenSession(Player player) {
  Session& session = player.One<Session>();
  // The last answer may not have arrived, so the new session starts again from what was last
  // confirmed.
  session.sentRevision = session.receivedRevision;
  session.sentGardenId = session.receivedGardenId;
  player.call().outcome.onetimeToken = IssueToken(session.onetimeTokenHash);
  session.onetimeTokenIssuedAt = QenEnv::Now();
  // The token names its user, which tells where to look for its digest.
  return IssueToken(session.tokenHash, Format("{0}.", player.id()));
}

void CloseSession(Player player) { player.One<Session>().tokenHash.clear(); }

bool IsOpenSession(Database& database, std::string_view sessionToken) {
  Store store(database);
  const Session* session = FindSession(store, sessionToken);
  return session && !HasEnded(*session);
}

Admission Admit(Database& database, std::string_view sessionToken, std::string_view onetimeToken) {
  const int64_t userId = ParseLong(sessionToken.substr(0, sessionToken.find('.'))).value_or(0);
  Store store(database);
  Session* session = FindSession(store, sessionToken);
  if (!session) {
    throw Refusal(WebApiStatusCode::Unauthorized, WebApiCommonError::AuthenticateError, "The session is not valid");
  }
  if (HasEnded(*session)) {
    throw Refusal(WebApiStatusCode::Unauthorized, WebApiCommonError::AuthenticateError, "The session has ended");
  }
  if (!Matches(onetimeToken, session->onetimeTokenHash)) {
    throw Refusal(WebApiStatusCode::Error, WebApiCommonError::OnetimeTokenDeviated, "The one-time token is not valid");
  }
  // Comes after the checks, so that a refused call confirms nothing. With 40 sent and 35 received,
  // both are 40 from here on.
  session->receivedRevision = session->sentRevision;
  session->receivedGardenId = session->sentGardenId;
  const Admission admission{userId, IssueToken(session->onetimeTokenHash)};
  session->onetimeTokenIssuedAt = QenEnv::Now();
  // The store does not save when it is destroyed; without this the spent token would still be
  // good.
  store.Save();
  return admission;
}

}  // namespace velmora::devserver
