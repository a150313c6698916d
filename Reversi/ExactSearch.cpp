#include "Reversi/ExactSearch.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace reversi {

using bits::Bit;
using bits::Bits;

namespace {

constexpr int Infinity = 1000;
// Below this many empty cells, ordering costs more than it saves; from this many up the table
// pays. Both were tried from 5 to 8 on 60 boards of 6 x 6 and 16 of 8 x 8 with 14 empty cells:
// 6 and 6 gave the fewest nodes per second spent, 5 fewer nodes but more time.
constexpr int ShallowEmpties = 6;
constexpr int TableEmpties = 6;
// Smaller solves finish before a table would have paid for itself.
constexpr int RootTableEmpties = 11;

struct Child {
  int square;
  Bits own;
  Bits opp;
  int key;
};

}  // namespace

ExactSearch::ExactSearch(int size, int empties) : _cells(bits::CellMask(size)), _cellCount(size * size), _half(size / 2) {
  _corners = bits::Bit(bits::Square(0, 0)) | bits::Bit(bits::Square(0, size - 1)) |
             bits::Bit(bits::Square(size - 1, 0)) | bits::Bit(bits::Square(size - 1, size - 1));
  const int half = _half;
  for (int q = 0; q < 4; ++q) {
    _quadrants[q] = 0;
    for (int x = 0; x < half; ++x) {
      for (int z = 0; z < half; ++z) {
        _quadrants[q] |= Bit(bits::Square(x + (q & 1) * half, z + (q >> 1) * half));
      }
    }
  }
  if (empties >= RootTableEmpties) {
    // One table per thread, kept between searches: clearing megabytes would cost more than a
    // small solve. Entries of earlier searches are told apart by their generation.
    struct Table {
      std::vector<Entry> entries;
      std::uint32_t generation = 0;
    };
    thread_local Table table;
    const std::size_t wanted = std::size_t{1} << (empties >= 18 ? 20 : empties >= 14 ? 16 : 13);
    if (table.entries.size() < wanted) {
      table.entries.assign(wanted, Entry{});
      table.generation = 0;
    }
    if (++table.generation == 0) {
      table.entries.assign(table.entries.size(), Entry{});
      table.generation = 1;
    }
    _table = table.entries.data();
    _tableMask = table.entries.size() - 1;
    _generation = table.generation;
  }
}

Bits ExactSearch::OddQuadrants(Bits empty) const {
  Bits odd = 0;
  for (const Bits q : _quadrants) {
    if ((bits::Count(empty & q) & 1) != 0) odd |= q;
  }
  return odd;
}

