#pragma once
/// The computer player of Gomoku: a one-move lookahead that rates every empty point near the
/// stones twice, as its own move (attack) and as the opponent's (defence), and plays the best.
#include <cstdint>
#include <random>
#include <vector>

#include "Gomoku/AIDifficulty.h"
#include "Gomoku/Stage.h"

namespace gomoku {

/// The Gomoku computer player and the run counting that also decides a win. The run counting,
/// the window test, the shape tally and the rating are static; an instance holds the difficulty,
/// the shuffled point list and its random source, and lives as long as the process' game does.
class GomokuAI {
 public:
  /// The shapes one colour would make by standing on one point. Only the fields the rating reads
  /// influence play; the others are kept because the tally writes them.
  struct CombleInfo {
    std::int32_t Comble2 = 0, Comble3 = 0, Comble4 = 0, Comble5 = 0;
    bool Comble5Plus = false;
    std::int32_t Live2 = 0, Live3 = 0, Live4 = 0, Live5 = 0;
    bool Live5Plus = false;
    std::int32_t Dush2 = 0, Dush3 = 0, Dush4 = 0, Dush5 = 0;
    bool Dush5Plus = false;
    std::int32_t LiveJump2 = 0, LiveJump3 = 0, LiveJump4 = 0, LiveJump5 = 0;
    bool LiveJump5Plus = false;
    std::int32_t DushJump2 = 0, DushJump3 = 0, DushJump4 = 0, DushJump5 = 0;
    bool DushJump5Plus = false;
    std::int32_t Live3_Live3 = 0, Dush4_Live3 = 0, Dush4_Dush4 = 0;
    std::int32_t NoteNum = 0;

    friend bool operator==(const CombleInfo&, const CombleInfo&) = default;
  };

  /// Radius of the window of stones that makes a point worth rating.
  static constexpr int SearchRadius = 4;

  /// Seeded from the system's entropy, so that every order of the points can come up.
  GomokuAI();
  /// Seeded for repeatable searches (tests, replays).
  explicit GomokuAI(std::uint32_t seed);

  void Seed(std::uint32_t seed);

  /// Rebuilds the point list with every point of a size x size board, x outer, y inner.
  /// Throws std::invalid_argument unless 1 <= size <= StageSize.
  void Init(int size);

  /// The move for the side to move (blackTurn: the computer plays black).
  StagePoint Play(const NoteGrid& stageNotes, bool blackTurn);
  /// The search: the best-rated candidate, ties going to the earliest point of a fresh random
  /// order. (0, 0) when no point is a candidate (an empty or full board).
  StagePoint AnalyseScore(const NoteGrid& stageNotes, bool blackTurn);
  /// Puts the point list into a new uniformly random order.
  void RefreshRandomPositionList();
  const std::vector<StagePoint>& RandomPositionList() const { return _randomPositionList; }

  AIDifficulty Difficulty() const { return _difficulty; }
  /// Throws std::invalid_argument for a value that is not a difficulty.
  void SetDifficulty(AIDifficulty difficulty);

  /// The rating of a tally with this player's difficulty.
  int GetScore(const CombleInfo& info, bool attacking) const;
  /// The rating of a tally: the attack table when attacking, else the defence table.
  static int GetScore(const CombleInfo& info, bool attacking, AIDifficulty difficulty);

  /// A point the search rates: empty, with a stone in its window.
  static bool IsCandidate(const NoteGrid& stageNotes, int x, int y);
  /// What the search gives a candidate for the side to move: the better of standing there
  /// (attack) and taking it from the opponent (defence).
  static int RatePoint(const NoteGrid& stageNotes, bool blackTurn, int x, int y, AIDifficulty difficulty);

  /// True if a stone lies at (i, j) with max(x - radius, 0) <= i < min(x + radius, StageSize),
  /// and the same for j: the window reaches radius points down and radius - 1 points up.
  static bool HasNoteAround(const NoteGrid& stageNotes, int x, int y, int radius);

  /// The shape tally of one colour as if it stood on the empty point (x, y).
  static CombleInfo GetInfo(const NoteGrid& stageNotes, bool forBlack, int x, int y);

  /// 1 + the consecutive stones of the colour met stepping from (x, y) by (deltaX, deltaY),
  /// starting with the neighbour; (x, y) itself is not examined.
  static int GetCombleNum(const NoteGrid& stageNotes, bool forBlack, int x, int y, int deltaX, int deltaY);
  /// The longest line through (x, y), counting (x, y) as one of the colour's stones.
  static int GetMaxCombleNum(const NoteGrid& stageNotes, bool forBlack, int x, int y);
  /// Five or more in a line through (x, y).
  static bool CheckWin(const NoteGrid& stageNotes, bool forBlack, int x, int y);

 private:
  std::uint32_t UniformBelow(std::uint32_t bound);

  AIDifficulty _difficulty = AIDifficulty::Normal;
  std::vector<StagePoint> _randomPositionList;
  std::mt19937 _random;
};

}  // namespace gomoku
