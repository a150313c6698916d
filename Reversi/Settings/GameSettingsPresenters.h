#pragma once
/// The settings scene before a match against the computer: the side window (black moves first,
/// or white) and then the level window with the ten levels.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace reversi {

/// The scene's root: opening the scene resets the choices to one player, level 1, black.
class GameSettingsScene : public engine::Component {
 protected:
  void Awake() override;
};

/// Black keeps the mode the title chose (the person dark); white lets the computer open.
class SideWindowPresenter : public engine::Component {
 public:
  void PressBlack();
  void PressWhite();

  engine::Ref<engine::Button> _blackButton;
  engine::Ref<engine::Button> _whiteButton;
  /// Back to the title.
  engine::Ref<engine::Button> _backButton;
  engine::Ref<engine::GameObject> _sideWindow;
  engine::Ref<engine::GameObject> _levelWindow;

 protected:
  void Start() override;
};

/// One level's button: its face shows the level, a press starts the match at that level.
class LevelButton : public engine::Component {
 public:
  void Initialize(int level);
  void Press();
  int Level() const { return _level; }

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _image;

 protected:
  void Start() override;

 private:
  int _level = 1;
};

/// Fills its content with the ten level buttons on its first frame.
class LevelWindowPresenter : public engine::Component {
 public:
  const std::vector<engine::Ref<LevelButton>>& Buttons() const { return _buttons; }

  /// Builds one level button (keeping its layout) under the content area.
  engine::PrefabBuilder _levelButtonTemplate;
  engine::Ref<engine::Transform> _content;
  engine::Ref<engine::Text> _captionText;
  engine::Ref<engine::Image> _rangeImage;
  /// Where button n of the grid goes, from its index.
  engine::Vector2 _firstPosition{0, 0};
  engine::Vector2 _step{0, 0};
  int _columns = 5;
  /// Back to the side window.
  engine::Ref<engine::Button> _backButton;
  engine::Ref<engine::GameObject> _sideWindow;

 protected:
  void Start() override;

 private:
  std::vector<engine::Ref<LevelButton>> _buttons;
};

}  // namespace reversi
