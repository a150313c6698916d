#pragma once
/// The name panel: a field with the player's name and OK, which keeps whatever was typed (the
/// empty name too); the header shows it at once through the observable name.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine
namespace shared {
class Localize;
}

namespace larkmoor {

class CharacterNameRepository;

class NameEditView : public engine::Component {
 public:
  engine::Ref<engine::InputField> inputField;  // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> okButton;        // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> nameEditText;      // NOLINT(readability-identifier-naming)
  engine::Ref<shared::Localize> localize;      // NOLINT(readability-identifier-naming)

 protected:
  /// The caption from "名前を入力してください".
  void Awake() override;
};

class NameEditPresenter : public engine::Component {
 public:
  void Construct(CharacterNameRepository& characterNameRepository) {
    _characterNameRepository = &characterNameRepository;
  }
  /// Shows the panel with the stored name in the field.
  void Show();
  void Hide();

  engine::Ref<NameEditView> _view;

 protected:
  void Awake() override;

 private:
  void OnOk();
  CharacterNameRepository* _characterNameRepository = nullptr;
};

}  // namespace larkmoor
