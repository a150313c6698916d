// Writes the Sudoku puzzle groups (Easy, Medium, Hard, Expert) as puzzle files: one line per
// puzzle, 81 givens digits (0 for an empty cell), a space, then the 81 digits of the solution.
// Puzzles come from qqwing and are sorted into groups by the difficulty qqwing rates them at
// when it solves them the way a person would.
#include <CLI/CLI.hpp>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <qqwing.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

struct Group {
  const char* name;
  qqwing::SudokuBoard::Difficulty difficulty;
  const char* qqwingName;
  std::vector<std::string> lines;
};

std::string Digits(const int* cells) {
  std::string text(81, '0');
  for (int i = 0; i < 81; ++i) text[i] = static_cast<char>('0' + cells[i]);
  return text;
}

bool WriteGroup(const std::filesystem::path& folder, const Group& group, unsigned seed) {
  const auto path = folder / (std::string(group.name) + ".txt");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "# " << group.name << ": " << group.lines.size() << " puzzles rated " << group.qqwingName << " by qqwing"

      << ", seed " << seed << "; givens (0 = empty) then solution\n";
  for (const auto& line : group.lines) out << line << '\n';
  out.close();
  if (!out) {
    std::cerr << "could not write " << path << '\n';
    return false;
  }
  std::cout << "wrote " << path.string() << " (" << group.lines.size() << " puzzles)\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Generates the Sudoku puzzle files with qqwing"};
  std::string outDir = std::string(LARKMOOR_SOURCE_ASSETS) + "/Sudoku";
  int count = 300;
  unsigned seed = 1;
  app.add_option("--out", outDir, "folder the four puzzle files are written to");
  app.add_option("--count", count, "puzzles per group")->check(CLI::Range(1, 100000));
  app.add_option("--seed", seed, "random seed; the same seed gives the same files");
  CLI11_PARSE(app, argc, argv);

  std::array<Group, 4> groups{{
      {"Easy", qqwing::SudokuBoard::SIMPLE, "Simple", {}},
      {"Medium", qqwing::SudokuBoard::EASY, "Easy", {}},
      {"Hard", qqwing::SudokuBoard::INTERMEDIATE, "Intermediate", {}},
      {"Expert", qqwing::SudokuBoard::EXPERT, "Expert", {}},
  }};
  // qqwing draws from rand(), so seeding it makes a run repeatable.
  std::srand(seed);
  std::set<std::string> seen;
  std::size_t missing = groups.size();
  long generated = 0;
  while (missing > 0) {
    qqwing::SudokuBoard generator;
    if (!generator.generatePuzzle()) continue;
    ++generated;
    std::array<int, 81> givens{};
    std::copy(generator.getPuzzle(), generator.getPuzzle() + 81, givens.begin());

    qqwing::SudokuBoard grader;
    grader.setRecordHistory(true);
    if (!grader.setPuzzle(givens.data()) || !grader.solve()) continue;
    const auto difficulty = grader.getDifficulty();
    Group* group = nullptr;
    for (auto& candidate : groups) {
      if (candidate.difficulty == difficulty) group = &candidate;
    }
    if (group == nullptr || static_cast<int>(group->lines.size()) >= count) continue;

    qqwing::SudokuBoard checker;
    if (!checker.setPuzzle(givens.data()) || !checker.hasUniqueSolution()) continue;
    const std::string puzzle = Digits(givens.data());
    if (!seen.insert(puzzle).second) continue;
    group->lines.push_back(puzzle + ' ' + Digits(grader.getSolution()));
    if (static_cast<int>(group->lines.size()) == count) --missing;
  }
  std::cout << "generated " << generated << " puzzles to fill the groups\n";

  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  for (const auto& group : groups) {
    if (!WriteGroup(outDir, group, seed)) return 1;
  }
  return 0;
}
