/*
 * Keeps the lines of the rankings in the standings table and answers questions about them. Sources
 * are registered through StandingSources; KeepStandings finds the players whom saved rows concern,
 * and Retake compares each one's fresh lines with the stored ones and writes them if they differ.
 * Board then reads one group of one board with SQL and works out ranks on reading, so no rank is
 * stored. Lines added by Board::Keep and Board::CopyTo belong to no source, and retaking leaves
 * them alone.
 */
#include "devserver/core/standings.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "base/lists.h"
#include "devserver/core/database.h"

namespace velmora::devserver {
namespace {

// A static inside the function is built at its first use, so sources registered by static objects
// of other files find it ready, whatever the order in which those files are initialized.
std::vector<StandingSource>& Sources() {
  static std::vector<StandingSource> sources;
  return sources;
}

// Everything that is stored of a line apart from its owner and source. Retake takes lines with
// equal keys for unchanged, so a field left out here could change without being written.
auto KeyOf(const Standing& line) {
  return std::tie(line.board, line.groupId, line.score, line.order, line.subOrder, line.userId, line.shareUserId,
                  line.body);
}

// The lines of one source of one player, in place of those it had. Lines that have not changed are not written again,
// since most saves of the rows that a source follows leave its lines as they were.
void Retake(Call& call, const StandingSource& source, int64_t owner) {
  Database& database = call.store().database();
  std::vector<Standing> lines;
  // A player who is not found gives no lines, so those still stored for that owner are deleted
  // below.
  if (const std::optional<Player> player = call.FindPlayer(owner)) source.take(*player, lines);
  std::vector<Standing> kept;
  database.Run(
      "SELECT board, groupId, score, ord, subOrder, userId, shareUserId, body FROM standings INDEXED BY "
      "standingsByOwner WHERE owner = ? AND source = ?",
      {owner, source.name}, [&](Database::Result row) {
        kept.push_back({.board = std::string(row.Data(0)),
                        .groupId = row.Integer(1),
                        .score = row.Integer(2),
                        .order = row.Integer(3),
                        .subOrder = row.Integer(4),
                        .userId = row.Integer(5),
                        .shareUserId = row.Integer(6),
                        .body = std::string(row.Data(7))});
      });
  // Neither the source nor the query promises an order, so both lists are sorted before they are
  // compared. Duplicates count: two equal lines differ from one.
  const auto byKey = [](const Standing& a, const Standing& b) { return KeyOf(a) < KeyOf(b); };
  std::ranges::sort(lines, byKey);
  std::ranges::sort(kept, byKey);
  if (std::ranges::equal(lines, kept, [](const Standing& a, const Standing& b) { return KeyOf(a) == KeyOf(b); }))
    return;
  database.Run("DELETE FROM standings WHERE owner = ? AND source = ?", {owner, source.name});
  for (const Standing& line : lines) {
    // The values go by position: board, groupId, score, ord, subOrder, owner, source, userId,
    // shareUserId, body. Board::Keep and Board::CopyTo insert in the same order, so a change of
    // the columns concerns all three.
    database.Run("INSERT INTO standings VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {line.board, line.groupId, line.score, line.order, line.subOrder, owner, source.name, line.userId,
                  line.shareUserId, line.body});
  }
}

// The query must select score, ord, subOrder, userId, shareUserId and body, in this order. The
// rank stays 0 until the caller works it out.
Board::Line LineOf(Database::Result row) {
  return {.score = row.Integer(0),
          .order = row.Integer(1),
          .subOrder = row.Integer(2),
          .userId = row.Integer(3),
          .shareUserId = row.Integer(4),
          .body = std::string(row.Data(5))};
}

// Players taken at once when all are taken anew, so that the rows read stay few.
constexpr size_t kPlayersAtOnce = 200;

}  // namespace

StandingSources::StandingSources(std::initializer_list<StandingSource> sources) {
  for (const StandingSource& source : sources) Sources().push_back(source);
}

// The set makes a source retake an owner once, however many of the kinds it follows were saved.
void KeepStandings(Call& call, const std::vector<std::pair<int64_t, std::string_view>>& saved) {
  for (const StandingSource& source : Sources()) {
    std::set<int64_t> owners;
    for (const auto& [owner, kind] : saved) {
      if (Contains(source.kinds, kind)) owners.insert(owner);
      if (!Contains(source.partnerKinds, kind)) continue;
      // A partner's lines may follow this player's rows too. If player 7 has gardens shared with 9
      // and with nobody (0), only 9 is added here.
      for (const UserGardenInfo& garden : Player(call, owner).All<UserGardenInfo>()) {
        if (garden.shareUserId != 0) owners.insert(garden.shareUserId);
      }
    }
    for (const int64_t owner : owners) Retake(call, source, owner);
  }
}

