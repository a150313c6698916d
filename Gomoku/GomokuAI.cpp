/*
 * Chooses the computer's move by rating free points near stones and taking the highest.
 * AnalyseScore shuffles the point list, then RatePoint judges each candidate twice, as if either
 * colour played there. GetInfo walks the four lines through the point and tallies runs and one-gap
 * shapes into a CombleInfo, which the two rating functions turn into a number per difficulty. The
 * generator, the list order and the difficulty carry over between moves. CheckWin relies on the
 * same run counting.
 */
#include "Gomoku/GomokuAI.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace gomoku {
namespace {

struct Direction {
  int dx;
  int dy;
};

// The tally walks the lines in this order; the order matters only for the flags of lines of six
// or more, where the last line examined wins.
constexpr std::array<Direction, 4> TallyDirections{{{1, 1}, {1, 0}, {1, -1}, {0, 1}}};
constexpr std::array<Direction, 4> LineDirections{{{0, 1}, {1, 1}, {1, 0}, {1, -1}}};

using Counter = std::int32_t GomokuAI::CombleInfo::*;
// Indexed by the number of stones. Slots 0 and 1 are null, so the tally functions must return for
// lengths below 2 and from 6 up before they index.
constexpr std::array<Counter, 6> CombleCounters{nullptr,
                                                nullptr,
                                                &GomokuAI::CombleInfo::Comble2,
                                                &GomokuAI::CombleInfo::Comble3,
                                                &GomokuAI::CombleInfo::Comble4,
                                                &GomokuAI::CombleInfo::Comble5};
constexpr std::array<Counter, 6> LiveCounters{nullptr,
                                              nullptr,
                                              &GomokuAI::CombleInfo::Live2,
                                              &GomokuAI::CombleInfo::Live3,
                                              &GomokuAI::CombleInfo::Live4,
                                              &GomokuAI::CombleInfo::Live5};
constexpr std::array<Counter, 6> DushCounters{nullptr,
                                              nullptr,
                                              &GomokuAI::CombleInfo::Dush2,
                                              &GomokuAI::CombleInfo::Dush3,
                                              &GomokuAI::CombleInfo::Dush4,
                                              &GomokuAI::CombleInfo::Dush5};
constexpr std::array<Counter, 6> LiveJumpCounters{nullptr,
                                                  nullptr,
                                                  &GomokuAI::CombleInfo::LiveJump2,
                                                  &GomokuAI::CombleInfo::LiveJump3,
                                                  &GomokuAI::CombleInfo::LiveJump4,
                                                  &GomokuAI::CombleInfo::LiveJump5};
constexpr std::array<Counter, 6> DushJumpCounters{nullptr,
                                                  nullptr,
                                                  &GomokuAI::CombleInfo::DushJump2,
                                                  &GomokuAI::CombleInfo::DushJump3,
                                                  &GomokuAI::CombleInfo::DushJump4,
                                                  &GomokuAI::CombleInfo::DushJump5};

/// One rating per difficulty, indexed by AIDifficulty.
using Rating = std::array<int, 3>;

bool IsOpen(const NoteGrid& stageNotes, long long x, long long y) {
  // The bounds test has to come first, since it keeps coordinates off the board from indexing the
  // grid.
  return IsOnStage(x, y) && stageNotes[x][y] == GomokuNote::None;
}

std::size_t DifficultyIndex(AIDifficulty difficulty) {
  switch (difficulty) {
    case AIDifficulty::Easy:
    case AIDifficulty::Normal:
    case AIDifficulty::Hard:
      return static_cast<std::size_t>(difficulty);
  }
  throw std::invalid_argument("unknown Gomoku difficulty");
}

// The first matching line decides, so the order is part of the rating: two Dush4 give 90 on Hard
// through the sum of fours and never reach the 60 of a single one. The values interleave with
// those of DefenceRating: completing one's own five (100) beats blocking a five (95), which beats
// making a Live4 (91), which beats blocking one (86).
Rating AttackRating(const GomokuAI::CombleInfo& info) {
  const int fours = info.Dush4 + info.DushJump4;
  const int openThrees = info.Live3 + info.LiveJump3;
  const int closedThrees = info.Dush3 + info.DushJump3;
  const int openTwos = info.Live2 + info.LiveJump2;
  if (info.Comble5 > 0 || info.Comble5Plus) return {100, 100, 100};
  if (info.Live4 > 0) return {91, 91, 91};
  if (fours >= 2) return {58, 58, 90};
  if (openThrees >= 2) return {48, 48, 80};
  if (openThrees == 1 && closedThrees >= 1) return {59, 59, 70};
  if (info.Dush4 > 0) return {30, 60, 60};
  if (info.DushJump4 > 0) return {59, 59, 59};
  if (info.Live3 > 0) return {30, 50, 50};
  if (info.LiveJump3 > 0) return {49, 49, 49};
  if (openTwos >= 3) return {20, 20, 41};
  if (openTwos == 2) return {19, 19, 40};
  if (info.Dush3 > 0) return {30, 30, 30};
  if (info.DushJump3 > 0) return {29, 29, 29};
  if (info.Live2 > 0) return {20, 20, 20};
  if (info.LiveJump2 > 0) return {19, 19, 19};
  if (info.Dush2 > 0) return {10, 10, 10};
  if (info.DushJump2 > 0) return {9, 9, 9};
  return {1, 1, 1};
}

// Rates the shape the other colour would get at the point. Jump shapes count only through the two
// sums: a LiveJump3 with all other counters at zero rates 1 here, against 49 in AttackRating.
Rating DefenceRating(const GomokuAI::CombleInfo& info) {
  const int fours = info.Dush4 + info.DushJump4;
  const int openThrees = info.Live3 + info.LiveJump3;
  if (info.Comble5 > 0 || info.Comble5Plus) return {95, 95, 95};
  if (info.Live4 > 0) return {86, 86, 86};
  if (fours >= 2) return {38, 85, 85};
  if (fours == 1 && openThrees >= 1) return {37, 84, 84};
  if (fours == 0 && openThrees >= 2) return {34, 75, 75};
  if (info.Live3 > 0 && info.Dush3 > 0) return {34, 55, 55};
  if (info.Dush4 > 0) return {39, 39, 39};
  if (info.Live3 > 0) return {35, 35, 35};
  if (info.Live2 >= 2) return {35, 35, 35};
  if (info.Dush3 > 0) return {25, 25, 25};
  if (info.Live2 == 1) return {15, 15, 15};
  if (info.Dush2 > 0) return {5, 5, 5};
  return {1, 1, 1};
}

void TallyRun(GomokuAI::CombleInfo& info, int length, int closedEnds) {
  if (length >= 6) {
    info.Comble5Plus = true;
    info.Live5Plus = closedEnds == 0;
    info.Dush5Plus = closedEnds == 1;
    return;
  }
  if (length < 2) return;
  // Every run of 2 to 5 is counted here whatever its ends; one closed on both sides adds to no
  // other counter. A run of 3 with one closed end raises Comble3 and Dush3.
  ++(info.*CombleCounters[length]);
  if (closedEnds == 0) ++(info.*LiveCounters[length]);
  if (closedEnds == 1) ++(info.*DushCounters[length]);
}

void TallyJump(GomokuAI::CombleInfo& info, int stones, bool open) {
  if (stones >= 6) {
    info.LiveJump5Plus = open;
    info.DushJump5Plus = !open;
    return;
  }
  if (stones < 2) return;
  ++(info.*(open ? LiveJumpCounters : DushJumpCounters)[stones]);
}

}  // namespace

