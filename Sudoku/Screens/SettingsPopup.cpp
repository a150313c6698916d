/*
 * Keeps the settings toggles and the stored settings in step, and doubles as the pause menu of a
 * puzzle. Each opening copies the current values into the toggles; after that, a change by the
 * player goes straight to the sound manager or the game manager, with no separate saving step. The
 * mistakes toggle also shows or hides the mistake counter.
 */
#include "Sudoku/Screens/SettingsPopup.h"

#include <variant>

#include "Engine/Platform/Application.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Shared/Localize.h"
#include "Sudoku/Game/MissCountView.h"
#include "Sudoku/Game/MissManager.h"
#include "Sudoku/Game/SudokuGameManager.h"
#include "Sudoku/Screens/GameScreenPresenter.h"
#include "Sudoku/Sound/SudokuSoundManager.h"

namespace sudoku {

// Call it once, as each call adds the listeners again. The handlers use _parts unchecked, which
// holds because they are added only after it is set.
void SettingsPopup::Bind(const Parts& parts) {
  _parts = std::make_unique<Parts>(parts);
  if (parts.localize != nullptr) {
    // The captions are translated here once, not at each opening.
    for (auto& [text, key] : _captions) {
      if (text) text->SetText(parts.localize->GetText(key));
    }
  }
  auto onToggle = [](const engine::Ref<engine::Toggle>& toggle, auto action) {
    if (toggle) toggle->OnValueChanged().Add(action);
  };
  onToggle(_musicToggle, [this](bool on) {
    // Sound may be absent; the toggle then moves but changes nothing, and the next opening shows
    // it on again.
    if (_parts->sound) _parts->sound->SetSoundTypeOnOff(SoundType::Music, on);
  });
  onToggle(_soundsToggle, [this](bool on) {
    if (_parts->sound) _parts->sound->SetSoundTypeOnOff(SoundType::SoundEffect, on);
  });
  onToggle(_mistakesToggle, [this](bool on) { SetShowIncorrectNumbers(on); });
  onToggle(_notesToggle, [this](bool on) { _parts->game.SetGameSetting("notes", on); });
  onToggle(_numbersToggle, [this](bool on) { _parts->game.SetGameSetting("numbers", on); });
  onToggle(_highlightToggle, [this](bool on) { _parts->game.SetGameSetting("highlight", on); });
  auto onClick = [](const engine::Ref<engine::Button>& button, auto action) {
    if (button) button->OnClick().Add(action);
  };
  onClick(_privacyPolicyButton, [this] { engine::Application::OpenURL(_privacyPolicyUrl); });
  onClick(_licenseButton, [this] { engine::Application::OpenURL(_licenseUrl); });
  onClick(_supportButton, [this] { engine::Application::OpenURL(_supportUrl); });
  onClick(_okButton, [this] { Close(); });
  _parts->popups.OnPopupShown.Add([this](const std::string& id) {
    if (id == GameScreenPresenter::SettingsPopupId) Shown();
  });
}

void SettingsPopup::Shown() {
  const SudokuGameManager& game = _parts->game;
  auto set = [](const engine::Ref<engine::Toggle>& toggle, bool on) {
    // Setting the toggles with notification would run the handlers from Bind, so merely opening
    // the popup would write settings and recount mistakes.
    if (toggle) toggle->SetIsOnWithoutNotify(on);
  };
  set(_musicToggle, !_parts->sound || _parts->sound->IsMusicOn());
  set(_soundsToggle, !_parts->sound || _parts->sound->IsSoundEffectsOn());
  set(_mistakesToggle, game.ShowIncorrectNumbers());
  set(_notesToggle, game.RemoveNumbersFromNotes());
  set(_numbersToggle, game.HideAllPlacedNumbers());
  set(_highlightToggle, game.HighlightSameNumbers());
  // Opened with [true] as the pause menu of a puzzle.
  const auto& data = _parts->popups.Data(GameScreenPresenter::SettingsPopupId);
  // The game screen passes true and the main screen false; missing or differently typed data
  // counts as not paused.
  const bool paused = !data.empty() && std::holds_alternative<bool>(data[0]) && std::get<bool>(data[0]);
  if (_okButtonText) _okButtonText->SetText(paused ? "Resume" : "Close");
}

void SettingsPopup::SetShowIncorrectNumbers(bool on) {
  // Stored first, so that the counting below already runs under the new setting.
  _parts->game.SetGameSetting("mistakes", on);
  if (!on) {
    // Turning the marks off only hides the counter; the miss count is left as it is.
    if (_parts->missCountView) _parts->missCountView->Hide();
    return;
  }
  if (_parts->missCountView) _parts->missCountView->Show();
  MissManager& misses = _parts->misses;
  // Mistakes made while the marks were off may already pass the limit. The count is then set to
  // the maximum itself, not beyond it, before the last call updates it.
  if (_parts->game.UpdateMistakeCountWithCheckOverLimit()) misses.SetMissCount(misses.MAXMisCount());
  misses.UpdateMistakeCount();
}

void SettingsPopup::Close() {
  // No resume is needed here: when the popup was opened as a pause menu, the callback given by the
  // game screen does that on closing.
  if (_parts) _parts->popups.Hide(GameScreenPresenter::SettingsPopupId, false);
}

}  // namespace sudoku
