#pragma once
/// One place of the warp panel: its label from the text table, and the move. A press only
/// notes where to go; the player is placed at this button's next frame, and then the panel
/// closes. A place without its marker does nothing and the panel stays open.
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace shared {
class Localize;
}

namespace larkmoor {

class WarpPointHolder;

class WarpButton : public engine::Component {
 public:
  enum class State : std::int32_t { Normal = 0, UpdatePosition = 1 };

  void Initialize(int no, const std::string& name, engine::GameObject* character, WarpPointHolder* warpPointHolder,
                  engine::GameObject* warpWindow, shared::Localize* localize);
  /// What a press does: find the place's marker and ask for the move.
  void Warp();
  State GetState() const { return _state; }
  int No() const { return _no; }

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Text> _buttonText;
  engine::Vector3 warpPosition{0.0f};  // NOLINT(readability-identifier-naming): the game's own name

  /// The template: a wide cream row with the place's name.
  static engine::GameObject* Build(engine::Transform* parent);

 protected:
  void Update() override;

 private:
  int _no = 0;
  engine::Ref<engine::GameObject> _character;
  engine::Ref<WarpPointHolder> _warpPointHolder;
  engine::Ref<engine::GameObject> _warpWindow;
  shared::Localize* _localize = nullptr;
  State _state = State::Normal;
  bool _bound = false;
};

}  // namespace larkmoor
