#pragma once
/// The Gomoku title: Start begins a new game through the settings scene, Continue (shown only
/// while a match is suspended) goes back to that match. With a suspended match, Start asks first,
/// since the settings scene drops it. Entering the title stops whatever music was playing.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Gomoku/Common/ConfirmView.h"

namespace engine {
class Button;
}

namespace gomoku {

class GomokuGameSettings;
class GomokuSaveDataManager;
class GomokuSoundManager;

class TitlePresenter : public engine::Component {
 public:
  engine::Ref<engine::Button> _startButton;
  engine::Ref<engine::Button> _continueButton;
  ConfirmView _continueDialog;

  void Construct(GomokuSoundManager& sound, GomokuGameSettings& settings, GomokuSaveDataManager& saves) {
    _sound = &sound;
    _settings = &settings;
    _saves = &saves;
  }

  void OnStart();
  void OnContinue();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Load(const char* path);

  GomokuSoundManager* _sound = nullptr;
  GomokuGameSettings* _settings = nullptr;
  GomokuSaveDataManager* _saves = nullptr;
  bool _loading = false;
};

}  // namespace gomoku
