#pragma once
/// One of the 64 squares of the board: it knows its cell and shows one of three looks each frame
/// (under the pointer, a legal move for the side to move, or plain).
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"

namespace engine {
class MeshRenderer;
}

namespace reversi {

class ReversiGameManager;

class Square : public engine::Component {
 public:
  /// Which look the square shows.
  enum class Look : std::int32_t { Default = 0, Pointed = 1, Highlighted = 2 };

  int x = 0;                                // NOLINT(readability-identifier-naming)
  int z = 0;                                // NOLINT(readability-identifier-naming)
  engine::MaterialPtr defaultMaterial;      // NOLINT(readability-identifier-naming)
  engine::MaterialPtr pointedMaterial;      // NOLINT(readability-identifier-naming)
  engine::MaterialPtr highlightedMaterial;  // NOLINT(readability-identifier-naming)
  /// A pointer is over the square (set by the board's pointer each frame).
  bool pointed = false;  // NOLINT(readability-identifier-naming)
  /// The renderer whose first material shows the look (the square's own when not set).
  engine::Ref<engine::MeshRenderer> _renderer;
  engine::Ref<ReversiGameManager> _gameManager;

  Look CurrentLook() const { return _look; }

  /// {"x", "z", "disk": "dark" | "light" | "none", "placeable"}: the disk is the side it shows
  /// once its turn ends; placeable, whether the side to move may place here.
  void WriteState(engine::StateWriter& state) const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Look _look = Look::Default;
  bool _shown = false;
};

}  // namespace reversi
