#pragma once
/// The mistake counter on the game screen: "Mistakes: 2/5".
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Sudoku/Game/IMissCountView.h"

namespace engine {
class Text;
}
namespace shared {
class Localize;
}

namespace sudoku {

class MissCountView : public engine::Component, public IMissCountView {
 public:
  engine::Ref<engine::Text> _text;
  shared::Localize* _localize = nullptr;

  /// The lookup of "Misstake" + ": " + count + "/" + limit.
  void SetMissText(int missCount, int maxMissCount) override;
  void Show() override;
  void Hide() override;
};

}  // namespace sudoku
