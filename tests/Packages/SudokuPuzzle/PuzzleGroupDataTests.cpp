/*
 * Checks how a puzzle group reads its files, hands out puzzles and keeps its statistics. Most
 * tests inject ten made-up puzzles with SetPuzzles, so the play order can be followed without
 * files; the last two go through Load and real files. Puzzles are told apart by their givens
 * alone, so the ten must all have different ones.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "Engine/Core/Debug.h"
#include "Packages/SudokuPuzzle/PuzzleGroupData.h"
#include "Packages/SudokuPuzzle/Solver.h"
#include "tests/Packages/SudokuPuzzle/TestPuzzles.h"

namespace sudokupuzzle {
namespace {

using nlohmann::json;

// Ten different puzzles: the classic one with its digits renamed.
std::vector<PuzzleEntry> TenPuzzles() {
  std::vector<PuzzleEntry> puzzles;
  for (int shift = 0; shift < 10; ++shift) {
    PuzzleEntry entry = testing::Classic();
    // Both grids get the same renaming, so the solution still fits the givens.
    for (auto* grid : {&entry.givens, &entry.solution}) {
      for (auto& digit : *grid) {
        // Digits wrap within 1 to 9: with shift 3, an 8 becomes (7 + 3) % 9 + 1 = 2. Zero marks an
        // empty cell and must stay zero.
        if (digit != 0) digit = static_cast<std::uint8_t>((digit - 1 + shift % 9) % 9 + 1);
      }
    }
    // Shift 9 renames nothing, since 9 % 9 is 0. Without this change two puzzles would share a key
    // and the test for repeats would fail.
    if (shift == 9) entry.givens[1] = 0;  // differs from shift 0 by one given
    puzzles.push_back(entry);
  }
  return puzzles;
}

std::string Key(const PuzzleData& puzzle) {
  return GridToString(puzzle.givens);
}

TEST(PuzzleGroupDataTests, GivesEveryPuzzleOnceBeforeAnyComesBack) {
  PuzzleGroupData group("easy", "Easy", {});
  group.SeedRandom(7);
  group.SetPuzzles(TenPuzzles());
  // Declared outside the rounds so that the first puzzle of a round is compared with the last one
  // of the round before.
  std::string last;
  for (int round = 0; round < 5; ++round) {
    std::set<std::string> seen;
    for (int i = 0; i < 10; ++i) {
      const auto puzzle = group.GetPuzzle();
      ASSERT_NE(puzzle, nullptr);
      EXPECT_EQ(puzzle->groupId, "easy");
      EXPECT_TRUE(seen.insert(Key(*puzzle)).second) << "round " << round;
      // Not even across the end of a round.
      EXPECT_NE(Key(*puzzle), last);
      last = Key(*puzzle);
    }
  }
}

TEST(PuzzleGroupDataTests, SavedRecordKeepsStatisticsAndContinuesThePlayOrder) {
  PuzzleGroupData group("hard", "Hard", {});
  group.SetPuzzles(TenPuzzles());
  group.SetPuzzlesCompleted(3);
  group.SetMinTime(61.5);
  group.SetTotalTime(400.25);
  group.GetPuzzle();
  group.GetPuzzle();
  const json saved = json::parse(group.Save().dump());

  PuzzleGroupData copy("hard", "Hard", {});
  copy.SetPuzzles(TenPuzzles());
  copy.Load(saved);
  EXPECT_EQ(copy.PuzzlesCompleted(), 3);
  EXPECT_EQ(copy.MinTime(), 61.5);
  EXPECT_EQ(copy.TotalTime(), 400.25);
  // Two of the ten were taken before the save, so eight are left in the round, and both groups
  // must give them in the same order.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Key(*copy.GetPuzzle()), Key(*group.GetPuzzle()));

  // Without a record everything starts afresh.
  copy.Load();
  EXPECT_EQ(copy.PuzzlesCompleted(), 0);
  EXPECT_EQ(copy.MinTime(), 0);
}

TEST(PuzzleGroupDataTests, WrongRecordThrowsAndChangesNothing) {
  PuzzleGroupData group("easy", "Easy", {});
  group.SetPuzzles(TenPuzzles());
  group.SetPuzzlesCompleted(2);
  // The last case pairs a valid count of 9 with a bad play order: the count must stay 2, so
  // nothing may be applied until the whole record has been checked.
  const json cases[] = {
      json::array(),
      json{{"puzzlesCompleted", -1}},
      json{{"puzzlesCompleted", "two"}},
      json{{"minTime", "fast"}},
      json{{"totalTime", -5.0}},
      json{{"playOrder", 3}},
      json{{"puzzlesCompleted", 9}, {"playOrder", {{"next", 1}}}},
  };
  for (const auto& record : cases) {
    EXPECT_THROW(group.Load(record), std::invalid_argument) << record.dump();
    EXPECT_EQ(group.PuzzlesCompleted(), 2) << record.dump();
  }
}

TEST(PuzzleGroupDataTests, ReadsItsFilesAndSkipsWhatItCannotRead) {
  testing::TempFolder folder;
  const auto path = (folder.Path() / "Group.txt").string();
  {
    // The inner scope closes the stream, so the text is on disk before the group reads it.
    std::ofstream out(path);
    out << "# two good lines, two bad\n"
        << testing::ClassicGivens << ' ' << testing::ClassicSolution << '\n'
        << "123 456\n"
        << "\n"
        << testing::ClassicGivens << ' ' << testing::ClassicGivens << '\n'
        << testing::ClassicSolution << ' ' << testing::ClassicSolution << "\r\n";
  }
  engine::LogCapture log;
  PuzzleGroupData group("g", "G", {path, (folder.Path() / "missing.txt").string()});
  group.Load();
  // The good lines are the classic puzzle and the last line, whose givens are already complete and
  // which ends in a carriage return.
  EXPECT_EQ(group.Puzzles().size(), 2u);
  // One warning for each of the two bad lines and one for the missing file; the comment and the
  // blank line give none.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
  EXPECT_NE(group.GetPuzzle(), nullptr);

  PuzzleGroupData empty("none", "None", {});
  empty.Load();
  EXPECT_EQ(empty.GetPuzzle(), nullptr);
  EXPECT_TRUE(log.ContainsText("none has no puzzles"));
}

TEST(PuzzleGroupDataTests, ShippedGroupsLoad) {
  for (const char* name : {"Easy", "Medium", "Hard", "Expert"}) {
    PuzzleGroupData group(name, name, {std::string(LARKMOOR_SOURCE_ASSETS) + "/Sudoku/" + name + ".txt"});
    group.Load();
    EXPECT_GE(group.Puzzles().size(), 200u) << name;
    const auto puzzle = group.GetPuzzle();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_FALSE(puzzle->IsSolved());
  }
}

}  // namespace
}  // namespace sudokupuzzle
