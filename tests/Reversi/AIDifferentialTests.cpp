// The real computer player against the plain one on random positions of every size and level:
// every move and every value must agree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "Reversi/AI.h"
#include "Reversi/Evaluation.h"
#include "tests/Reversi/Reference/ReferenceAI.h"
#include "tests/Reversi/TestBoards.h"

namespace reversi {
namespace {

using reference::ReferenceAI;
using reference::ReferenceBoard;

#if defined(__SANITIZE_ADDRESS__)
constexpr int DefaultScale = 1;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int DefaultScale = 1;
#else
constexpr int DefaultScale = 8;
#endif
#else
constexpr int DefaultScale = 8;
#endif

// REVERSI_DIFF_SCALE multiplies the number of positions (8 in a normal build, 1 under ASan).
int Scale() {
  const char* text = std::getenv("REVERSI_DIFF_SCALE");
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : DefaultScale;
}

// A random position with the side to move able to move, whose count of empty cells lies in
// [minEmpty, maxEmpty].
Board RandomPosition(std::mt19937& rng, int size, int minEmpty, int maxEmpty) {
  for (;;) {
    const int cells = size * size - 4;
    const int target = minEmpty + static_cast<int>(rng() % static_cast<unsigned>(maxEmpty - minEmpty + 1));
    Board b = testing::RandomlyPlayed(rng, size, cells - target);
    if (!b.IsEnd() && !b.CanMove()) b = b.Pass();
    if (b.CanMove() && b.CountEmpty() >= minEmpty && b.CountEmpty() <= maxEmpty) return b;
  }
}

std::string Describe(const Board& b) {
  std::string text = "size " + std::to_string(b.Size()) + (b.Turn() == Player::Dark ? " dark" : " light") + " to move\n";
  for (int z = 0; z < b.Size(); ++z) {
    for (int x = 0; x < b.Size(); ++x) {
      const auto d = b.GetDisk(x, z);
      text += !d ? '.' : *d == Player::Dark ? 'X' : 'O';
    }
    text += '\n';
  }
  return text;
}

// Think at every level 0 to 17 against the plain player. The plain answer depends only on
// whether the level searches exactly and on its depth setting, so each distinct one is computed once.
void ExpectSameThinkAtEveryLevel(const Board& board) {
  const ReferenceBoard plain = ReferenceBoard::From(board);
  std::map<int, Position> plainAnswers;
  for (int level = 0; level <= 17; ++level) {
    const ReferenceAI plainAI(level);
    const int key = plainAI.SearchesDefinitively(plain) ? -100 : plainAI.GetGuaranteedRecursion();
    auto it = plainAnswers.find(key);
    if (it == plainAnswers.end()) it = plainAnswers.emplace(key, plainAI.Think(plain)).first;
    ASSERT_EQ(AI::Think(board, level), it->second) << "level " << level << "\n" << Describe(board);
  }
}

void ExpectSameHeuristicValues(const Board& board) {
  const ReferenceBoard plain = ReferenceBoard::From(board);
  for (const Player p : {Player::Dark, Player::Light}) {
    ASSERT_EQ(Evaluation::Evaluate(board, p), ReferenceAI::Evaluate(plain, p)) << Describe(board);
    for (const int recursion : {-1, 0, 1, 2, 3}) {
      ASSERT_EQ(AI::SearchTreeHeuristic(board, p, recursion), ReferenceAI::SearchTreeHeuristic(plain, p, recursion))
          << "recursion " << recursion << "\n" << Describe(board);
    }
  }
  for (const Position& m : board.GetMoves()) {
    ASSERT_EQ(Evaluation::CalculateOpenness(board, m.x, m.z), ReferenceAI::CalculateOpenness(plain, m.x, m.z, board.Turn()));
  }
}

void ExpectSameExactValues(const Board& board) {
  const ReferenceBoard plain = ReferenceBoard::From(board);
  ASSERT_EQ(AI::SearchTreeDefinitive(board), ReferenceAI::SearchTreeDefinitive(plain)) << Describe(board);
  for (const Player p : {Player::Dark, Player::Light}) {
    ASSERT_EQ(AI::SearchTreeDefinitive(board, p), ReferenceAI::SearchTreeDefinitive(plain, p)) << Describe(board);
  }
}

struct Band {
  int size;
  int minEmpty;
  int maxEmpty;
  int count;  // positions per unit of scale
};

std::string BandName(const ::testing::TestParamInfo<Band>& info) {
  return "Size" + std::to_string(info.param.size) + "Empty" + std::to_string(info.param.minEmpty) + "To" +
         std::to_string(info.param.maxEmpty);
}

// Bands cover the depth-limited middle game, every exact threshold and the solver's deeper
// paths (ordering, table) as far as the plain search finishes quickly.
class ThinkAgreesWithThePlainPlayer : public ::testing::TestWithParam<Band> {};

TEST_P(ThinkAgreesWithThePlainPlayer, AtEveryLevel) {
  const Band band = GetParam();
  std::mt19937 rng(static_cast<unsigned>(20261223 + band.size * 100 + band.minEmpty));
  for (int i = 0; i < band.count * Scale(); ++i) {
    ExpectSameThinkAtEveryLevel(RandomPosition(rng, band.size, band.minEmpty, band.maxEmpty));
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(ReversiAIDifferentialTests, ThinkAgreesWithThePlainPlayer,
                         ::testing::Values(Band{8, 10, 56, 40}, Band{8, 1, 7, 60}, Band{8, 8, 9, 5}, Band{6, 15, 32, 40},
                                           Band{6, 1, 9, 50}, Band{6, 10, 11, 1}, Band{4, 1, 10, 60},
                                           Band{4, 11, 12, 3}),
                         BandName);

class ValuesAgreeWithThePlainSearch : public ::testing::TestWithParam<Band> {};

TEST_P(ValuesAgreeWithThePlainSearch, HeuristicAndExact) {
  const Band band = GetParam();
  std::mt19937 rng(static_cast<unsigned>(42 + band.size * 100 + band.minEmpty));
  for (int i = 0; i < band.count * Scale(); ++i) {
    const Board board = RandomPosition(rng, band.size, band.minEmpty, band.maxEmpty);
    ExpectSameHeuristicValues(board);
    if (board.CountEmpty() <= (board.Size() == 8 ? 8 : board.Size() == 6 ? 9 : 10)) ExpectSameExactValues(board);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(ReversiAIDifferentialTests, ValuesAgreeWithThePlainSearch,
                         ::testing::Values(Band{8, 1, 56, 40}, Band{6, 1, 32, 40}, Band{4, 1, 12, 40}), BandName);

}  // namespace
}  // namespace reversi