void RetakeStandings(const Surroundings& surroundings) {
  Database& database = surroundings.database;
  database.InTransaction([&] {
    // Lines without a source stay, since no player's rows could give them again.
    database.Run("DELETE FROM standings WHERE source != ''");
    std::vector<int64_t> owners;
    {
      Call call(surroundings, {});
      owners = call.store().OwnersOf(TypeOf<UserInfo>());
    }
    // Each batch has a call of its own, which lets go of the rows it read when it ends. With 450
    // owners the batches start at 0, 200 and 400, and the last takes 50.
    for (size_t start = 0; start < owners.size(); start += kPlayersAtOnce) {
      Call call(surroundings, {});
      for (size_t index = start; index < std::min(owners.size(), start + kPlayersAtOnce); ++index) {
        for (const StandingSource& source : Sources()) Retake(call, source, owners[index]);
      }
    }
  });
}

// Saves first, so that lines changed by this call are found. An owner with several lines of that
// order is given once for each.
std::vector<int64_t> OwnersOfLines(Call& call, std::string_view source, int64_t order) {
  call.store().Save();
  std::vector<int64_t> owners;
  call.store().database().Run("SELECT owner FROM standings INDEXED BY standingsByOrder WHERE source = ? AND ord = ?",
                              {source, order}, [&](Database::Result row) { owners.push_back(row.Integer(0)); });
  return owners;
}

// Saving here brings the lines up to date with the call. The methods below do not save, so rows
// changed after the board is made show only once the store saves again.
Board::Board(Call& call, std::string name, int64_t groupId)
    : _database(call.store().database()), _name(std::move(name)), _groupId(groupId) {
  call.store().Save();
}

// One more than the number of lines with a higher score: among 50, 40, 40, 30 the ranks are 1, 2,
// 2, 4. The score need not be on the board; 45 would get 2, and any score gets 1 on an empty
// board.
int32_t Board::RankOf(int64_t score) {
  int64_t above = 0;
  _database.Run("SELECT count(*) FROM standings WHERE board = ? AND groupId = ? AND score > ?",
                {_name, _groupId, score}, [&](Database::Result row) { above = row.Integer(0); });
  return static_cast<int32_t>(above + 1);
}

std::vector<Board::Line> Board::AtLeast(int64_t score) {
  std::vector<Line> lines;
  _database.Run(
      "SELECT score, ord, subOrder, userId, shareUserId, body FROM standings WHERE board = ? AND groupId = ? "
      "AND score >= ? ORDER BY score DESC, ord, subOrder",
      {_name, _groupId, score}, [&](Database::Result row) { lines.push_back(LineOf(row)); });
  return lines;
}

std::vector<Board::Line> Board::Slice(int64_t offset, int64_t count) {
  std::vector<Line> lines;
  // SQLite takes a negative LIMIT as no limit, so such a count must not reach the query.
  if (count <= 0) return lines;
  offset = std::max<int64_t>(offset, 0);
  _database.Run(
      "SELECT score, ord, subOrder, userId, shareUserId, body FROM standings WHERE board = ? AND groupId = ? "
      "ORDER BY score DESC, ord, subOrder LIMIT ? OFFSET ?",
      {_name, _groupId, count, offset}, [&](Database::Result row) { lines.push_back(LineOf(row)); });
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool isTied = i > 0 && lines[i].score == lines[i - 1].score;
    // The first line may be tied with lines before the slice, so its rank is counted. A later line
    // that is not tied has only higher scores before it, so its place gives its rank. Among 50,
    // 40, 40, 30 with offset 2, the 40 gets 2 by counting and the 30 gets 2 + 1 + 1 = 4.
    lines[i].rank = i == 0   ? RankOf(lines[i].score)
                    : isTied ? lines[i - 1].rank
                             : static_cast<int32_t>(offset + static_cast<int64_t>(i) + 1);
  }
  return lines;
}

std::vector<Board::Line> Board::RanksBetween(int64_t rankFrom, int64_t rankTo) {
  std::vector<Line> lines;
  rankFrom = std::max<int64_t>(rankFrom, 1);
  if (rankTo < rankFrom) return lines;
  // The line at the place of the first rank asked for has that rank, or shares a better one with the lines before it;
  // from there each line has the rank of its place, or that of the line before it when it is tied with it.
  int64_t place = rankFrom - 1;
  std::optional<Line> before;
  // LIMIT -1 is there because SQLite allows OFFSET only after a LIMIT; the visit ends at the first
  // rank past `rankTo`. Among 50, 40, 40, 30, ranks 3 to 4 start at the second 40, which has rank
  // 2 and is left out, and give only the 30.
  _database.Visit(
      "SELECT score, ord, subOrder, userId, shareUserId, body FROM standings WHERE board = ? AND groupId = ? "
      "ORDER BY score DESC, ord, subOrder LIMIT -1 OFFSET ?",
      {_name, _groupId, place}, [&](Database::Result row) {
        Line line = LineOf(row);
        line.rank = !before                       ? RankOf(line.score)
                    : line.score == before->score ? before->rank
                                                  : static_cast<int32_t>(place + 1);
        if (line.rank > rankTo) return false;
        ++place;
        before = line;
        if (line.rank >= rankFrom) lines.push_back(std::move(line));
        return true;
      });
  return lines;
}

