#pragma once
/// The title's footer: its job button opens the missions list.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
}

namespace larkmoor {

class IShowable;

class TitleFooterMenuView : public engine::Component {
 public:
  engine::Ref<engine::Button> _jobButton;
};

class TitleFooterMenuPresenter : public engine::Component {
 public:
  void Awake() override;

  engine::Ref<TitleFooterMenuView> _view;
  IShowable* _missionPresenter = nullptr;
};

}  // namespace larkmoor
