#pragma once
/// What the Sudoku rules need of the sound player: play a sound by its id.
#include <string>

namespace sudoku {

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void Play(const std::string& id) = 0;
};

/// The sounds the board plays.
struct BoardSounds {
  static constexpr const char* NumberPlaced = "number-placed";
  static constexpr const char* NumberIncorrect = "number-incorrect";
  static constexpr const char* Erased = "erased";
  static constexpr const char* HintPlaced = "hint-placed";
  static constexpr const char* PuzzleComplete = "puzzle-complete";
};

}  // namespace sudoku
