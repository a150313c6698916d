#pragma once
/// The package's JSON save system: components register under their save id, receive their saved
/// record once when they register, and hand over their records whenever the system saves.
/// Records of ids that no live component owns (another scene's) are carried over unchanged.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Packages/SudokuPuzzle/ISaveable.h"
#include "Packages/SudokuPuzzle/SaveFile.h"

namespace sudokupuzzle {

class SaveSystem {
 public:
  explicit SaveSystem(std::filesystem::path path);

  /// Hands the component its saved record (or none). A record it rejects is logged, kept in
  /// the side file and replaced by none. A second live component with the same id throws
  /// engine::InvalidOperationError.
  void Register(ISaveable& saveable);
  /// Takes the component's last record, to be written by the next save.
  void Unregister(ISaveable& saveable);
  bool IsRegistered(const ISaveable& saveable) const;

  /// Collects every registered component's record and writes the file; false (logged) when
  /// the file could not be written, in which case the old file stays as it was.
  bool Save();
  /// True when a component was registered, unregistered or saved since the last write.
  bool HasUnsavedChanges() const { return _dirty; }

  /// The record now held for an id (loading the file first if needed).
  std::optional<nlohmann::json> Record(const std::string& saveId);
  const SaveFile& File() const { return _file; }

 private:
  void EnsureLoaded();
  void Collect(ISaveable& saveable);

  SaveFile _file;
  bool _loaded = false;
  bool _dirty = false;
  std::map<std::string, nlohmann::json> _records;
  std::map<std::string, int> _lines;
  std::vector<ISaveable*> _registered;
};

}  // namespace sudokupuzzle
