#pragma once
/// The static evaluation of the Reversi computer player: cell weights and the openness of a move.
#include <optional>

#include "Reversi/BitBoard.h"
#include "Reversi/Board.h"
#include "Reversi/Player.h"

namespace reversi {

/// Positional scores for the computer player; stateless.
class Evaluation {
 public:
  // One quarter of each board, indexed [x][z] after folding into the top-left corner.
  static constexpr int weight4[2][2] = {{1000, -1000}, {-1000, 100}};
  static constexpr int weight6[3][3] = {{5000, -2000, 800}, {-2000, -4000, -500}, {800, -500, 100}};
  static constexpr int weight8[4][4] = {
      {10000, -3000, 1000, 800}, {-3000, -5000, -450, -500}, {1000, -450, 30, 10}, {800, -500, 10, 50}};

  /// The weights of `player`'s disks minus the weights of the other side's.
  static int Evaluate(const Board& board, Player player);
  /// The same from bits: the weights of `own` minus those of `opp` on a board of `size`.
  static int Evaluate(bits::Bits own, bits::Bits opp, int size);
  /// The weight of one cell; std::invalid_argument unless size is 4, 6 or 8.
  static int Weight(int x, int z, int size);
  /// The empty on-board neighbours of every disk the move would turn over, counted per disk;
  /// std::invalid_argument when `player` cannot place there.
  static int CalculateOpenness(const Board& board, int x, int z, std::optional<Player> player = std::nullopt);
  /// 90 times the openness.
  static int WeightedOpenness(const Board& board, int x, int z, std::optional<Player> player = std::nullopt);
  /// The openness of a move given as bits; the move must be legal.
  static int Openness(int square, bits::Bits own, bits::Bits opp, bits::Bits cells);

  static constexpr int OpennessFactor = 90;
};

}  // namespace reversi
