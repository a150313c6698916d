#pragma once
/// One Reversi position: the disks on a square grid of side 4, 6 or 8 and the side to move.
///
/// A board is a value: Place and Pass return a new board and leave this one untouched, so any
/// number of threads may read the same board at once.
#include <cstdint>
#include <optional>
#include <vector>

#include "Reversi/BitBoard.h"
#include "Reversi/Player.h"
#include "Reversi/Position.h"

namespace reversi {

/// A Reversi position with the rules that lead from it to the next one.
class Board {
 public:
  /// The 8 x 8 initial position.
  Board();
  /// The initial position of a board of `size`; std::invalid_argument unless size is 4, 6 or 8.
  explicit Board(int size);

  /// An independent copy of `board` (boards are values, so this is the copy constructor).
  static Board Copy(const Board& board) { return board; }
  /// A board of `size` with the given disks (bit x * 8 + z per cell) and side to move;
  /// std::invalid_argument for a bad size, a disk off the board or a cell holding both colours.
  static Board FromBits(int size, bits::Bits dark, bits::Bits light, Player turn);

  int Size() const { return _size; }
  Player Turn() const { return _turn; }

  /// std::out_of_range for a cell off the board.
  bool IsEmpty(int x, int z) const;
  /// The disk on the cell, or none; std::out_of_range for a cell off the board.
  std::optional<Player> GetDisk(int x, int z) const;
  int CountEmpty() const;
  /// 1 - CountEmpty / (size * size).
  double FillRate() const;
  /// The cells holding `player`'s disks, x-major then z.
  std::vector<Position> DiskPositions(Player player) const;
  int Count(Player player) const;
  /// Count(player) - Count(the other player).
  int Balance(Player player) const;

  /// The disks a disk of `player` on (x, z) would turn over, direction by direction in the
  /// order (-1,-1), (-1,0), (-1,+1), (0,-1), (0,+1), (+1,-1), (+1,0), (+1,+1), nearest first;
  /// std::out_of_range when the cell is off the board or occupied.
  std::vector<Position> GetTurnovers(int x, int z, std::optional<Player> player = std::nullopt) const;
  int CountTurnovers(int x, int z, std::optional<Player> player = std::nullopt) const;
  /// True when the cell is empty and a disk there turns something over; false off the board.
  bool CanPlace(int x, int z, std::optional<Player> player = std::nullopt) const;
  /// Every cell where CanPlace holds, x-major then z.
  std::vector<Position> GetMoves(std::optional<Player> player = std::nullopt) const;
  bool CanMove(std::optional<Player> player = std::nullopt) const;
  /// True when neither side can move.
  bool IsEnd() const;

  /// The board after the side to move puts a disk on (x, z); InvalidOperationError when that
  /// is not a legal move.
  Board Place(int x, int z) const;
  /// The board after the side to move passes; InvalidOperationError when it has a legal move.
  Board Pass() const;

  /// The disks of `player`, one bit per cell (bit x * 8 + z).
  bits::Bits Disks(Player player) const { return player == Player::Dark ? _dark : _light; }
  /// The cells of this board in the same layout.
  bits::Bits Cells() const { return bits::CellMask(_size); }
  /// The legal moves of `player` as bits.
  bits::Bits MoveBits(std::optional<Player> player = std::nullopt) const;

  bool operator==(const Board&) const = default;

 private:
  Board(int size, bits::Bits dark, bits::Bits light, Player turn)
      : _size(size), _turn(turn), _dark(dark), _light(light) {}

  bool OnBoard(int x, int z) const { return x >= 0 && x < _size && z >= 0 && z < _size; }

  std::int32_t _size = 8;
  Player _turn = Player::Dark;
  bits::Bits _dark = 0;
  bits::Bits _light = 0;
};

}  // namespace reversi
