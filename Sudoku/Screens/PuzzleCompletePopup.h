#pragma once
/// The popup of a solved puzzle: the group, the time, the group's best time and whether this
/// one beat it. "Next puzzle" plays another of the same group, "Main menu" goes back; either way
/// through an interstitial when one is ready, the popup closing only after it.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Packages/SudokuPuzzle/PopupManager.h"
#include "Sudoku/Ad/SudokuAdInterfaces.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace sudoku {

class PuzzleCompletePopup : public engine::Component {
 public:
  engine::Ref<engine::Text> _groupText;
  engine::Ref<engine::Text> _timeText;
  engine::Ref<engine::Text> _bestTimeText;
  engine::Ref<engine::GameObject> _newBestBadge;
  engine::Ref<engine::Button> _yesButton;
  engine::Ref<engine::Button> _noButton;

  void Bind(sudokupuzzle::PopupManager& popups, AdLink<ISudokuInterstitial> interstitial);

  /// Closes the popup (cancelled: back to the main screen), after an interstitial when one is ready.
  void Close(bool cancelled);
  bool IsWaitingForAdvertisement() const { return _waiting; }

 private:
  void Shown();

  sudokupuzzle::PopupManager* _popups = nullptr;
  AdLink<ISudokuInterstitial> _interstitial;
  bool _waiting = false;
  std::shared_ptr<PuzzleCompletePopup*> _alive = std::make_shared<PuzzleCompletePopup*>(this);
};

}  // namespace sudoku
