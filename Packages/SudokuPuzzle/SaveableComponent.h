#pragma once
/// Base of a component kept by the Sudoku save system: it registers when created (and so
/// receives its record before its own Awake code runs) and hands over its last record when
/// destroyed. Subclasses that override Awake or OnDestroy call these first.
#include "Engine/Core/Component.h"
#include "Packages/SudokuPuzzle/ISaveable.h"

namespace sudokupuzzle {

class SaveableComponent : public engine::Component, public ISaveable {
 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace sudokupuzzle
