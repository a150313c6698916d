/*
 * Keeps a Reversi position as two bit sets, one per colour, and derives moves, counts and the end
 * of the game from them. Placing, passing and the end test all rest on the same move bits, and a
 * move builds a new board instead of changing this one. The two sets must never overlap or reach
 * past the board. Where a player is optional, leaving it out means the side to move.
 */
#include "Reversi/Board.h"

#include <stdexcept>
#include <string>

#include "Reversi/Errors.h"

namespace reversi {

using bits::Bit;
using bits::Bits;
using bits::Square;

namespace {

void CheckSize(int size) {
  if (size != 4 && size != 6 && size != 8) {
    throw std::invalid_argument("Reversi board size must be 4, 6 or 8, not " + std::to_string(size));
  }
}

std::string CellText(int x, int z) { return "(" + std::to_string(x) + ", " + std::to_string(z) + ")"; }

}  // namespace

Board::Board() : Board(8) {}

// For size 8, a is 4, so dark starts on (3, 3) and (4, 4), light on (4, 3) and (3, 4).
Board::Board(int size) {
  CheckSize(size);
  const int a = size / 2;
  _size = size;
  _turn = Player::Dark;
  _dark = Bit(Square(a - 1, a - 1)) | Bit(Square(a, a));
  _light = Bit(Square(a, a - 1)) | Bit(Square(a - 1, a));
}

Board Board::FromBits(int size, Bits dark, Bits light, Player turn) {
  CheckSize(size);
  if (((dark | light) & ~bits::CellMask(size)) != 0) {
    throw std::invalid_argument("Reversi board has a disk off the board");
  }
  if ((dark & light) != 0) throw std::invalid_argument("Reversi board has a cell holding both colours");
  // Disks treats everything but Dark as Light, so a stray value would silently play as Light; the
  // private constructor checks nothing itself.
  if (turn != Player::Dark && turn != Player::Light) throw std::invalid_argument("Reversi turn is not a player");
  return Board(size, dark, light, turn);
}

bool Board::IsEmpty(int x, int z) const { return !GetDisk(x, z).has_value(); }

std::optional<Player> Board::GetDisk(int x, int z) const {
  if (!OnBoard(x, z)) throw std::out_of_range("Reversi cell off the board: " + CellText(x, z));
  const Bits b = Bit(Square(x, z));
  if ((_dark & b) != 0) return Player::Dark;
  if ((_light & b) != 0) return Player::Light;
  return std::nullopt;
}

int Board::CountEmpty() const { return _size * _size - bits::Count(_dark | _light); }

double Board::FillRate() const {
  return 1.0 - static_cast<double>(CountEmpty()) / static_cast<double>(_size * _size);
}

std::vector<Position> Board::DiskPositions(Player player) const {
  std::vector<Position> result;
  // Clearing the lowest set bit each round visits cells in ascending x * 8 + z, which gives the
  // x-major order.
  for (Bits b = Disks(player); b != 0; b &= b - 1) {
    const int sq = bits::LowestSquare(b);
    result.push_back({bits::SquareX(sq), bits::SquareZ(sq)});
  }
  return result;
}

int Board::Count(Player player) const { return bits::Count(Disks(player)); }

int Board::Balance(Player player) const { return Count(player) - Count(Opponent(player)); }

// Walks outward from the cell in each of the eight directions. CountTurnovers gets its number from
// bits instead, so a change to the capture rule must reach both.
std::vector<Position> Board::GetTurnovers(int x, int z, std::optional<Player> player) const {
  if (!OnBoard(x, z)) throw std::out_of_range("Reversi turnovers asked off the board: " + CellText(x, z));
  if (!IsEmpty(x, z)) throw std::out_of_range("Reversi turnovers asked on an occupied cell: " + CellText(x, z));
  const Player me = player.value_or(_turn);
  const Bits own = Disks(me);
  const Bits opp = Disks(Opponent(me));
  std::vector<Position> result;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dz = -1; dz <= 1; ++dz) {
      if (dx == 0 && dz == 0) continue;
      const std::size_t runStart = result.size();
      int cx = x + dx;
      int cz = z + dz;
      while (OnBoard(cx, cz) && (opp & Bit(Square(cx, cz))) != 0) {
        result.push_back({cx, cz});
        cx += dx;
        cz += dz;
      }
      // A run counts only when one of the player's own disks closes it. If it stops at the edge or
      // on an empty cell, everything added since runStart is dropped and earlier directions stay.
      if (!OnBoard(cx, cz) || (own & Bit(Square(cx, cz))) == 0) {
        result.resize(runStart);
      }
    }
  }
  return result;
}

int Board::CountTurnovers(int x, int z, std::optional<Player> player) const {
  if (!OnBoard(x, z)) throw std::out_of_range("Reversi turnovers asked off the board: " + CellText(x, z));
  if (!IsEmpty(x, z)) throw std::out_of_range("Reversi turnovers asked on an occupied cell: " + CellText(x, z));
  const Player me = player.value_or(_turn);
  return bits::Count(bits::Flips(Square(x, z), Disks(me), Disks(Opponent(me))));
}

bool Board::CanPlace(int x, int z, std::optional<Player> player) const {
  // Must come before the bit test: in the x * 8 + z layout, off-board (2, 8) would share bit 24
  // with (3, 0).
  if (!OnBoard(x, z)) return false;
  return (MoveBits(player) & Bit(Square(x, z))) != 0;
}

Bits Board::MoveBits(std::optional<Player> player) const {
  const Player me = player.value_or(_turn);
  return bits::Moves(Disks(me), Disks(Opponent(me)), Cells());
}

std::vector<Position> Board::GetMoves(std::optional<Player> player) const {
  std::vector<Position> result;
  for (Bits b = MoveBits(player); b != 0; b &= b - 1) {
    const int sq = bits::LowestSquare(b);
    result.push_back({bits::SquareX(sq), bits::SquareZ(sq)});
  }
  return result;
}

bool Board::CanMove(std::optional<Player> player) const { return MoveBits(player) != 0; }

bool Board::IsEnd() const { return !CanMove(Player::Dark) && !CanMove(Player::Light); }

Board Board::Place(int x, int z) const {
  if (!CanPlace(x, z, _turn)) {
    throw InvalidOperationError("Reversi move " + CellText(x, z) + " is not legal for the side to move");
  }
  const int sq = Square(x, z);
  const Bits own = Disks(_turn);
  const Bits opp = Disks(Opponent(_turn));
  const Bits flips = bits::Flips(sq, own, opp);
  const Bits newOwn = own | flips | Bit(sq);
  const Bits newOpp = opp & ~flips;
  const Player next = Opponent(_turn);
  // The constructor takes dark before light, so the mover's colour decides the order. From the 8 x
  // 8 start, dark on (2, 4) turns (3, 4), leaving 4 dark and 1 light.
  return _turn == Player::Dark ? Board(_size, newOwn, newOpp, next) : Board(_size, newOpp, newOwn, next);
}

// Only the side to move is tested, so a finished board can be passed as well; IsEnd tells the two
// cases apart.
Board Board::Pass() const {
  if (CanMove()) throw InvalidOperationError("Reversi pass while the side to move has a legal move");
  return Board(_size, _dark, _light, Opponent(_turn));
}

}  // namespace reversi
