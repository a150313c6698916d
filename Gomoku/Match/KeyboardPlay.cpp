/*
 * Turns key presses into calls on the board, header and menu presenters, once per frame while the
 * setting is on and the scene is in its Game state. An open menu takes the input first, so neither
 * the cursor nor undo reacts behind it.
 */
#include "Gomoku/Match/KeyboardPlay.h"

#include "Engine/Input/Input.h"
#include "Gomoku/Match/BoardPresenter.h"
#include "Gomoku/Match/GameScene.h"
#include "Gomoku/Match/HeaderPresenter.h"
#include "Gomoku/Match/MenuPresenter.h"
#include "Gomoku/Match/SettingPresenter.h"
#include "Gomoku/Settings/GomokuGameSettings.h"

namespace gomoku {

using engine::Input;
using engine::Key;

void KeyboardPlay::Update() {
  if (_settings == nullptr || !_settings->KeyboardPlay()) return;
  if (!_scene || _scene->State() != GameScene::GameState::Game) return;
  if (_menu && _menu->IsOpen()) {
    // One press closes one layer, tested from the top down: confirmation, settings window, menu.
    if (!Input::GetKeyDown(Key::Escape)) return;
    if (_menu->OpenDialog() != nullptr) {
      _menu->AnswerNo();
    } else if (_settingPresenter && _settingPresenter->IsOpen()) {
      _settingPresenter->Close();
    } else {
      _menu->Close();
    }
    return;
  }
  if (Input::GetKeyDown(Key::Escape)) {
    if (_header) _header->OpenMenu();
    return;
  }
  if (!_boardPresenter) return;
  // Up raises y by 1, so board rows count upwards. Arrows pressed in the same frame add up to a
  // diagonal step.
  if (Input::GetKeyDown(Key::Up)) _boardPresenter->MoveCursor(0, 1);
  if (Input::GetKeyDown(Key::Down)) _boardPresenter->MoveCursor(0, -1);
  if (Input::GetKeyDown(Key::Left)) _boardPresenter->MoveCursor(-1, 0);
  if (Input::GetKeyDown(Key::Right)) _boardPresenter->MoveCursor(1, 0);
  if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space)) _boardPresenter->PlaceAtCursor();
  const bool control = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
  if (control && Input::GetKeyDown(Key::Z) && _header) _header->Undo();
}

}  // namespace gomoku
