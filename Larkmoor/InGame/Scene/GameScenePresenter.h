#pragma once
/// Leaves the town (or the other world) for another scene behind the loading display: the title,
/// the other world, or a mini-game's entry scene.
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class LoadingPresenter;

class GameScenePresenter : public engine::Component {
 public:
  enum class State : std::int32_t { Normal = 0, LoadingInGameScene = 1 };
  static constexpr const char* titlePath = "Larkmoor/Scenes/Title";            // NOLINT(readability-identifier-naming)
  static constexpr const char* otherWorldPath = "Larkmoor/Scenes/Otherworld";  // NOLINT(readability-identifier-naming)

  engine::Task<> StartGame(std::string path);
  engine::Task<> NextTitle();
  engine::Task<> NextOtherworld();
  engine::Task<> TransitScene(std::string scenePath);
  State GetState() const { return _state; }

  engine::Ref<LoadingPresenter> _loadingPresenter;

 private:
  State _state = State::Normal;
};

}  // namespace larkmoor
