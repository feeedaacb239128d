#include "devserver/core/kept_answers.h"

#include <algorithm>

#include "base/crypto.h"
#include "devserver/core/database.h"
#include "devserver/core/session.h"

namespace velmora::devserver {
namespace {

// A resend follows its first sending closely; a few more cover the calls that a new session makes in between.
constexpr int64_t kKeptPerPlayer = 16;
// An answer can carry all of a player's data, so the count alone would let them fill the database. The latest answer
// is kept whatever its size.
constexpr int64_t kKeptBytesPerPlayer = 256 << 10;
constexpr size_t kMaxRequestIdLength = 64;

std::string DigestOf(const SentCall& sent) { return Sha256Hex(Format("{0}\n{1}", sent.path, sent.body)); }

}  // namespace

std::optional<std::string> RecallAnswer(Player player, const SentCall& sent) {
  if (sent.requestId.size() > kMaxRequestIdLength) Refuse("The request id is too long");
  struct Kept {
    std::string digest;
    int64_t revision = 0;
    std::string result;
  };
  std::optional<Kept> kept;
  player.call().store().database().Run(
      "SELECT digest, revision, result FROM answers WHERE owner = ? AND requestId = ?", {player.id(), sent.requestId},
      [&](Database::Result row) { kept = Kept{std::string(row.Data(0)), row.Integer(1), std::string(row.Data(2))}; });
  if (!kept) return std::nullopt;
  if (kept->digest != DigestOf(sent)) Refuse("The request id was given to another call");

  // The result shows the state as it was then. Whatever changed since goes out again with the next answer.
  Session& session = player.One<Session>();
  session.sentRevision = std::min(session.sentRevision, kept->revision);
  session.sentGardenId = 0;
  return std::move(kept->result);
}

void KeepAnswer(Player player, const SentCall& sent, std::string_view result) {
  Store& store = player.call().store();
  const std::set<std::string_view>& written = store.writtenKinds();
  if (std::ranges::all_of(written, [](std::string_view kind) { return kind == TypeOf<Session>().name; })) return;

  Database& database = store.database();
  // As bytes, whose length the database reads from the row's header without reading the answer.
  database.Run("INSERT INTO answers VALUES (?, ?, ?, ?, CAST(? AS BLOB))",
               {player.id(), sent.requestId, DigestOf(sent), store.LatestRevision(), result});
  // Newest first, each kept while fewer are kept and the newer ones hold fewer bytes than the bounds.
  int64_t kept = 0, newerBytes = 0;
  std::optional<int64_t> newestDropped;
  database.Run("SELECT revision, length(result) FROM answers WHERE owner = ? ORDER BY revision DESC", {player.id()},
               [&](Database::Result row) {
                 if (newestDropped) return;
                 if (kept == kKeptPerPlayer || newerBytes >= kKeptBytesPerPlayer) {
                   newestDropped = row.Integer(0);
                   return;
                 }
                 ++kept;
                 newerBytes += row.Integer(1);
               });
  if (newestDropped) {
    database.Run("DELETE FROM answers WHERE owner = ? AND revision <= ?", {player.id(), *newestDropped});
  }
}

}  // namespace velmora::devserver
