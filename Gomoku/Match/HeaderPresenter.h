#pragma once
/// The match's header: the menu button opens the menu, the undo button takes moves back (the
/// person's stone and the computer's reply against the computer, one stone between two people).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
}

namespace gomoku {

class BoardPresenter;
class GomokuSoundManager;
class MenuPresenter;
class UndoUseCase;

class HeaderPresenter : public engine::Component {
 public:
  engine::Ref<engine::Button> _menuButton;
  engine::Ref<engine::Button> _undoButton;
  engine::Ref<MenuPresenter> _menu;

  void Construct(GomokuSoundManager& sound, UndoUseCase& undo) {
    _sound = &sound;
    _undo = &undo;
  }

  void OpenMenu();
  void Undo();

 protected:
  void Awake() override;

 private:
  GomokuSoundManager* _sound = nullptr;
  UndoUseCase* _undo = nullptr;
};

/// The arrow pad under the board: moves the cursor a point at a time (with the cursor sound,
/// also against the edge) and places a stone on it.
class ArrowPadPresenter : public engine::Component {
 public:
  engine::Ref<engine::Button> _upButton;
  engine::Ref<engine::Button> _downButton;
  engine::Ref<engine::Button> _leftButton;
  engine::Ref<engine::Button> _rightButton;
  engine::Ref<engine::Button> _placeButton;
  engine::Ref<BoardPresenter> _boardPresenter;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace gomoku
