/*
 * Runs the choices before a match: the settings are reset, a side is pressed, then a level, and
 * the match scene loads. The white side and the level are written to the shared
 * ReversiGameSettings before the screens move on. The side and level windows take turns by
 * switching each other's objects active and inactive. Where no settings object exists, the screens
 * still move on but nothing is stored.
 */
#include "Reversi/Settings/GameSettingsPresenters.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Reversi/Game/ButtonWiring.h"
#include "Reversi/Game/ReversiGameSettings.h"
#include "Reversi/Game/ReversiLanguage.h"
#include "Reversi/Game/ReversiPictures.h"
#include "Reversi/Game/SoundConstants.h"
#include "Reversi/Scenes/ReversiScenes.h"

namespace reversi {

void GameSettingsScene::Awake() {
  // Done in Awake so that the reset comes before any press in this scene; a later reset would wipe
  // the player's choice.
  if (auto* settings = ReversiGameSettings::Instance()) settings->Initialize();
}

// --- side ----------------------------------------------------------------------------------------

void SideWindowPresenter::Start() {
  OnClick(_blackButton, *this, [this] { PressBlack(); });
  OnClick(_whiteButton, *this, [this] { PressWhite(); });
  OnClick(_backButton, *this, [] {
    PlaySE(SoundConstants::SEName_Cancel);
    engine::SceneManager::LoadScene(TitleScenePath);
  });
}

void SideWindowPresenter::PressBlack() {
  PlaySE(SoundConstants::SEName_Decision);
  if (_levelWindow) _levelWindow->SetActive(true);
  if (_sideWindow) _sideWindow->SetActive(false);
}

void SideWindowPresenter::PressWhite() {
  PlaySE(SoundConstants::SEName_Decision);
  if (auto* settings = ReversiGameSettings::Instance()) settings->GameMode = GamePlayMode::PlayerVSAI_PlayerWhite;
  if (_levelWindow) _levelWindow->SetActive(true);
  if (_sideWindow) _sideWindow->SetActive(false);
}

// --- levels --------------------------------------------------------------------------------------

void LevelButton::Initialize(int level) {
  _level = level;
  GetGameObject().SetName("LevelButton_" + std::to_string(level));
  if (_image) _image->SetTexture(pictures::Load(pictures::LevelButton(level)));
}

void LevelButton::Start() {
  OnClick(_button, *this, [this] { Press(); });
}

void LevelButton::Press() {
  PlaySE(SoundConstants::SEName_Decision);
  // Stored before the load is requested, so the choice is already in place when the match scene
  // opens.
  if (auto* settings = ReversiGameSettings::Instance()) settings->Level = _level;
  engine::SceneManager::LoadScene(MainScenePath);
}

void LevelWindowPresenter::Start() {
  if (_captionText)
    _captionText->SetText(InLanguage("Choose the computer's level", "コンピューターの強さを選んでください"));
  if (_rangeImage) _rangeImage->SetTexture(pictures::Localized(pictures::LevelRange));
  // The reverse of a side press: the side window comes back and this one hides.
  OnClick(_backButton, *this, [this] {
    PlaySE(SoundConstants::SEName_Cancel);
    if (_sideWindow) _sideWindow->SetActive(true);
    GetGameObject().SetActive(false);
  });
  // The buttons are built once. This check comes after the caption, range picture and back button
  // are set up, so those work even when there is no template.
  if (!_buttons.empty() || !_levelButtonTemplate) return;
  for (int level = MinLevel; level <= MaxLevel; ++level) {
    engine::GameObject* made = engine::Runtime::Current().Instantiate(_levelButtonTemplate, _content.Get());
    const int index = level - MinLevel;
    if (auto* rect = made->GetComponent<engine::RectTransform>()) {
      // The remainder gives the column and the quotient the row. With 5 columns and a step of
      // (174, -174), index 7 is column 2 of row 1, so its offset is (348, -174). _columns must not
      // be zero.
      const engine::Vector2 offset{_step.x * static_cast<float>(index % _columns),
                                   _step.y * static_cast<float>(index / _columns)};
      rect->SetAnchoredPosition(_firstPosition + offset);
    }
    LevelButton* button = made->GetComponent<LevelButton>();
    // An object without a LevelButton stays in the content area but gets no level and is not
    // listed in _buttons.
    if (button == nullptr) continue;
    button->Initialize(level);
    _buttons.emplace_back(button);
  }
}

}  // namespace reversi
