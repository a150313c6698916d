/*
 * Looks the flags up among the current runtime's services on each call.
 */
#include "Sudoku/Ad/SudokuAdFlags.h"

#include "Engine/Core/Runtime.h"

namespace sudoku::detail {

SudokuAdFlags& SudokuAdFlags::Current() {
  return engine::Runtime::Current().GetService<SudokuAdFlags>();
}

}  // namespace sudoku::detail
