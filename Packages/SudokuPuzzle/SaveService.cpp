/*
 * Builds the save system on first demand and passes save requests to it. The destructor and the
 * scene hook test the pointer first, so a runtime that never used a save touches no file.
 */
#include "Packages/SudokuPuzzle/SaveService.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"

namespace sudokupuzzle {

SaveService::~SaveService() {
  // The scenes are gone by now and their components handed their last records over on leaving.
  if (_system && _system->HasUnsavedChanges()) _system->Save();
}

SaveService& SaveService::Current() {
  return engine::Runtime::Current().GetService<SaveService>();
}

SaveSystem& SaveService::System() {
  if (!_system) {
    if (_path.empty()) _path = _runtime.GetService<engine::PlatformSettings>().DataFolder() / FileName;
    _system = std::make_unique<SaveSystem>(_path);
  }
  return *_system;
}

void SaveService::SetPath(std::filesystem::path path) {
  // The path is read once, when the system is built, so a later change could not take effect.
  if (_system) throw engine::InvalidOperationError("the Sudoku save file is already in use");
  _path = std::move(path);
}

bool SaveService::Save() {
  return System().Save();
}

void SaveService::OnSceneUnloading(engine::Scene&) {
  // Not tied to HasUnsavedChanges, because changes inside live components are only seen when Save
  // collects them.
  if (_system) _system->Save();
}

}  // namespace sudokupuzzle
