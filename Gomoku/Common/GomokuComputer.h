#pragma once
/// The game's one Gomoku computer player: it keeps its difficulty from one match to the next for
/// as long as the game runs (a runtime service, so each test gets a fresh one).
#include "Engine/Core/RuntimeService.h"
#include "Gomoku/GomokuAI.h"

namespace gomoku {

class GomokuComputer : public engine::RuntimeService {
 public:
  GomokuAI& AI() { return _ai; }
  static GomokuComputer& Current();

 private:
  GomokuAI _ai;
};

}  // namespace gomoku
