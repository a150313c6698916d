#pragma once
/// The level choice: ten level buttons, each with the picture of its board
/// ("Textures/UI/LevelButton/lv<n>_1"); a press sets the level and opens the game. The caption is
/// Japanese on a Japanese device and English elsewhere. A back button returns to the top screen.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace minesweeper {

class LevelWindow final : public engine::Component {
 public:
  static constexpr const char* EnglishCaption = "Choose a level";
  static constexpr const char* JapaneseCaption = "レベルをえらんでね";
  /// The shared sound player's effect a level button plays.
  static constexpr const char* DecisionSound = "decision29";

  /// The picture of a level's button.
  static std::string LevelPicturePath(int level);

  // Set by the scene description: the buttons of levels 1 to 10, in order.
  std::vector<engine::Ref<engine::Button>> _levelButtons;
  engine::Ref<engine::Text> _caption;
  engine::Ref<engine::Button> _backButton;

  void ChooseLevel(int level);
  void Back();

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _leaving = false;
};

}  // namespace minesweeper
