/*
 * Writes the version text into a label and, through a coroutine begun in Start, removes the label
 * once ShowSeconds have passed.
 */
#include "MineSweeper/Screens/VersionLabel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "MineSweeper/MineSweeperConstants.h"

namespace minesweeper {

std::string VersionLabel::VersionText() {
  return "ver. " + std::string(MinePuzzleVersionText);
}

void VersionLabel::Start() {
  if (_text) _text->SetText(VersionText());
  StartCoroutine(RemoveLater());
}

engine::Routine VersionLabel::RemoveLater() {
  co_await engine::WaitForSeconds(ShowSeconds);
  // Destroys the whole game object, with any other components on it, not just this one.
  engine::Object::Destroy(&GetGameObject());
}

}  // namespace minesweeper