ExactSearch::Entry* ExactSearch::Probe(Bits own, Bits opp) {
  const std::uint64_t h = (own * 0x9E3779B97F4A7C15ULL) ^ ((opp + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL);
  return &_table[(h ^ (h >> 29)) & _tableMask];
}

int ExactSearch::Solve(Bits own, Bits opp, int alpha, int beta) {
  // No margin lies outside plus or minus the number of cells, so a window reaching past that
  // only delays the cut-offs; every value the narrower search returns is still a true bound.
  const int most = _cellCount;
  if (alpha >= most) return most;
  if (beta <= -most) return -most;
  alpha = std::max(alpha, -most);
  beta = std::min(beta, most);
  const int empties = bits::Count(_cells & ~(own | opp));
  if (empties < ShallowEmpties) return SolveShallow(own, opp, alpha, beta, empties, false);
  return SolveDeep(own, opp, alpha, beta, empties);
}

int ExactSearch::SolveLast(Bits own, Bits opp, int square) const {
  const int diff = bits::Count(own) - bits::Count(opp);
  if (const int n = bits::Count(bits::Flips(square, own, opp)); n > 0) return diff + 2 * n + 1;
  if (const int n = bits::Count(bits::Flips(square, opp, own)); n > 0) return diff - 2 * n - 1;
  return diff;
}

// Two cells left: both orders and both passes spelled out, without the general node's work.
int ExactSearch::SolveTwo(Bits own, Bits opp, int alpha, int beta, int first, int second) {
  ++_nodes;
  int best = -Infinity;
  if (const Bits flips = bits::Flips(first, own, opp); flips != 0) {
    best = -SolveLast(opp & ~flips, own | flips | Bit(first), second);
    if (best >= beta) return best;
  }
  if (const Bits flips = bits::Flips(second, own, opp); flips != 0) {
    const int v = -SolveLast(opp & ~flips, own | flips | Bit(second), first);
    if (v > best) best = v;
  }
  if (best > -Infinity) return best;
  // The side to move passes; the other side moves if it can.
  int worst = Infinity;
  if (const Bits flips = bits::Flips(first, opp, own); flips != 0) {
    worst = SolveLast(own & ~flips, opp | flips | Bit(first), second);
    if (worst <= alpha) return worst;
  }
  if (const Bits flips = bits::Flips(second, opp, own); flips != 0) {
    const int v = SolveLast(own & ~flips, opp | flips | Bit(second), first);
    if (v < worst) worst = v;
  }
  if (worst < Infinity) return worst;
  return bits::Count(own) - bits::Count(opp);
}

// Three cells left: a cell alone in its region first, the rest by position, and no move list.
int ExactSearch::SolveThree(Bits own, Bits opp, int alpha, int beta, Bits empty, bool passed) {
  ++_nodes;
  int a = bits::LowestSquare(empty);
  empty &= empty - 1;
  int b = bits::LowestSquare(empty);
  int c = bits::LowestSquare(empty & (empty - 1));
  const int qa = Quadrant(a);
  const int qb = Quadrant(b);
  const int qc = Quadrant(c);
  if (qa == qb && qa != qc) {
    std::swap(a, c);
  } else if (qa == qc && qa != qb) {
    std::swap(a, b);
  }
  const int order[3][3] = {{a, b, c}, {b, a, c}, {c, a, b}};
  int best = -Infinity;
  for (const auto& [sq, first, second] : order) {
    const Bits flips = bits::Flips(sq, own, opp);
    if (flips == 0) continue;
    const int v = -SolveTwo(opp & ~flips, own | flips | Bit(sq), -beta, -alpha, first, second);
    if (v > best) {
      best = v;
      if (v > alpha) {
        alpha = v;
        if (alpha >= beta) return best;
      }
    }
  }
  if (best > -Infinity) return best;
  if (passed) return bits::Count(own) - bits::Count(opp);
  const Bits left = Bit(a) | Bit(b) | Bit(c);
  return -SolveThree(opp, own, -beta, -alpha, left, true);
}

int ExactSearch::Quadrant(int square) const {
  return (bits::SquareX(square) >= _half ? 1 : 0) + (bits::SquareZ(square) >= _half ? 2 : 0);
}

// Few cells are left: trying each empty cell is cheaper than generating the moves.
int ExactSearch::SolveShallow(Bits own, Bits opp, int alpha, int beta, int empties, bool passed) {
  ++_nodes;
  const Bits empty = _cells & ~(own | opp);
  if (empties == 0) return bits::Count(own) - bits::Count(opp);
  if (empties == 1) return SolveLast(own, opp, bits::LowestSquare(empty));
  if (empties == 2) {
    const int first = bits::LowestSquare(empty);
    return SolveTwo(own, opp, alpha, beta, first, bits::LowestSquare(empty & (empty - 1)));
  }
  if (empties == 3) return SolveThree(own, opp, alpha, beta, empty, passed);
  // Cells in regions with an odd number of empty cells first: the last move in a region is
  // usually worth having.
  const Bits odd = OddQuadrants(empty);
  // Only cells next to an opposing disk can capture.
  const Bits candidates = empty & bits::Around(opp);
  int best = -Infinity;
  bool moved = false;
  for (const Bits part : {candidates & odd, candidates & ~odd}) {
    for (Bits m = part; m != 0; m &= m - 1) {
      const int sq = bits::LowestSquare(m);
      const Bits flips = bits::Flips(sq, own, opp);
      if (flips == 0) continue;
      moved = true;
      const int v = -SolveShallow(opp & ~flips, own | flips | Bit(sq), -beta, -alpha, empties - 1, false);
      if (v > best) {
        best = v;
        if (v > alpha) {
          alpha = v;
          if (alpha >= beta) return best;
        }
      }
    }
  }
  if (moved) return best;
  if (passed) return bits::Count(own) - bits::Count(opp);
  return -SolveShallow(opp, own, -beta, -alpha, empties, true);
}

int ExactSearch::SolveDeep(Bits own, Bits opp, int alpha, int beta, int empties) {
  if (empties < ShallowEmpties) return SolveShallow(own, opp, alpha, beta, empties, false);
  ++_nodes;
  // The opponent keeps its stable disks to the end, which caps the margin. Below this depth
  // the test cost more than it saved (300 boards of 6 x 6 with 14 empty cells).
  if (alpha >= _cellCount - 2 * bits::Count(opp)) {
    const int most = _cellCount - 2 * bits::Count(bits::StableDisks(opp, own, _cells));
    if (most <= alpha) return most;
  }
  const Bits moves = bits::Moves(own, opp, _cells);
  if (moves == 0) {
    if (bits::Moves(opp, own, _cells) == 0) return bits::Count(own) - bits::Count(opp);
    return -SolveDeep(opp, own, -beta, -alpha, empties);
  }

  Entry* entry = nullptr;
  int hashMove = -1;
  if (_table != nullptr && empties >= TableEmpties) {
    entry = Probe(own, opp);
    if (entry->generation == _generation && entry->own == own && entry->opp == opp) {
      if (entry->lower >= beta) return entry->lower;
      if (entry->upper <= alpha) return entry->upper;
      if (entry->lower == entry->upper) return entry->lower;
      if (entry->lower > alpha) alpha = entry->lower;
      if (entry->upper < beta) beta = entry->upper;
      hashMove = entry->best;
    }
  }
  const int alphaIn = alpha;
  int best = -Infinity;
  int bestSquare = -1;
  bool first = true;
  // The first child gets the whole window, the others a null window first and the whole one
  // only when they beat alpha; true when the node is cut.
  const auto search = [&](int square, Bits childOwn, Bits childOpp) {
    int v;
    if (first) {
      first = false;
      v = -SolveDeep(childOwn, childOpp, -beta, -alpha, empties - 1);
    } else {
      v = -SolveDeep(childOwn, childOpp, -alpha - 1, -alpha, empties - 1);
      if (v > alpha && v < beta) v = -SolveDeep(childOwn, childOpp, -beta, -v, empties - 1);
    }
    if (v > best) {
      best = v;
      bestSquare = square;
      if (v > alpha) alpha = v;
    }
    return alpha >= beta;
  };

  Bits rest = moves;
  // The move that was best here before often cuts again, which spares ordering the others.
  if (hashMove >= 0 && (moves & Bit(hashMove)) != 0) {
    rest &= ~Bit(hashMove);
    const Bits flips = bits::Flips(hashMove, own, opp);
    if (search(hashMove, opp & ~flips, own | flips | Bit(hashMove))) rest = 0;
  }

  // Fastest first: the reply that leaves the opponent the fewest moves usually refutes.
  std::array<Child, 64> children;
  int count = 0;
  for (Bits m = rest; m != 0; m &= m - 1) {
    const int sq = bits::LowestSquare(m);
    const Bits flips = bits::Flips(sq, own, opp);
    Child& c = children[count++];
    c.square = sq;
    c.own = opp & ~flips;
    c.opp = own | flips | Bit(sq);
    // A child already known to be bad enough for the opponent cuts this node at once.
    if (entry != nullptr && empties - 1 >= TableEmpties) {
      const Entry* known = Probe(c.own, c.opp);
      if (known->generation == _generation && known->own == c.own && known->opp == c.opp && -known->upper >= beta) {
        return -known->upper;
      }
    }
    const Bits replies = bits::Moves(c.own, c.opp, _cells);
    const Bits frontier = bits::Around(c.opp) & _cells & ~(c.own | c.opp);
    // Replies (corner replies twice), then our disks next to empty cells, less the corners we
    // hold; these weights needed a quarter fewer nodes than plain mobility at 16 empty cells.
    c.key = (bits::Count(replies) + bits::Count(replies & _corners)) * 16 + bits::Count(frontier) * 6 -
            bits::Count(c.opp & _corners) * 16;
  }
  for (int i = 1; i < count; ++i) {
    for (int j = i; j > 0 && children[j].key < children[j - 1].key; --j) std::swap(children[j], children[j - 1]);
  }
  for (int i = 0; i < count; ++i) {
    if (search(children[i].square, children[i].own, children[i].opp)) break;
  }

  if (entry != nullptr) {
    if (entry->generation != _generation || entry->own != own || entry->opp != opp) {
      *entry = Entry{own, opp, _generation, -100, 100, -1};
    }
    if (best > alphaIn) entry->lower = static_cast<std::int8_t>(best);
    if (best < beta) entry->upper = static_cast<std::int8_t>(best);
    entry->best = static_cast<std::int8_t>(bestSquare);
  }
  return best;
}

Position ExactSearch::Root(const Board& board) {
  const Bits own = board.Disks(board.Turn());
  const Bits opp = board.Disks(Opponent(board.Turn()));
  const int value = Solve(own, opp, -Infinity, Infinity);
  // The best value is known; the choice is the first move in board order that reaches it, and
  // proving that a move reaches a known value needs only a null window.
  const Bits moves = bits::Moves(own, opp, _cells);
  for (Bits m = moves; m != 0; m &= m - 1) {
    const int sq = bits::LowestSquare(m);
    const Bits flips = bits::Flips(sq, own, opp);
    if (-Solve(opp & ~flips, own | flips | Bit(sq), -value, -value + 1) >= value) {
      return {bits::SquareX(sq), bits::SquareZ(sq)};
    }
  }
  const int first = bits::LowestSquare(moves);
  return {bits::SquareX(first), bits::SquareZ(first)};
}

}  // namespace reversi
