/*
 * Checks the board's rules against hand-drawn positions, a plain reference board and known leaf
 * counts. Boards are used as values: Place and Pass return a new one, so a game advances by
 * assigning the result back. A cell is (x, z), with z the drawn row and x the index within it.
 * Lists of cells are compared in order: moves and disk positions by x and then z, turnovers by
 * direction.
 */
#include "Reversi/Board.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "Reversi/Errors.h"
#include "Reversi/Perft.h"
#include "tests/Reversi/Reference/ReferenceAI.h"
#include "tests/Reversi/TestBoards.h"

namespace reversi {
namespace {

using testing::Drawn;
using V = std::vector<Position>;

TEST(ReversiBoardTests, InitialEightByEightHasFourCentreDisksAndDarkToMove) {
  const Board board;
  EXPECT_EQ(board.Size(), 8);
  EXPECT_EQ(board.Turn(), Player::Dark);
  EXPECT_DOUBLE_EQ(board.FillRate(), 0.0625);
  EXPECT_EQ(board.Count(Player::Dark), 2);
  EXPECT_EQ(board.Count(Player::Light), 2);
  EXPECT_EQ(board.Balance(Player::Dark), 0);
  EXPECT_EQ(board.Balance(Player::Light), 0);
  EXPECT_EQ(board.DiskPositions(Player::Dark), (V{{3, 3}, {4, 4}}));
  EXPECT_EQ(board.DiskPositions(Player::Light), (V{{3, 4}, {4, 3}}));
  EXPECT_EQ(board.CountEmpty(), 60);
}

TEST(ReversiBoardTests, InitialMovesOfBothSidesAreTheStandardFour) {
  const Board board;
  EXPECT_EQ(board.GetMoves(), (V{{2, 4}, {3, 5}, {4, 2}, {5, 3}}));
  for (const Position& m : board.GetMoves()) EXPECT_EQ(board.CountTurnovers(m.x, m.z), 1);
  EXPECT_EQ(board.GetTurnovers(2, 4), (V{{3, 4}}));
  EXPECT_EQ(board.GetMoves(Player::Light), (V{{2, 3}, {3, 2}, {4, 5}, {5, 4}}));
}

TEST(ReversiBoardTests, SmallerSizesStartWithTheCentrePatternAndOtherSizesFail) {
  for (const int size : {4, 6}) {
    const Board board(size);
    const int a = size / 2;
    EXPECT_EQ(board.DiskPositions(Player::Dark), (V{{a - 1, a - 1}, {a, a}})) << size;
    EXPECT_EQ(board.DiskPositions(Player::Light), (V{{a - 1, a}, {a, a - 1}})) << size;
    EXPECT_EQ(board.CountEmpty(), size * size - 4);
    EXPECT_EQ(board.GetMoves().size(), 4u);
  }
  // -8 squared is 64, the cell count of a valid board, so the size itself has to be checked and
  // not just its square.
  for (const int size : {5, 0, 10, -8}) EXPECT_THROW(Board{size}, std::invalid_argument) << size;
}

TEST(ReversiBoardTests, PlaceReturnsANewBoardAndLeavesTheOldOne) {
  const Board before;
  const Board copy = Board::Copy(before);
  const Board after = before.Place(2, 4);
  EXPECT_EQ(before, copy);
  EXPECT_TRUE(before.IsEmpty(2, 4));
  EXPECT_EQ(before.GetDisk(3, 4), Player::Light);
  EXPECT_EQ(after.GetDisk(2, 4), Player::Dark);
  EXPECT_EQ(after.GetDisk(3, 4), Player::Dark);
  EXPECT_EQ(after.Turn(), Player::Light);
  EXPECT_EQ(after.Count(Player::Dark), 4);
  EXPECT_EQ(after.Count(Player::Light), 1);
}

TEST(ReversiBoardTests, IllegalPlaceFailsAndChangesNothing) {
  const Board board;
  // Empty but captures nothing, and occupied.
  EXPECT_THROW((void)board.Place(0, 0), InvalidOperationError);
  EXPECT_THROW((void)board.Place(3, 3), InvalidOperationError);
  // A cell off the board counts as an illegal move here, not as the std::out_of_range that
  // GetTurnovers throws for it.
  EXPECT_THROW((void)board.Place(-1, 2), InvalidOperationError);
  EXPECT_EQ(board, Board());
}

TEST(ReversiBoardTests, MultiDirectionCaptureListsRunsInDirectionOrderNearestFirst) {
  // Dark on (3, 3) captures six runs; the two toward (1, 5) and (5, 5) end on empty cells.
  const Board board = Drawn({"X..X..X.",
                             ".O.O.O..",
                             "..OOO...",
                             "XOO.OX..",
                             "..OOO...",
                             "...O....",
                             "...X....",
                             "........"},
                            Player::Dark);
  // Directions go through x steps -1, 0, 1 and, within each, z steps -1, 0, 1. So (2, 2), (1, 1),
  // closed by the dark disk at (0, 0), come first and the single (4, 3), closed by (5, 3), comes
  // last. Five runs of two and one of one make the 11 disks that Light loses below.
  const V expected{{2, 2}, {1, 1}, {2, 3}, {1, 3}, {3, 2}, {3, 1}, {3, 4}, {3, 5}, {4, 2}, {5, 1}, {4, 3}};
  EXPECT_EQ(board.GetTurnovers(3, 3), expected);
  const Board after = board.Place(3, 3);
  for (const Position& p : expected) EXPECT_EQ(after.GetDisk(p.x, p.z), Player::Dark);
  EXPECT_EQ(after.GetDisk(2, 4), Player::Light);
  EXPECT_EQ(after.GetDisk(4, 4), Player::Light);
  EXPECT_EQ(after.Count(Player::Light), board.Count(Player::Light) - 11);
}

TEST(ReversiBoardTests, RunsWithoutAnOwnDiskBehindThemAreNotCaptured) {
  // From (0, 5) the light run along z reaches the edge, with a dark disk just round the corner
  // of the bit layout at (1, 0); the run along x reaches an empty cell.
  const Board board = Drawn({".X......",
                             "........",
                             "........",
                             "........",
                             "........",
                             ".OO.....",
                             "O.......",
                             "O......."},
                            Player::Dark);
  // A run that went on past (0, 7) into the next column's bits would meet the dark disk at (1, 0)
  // and capture two disks, so an empty list shows that the edge ends it.
  EXPECT_TRUE(board.GetTurnovers(0, 5).empty());
  EXPECT_FALSE(board.CanPlace(0, 5));
  EXPECT_EQ(board.CountTurnovers(0, 5), 0);
  EXPECT_TRUE(board.GetMoves().empty());
}

TEST(ReversiBoardTests, TurnoversCheckTheCellButCanPlaceOnlyAnswers) {
  const Board board;
  EXPECT_THROW((void)board.GetTurnovers(3, 3), std::out_of_range);
  EXPECT_THROW((void)board.CountTurnovers(3, 3), std::out_of_range);
  EXPECT_FALSE(board.CanPlace(3, 3));
  // Each position is one step outside a different edge, so both coordinates are tested at both
  // ends. Unchecked, (0, 8) would run on into the bit of (1, 0).
  for (const Position p : {Position{-1, 0}, Position{8, 0}, Position{0, 8}, Position{0, -1}}) {
    EXPECT_THROW((void)board.GetTurnovers(p.x, p.z), std::out_of_range);
    EXPECT_FALSE(board.CanPlace(p.x, p.z));
    EXPECT_THROW((void)board.GetDisk(p.x, p.z), std::out_of_range);
  }
}

TEST(ReversiBoardTests, PassOnlyWhenBlockedAndKeepsTheDisks) {
  EXPECT_THROW((void)Board().Pass(), InvalidOperationError);
  // Dark cannot move; Light can.
  const Board blocked = Drawn({"OX..", "....", "....", "...."}, Player::Dark);
  // Dark would need a cell to the left of (0, 0) to capture it, whereas Light can play (2, 0). A
  // blocked side does not end the game while the other can move, and that is when Pass is legal.
  ASSERT_FALSE(blocked.CanMove());
  ASSERT_TRUE(blocked.CanMove(Player::Light));
  EXPECT_FALSE(blocked.IsEnd());
  const Board passed = blocked.Pass();
  EXPECT_EQ(passed.Turn(), Player::Light);
  EXPECT_EQ(passed.Disks(Player::Dark), blocked.Disks(Player::Dark));
  EXPECT_EQ(passed.Disks(Player::Light), blocked.Disks(Player::Light));
}

TEST(ReversiBoardTests, EndWithEmptyCellsWhenNeitherSideCanPlace) {
  const Board board = Drawn({"XX..", "....", "....", "..OO"}, Player::Dark);
  EXPECT_TRUE(board.IsEnd());
  EXPECT_EQ(board.CountEmpty(), 12);
  EXPECT_TRUE(Drawn({"XXXX", "XXXX", "XXOO", "OOOO"}, Player::Light).IsEnd());
}

TEST(ReversiBoardTests, FromBitsRejectsImpossibleBoards) {
  // x = 6 lies outside a 6 by 6 board; the next two calls give both sides the same cell and ask
  // for an unsupported size.
  EXPECT_THROW((void)Board::FromBits(6, bits::Bit(bits::Square(6, 0)), 0, Player::Dark), std::invalid_argument);
  EXPECT_THROW((void)Board::FromBits(8, 1, 1, Player::Dark), std::invalid_argument);
  EXPECT_THROW((void)Board::FromBits(7, 0, 0, Player::Dark), std::invalid_argument);
}

TEST(ReversiBoardTests, PositionIsAValueKey) {
  EXPECT_TRUE((Position{2, 3}).Equals(Position{2, 3}));
  EXPECT_NE((Position{2, 3}), (Position{3, 2}));
  // 6 is 5 xor 3. Under such a symmetric hash (1, 2) and (2, 1) collide, so the set below needs
  // equality to keep them apart while it merges the repeated (1, 2).
  EXPECT_EQ(std::hash<Position>{}(Position{5, 3}), 6u);
  const std::unordered_set<Position> cells{{1, 2}, {2, 1}, {1, 2}};
  EXPECT_EQ(cells.size(), 2u);
}

TEST(ReversiBoardTests, RulesMatchThePlainBoardAlongRandomGames) {
  std::mt19937 rng(7);
  for (int game = 0; game < 60; ++game) {
    const int size = 4 + 2 * (game % 3);
    Board board(size);
    while (!board.IsEnd()) {
      // Rebuilt from the board on every turn, so both sides of the comparison start from the same
      // position and a mismatch shows up on the move that caused it.
      const auto plain = reference::ReferenceBoard::From(board);
      for (const Player p : {Player::Dark, Player::Light}) {
        ASSERT_EQ(board.GetMoves(p), plain.GetMoves(p));
        for (const Position& m : board.GetMoves(p)) ASSERT_EQ(board.GetTurnovers(m.x, m.z, p), plain.GetTurnovers(m.x, m.z, p));
      }
      const auto moves = board.GetMoves();
      if (moves.empty()) {
        // The loop condition has ruled out a finished game, so an empty move list means that the
        // other side can move and Pass will not throw.
        board = board.Pass();
        continue;
      }
      const Position m = moves[rng() % moves.size()];
      const Board next = board.Place(m.x, m.z);
      const auto plainNext = plain.Place(m.x, m.z);
      for (int x = 0; x < size; ++x) {
        for (int z = 0; z < size; ++z) ASSERT_EQ(next.GetDisk(x, z), plainNext.GetDisk(x, z));
      }
      board = next;
    }
  }
}

// Published leaf counts from the 8 x 8 start, a pass counting as a ply.
TEST(ReversiBoardTests, PerftFromTheStartMatchesPublishedCounts) {
  constexpr std::uint64_t Expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288, 24571284};
#if defined(__SANITIZE_ADDRESS__)
  constexpr int Deepest = 9;
#else
  constexpr int Deepest = 10;
#endif
  for (int depth = 0; depth <= Deepest; ++depth) EXPECT_EQ(Perft(Board(), depth), Expected[depth]) << depth;
}

TEST(ReversiBoardTests, PerftAgreesWithThePlainBoardOnSmallBoards) {
  for (const int size : {4, 6}) {
    // A 4 by 4 board starts with 12 empty cells, so 12 plies are enough to fill it when nobody
    // passes.
    for (int depth = 1; depth <= (size == 4 ? 12 : 6); ++depth) {
      EXPECT_EQ(Perft(Board(size), depth), reference::ReferencePerft(reference::ReferenceBoard(size), depth))
          << size << " " << depth;
    }
  }
}

}  // namespace
}  // namespace reversi
