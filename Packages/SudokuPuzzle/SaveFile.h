#pragma once
/// The Sudoku save file: one line per save id, {"id": save id, "data": record}. A line is
/// written whole and read alone, so a damaged line costs only itself. Writing goes to a
/// temporary file that is flushed to disk and renamed over the old one, so a crash leaves either
/// the old file or the new one. Lines that cannot be read are kept in a side file.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sudokupuzzle {

/// What a read found: the records it could read and a line for each problem.
struct SaveFileContents {
  std::map<std::string, nlohmann::json> records;
  /// The line each record was read from (1 for the first), for messages about it.
  std::map<std::string, int> lines;
  std::vector<std::string> problems;
};

class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return _path; }
  /// Where lines that could not be read, and records their components rejected, are appended.
  std::filesystem::path SideFilePath() const;

  /// A missing file is an empty save. A file that exists but cannot be opened is an empty save
  /// too, and Write then refuses to replace it, so a passing fault never costs the old save.
  /// Lines that are not JSON (or nest deeper than 64 levels), or not {"id": string, "data": ...},
  /// are skipped, named in problems with their line and appended to the side file; the other
  /// lines are kept.
  SaveFileContents Read() const;
  /// Replaces the file with these records; false (and the old file untouched) on failure, with
  /// the reason in error.
  bool Write(const std::map<std::string, nlohmann::json>& records, std::string& error) const;
  /// Appends a raw text with the reason it was set aside; false when that failed too.
  bool KeepAside(const std::string& reason, const std::string& text) const;

 private:
  std::filesystem::path _path;
  mutable bool _unreadable = false;
};

}  // namespace sudokupuzzle
