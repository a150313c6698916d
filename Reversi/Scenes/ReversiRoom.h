#pragma once
// The room the Reversi scenes stand in: the table with the board, seen from the title's angle,
// the settings' angle or the player's seat at the match.
#include <cstdint>

namespace engine {
class Camera;
}

namespace reversi::scenes {

enum class RoomView : std::int32_t { Title = 0, Settings = 1, Match = 2 };

/// The room, its light and the main camera for `view`.
engine::Camera* Room(RoomView view);

}  // namespace reversi::scenes
