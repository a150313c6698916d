#pragma once
/// The turn indicator: against the computer "your turn" or "computer's turn", between two people
/// "black's turn" or "white's turn", in the device's language.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture.h"

namespace engine {
class Image;
}

namespace reversi {

class ReversiGameManager;

class ReversiTurnUIPresenter : public engine::Component {
 public:
  enum class Picture : std::int32_t { YourTurn = 0, ComputerTurn = 1, BlackTurn = 2, WhiteTurn = 3 };

  /// Shows the indicator with the picture for the side to move.
  void Show();
  void Hide();
  /// Shows the picture for the side to move now.
  void Refresh();
  Picture Shown() const { return _shown; }

  /// {"picture": "YourTurn" | "ComputerTurn" | "BlackTurn" | "WhiteTurn"}.
  void WriteState(engine::StateWriter& state) const override;

  engine::Ref<engine::Image> _image;
  engine::Ref<ReversiGameManager> _gameManager;

 private:
  void LoadPictures();

  Picture _shown = Picture::YourTurn;
  bool _loaded = false;
  engine::TexturePtr _pictures[4];
};

}  // namespace reversi
