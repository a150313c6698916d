#pragma once
/// What crosses a scene change in memory: whether the town is being re-entered after a
/// mini-game, and where the player stood when the gate was taken. Never saved: a restart always
/// begins at School.
#include <cstdint>

#include "Engine/Core/Math.h"
#include "Shared/PersistentSingleton.h"

namespace larkmoor {

enum class GameSceneState : std::int32_t { School = 0, MiniGame = 1 };

class GameData : public shared::PersistentSingleton<GameData> {
 public:
  GameSceneState GameState() const { return _gameState; }
  void SetGameState(GameSceneState state) { _gameState = state; }
  engine::Vector3 LastPosition() const { return _lastPosition; }
  void SetLastPosition(const engine::Vector3& position) { _lastPosition = position; }

 private:
  GameSceneState _gameState = GameSceneState::School;
  engine::Vector3 _lastPosition{0.0f};
};

}  // namespace larkmoor
