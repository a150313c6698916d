#pragma once
/// The process-wide choices of the next match (play mode, the person's colour, the computer's
/// level), carried from the settings scene to the match scene, and the player's two extras (the
/// hint marker, keyboard play), which are kept in the preference store.
#include "Gomoku/GameMod.h"
#include "Gomoku/IGameSettings.h"
#include "Shared/PersistentSingleton.h"

namespace gomoku {

class GomokuGameSettings : public shared::PersistentSingleton<GomokuGameSettings>, public IGameSettings {
 public:
  /// Preference-store keys of the extras (1 on, 0 off; off when missing).
  static constexpr const char* ShowHintKey = "GomokuShowHint";
  static constexpr const char* KeyboardPlayKey = "GomokuKeyboardPlay";

  /// One person against the computer on level 1, playing black.
  void Initialize();

  gomoku::GameMod GameMod() const override { return _gameMod; }
  void SetGameMod(gomoku::GameMod gameMod) override { _gameMod = gameMod; }
  bool PlayerIsBlack() const override { return _playerIsBlack; }
  void SetPlayerIsBlack(bool playerIsBlack) override { _playerIsBlack = playerIsBlack; }
  int Level() const override { return _level; }
  void SetLevel(int level) override { _level = level; }
  bool IsBlackTurn() const { return _isBlackTurn; }
  void SetIsBlackTurn(bool isBlackTurn) { _isBlackTurn = isBlackTurn; }
  /// The title's last choice: continue the suspended match or not (the match decides by the record).
  bool IsContinue() const { return _isContinue; }
  void SetIsContinue(bool isContinue) { _isContinue = isContinue; }

  /// The person's side shows where the computer would play it.
  bool ShowHint() const { return _showHint; }
  void SetShowHint(bool on);
  /// Arrows, Enter or Space, Ctrl+Z and Escape play the match.
  bool KeyboardPlay() const { return _keyboardPlay; }
  void SetKeyboardPlay(bool on);

 protected:
  void Awake() override;

 private:
  gomoku::GameMod _gameMod = gomoku::GameMod::Single;
  int _level = 0;
  bool _playerIsBlack = false;
  bool _isBlackTurn = false;
  bool _isContinue = false;
  bool _showHint = false;
  bool _keyboardPlay = false;
};

}  // namespace gomoku
