#pragma once
/// The Reversi title: against the computer (on to the side and level), against a person (straight
/// to the match) and the support page. Its music starts on the second frame.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace reversi {

class ReversiTitlePresenter : public engine::Component {
 public:
  enum class TitleState : std::int32_t { Initial = 0, PlaySound = 1, Idle = 2 };

  void PressVsComputer();
  void PressVsPerson();
  void PressSupport();
  TitleState State() const { return _state; }

  engine::Ref<engine::Button> _vsComputerButton;
  engine::Ref<engine::Button> _vsPersonButton;
  engine::Ref<engine::Button> _supportButton;
  /// The start buttons' faces, which carry their captions in the device's language.
  engine::Ref<engine::Image> _vsComputerImage;
  engine::Ref<engine::Image> _vsPersonImage;

 protected:
  void Start() override;
  void Update() override;

 private:
  TitleState _state = TitleState::Initial;
};

/// The Reversi boot scene: loads the title on its first frame.
class ReversiBoot : public engine::Component {
 protected:
  void Update() override;

 private:
  bool _loading = false;
};

}  // namespace reversi
