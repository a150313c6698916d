/*
 * Scores positions by cell weight and moves by how many empty cells surround the disks they turn.
 * The weight tables cover one quarter of a board; they are unfolded at compile time into one bit
 * mask per distinct weight, so scoring a position takes only mask counts. The Board overloads
 * translate to bits and hand over to the bit versions.
 */
#include "Reversi/Evaluation.h"

#include <array>
#include <stdexcept>
#include <string>

namespace reversi {

using bits::Bits;

namespace {

// Mirrors the far half onto the near one: on size 8, (6, 7) folds to [1][0], which weighs -3000.
constexpr int FoldedWeight(int x, int z, int size) {
  const int half = size / 2;
  const int i = x < half ? x : size - 1 - x;
  const int j = z < half ? z : size - 1 - z;
  if (size == 4) return Evaluation::weight4[i][j];
  if (size == 6) return Evaluation::weight6[i][j];
  return Evaluation::weight8[i][j];
}

// The cells of one size grouped by weight, so that an evaluation is a few popcounts.
struct WeightGroups {
  int count = 0;
  std::array<int, 16> weights{};
  std::array<Bits, 16> masks{};
};

// Cells of equal weight share a mask, found by linear search. The arrays hold 16 groups, and the 8
// x 8 table needs 10; a table with more than 16 distinct weights would not fit.
constexpr WeightGroups MakeGroups(int size) {
  WeightGroups groups;
  for (int x = 0; x < size; ++x) {
    for (int z = 0; z < size; ++z) {
      const int w = FoldedWeight(x, z, size);
      int g = 0;
      while (g < groups.count && groups.weights[g] != w) ++g;
      if (g == groups.count) {
        groups.weights[g] = w;
        ++groups.count;
      }
      groups.masks[g] |= bits::Bit(bits::Square(x, z));
    }
  }
  return groups;
}

constexpr WeightGroups Groups4 = MakeGroups(4);
constexpr WeightGroups Groups6 = MakeGroups(6);
constexpr WeightGroups Groups8 = MakeGroups(8);

void CheckWeightSize(int size) {
  if (size != 4 && size != 6 && size != 8) {
    throw std::invalid_argument("Reversi weight asked for board size " + std::to_string(size));
  }
}

}  // namespace

int Evaluation::Evaluate(const Board& board, Player player) {
  return Evaluate(board.Disks(player), board.Disks(Opponent(player)), board.Size());
}

int Evaluation::Evaluate(Bits own, Bits opp, int size) {
  const WeightGroups& groups = size == 8 ? Groups8 : size == 6 ? Groups6 : Groups4;
  int score = 0;
  for (int g = 0; g < groups.count; ++g) {
    score += groups.weights[g] * (bits::Count(own & groups.masks[g]) - bits::Count(opp & groups.masks[g]));
  }
  return score;
}

int Evaluation::Weight(int x, int z, int size) {
  CheckWeightSize(size);
  if (x < 0 || x >= size || z < 0 || z >= size) {
    throw std::out_of_range("Reversi weight asked off the board");
  }
  return FoldedWeight(x, z, size);
}

int Evaluation::CalculateOpenness(const Board& board, int x, int z, std::optional<Player> player) {
  const Player me = player.value_or(board.Turn());
  // CanPlace is false off the board too, so such a cell gives invalid_argument here, not
  // out_of_range.
  if (!board.CanPlace(x, z, me)) {
    throw std::invalid_argument("Reversi openness asked for a cell that is not a legal move");
  }
  return Openness(bits::Square(x, z), board.Disks(me), board.Disks(Opponent(me)), board.Cells());
}

int Evaluation::WeightedOpenness(const Board& board, int x, int z, std::optional<Player> player) {
  return OpennessFactor * CalculateOpenness(board, x, z, player);
}

int Evaluation::Openness(int square, Bits own, Bits opp, Bits cells) {
  const Bits empty = cells & ~(own | opp);
  int openness = 0;
  // An empty cell bordering two turned disks counts twice. The move's own cell is still in the
  // empty mask, so it counts as well.
  for (Bits flips = bits::Flips(square, own, opp); flips != 0; flips &= flips - 1) {
    openness += bits::Count(bits::Neighbours(bits::LowestSquare(flips)) & empty);
  }
  return openness;
}

}  // namespace reversi
