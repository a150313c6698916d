/*
 * Keeps one map of records between the save file and the live components. The first Register, Save
 * or Record call reads the file into it; Register hands a component its entry, Collect puts a
 * fresh one back, and Save writes the whole map. The registered pointers are not owned, so a
 * component has to unregister before it is destroyed.
 */
#include "Packages/SudokuPuzzle/SaveSystem.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"

namespace sudokupuzzle {

SaveSystem::SaveSystem(std::filesystem::path path) : _file(std::move(path)) {}

void SaveSystem::EnsureLoaded() {
  if (_loaded) return;
  // Set before the read, so the file is read once at most and records collected later are not
  // replaced by a second read.
  _loaded = true;
  auto contents = _file.Read();
  for (const auto& problem : contents.problems) engine::Debug::LogError("[SaveSystem] " + problem);
  _records = std::move(contents.records);
  _lines = std::move(contents.lines);
}

void SaveSystem::Register(ISaveable& saveable) {
  EnsureLoaded();
  const std::string id = saveable.SaveId();
  // Runs before anything is stored: registering the same object again does not load it twice, and
  // a clash of ids leaves the list unchanged.
  for (const ISaveable* other : _registered) {
    if (other == &saveable) return;
    if (other->SaveId() == id) {
      throw engine::InvalidOperationError("another component is already saved under \"" + id + "\"");
    }
  }
  _registered.push_back(&saveable);
  const auto found = _records.find(id);
  if (found == _records.end()) {
    saveable.LoadSave(std::nullopt);
    return;
  }
  try {
    saveable.LoadSave(found->second);
  } catch (const std::exception& error) {
    // Kept aside before anything can overwrite it, so a record the code cannot read today is
    // still there to recover.
    const auto line = _lines.find(id);
    const std::string where = _file.Path().filename().string() +
                              (line == _lines.end() ? std::string() : " line " + std::to_string(line->second));
    engine::Debug::LogError("[SaveSystem] The record \"" + id + "\" could not be loaded (" + where + ": " +
                            error.what() + "); it was kept in " + _file.SideFilePath().filename().string());
    // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
    // throw out of this catch block. The indent of -1 keeps the text on one line.
    _file.KeepAside("rejected by its component: " + std::string(error.what()),
                    nlohmann::json{{"id", id}, {"data", found->second}}.dump(-1, ' ', false,
                                                                             nlohmann::json::error_handler_t::replace));
    _records.erase(found);
    saveable.LoadSave(std::nullopt);
  }
}

void SaveSystem::Unregister(ISaveable& saveable) {
  const auto it = std::find(_registered.begin(), _registered.end(), &saveable);
  if (it == _registered.end()) return;
  // Needs the component still alive. Its record stays in the map, so a component that registers
  // later under the same id receives it without a file read.
  Collect(saveable);
  _registered.erase(it);
}

bool SaveSystem::IsRegistered(const ISaveable& saveable) const {
  return std::find(_registered.begin(), _registered.end(), &saveable) != _registered.end();
}

void SaveSystem::Collect(ISaveable& saveable) {
  const std::string id = saveable.SaveId();
  try {
    // The right side is evaluated first, so if the component throws, no empty entry appears and
    // its earlier record stays.
    _records[id] = saveable.Save();
    _dirty = true;
  } catch (const std::exception& error) {
    engine::Debug::LogError("[SaveSystem] The record \"" + id + "\" could not be made: " + error.what());
  }
}

bool SaveSystem::Save() {
  // Without this, a save before any registration would replace the file with an empty map.
  EnsureLoaded();
  for (ISaveable* saveable : _registered) Collect(*saveable);
  std::string error;
  if (!_file.Write(_records, error)) {
    engine::Debug::LogError("[SaveSystem] The save file could not be written: " + error);
    return false;
  }
  // Cleared only after a successful write, so a failed one still counts as unsaved.
  _dirty = false;
  return true;
}

std::optional<nlohmann::json> SaveSystem::Record(const std::string& saveId) {
  EnsureLoaded();
  const auto found = _records.find(saveId);
  if (found == _records.end()) return std::nullopt;
  return found->second;
}

}  // namespace sudokupuzzle
