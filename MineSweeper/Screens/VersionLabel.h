#pragma once
/// The version label: "ver. 0.9.0", gone five seconds after it first shows.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Text;
}

namespace minesweeper {

class VersionLabel final : public engine::Component {
 public:
  static constexpr float ShowSeconds = 5.0f;
  static std::string VersionText();

  engine::Ref<engine::Text> _text;

 protected:
  void Start() override;

 private:
  engine::Routine RemoveLater();
};

}  // namespace minesweeper