GomokuAI::GomokuAI() {
  std::random_device entropy;
  // A full state's worth of entropy: a 32-bit seed alone could reach only 2^32 of the 225! orders.
  std::array<std::uint32_t, std::mt19937::state_size> words{};
  // std::ref is needed because std::random_device can't be copied and std::generate takes its
  // generator by value.
  std::generate(words.begin(), words.end(), std::ref(entropy));
  std::seed_seq sequence(words.begin(), words.end());
  _random.seed(sequence);
  Init(StageSize);
}

GomokuAI::GomokuAI(std::uint32_t seed) : _random(seed) {
  Init(StageSize);
}

void GomokuAI::SetDifficulty(AIDifficulty difficulty) {
  // Called only for its check: an unknown value throws here, before the stored difficulty changes.
  DifficultyIndex(difficulty);
  _difficulty = difficulty;
}

void GomokuAI::Seed(std::uint32_t seed) {
  // Resets the generator alone; the point list keeps the order earlier shuffles left until Init
  // rebuilds it.
  _random.seed(seed);
}

void GomokuAI::Init(int size) {
  // Checked before the list is cleared, so a rejected size leaves the old list intact. A size
  // below StageSize lists only the points from (0, 0) up to size - 1 on each axis.
  if (size < 1 || size > StageSize) throw std::invalid_argument("Gomoku board size out of range");
  _randomPositionList.clear();
  _randomPositionList.reserve(static_cast<std::size_t>(size * size));
  for (int x = 0; x < size; ++x) {
    for (int y = 0; y < size; ++y) _randomPositionList.push_back({x, y});
  }
}