std::optional<Board::Line> Board::LastWithRankBetween(int64_t rankFrom, int64_t rankTo) {
  if (rankTo < std::max<int64_t>(rankFrom, 1)) return std::nullopt;
  // The lines of a rank up to `rankTo` are those that score at least as much as the line at its place.
  std::optional<Line> last;
  // Among 50, 40, 40, 30 with `rankTo` 3, the line at that place is the second 40, whose rank is
  // 2. It is the answer for ranks 2 to 3, but for 3 to 3 there is none.
  const std::vector<Line> atPlace = Slice(rankTo - 1, 1);
  if (atPlace.empty()) {
    // The board has fewer lines than `rankTo`, so its very last line is the candidate, found by
    // the ranking's order reversed.
    _database.Run(
        "SELECT score, ord, subOrder, userId, shareUserId, body FROM standings WHERE board = ? AND groupId = ? "
        "ORDER BY score, ord DESC, subOrder DESC LIMIT 1",
        {_name, _groupId}, [&](Database::Result row) { last = LineOf(row); });
  } else {
    _database.Run(
        "SELECT score, ord, subOrder, userId, shareUserId, body FROM standings WHERE board = ? AND groupId = ? "
        "AND score = ? ORDER BY ord DESC, subOrder DESC LIMIT 1",
        {_name, _groupId, atPlace.front().score}, [&](Database::Result row) { last = LineOf(row); });
  }
  if (!last) return std::nullopt;
  last->rank = RankOf(last->score);
  if (last->rank < rankFrom) return std::nullopt;
  return last;
}

// The planner would read the whole group by the ranking's order rather than the few lines of one user.
std::vector<Board::Line> Board::LinesOf(int64_t userId) {
  std::vector<Line> lines;
  const auto take = [&](Database::Result row) { lines.push_back(LineOf(row)); };
  _database.Run(
      "SELECT score, ord, subOrder, userId, shareUserId, body FROM standings INDEXED BY standingsByUser "
      "WHERE board = ? AND groupId = ? AND userId = ?",
      {_name, _groupId, userId}, take);
  // Leaves out lines that name the user on both sides, which the first query has already given.
  _database.Run(
      "SELECT score, ord, subOrder, userId, shareUserId, body FROM standings INDEXED BY standingsByPartner "
      "WHERE board = ? AND groupId = ? AND shareUserId = ? AND userId != ?",
      {_name, _groupId, userId, userId}, take);
  std::ranges::sort(lines, [](const Line& a, const Line& b) {
    if (a.score != b.score) return a.score > b.score;
    return std::pair(a.order, a.subOrder) < std::pair(b.order, b.subOrder);
  });
  for (Line& line : lines) line.rank = RankOf(line.score);
  return lines;
}

// Goes to this board and group, whatever board and group the line itself names. The line's user
// becomes its owner.
void Board::Keep(const Standing& line) {
  _database.Run(
      "INSERT INTO standings VALUES (?, ?, ?, ?, ?, ?, '', ?, ?, ?)",
      {_name, _groupId, line.score, line.order, line.subOrder, line.userId, line.userId, line.shareUserId, line.body});
}

// The copies lose their source, so later saves of the players' rows do not change them. `other`
// must not be this board's own name, since its lines are deleted before they are read.
void Board::CopyTo(const std::string& other) {
  _database.Run("DELETE FROM standings WHERE board = ? AND groupId = ?", {other, _groupId});
  _database.Run(
      "INSERT INTO standings SELECT ?, groupId, score, ord, subOrder, owner, '', userId, shareUserId, body "
      "FROM standings WHERE board = ? AND groupId = ?",
      {other, _name, _groupId});
}

// Takes lines of sources as well; those come back when their owners are next retaken.
void Board::Clear() { _database.Run("DELETE FROM standings WHERE board = ? AND groupId = ?", {_name, _groupId}); }

std::optional<Board::Line> Board::Only(std::vector<Line> lines) {
  if (lines.empty()) return std::nullopt;
  return std::move(lines.front());
}

}  // namespace velmora::devserver
