#pragma once
/// The timer text of the Sudoku screens: "mm:ss", and "h:mm:ss" from one hour on.
#include <string>

namespace sudokupuzzle {

class TimeFormat {
 public:
  /// Whole seconds, rounded down; negative or not-a-number times read as 0 ("00:00").
  static std::string FormatTimer(double seconds);
};

}  // namespace sudokupuzzle
