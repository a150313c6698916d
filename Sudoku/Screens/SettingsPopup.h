#pragma once
/// The settings popup, opened from the main screen and as the pause menu of the game screen:
/// music and effects switches, the three game settings, the same-number highlight, and the
/// maker's privacy, licence and support pages.
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Packages/SudokuPuzzle/PopupManager.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine
namespace shared {
class Localize;
}

namespace sudoku {

class MissCountView;
class MissManager;
class SudokuGameManager;
class SudokuSoundManager;

class SettingsPopup : public engine::Component {
 public:
  engine::Ref<engine::Toggle> _musicToggle;
  engine::Ref<engine::Toggle> _soundsToggle;
  engine::Ref<engine::Toggle> _mistakesToggle;
  engine::Ref<engine::Toggle> _notesToggle;
  engine::Ref<engine::Toggle> _numbersToggle;
  engine::Ref<engine::Toggle> _highlightToggle;
  engine::Ref<engine::Button> _privacyPolicyButton;
  engine::Ref<engine::Button> _licenseButton;
  engine::Ref<engine::Button> _supportButton;
  engine::Ref<engine::Button> _okButton;
  engine::Ref<engine::Text> _okButtonText;
  /// Captions looked up by their keys ("SETTINGS", "MUSIC", ...) when bound.
  std::vector<std::pair<engine::Ref<engine::Text>, std::string>> _captions;

  /// The maker's pages (settings).
  std::string _privacyPolicyUrl = "https://fennick.example/sudoku/privacy";
  std::string _licenseUrl = "https://fennick.example/sudoku/license";
  std::string _supportUrl = "https://fennick.example/sudoku/support";

  struct Parts {
    sudokupuzzle::PopupManager& popups;
    SudokuGameManager& game;
    MissManager& misses;
    engine::Ref<MissCountView> missCountView;
    engine::Ref<SudokuSoundManager> sound;
    shared::Localize* localize = nullptr;
  };
  void Bind(const Parts& parts);

  /// The "mistakes" switch: marking on recounts the wrong numbers against the limit.
  void SetShowIncorrectNumbers(bool on);
  void Close();

 private:
  void Shown();

  std::unique_ptr<Parts> _parts;
};

}  // namespace sudoku
