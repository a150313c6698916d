#pragma once
/// Bit-parallel Reversi primitives shared by the board and the searches.
///
/// Every board size uses one 64-bit layout: cell (x, z) is bit x * 8 + z, and a 4 x 4 or 6 x 6
/// board occupies the cells with x and z below its size. Ascending bit order is therefore the
/// board's move order (x-major, z ascending), and the smaller boards need only a mask of their
/// cells: disks never lie outside it, so no run of opposing disks can leave it.
#include <bit>
#include <cstdint>

namespace reversi::bits {

using Bits = std::uint64_t;

constexpr int Square(int x, int z) { return x * 8 + z; }
constexpr int SquareX(int square) { return square >> 3; }
constexpr int SquareZ(int square) { return square & 7; }
constexpr Bits Bit(int square) { return Bits{1} << square; }

/// The cells of a board of `size` (4, 6 or 8) in the shared layout.
constexpr Bits CellMask(int size) {
  Bits row = (Bits{1} << size) - 1;
  Bits mask = 0;
  for (int x = 0; x < size; ++x) mask |= row << (x * 8);
  return mask;
}

// Cells with z in 1..6: a step with a z component that starts from one of them cannot wrap
// round into the neighbouring x.
inline constexpr Bits InnerZ = 0x7E7E7E7E7E7E7E7EULL;

template <int S>
constexpr Bits Shift(Bits b) {
  if constexpr (S > 0) {
    return b << S;
  } else {
    return b >> -S;
  }
}

// The empty cells one step of S beyond a run of `pro` that starts next to a disk of `own`,
// filled in three doubling steps (runs are at most six long).
template <int S>
constexpr Bits MovesAlong(Bits own, Bits pro) {
  Bits fill = own | (pro & Shift<S>(own));
  pro &= Shift<S>(pro);
  fill |= pro & Shift<2 * S>(fill);
  pro &= Shift<2 * S>(pro);
  fill |= pro & Shift<4 * S>(fill);
  return Shift<S>(fill & ~own);
}

/// Every empty cell of `cells` where the owner of `own` captures something.
[[gnu::always_inline]] constexpr Bits Moves(Bits own, Bits opp, Bits cells) {
  const Bits inner = opp & InnerZ;
  Bits moves = MovesAlong<-9>(own, inner);
  moves |= MovesAlong<-8>(own, opp);
  moves |= MovesAlong<-7>(own, inner);
  moves |= MovesAlong<-1>(own, inner);
  moves |= MovesAlong<1>(own, inner);
  moves |= MovesAlong<7>(own, inner);
  moves |= MovesAlong<8>(own, opp);
  moves |= MovesAlong<9>(own, inner);
  return moves & cells & ~(own | opp);
}

/// The cells beyond each square in each of the eight directions, on the 8 x 8 grid.
struct Rays {
  Bits ray[64][8];
};

inline constexpr int RayStep[8] = {-9, -8, -7, -1, 1, 7, 8, 9};

constexpr Rays MakeRays() {
  Rays rays{};
  constexpr int dx[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  constexpr int dz[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  for (int sq = 0; sq < 64; ++sq) {
    for (int d = 0; d < 8; ++d) {
      Bits ray = 0;
      for (int x = SquareX(sq) + dx[d], z = SquareZ(sq) + dz[d]; x >= 0 && x < 8 && z >= 0 && z < 8;
           x += dx[d], z += dz[d]) {
        ray |= Bit(Square(x, z));
      }
      rays.ray[sq][d] = ray;
    }
  }
  return rays;
}

inline constexpr Rays AllRays = MakeRays();

// Along a ray of rising bit index the nearest blocker is the lowest bit; cells off a smaller
// board are never disks, so they block like empty cells.
constexpr Bits FlipsUp(Bits ray, Bits own, Bits opp) {
  const Bits blockers = ray & ~opp;
  const Bits nearest = blockers & (~blockers + 1);
  return (nearest & own) != 0 ? ray & (nearest - 1) : 0;
}

constexpr Bits FlipsDown(Bits ray, Bits own, Bits opp) {
  const Bits blockers = ray & ~opp;
  if (blockers == 0) return 0;
  const Bits nearest = Bit(63 - std::countl_zero(blockers));
  return (nearest & own) != 0 ? ray & ~((nearest << 1) - 1) : 0;
}

/// The disks of `opp` that a disk of `own` on `square` turns over (the cell must be empty).
[[gnu::always_inline]] constexpr Bits Flips(int square, Bits own, Bits opp) {
  const Bits* r = AllRays.ray[square];
  return FlipsDown(r[0], own, opp) | FlipsDown(r[1], own, opp) | FlipsDown(r[2], own, opp) |
         FlipsDown(r[3], own, opp) | FlipsUp(r[4], own, opp) | FlipsUp(r[5], own, opp) | FlipsUp(r[6], own, opp) |
         FlipsUp(r[7], own, opp);
}

/// The up to eight cells around `square` on an 8 x 8 grid.
constexpr Bits Neighbours(int square) {
  const Bits b = Bit(square);
  const Bits sideways = Shift<1>(b & ~Bits{0x8080808080808080ULL}) | Shift<-1>(b & ~Bits{0x0101010101010101ULL});
  const Bits row = b | sideways;
  return sideways | Shift<8>(row) | Shift<-8>(row);
}

/// The cells next to any cell of `b` (and `b` itself where they touch) on the 8 x 8 grid.
constexpr Bits Around(Bits b) {
  const Bits sideways = Shift<1>(b & ~Bits{0x8080808080808080ULL}) | Shift<-1>(b & ~Bits{0x0101010101010101ULL});
  const Bits row = b | sideways;
  return sideways | Shift<8>(row) | Shift<-8>(row);
}

namespace detail {

inline constexpr Bits FirstX = 0x00000000000000FFULL;
inline constexpr Bits LastX = 0xFF00000000000000ULL;
inline constexpr Bits FirstZ = 0x0101010101010101ULL;
inline constexpr Bits LastZ = 0x8080808080808080ULL;

// The cells whose neighbour one step of S away lies off the 8 x 8 grid.
constexpr Bits Leaving(int step) {
  const int dx = step > 1 ? 1 : step < -1 ? -1 : 0;
  const int dz = step - dx * 8;
  return (dx > 0 ? LastX : dx < 0 ? FirstX : 0) | (dz > 0 ? LastZ : dz < 0 ? FirstZ : 0);
}

// For each cell, whether its neighbour one step of S away holds a bit of `b`; a step that leaves
// the 8 x 8 grid reads `off` instead.
template <int S>
constexpr Bits NeighbourIn(Bits b, Bits off) {
  constexpr Bits leaving = Leaving(S);
  return (Shift<-S>(b) & ~leaving) | (off & leaving);
}

// The cells whose line along S (both ways, within `cells`) holds no cell of `empty`.
template <int S>
constexpr Bits FullLines(Bits empty, Bits cells) {
  Bits reach = empty;
  for (int i = 0; i < 7; ++i) reach = (reach | NeighbourIn<S>(reach, 0) | NeighbourIn<-S>(reach, 0)) & cells;
  return ~reach;
}

}  // namespace detail

/// Disks of `own` that can never be turned over, whatever is played: along each of the four
/// lines through such a disk, the line is full or one neighbour is the edge or another such disk.
/// Cells outside `cells` count as the edge. A subset of the truly stable disks.
constexpr Bits StableDisks(Bits own, Bits opp, Bits cells) {
  const Bits empty = cells & ~(own | opp);
  const Bits fullX = detail::FullLines<8>(empty, cells);
  const Bits fullZ = detail::FullLines<1>(empty, cells);
  const Bits fullD = detail::FullLines<9>(empty, cells);
  const Bits fullA = detail::FullLines<7>(empty, cells);
  Bits stable = 0;
  for (;;) {
    const Bits anchor = stable | ~cells;
    const Bits next =
        own & (fullX | detail::NeighbourIn<8>(anchor, ~Bits{0}) | detail::NeighbourIn<-8>(anchor, ~Bits{0})) &
        (fullZ | detail::NeighbourIn<1>(anchor, ~Bits{0}) | detail::NeighbourIn<-1>(anchor, ~Bits{0})) &
        (fullD | detail::NeighbourIn<9>(anchor, ~Bits{0}) | detail::NeighbourIn<-9>(anchor, ~Bits{0})) &
        (fullA | detail::NeighbourIn<7>(anchor, ~Bits{0}) | detail::NeighbourIn<-7>(anchor, ~Bits{0}));
    if (next == stable) return stable;
    stable = next;
  }
}

inline int Count(Bits b) { return std::popcount(b); }
inline int LowestSquare(Bits b) { return std::countr_zero(b); }

}  // namespace reversi::bits
