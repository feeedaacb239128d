// The rankings, kept as the scores change, so that a look at one costs the same however many play.
//
// A feature names what it ranks of one player: the lines that the player's rows give, each on a board (one ranking,
// such as "battles" or "collectionEvent/1") in a group, with its score and its place among equal scores:
//
//   void RankedBattles(Player player, std::vector<Standing>& lines) { ... }
//   const StandingSources kStandings{{.name = "battles", .kinds = KindsOf<UserInfo, UserBattleInfo>(), .take = ...}};
//
// Whenever a call saves rows of a kind that a source reads, the source's lines of that player are taken anew, in the
// same transaction, so that they are undone with it. They are taken anew for everyone when the server starts, since
// the rules and the master data they follow may have changed since the last run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "devserver/core/call.h"

namespace velmora::devserver {

// One line of a ranking. Lines of more score come first, and among equal scores the lower `order`, then `subOrder`.
struct Standing {
  std::string board;
  int64_t groupId = 0;
  int64_t score = 0;
  int64_t order = 0;
  int64_t subOrder = 0;
  int64_t userId = 0;
  int64_t shareUserId = 0;
  // The line as the ranking answers it, without its rank.
  std::string body;
};

struct StandingSource {
  // Names the source's lines, whatever their board.
  std::string_view name;
  // The kinds of rows of the player that the lines follow.
  std::vector<std::string_view> kinds;
  // The kinds of rows of the player's partners that they follow too.
  std::vector<std::string_view> partnerKinds;
  void (*take)(Player player, std::vector<Standing>& lines) = nullptr;
};

template <class... Rows>
std::vector<std::string_view> KindsOf() {
  return {TypeOf<Rows>().name...};
}

struct StandingSources {
  StandingSources(std::initializer_list<StandingSource> sources);
};

// Takes the lines of the owners whose rows of the kinds were saved. The store calls it after each save.
void KeepStandings(Call& call, const std::vector<std::pair<int64_t, std::string_view>>& saved);
// Takes every player's lines anew, a few players at a time, in one transaction.
void RetakeStandings(const Surroundings& surroundings);

// Whose rows gave the source's lines of that order, such as the entry of a contest whose row has that id.
std::vector<int64_t> OwnersOfLines(Call& call, std::string_view source, int64_t order);

// One group of one board, as it stands: what the call has changed is saved first.
class Board {
 public:
  struct Line {
    int64_t score = 0;
    int32_t rank = 0;  // Equal scores share a rank; the next rank counts all the lines before it.
    int64_t order = 0;
    int64_t subOrder = 0;
    int64_t userId = 0;
    int64_t shareUserId = 0;
    std::string body;

    template <class Entry>
    Entry As() const {
      auto entry = FromJson<Entry>(body);
      if constexpr (requires { entry.rank; }) entry.rank = rank;
      return entry;
    }
  };

  Board(Call& call, std::string name, int64_t groupId);

  // The lines from the place `offset` on (0 is the first), at most `count` of them.
  std::vector<Line> Slice(int64_t offset, int64_t count);
  // The lines whose ranks lie between the two, both included.
  std::vector<Line> RanksBetween(int64_t rankFrom, int64_t rankTo);
  std::optional<Line> First() { return Only(Slice(0, 1)); }
  // The last of the lines whose ranks lie between the two.
  std::optional<Line> LastWithRankBetween(int64_t rankFrom, int64_t rankTo);
  // The lines that name the user, as the player or as the partner, in their order.
  std::vector<Line> LinesOf(int64_t userId);
  std::optional<Line> FirstOf(int64_t userId) { return Only(LinesOf(userId)); }
  int32_t RankOf(int64_t score);
  // The lines of at least that score, in their order, without their ranks.
  std::vector<Line> AtLeast(int64_t score);

  // Adds a line that follows no player's rows, such as a place of a day gone by.
  void Keep(const Standing& line);
  // Copies the lines to another board, in place of what it held for the group.
  void CopyTo(const std::string& other);
  // Takes the lines of the group away.
  void Clear();

 private:
  static std::optional<Line> Only(std::vector<Line> lines);

  Database& _database;
  std::string _name;
  int64_t _groupId;
};

}  // namespace velmora::devserver
