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

// Runs of at most six opposing disks fit between two cells of an 8 x 8 board.
template <int S>
constexpr Bits RunFrom(Bits start, Bits opp) {
  Bits run = opp & Shift<S>(start);
  run |= opp & Shift<S>(run);
  run |= opp & Shift<S>(run);
  run |= opp & Shift<S>(run);
  run |= opp & Shift<S>(run);
  run |= opp & Shift<S>(run);
  return run;
}

/// Every empty cell of `cells` where the owner of `own` captures something.
constexpr Bits Moves(Bits own, Bits opp, Bits cells) {
  const Bits inner = opp & InnerZ;
  Bits moves = Shift<-9>(RunFrom<-9>(own, inner));
  moves |= Shift<-8>(RunFrom<-8>(own, opp));
  moves |= Shift<-7>(RunFrom<-7>(own, inner));
  moves |= Shift<-1>(RunFrom<-1>(own, inner));
  moves |= Shift<1>(RunFrom<1>(own, inner));
  moves |= Shift<7>(RunFrom<7>(own, inner));
  moves |= Shift<8>(RunFrom<8>(own, opp));
  moves |= Shift<9>(RunFrom<9>(own, inner));
  return moves & cells & ~(own | opp);
}

template <int S>
constexpr Bits FlipsTowards(Bits move, Bits own, Bits opp) {
  const Bits run = RunFrom<S>(move, opp);
  return (Shift<S>(run) & own) != 0 ? run : 0;
}

/// The disks of `opp` that a disk of `own` on `square` turns over (the cell must be empty).
constexpr Bits Flips(int square, Bits own, Bits opp) {
  const Bits move = Bit(square);
  const Bits inner = opp & InnerZ;
  return FlipsTowards<-9>(move, own, inner) | FlipsTowards<-8>(move, own, opp) |
         FlipsTowards<-7>(move, own, inner) | FlipsTowards<-1>(move, own, inner) |
         FlipsTowards<1>(move, own, inner) | FlipsTowards<7>(move, own, inner) |
         FlipsTowards<8>(move, own, opp) | FlipsTowards<9>(move, own, inner);
}

/// The up to eight cells around `square` on an 8 x 8 grid.
constexpr Bits Neighbours(int square) {
  const Bits b = Bit(square);
  const Bits sideways = Shift<1>(b & ~Bits{0x8080808080808080ULL}) | Shift<-1>(b & ~Bits{0x0101010101010101ULL});
  const Bits row = b | sideways;
  return sideways | Shift<8>(row) | Shift<-8>(row);
}

inline int Count(Bits b) { return std::popcount(b); }
inline int LowestSquare(Bits b) { return std::countr_zero(b); }

}  // namespace reversi::bits
