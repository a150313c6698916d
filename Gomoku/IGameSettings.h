#pragma once
#include "Gomoku/GameMod.h"

namespace gomoku {

/// The process-wide settings of the next match that the match model reads and a restored
/// match writes back.
class IGameSettings {
 public:
  virtual ~IGameSettings() = default;
  virtual gomoku::GameMod GameMod() const = 0;
  virtual void SetGameMod(gomoku::GameMod gameMod) = 0;
  /// The person plays black against the computer.
  virtual bool PlayerIsBlack() const = 0;
  virtual void SetPlayerIsBlack(bool playerIsBlack) = 0;
  /// The computer's level, 1..3.
  virtual int Level() const = 0;
  virtual void SetLevel(int level) = 0;
};

}  // namespace gomoku
