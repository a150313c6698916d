/*
 * Feeds a protocol session one text line at a time and checks the reply lines and the board left
 * behind. A set game line loads a position and replays its moves, while move and set depth change
 * what is held. The go command only names a move, so a test has to send that move back to get it
 * played. State carries over from line to line, so the order of calls within a test matters.
 */
#include "Tools/reversi-engine/Protocol/NBoardSession.h"

#include <gtest/gtest.h>

#include "Reversi/AI.h"
#include "tests/Reversi/TestBoards.h"

namespace reversi::nboard {
namespace {

using Lines = std::vector<std::string>;

// The 64 cells run from A1 along row 1, then row 2 and so on: index 27 is 3 * 8 + 3, which is D4,
// a light disk, and index 28 is E4, a dark one. Row 1 is z = 7, so the text runs against z.
const std::string Start = "---------------------------O*------*O---------------------------";

// The mark after the cells is the side to move, '*' for Dark. Moves follow as B[..] and W[..]
// items in order of play.
std::string Game(const std::string& moves) {
  return "set game (;GM[Othello]PC[NBoard]PB[a]PW[b]RE[?]TI[5:00]TY[8]BO[8 " + Start + " *]" + moves + ";)";
}

TEST(ReversiNBoardSessionTests, SquareNamesPutTheStandardOpeningOnTheStartPosition) {
  const Board start;
  // The letter follows x and the digit is 8 - z, so z = 3 gives 5.
  EXPECT_EQ(SquareName({3, 3}, 8), "D5");
  EXPECT_EQ(SquareName({4, 4}, 8), "E4");
  Lines names;
  for (const Position& m : start.GetMoves()) names.push_back(SquareName(m, 8));
  EXPECT_EQ(names, (Lines{"C4", "D3", "E6", "F5"}));
  EXPECT_EQ(ParseSquare("f5", 8), (Position{5, 3}));
  EXPECT_EQ(ParseSquare("A1", 8), (Position{0, 7}));
  for (const char* bad : {"", "I1", "A9", "A0", "F", "F55", "5F"}) EXPECT_FALSE(ParseSquare(bad, 8)) << bad;
}

TEST(ReversiNBoardSessionTests, ShortSessionAnswersEveryCommand) {
  NBoardSession session;
  EXPECT_EQ(session.Handle("nboard 2"), (Lines{"set myname Larkmoor"}));
  EXPECT_EQ(session.Handle("set depth 5"), Lines{});
  EXPECT_EQ(session.Level(), 5);
  EXPECT_EQ(session.Handle(Game("")), Lines{});
  EXPECT_EQ(session.Handle("go"), (Lines{"=== C4"}));
  // Lower case is accepted, and what follows the first slash is not part of the square.
  EXPECT_EQ(session.Handle("move c4/0.00/1.5"), Lines{});
  EXPECT_EQ(session.CurrentBoard(), Board().Place(2, 4));
  EXPECT_EQ(session.Handle("ping 7"), (Lines{"pong 7"}));
  const Lines reply = session.Handle("go");
  // The expected answer is the AI's own choice at level 5, so this fails if the session hands over
  // another board or depth.
  EXPECT_EQ(reply, (Lines{"=== " + SquareName(AI::Think(Board().Place(2, 4), 5), 8)}));
  EXPECT_EQ(session.Handle("quit"), Lines{});
  EXPECT_TRUE(session.Finished());
}

TEST(ReversiNBoardSessionTests, SetGameReplaysTheRecordsMoves) {
  NBoardSession session;
  EXPECT_EQ(session.Handle(Game("B[F5//0.1]W[f6]B[E6]")), Lines{});
  EXPECT_EQ(session.CurrentBoard(), Board().Place(5, 3).Place(5, 2).Place(4, 2));
  // A record that starts from a set-up board with Light to move.
  std::string lightFirst = Start;
  // This record has no TY item and is still accepted; the O after the cells gives Light the turn.
  EXPECT_EQ(session.Handle("set game (;GM[Othello]BO[8 " + lightFirst + " O];)"), Lines{});
  EXPECT_EQ(session.CurrentBoard().Turn(), Player::Light);
}

TEST(ReversiNBoardSessionTests, SideWithoutAMoveAnswersPass) {
  NBoardSession session;
  // Dark's only disk sits in the corner behind light ones; Dark cannot move, Light can.
  const std::string blocked = "OX" + std::string(62, '-');
  // The cells put Light on A1 and Dark on B1. Dark can't enclose a disk in the corner, while Light
  // can play C1 and turn B1.
  ASSERT_EQ(session.Handle("set game (;GM[Othello]TY[8]BO[8 " + blocked + " *];)"), Lines{});
  EXPECT_EQ(session.Handle("go"), (Lines{"=== PA"}));
  // PA is accepted only because Dark has no move; the next test expects an error for it when a
  // move exists.
  EXPECT_EQ(session.Handle("move PA"), Lines{});
  EXPECT_EQ(session.CurrentBoard().Turn(), Player::Light);
  EXPECT_EQ(session.Handle("go"), (Lines{"=== C1"}));
}

TEST(ReversiNBoardSessionTests, BadInputGetsAnErrorLineAndKeepsTheGame) {
  NBoardSession session;
  ASSERT_EQ(session.Handle(Game("B[F5]")), Lines{});
  const Board before = session.CurrentBoard();
  // The record with B[A1] has a good start position and an illegal move, so a replay must succeed
  // as a whole before it may replace the current board.
  const char* bad[] = {
      "move Z9", "move A1", "move", "move PA", "set depth x", "set depth 0", "set depth 99999999999999",
      "set colour blue", "frobnicate", "set game garbage", "set game (;GM[Othello]BO[8 ---];)",
      "set game (;GM[Othello]BO[8 " "----" "];)", "set game (;GM[Othello]B[F5];)",
      "set game (;GM[Othello]BO[8 " "---------------------------O*------*O--------------------------- *]B[A1];)",
      "set game (;GM[Othello]BO[8 " "---------------------------O*------*O--------------------------- *]W[F5];)",
      "set game (;GM[Othello]TY[9]BO[8 " "---------------------------O*------*O--------------------------- *];)",
      "set game (;GM[Othello]BO[8 " "---------------------------O*------*O--------------------------- *]B[F5",
  };
  for (const char* line : bad) {
    const Lines reply = session.Handle(line);
    ASSERT_EQ(reply.size(), 1u) << line;
    // With position 0, rfind can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(reply[0].rfind("status error: ", 0), 0u) << line << " -> " << reply[0];
    EXPECT_EQ(session.CurrentBoard(), before) << line;
  }
  EXPECT_EQ(session.Handle("   "), Lines{});
}

}  // namespace
}  // namespace reversi::nboard
