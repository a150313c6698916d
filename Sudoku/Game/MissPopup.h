#pragma once
/// The popup that opens when the player goes past the mistake limit: watch a rewarded video to
/// take one mistake back and go on with the same puzzle, or end the game and go back.
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Packages/SudokuPuzzle/PopupManager.h"
#include "Packages/SudokuPuzzle/ScreenManager.h"
#include "Sudoku/Ad/RewardVideoWatch.h"
#include "Sudoku/Ad/SudokuAdInterfaces.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine
namespace shared {
class Localize;
}

namespace sudoku {

class MissManager;
class SudokuGameManager;

class MissPopup : public engine::Component {
 public:
  engine::Ref<engine::Text> _captionText;
  engine::Ref<engine::Text> _descriptionText;
  engine::Ref<engine::Text> _rewardButtonText;
  engine::Ref<engine::Text> _endButtonText;
  engine::Ref<engine::Button> _watchVideoButton;
  engine::Ref<engine::Button> _noButton;
  /// Shorter by the reward button's row while no video is ready.
  engine::Ref<engine::RectTransform> _panel;
  float _rewardRowHeight = 170;

  struct Parts {
    sudokupuzzle::PopupManager& popups;
    sudokupuzzle::ScreenManager& screens;
    SudokuGameManager& game;
    MissManager& misses;
    AdLink<ISudokuRewardVideo> rewardVideo;
    shared::Localize* localize = nullptr;
  };
  /// Takes its captions and listens to its buttons and to its popup being shown.
  void Bind(const Parts& parts);

  /// The reward button: hides the popup once the video starts.
  void WatchVideo();
  /// The end button: the puzzle is dropped and the previous screen comes back.
  void EndGame();

  ~MissPopup() override;

 private:
  void Shown();

  std::unique_ptr<Parts> _parts;
  float _panelHeight = 0;
  RewardVideoWatch _video;
};

}  // namespace sudoku
