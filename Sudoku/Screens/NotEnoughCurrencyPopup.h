#pragma once
/// The popup that opens when the hint button finds no hint to spend: it offers a rewarded video
/// that pays the currency's reward (never past the most a player may hold), or closes.
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Packages/SudokuPuzzle/CurrencyManager.h"
#include "Packages/SudokuPuzzle/PopupManager.h"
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

class NotEnoughCurrencyPopup : public engine::Component {
 public:
  static constexpr const char* PopupId = "not_enough_hints";

  engine::Ref<engine::Text> _captionText;
  engine::Ref<engine::Text> _descriptionText;
  engine::Ref<engine::Text> _rewardButtonText;
  engine::Ref<engine::Button> _watchVideoButton;
  engine::Ref<engine::Button> _okButton;
  /// Shorter by the reward button's row while no video is offered.
  engine::Ref<engine::RectTransform> _panel;
  float _rewardRowHeight = 170;

  struct Parts {
    sudokupuzzle::PopupManager& popups;
    sudokupuzzle::CurrencyManager& currencies;
    AdLink<ISudokuRewardVideo> rewardVideo;
    shared::Localize* localize = nullptr;
  };
  void Bind(const Parts& parts);

  void WatchVideo();
  void Close();

  ~NotEnoughCurrencyPopup() override;

 private:
  void Shown();

  std::unique_ptr<Parts> _parts;
  float _panelHeight = 0;
  std::string _currencyId;
  RewardVideoWatch _video;
};

}  // namespace sudoku
