/*
 * Reads puzzle text into entries and writes entries back as text. Read loads a whole file and
 * hands it to Parse, which walks it line by line and lets CheckLine judge each candidate. A bad
 * line becomes a message with its source and line number, and parsing goes on with the next line.
 * Format writes the layout that Parse accepts.
 */
#include "Packages/SudokuPuzzle/PuzzleFile.h"

#include <fstream>
#include <sstream>

namespace sudokupuzzle {
namespace {

std::string_view Trim(std::string_view text) {
  // '\r' is included because Read opens files in binary mode, where Windows line endings keep it.
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Returns nullptr for a good line, otherwise the reason as a string literal that needs no freeing.
// The entry is written only after the last test, so a refused line leaves it untouched.
const char* CheckLine(std::string_view line, PuzzleEntry& entry) {
  // The split is at the first space and extra blanks around the fields are trimmed. A tab alone
  // does not separate them.
  const auto space = line.find(' ');
  if (space == std::string_view::npos) return "expected givens and solution separated by a space";
  const auto givens = ParseGrid(Trim(line.substr(0, space)));
  const auto solution = ParseGrid(Trim(line.substr(space + 1)));
  if (!givens || !solution) return "expected two fields of 81 digits";
  if (!IsCompleteSolution(*solution)) return "the solution is not a complete grid";
  for (int cell = 0; cell < CellCount; ++cell) {
    if ((*givens)[cell] != 0 && (*givens)[cell] != (*solution)[cell]) {
      return "a given differs from the solution";
    }
  }
  entry.givens = *givens;
  entry.solution = *solution;
  return nullptr;
}

}  // namespace

PuzzleFileContents PuzzleFile::Parse(std::string_view text, std::string_view sourceName) {
  PuzzleFileContents contents;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // On a last line without '\n', end is npos and substr takes the rest of the text.
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // one an editor shows.
    ++lineNumber;
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    PuzzleEntry entry;
    if (const char* problem = CheckLine(line, entry)) {
      std::ostringstream message;
      message << sourceName << ':' << lineNumber << ": " << problem;
      contents.problems.push_back(message.str());
      continue;
    }
    contents.puzzles.push_back(entry);
  }
  return contents;
}

PuzzleFileContents PuzzleFile::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    PuzzleFileContents contents;
    contents.problems.push_back(path + ": the puzzle file could not be opened");
    return contents;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

std::string PuzzleFile::Format(const std::vector<PuzzleEntry>& puzzles) {
  std::string text;
  // Each line takes 2 * 81 + 2 = 164 characters: two grids, the space and the newline.
  text.reserve(puzzles.size() * (2 * CellCount + 2));
  for (const auto& puzzle : puzzles) {
    text += GridToString(puzzle.givens);
    text += ' ';
    text += GridToString(puzzle.solution);
    text += '\n';
  }
  return text;
}

}  // namespace sudokupuzzle
