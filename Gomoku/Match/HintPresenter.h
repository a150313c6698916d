#pragma once
/// The hint (off unless the player turns it on in the settings): while a person is to move, a
/// marker on the point the computer itself would rate best for that side, on the computer's
/// level. Worked out once per position, not every frame.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Gomoku/AIDifficulty.h"
#include "Gomoku/Stage.h"
#include "Gomoku/UndoData.h"

namespace gomoku {

class BoardView;
class GomokuAI;
class GomokuGameSettings;
class Level;

class HintPresenter : public engine::Component {
 public:
  engine::Ref<Level> _level;
  engine::Ref<BoardView> _boardView;

  void Construct(GomokuGameSettings& settings, GomokuAI& ai) {
    _settings = &settings;
    _ai = &ai;
  }

  /// The point shown, while the marker shows.
  bool TryGetHint(StagePoint& point) const;
  /// The best point for the side to move on `stage` by the computer's own rating; the first of
  /// equally rated points in board order. False when no point is a candidate (an empty board
  /// gives the centre).
  static bool BestPoint(const NoteGrid& stage, bool blackTurn, AIDifficulty difficulty, StagePoint& point);

 protected:
  void LateUpdate() override;

 private:
  GomokuGameSettings* _settings = nullptr;
  GomokuAI* _ai = nullptr;
  bool _shown = false;
  StagePoint _point;
  // The position the marker was worked out for.
  std::size_t _history = static_cast<std::size_t>(-1);
  UndoData _top{-1, -1, -1};
  bool _blackTurn = false;
  bool _wanted = false;
};

}  // namespace gomoku
