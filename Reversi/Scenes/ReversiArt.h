#pragma once
// The models of the Reversi scenes (made by Tools/art-bake) and the sizes the code relies on.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace reversi::scenes {

namespace art {
inline constexpr const char* Board = "Models/Reversi/Board";
inline constexpr const char* Square = "Models/Reversi/Square";
inline constexpr const char* Disk = "Models/Reversi/Disk";
inline constexpr const char* LastMoveMarker = "Models/Reversi/LastMoveMarker";
inline constexpr const char* HintMarker = "Models/Reversi/HintMarker";
inline constexpr const char* KeyboardCursor = "Models/Reversi/KeyboardCursor";
inline constexpr const char* Room = "Scenes/Reversi/Room";
/// The board with a game under way, for the title and the settings.
inline constexpr const char* ShowBoard = "Scenes/Reversi/ShowBoard";
/// The side of a square, in world units.
inline constexpr float CellSize = 1.0f;
/// The disk model's height; its origin is at its middle.
inline constexpr float DiskThickness = 0.16f;
}  // namespace art

/// A copy of the model at `path` named `name` under `parent`.
engine::GameObject* ModelCopy(const char* path, engine::Transform* parent, const std::string& name);

}  // namespace reversi::scenes