StagePoint GomokuAI::Play(const NoteGrid& stageNotes, bool blackTurn) {
  return AnalyseScore(stageNotes, blackTurn);
}

StagePoint GomokuAI::AnalyseScore(const NoteGrid& stageNotes, bool blackTurn) {
  RefreshRandomPositionList();
  // Ratings are at least 1, so any candidate beats this start value. With no candidate, as on an
  // empty board, the answer stays {0, 0}.
  int best = 0;
  StagePoint answer{0, 0};
  for (const StagePoint point : _randomPositionList) {
    if (!IsCandidate(stageNotes, point.x, point.y)) continue;
    const int value = RatePoint(stageNotes, blackTurn, point.x, point.y, _difficulty);
    // The strict comparison keeps the first of equally rated points, and the shuffle before makes
    // that a random choice among them.
    if (value > best) {
      best = value;
      answer = point;
    }
  }
  return answer;
}

bool GomokuAI::IsCandidate(const NoteGrid& stageNotes, int x, int y) {
  return stageNotes[x][y] == GomokuNote::None && HasNoteAround(stageNotes, x, y, SearchRadius);
}

int GomokuAI::RatePoint(const NoteGrid& stageNotes, bool blackTurn, int x, int y, AIDifficulty difficulty) {
  const int attack = GetScore(GetInfo(stageNotes, blackTurn, x, y), true, difficulty);
  const int defence = GetScore(GetInfo(stageNotes, !blackTurn, x, y), false, difficulty);
  // Taking the larger value lets one point serve as attack or block. A point that completes the
  // opponent's five (95) is preferred to one that only makes an own Live4 (91).
  return std::max(attack, defence);
}

void GomokuAI::RefreshRandomPositionList() {
  // Fisher-Yates with an unbiased draw: every order is reachable and equally likely.
  for (std::size_t i = _randomPositionList.size(); i > 1; --i) {
    // The draw covers 0 to i - 1, so an entry may be swapped with itself; leaving that out would
    // make some orders unreachable.
    const std::size_t j = UniformBelow(static_cast<std::uint32_t>(i));
    std::swap(_randomPositionList[i - 1], _randomPositionList[j]);
  }
}

