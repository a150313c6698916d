#pragma once
/// The match model component of the Gomoku match scene: a thin engine component over the
/// engine-free Match, which holds the rules.
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Gomoku/GameMod.h"
#include "Gomoku/GameResult.h"
#include "Gomoku/Match.h"
#include "Gomoku/Stage.h"
#include "Gomoku/UndoData.h"

namespace gomoku {

class GomokuAI;
class IBoardView;
class IGameSettings;
class ISoundPlayer;
class ISuspendRepository;
class ITurnIndicator;

/// One Gomoku match in the match scene. The match begins (or a suspended one continues) on the
/// component's first frame. Every operation before injection is an engine::InvalidOperationError.
class Level final : public engine::Component {
 public:
  using GameResult = gomoku::GameResult;
  using GameMod = gomoku::GameMod;

  /// The board presenter, the turn indicator, the Gomoku sound player, the settings holder, the
  /// suspend repository and the process' computer player.
  void Construct(IBoardView& boardView, ITurnIndicator& turnIndicator, ISoundPlayer& soundPlayer,
                 IGameSettings& settings, ISuspendRepository& suspendRepository, GomokuAI& ai);

  bool TryPlayNote(int x, int y, bool isBlack) { return Model().TryPlayNote(x, y, isBlack); }
  void CheckResult(int stageTouchX, int stageTouchY) { Model().CheckResult(stageTouchX, stageTouchY); }
  bool CheckTie() const { return Model().CheckTie(); }
  void SwitchTurn() { Model().SwitchTurn(); }
  bool IsCPUTurn() const { return Model().IsCPUTurn(); }
  bool CanUndo() const { return Model().CanUndo(); }
  bool TryUndo() { return Model().TryUndo(); }
  bool TryGetLastPosition(UndoData& lastPosition) const { return Model().TryGetLastPosition(lastPosition); }
  void UpdateCPU() { Model().UpdateCPU(); }
  bool TryGetComputerOpening(StagePoint& opening) const { return Model().TryGetComputerOpening(opening); }
  bool PlayComputerMove(StagePoint target) { return Model().PlayComputerMove(target); }

  int StageCursorX() const { return Model().StageCursorX(); }
  int StageCursorY() const { return Model().StageCursorY(); }
  void SetStageCursorX(int x) { Model().SetStageCursorX(x); }
  void SetStageCursorY(int y) { Model().SetStageCursorY(y); }
  const NoteGrid& StageNotes() const { return Model().StageNotes(); }
  void SetStageNotes(const NoteGrid& stageNotes) { Model().SetStageNotes(stageNotes); }
  bool BlackTurn() const { return Model().BlackTurn(); }
  void SetBlackTurn(bool blackTurn) { Model().SetBlackTurn(blackTurn); }
  bool FirstPlay() const { return Model().FirstPlay(); }
  void SetFirstPlay(bool firstPlay) { Model().SetFirstPlay(firstPlay); }
  bool PlayerIsBlack() const { return Model().PlayerIsBlack(); }
  void SetPlayerIsBlack(bool playerIsBlack) { Model().SetPlayerIsBlack(playerIsBlack); }
  /// Every placed stone, the most recent at the back.
  const std::vector<UndoData>& UndoStack() const { return Model().UndoStack(); }
  void SetUndoStack(std::vector<UndoData> undoStack) { Model().SetUndoStack(std::move(undoStack)); }
  GameResult GetGameResult() const { return Model().GetGameResult(); }
  void SetGameResult(GameResult gameResult) { Model().SetGameResult(gameResult); }
  GameMod GetGameMod() const { return Model().GetGameMod(); }
  bool IsSingle() const { return Model().IsSingle(); }

  /// The rules underneath, for code that takes a Match.
  Match& Model();
  const Match& Model() const;

 protected:
  void Start() override;

 private:
  std::optional<Match> _match;
};

}  // namespace gomoku
