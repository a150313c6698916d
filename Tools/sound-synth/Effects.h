#pragma once
/// The game's short sound effects, each built from instruments, filtered noise and a small room.
#include "Tools/sound-synth/Signal.h"

namespace soundsynth::effects {

inline constexpr int SampleRate = 44100;

// Menus and board games.
Signal TapStart();      // bright rising two-note chime
Signal Cursor();        // small soft wooden tick
Signal Cancel();        // gentle falling two-note pluck
Signal Decision();      // quick major arpeggio on bells
Signal PutStone();      // soft wooden click of a disk or stone set on the board
Signal ResultJingle();  // short fanfare that ends a match

// Sudoku.
Signal NumberPlaced();
Signal NumberIncorrect();  // soft low buzz
Signal Erased();           // soft swish
Signal HintPlaced();       // sparkle
Signal PuzzleComplete();   // bright chimes

// Minesweeper.
Signal Click();
Signal Bingo();  // a cell opens
Signal GameClear();
Signal GameOver();

// Town.
Signal Coin();
Signal Warp();
Signal Punch();
Signal Footstep();
Signal DragonRoar();

}  // namespace soundsynth::effects
