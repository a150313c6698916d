#pragma once
/// The running game's Sudoku save system: one per runtime, its file in the data folder. It
/// saves whenever a scene is left (before the scene's components are destroyed) and writes what
/// is still unsaved when the runtime ends; SaveSystemHook adds the pause and quit saves.
#include <filesystem>
#include <memory>

#include "Engine/Core/RuntimeService.h"
#include "Packages/SudokuPuzzle/SaveSystem.h"

namespace engine {
class Runtime;
}

namespace sudokupuzzle {

class SaveService : public engine::RuntimeService {
 public:
  static constexpr const char* FileName = "sudoku_save.jsonl";

  explicit SaveService(engine::Runtime& runtime) : _runtime(runtime) {}
  ~SaveService() override;

  /// The current runtime's service.
  static SaveService& Current();

  /// The save system, made on first use with the file in the data folder (or the path set).
  SaveSystem& System();
  /// Only before first use: throws engine::InvalidOperationError afterwards.
  void SetPath(std::filesystem::path path);
  bool Save();

  void OnSceneUnloading(engine::Scene& scene) override;

 private:
  engine::Runtime& _runtime;
  std::filesystem::path _path;
  std::unique_ptr<SaveSystem> _system;
};

}  // namespace sudokupuzzle
