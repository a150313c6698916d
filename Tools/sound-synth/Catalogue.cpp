/*
 * Maps each clip name to the function that synthesizes it, so a caller can walk one table and
 * render whatever it needs. The table holds plain function pointers, so building it makes no
 * sound; the work happens when `make` is called.
 */
#include "Tools/sound-synth/Catalogue.h"

#include "Tools/sound-synth/Effects.h"
#include "Tools/sound-synth/Music.h"

namespace soundsynth {

std::span<const SoundRecipe> Catalogue() {
  static constexpr SoundRecipe Recipes[] = {
      // Board games and menus (shared, Reversi, Gomoku, Sudoku's constants).
      {"se_tap_start", effects::TapStart},
      {"cursor1", effects::Cursor},
      {"cancel2", effects::Cancel},
      {"decision29", effects::Decision},
      {"se_put_koma", effects::PutStone},
      {"se_result", effects::ResultJingle},
      {"bgm_game", music::Game},
      {"bgm_title", music::Title},
      {"bgm_result", music::Result},
      // Sudoku board.
      {"number-placed", effects::NumberPlaced},
      {"number-incorrect", effects::NumberIncorrect},
      {"erased", effects::Erased},
      {"hint-placed", effects::HintPlaced},
      {"puzzle-complete", effects::PuzzleComplete},
      // Minesweeper's four effects.
      {"click", effects::Click},
      {"bingo", effects::Bingo},
      {"game_clear", effects::GameClear},
      {"game_over", effects::GameOver},
      // Town and the other world.
      {"bgm_town", music::Town},
      {"bgm_otherworld", music::Otherworld},
      {"se_coin", effects::Coin},
      {"se_warp", effects::Warp},
      {"se_punch", effects::Punch},
      {"se_footstep", effects::Footstep},
      {"se_dragon_roar", effects::DragonRoar},
  };
  // The returned span doesn't own the table. It stays valid after the return only because the
  // array is static; a local array would leave it dangling.
  return Recipes;
}

}  // namespace soundsynth
