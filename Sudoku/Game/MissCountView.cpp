#include "Sudoku/Game/MissCountView.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTheme.h"
#include "Shared/Localize.h"

namespace sudoku {

void MissCountView::SetMissText(int missCount, int maxMissCount) {
  if (!_text) return;
  const std::string caption = _localize != nullptr ? _localize->GetText("Misstake") : "Misstake";
  _text->SetText(caption + ": " + std::to_string(missCount) + "/" + std::to_string(maxMissCount));
  // At the limit the next mistake ends the game: the counter warns in coral.
  _text->SetColor(missCount >= maxMissCount ? engine::UiTheme::CoralDeep : engine::UiTheme::Navy);
}

void MissCountView::Show() {
  GetGameObject().SetActive(true);
}

void MissCountView::Hide() {
  GetGameObject().SetActive(false);
}

}  // namespace sudoku
