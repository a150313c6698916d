#pragma once
/// The version label of the Sudoku screens: "ver. 1.0.2".
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Text;
}

namespace sudoku {

class VersionTextView : public engine::Component {
 public:
  static std::string VersionText();

  engine::Ref<engine::Text> _text;

  void Awake() override;
};

}  // namespace sudoku
