/*
 * Holds a position as a grid plus the side to move and works out everything else on demand.
 * GetTurnovers is the core: CanPlace asks whether it finds anything, GetMoves asks CanPlace for
 * each cell, and CanMove and IsEnd build on GetMoves. Place and Pass return a changed copy and
 * leave the original alone, so a search can branch from one board freely. Place doesn't check
 * whether the next side can move; the caller has to call Pass.
 */
#pragma once
/// A deliberately plain Reversi board written straight from the rules: a grid of optional disks,
/// eight direction walks, a fresh board per move. The tests and benchmarks measure the real
/// board and computer player against it.
#include <optional>
#include <stdexcept>
#include <vector>

#include "Reversi/Board.h"
#include "Reversi/Player.h"
#include "Reversi/Position.h"

namespace reversi::reference {

/// The plain board: every answer is computed by walking the grid.
class ReferenceBoard {
 public:
  explicit ReferenceBoard(int size = 8) : _size(size), _disks(static_cast<std::size_t>(size * size)) {
    if (size != 4 && size != 6 && size != 8) throw std::invalid_argument("size");
    // For size 8, a is 4: Dark gets (3, 3) and (4, 4), Light gets (4, 3) and (3, 4).
    const int a = size / 2;
    At(a - 1, a - 1) = Player::Dark;
    At(a, a) = Player::Dark;
    At(a, a - 1) = Player::Light;
    At(a - 1, a) = Player::Light;
  }

  /// The same position as a real board.
  static ReferenceBoard From(const Board& board) {
    ReferenceBoard result(board.Size());
    result._turn = board.Turn();
    for (int x = 0; x < board.Size(); ++x) {
      // Overwrites every cell, empty ones included, so nothing of the opening set up by the
      // constructor remains.
      for (int z = 0; z < board.Size(); ++z) result.At(x, z) = board.GetDisk(x, z);
    }
    return result;
  }

  int Size() const { return _size; }
  Player Turn() const { return _turn; }
  // Cells are stored by x first: on size 8, (2, 4) is index 20. The index is not checked, so x and
  // z must be on the board.
  std::optional<Player> GetDisk(int x, int z) const { return _disks[static_cast<std::size_t>(x * _size + z)]; }
  bool IsEmpty(int x, int z) const { return !GetDisk(x, z).has_value(); }

  int CountEmpty() const {
    int n = 0;
    for (const auto& d : _disks) n += d.has_value() ? 0 : 1;
    return n;
  }
  // The four opening disks on an 8 board give 1 - 60 / 64 = 0.0625.
  double FillRate() const { return 1.0 - static_cast<double>(CountEmpty()) / (_size * _size); }
  int Count(Player player) const {
    int n = 0;
    // An empty cell compares unequal to either player, so it is not counted.
    for (const auto& d : _disks) n += d == player ? 1 : 0;
    return n;
  }
  int Balance(Player player) const { return Count(player) - Count(Opponent(player)); }

  // Walks outwards in each direction, gathering the other side's disks. They count only if the
  // walk meets an own disk; at an edge or an empty cell the gathered run is dropped. An own disk
  // right beside the cell adds an empty run.
  std::vector<Position> GetTurnovers(int x, int z, std::optional<Player> player = std::nullopt) const {
    if (x < 0 || x >= _size || z < 0 || z >= _size || !IsEmpty(x, z)) throw std::out_of_range("cell");
    const Player me = player.value_or(_turn);
    std::vector<Position> result;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dz = -1; dz <= 1; ++dz) {
        if (dx == 0 && dz == 0) continue;
        std::vector<Position> run;
        int cx = x + dx;
        int cz = z + dz;
        for (;;) {
          if (cx < 0 || cx >= _size || cz < 0 || cz >= _size || IsEmpty(cx, cz)) break;
          if (GetDisk(cx, cz) == me) {
            result.insert(result.end(), run.begin(), run.end());
            break;
          }
          run.push_back({cx, cz});
          cx += dx;
          cz += dz;
        }
      }
    }
    return result;
  }

  bool CanPlace(int x, int z, std::optional<Player> player = std::nullopt) const {
    // The empty check has to come first, because GetTurnovers throws on an occupied cell.
    return IsEmpty(x, z) && !GetTurnovers(x, z, player).empty();
  }

  // Lists moves by rising x, then rising z. The reference player settles ties by this order.
  std::vector<Position> GetMoves(std::optional<Player> player = std::nullopt) const {
    std::vector<Position> result;
    for (int x = 0; x < _size; ++x) {
      for (int z = 0; z < _size; ++z) {
        if (CanPlace(x, z, player)) result.push_back({x, z});
      }
    }
    return result;
  }
  bool CanMove(std::optional<Player> player = std::nullopt) const { return !GetMoves(player).empty(); }
  bool IsEnd() const { return !CanMove(Player::Dark) && !CanMove(Player::Light); }

  ReferenceBoard Place(int x, int z) const {
    if (!CanPlace(x, z, _turn)) throw std::logic_error("illegal move");
    ReferenceBoard copy = *this;
    // The turned disks are found before the new disk is set, since GetTurnovers accepts only an
    // empty cell.
    for (const Position& p : copy.GetTurnovers(x, z, _turn)) {
      copy.At(p.x, p.z) = copy.GetDisk(p.x, p.z) == Player::Dark ? Player::Light : Player::Dark;
    }
    copy.At(x, z) = _turn;
    copy._turn = Opponent(_turn);
    return copy;
  }

  // Refused while a move exists, but allowed when neither side can move; ReferencePerft relies on
  // that at the end of a game.
  ReferenceBoard Pass() const {
    if (CanMove()) throw std::logic_error("pass with a move");
    ReferenceBoard copy = *this;
    copy._turn = Opponent(_turn);
    return copy;
  }

 private:
  std::optional<Player>& At(int x, int z) { return _disks[static_cast<std::size_t>(x * _size + z)]; }

  int _size;
  Player _turn = Player::Dark;
  std::vector<std::optional<Player>> _disks;
};

}  // namespace reversi::reference
