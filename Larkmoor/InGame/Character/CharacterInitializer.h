#pragma once
/// Finishes the player body once its model is in place: builds the action machine at
/// injection, then a frame after Initialize() puts the weapon in its hand; steps the machine
/// every frame.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class CharacterStateMachine;
class CharacterEquipment;

class CharacterInitializer : public engine::Component {
 public:
  enum class LoadState : std::int32_t { Init = 0, Character = 1, Equipment = 2, Done = 3 };

  void Construct(CharacterStateMachine& machine);
  void Initialize() { _loadState = LoadState::Character; }
  void Update() override;
  LoadState GetLoadState() const { return _loadState; }

  engine::Ref<CharacterEquipment> _characterEquipment;

 private:
  CharacterStateMachine* _characterStateMachine = nullptr;
  LoadState _loadState = LoadState::Init;
};

}  // namespace larkmoor