std::uint32_t GomokuAI::UniformBelow(std::uint32_t bound) {
  // Lemire's multiply-and-reject; written out rather than std::uniform_int_distribution so
  // that a seed replays the same games with every standard library.
  std::uint64_t product = std::uint64_t{_random()} * bound;
  auto low = static_cast<std::uint32_t>(product);
  // The threshold is smaller than bound, so a low half of at least bound is accepted without the
  // division. For bound 225 the threshold is 121, and draws whose low half is below that are
  // repeated.
  if (low < bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      product = std::uint64_t{_random()} * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  // The high half is the result and lies below bound: a draw of 2^31 with bound 225 gives 112.
  return static_cast<std::uint32_t>(product >> 32);
}

int GomokuAI::GetScore(const CombleInfo& info, bool attacking) const {
  return GetScore(info, attacking, _difficulty);
}

int GomokuAI::GetScore(const CombleInfo& info, bool attacking, AIDifficulty difficulty) {
  const Rating rating = attacking ? AttackRating(info) : DefenceRating(info);
  return rating[DifficultyIndex(difficulty)];
}

bool GomokuAI::HasNoteAround(const NoteGrid& stageNotes, int x, int y, int radius) {
  // The window is clamped to the board, so the loops can index without a test; the sums are
  // widened first so that a large radius can't overflow.
  const long long fromX = std::max<long long>(0LL + x - radius, 0);
  const long long toX = std::min<long long>(0LL + x + radius, StageSize);
  const long long fromY = std::max<long long>(0LL + y - radius, 0);
  const long long toY = std::min<long long>(0LL + y + radius, StageSize);
  for (long long i = fromX; i < toX; ++i) {
    for (long long j = fromY; j < toY; ++j) {
      if (stageNotes[i][j] != GomokuNote::None) return true;
    }
  }
  return false;
}

// Treats the point as already holding a stone of the colour, without reading what is there. With
// black at (5, 7) and (6, 7) and the point (7, 7), direction (1, 0) gives a = 1, b = 3 and length
// 3. The ends are then (8, 7) and (4, 7): both free makes a Live3, one blocked a Dush3.
GomokuAI::CombleInfo GomokuAI::GetInfo(const NoteGrid& stageNotes, bool forBlack, int x, int y) {
  CombleInfo info;
  for (const auto [dx, dy] : TallyDirections) {
    const int a = GetCombleNum(stageNotes, forBlack, x, y, dx, dy);
    const int b = GetCombleNum(stageNotes, forBlack, x, y, -dx, -dy);
    // Both counts include the point itself, hence the minus one.
    const int length = a + b - 1;
    const long long plusX = 0LL + x + 1LL * a * dx, plusY = 0LL + y + 1LL * a * dy;
    const long long minusX = 0LL + x - 1LL * b * dx, minusY = 0LL + y - 1LL * b * dy;
    const bool plusOpen = IsOpen(stageNotes, plusX, plusY);
    const bool minusOpen = IsOpen(stageNotes, minusX, minusY);
    TallyRun(info, length, int{!plusOpen} + int{!minusOpen});

    // One-gap shapes: the gap is the open end itself, followed by more of the colour's stones.
    int plusStones = 0;
    bool plusLive = false;
    if (plusOpen) {
      // Counting from the gap includes the gap as 1, so one is taken off to leave the stones
      // behind it. In the example above, another black stone at (9, 7) gives beyond = 1 and a jump
      // shape of 4.
      const int beyond =
          GetCombleNum(stageNotes, forBlack, static_cast<int>(plusX), static_cast<int>(plusY), dx, dy) - 1;
      if (beyond >= 1) plusStones = length + beyond;
      // A jump shape is live only if the near end on the other side and the cell after the far
      // stones are both free.
      plusLive = minusOpen && IsOpen(stageNotes, plusX + 1LL * (beyond + 1) * dx, plusY + 1LL * (beyond + 1) * dy);
    }
    int minusStones = 0;
    bool minusLive = false;
    if (minusOpen) {
      const int beyond =
          GetCombleNum(stageNotes, forBlack, static_cast<int>(minusX), static_cast<int>(minusY), -dx, -dy) - 1;
      if (beyond >= 1) minusStones = length + beyond;
      minusLive = plusOpen && IsOpen(stageNotes, minusX - 1LL * (beyond + 1) * dx, minusY - 1LL * (beyond + 1) * dy);
    }
    if (plusStones > 0 || minusStones > 0) {
      // Equal totals take the shape on the minus side.
      const bool open = plusStones > minusStones ? plusLive : minusLive;
      // At most one jump shape is tallied per line, in addition to the run already counted, so the
      // same stones can raise Live3 and LiveJump4 together.
      TallyJump(info, std::max(plusStones, minusStones), open);
    }
  }
  return info;
}

int GomokuAI::GetCombleNum(const NoteGrid& stageNotes, bool forBlack, int x, int y, int deltaX, int deltaY) {
  // A zero step would stay on the same cell and never leave the loop once that cell holds the
  // colour.
  if (deltaX == 0 && deltaY == 0) throw std::invalid_argument("a run needs a direction");
  const GomokuNote note = NoteOf(forBlack);
  long long stepX = 0LL + x + deltaX;
  long long stepY = 0LL + y + deltaY;
  // Starts at 1 for the given point, whatever it holds, so the result is never 0.
  int count = 1;
  while (IsOnStage(stepX, stepY) && stageNotes[stepX][stepY] == note) {
    ++count;
    stepX += deltaX;
    stepY += deltaY;
  }
  return count;
}

int GomokuAI::GetMaxCombleNum(const NoteGrid& stageNotes, bool forBlack, int x, int y) {
  int longest = 0;
  for (const auto [dx, dy] : LineDirections) {
    const int length =
        GetCombleNum(stageNotes, forBlack, x, y, dx, dy) + GetCombleNum(stageNotes, forBlack, x, y, -dx, -dy) - 1;
    longest = std::max(longest, length);
  }
  return longest;
}

bool GomokuAI::CheckWin(const NoteGrid& stageNotes, bool forBlack, int x, int y) {
  // Six or more in a row win as well as five. Only lines through the given point are examined and
  // its content isn't checked, so pass the stone just played and its colour.
  return GetMaxCombleNum(stageNotes, forBlack, x, y) > 4;
}

}  // namespace gomoku
