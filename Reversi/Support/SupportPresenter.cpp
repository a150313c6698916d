/*
 * Connects the support page's buttons: three open a web page, and the back button plays the cancel
 * sound and loads the scene named by BackScenePath.
 */
#include "Reversi/Support/SupportPresenter.h"

#include "Engine/Core/SceneManager.h"
#include "Engine/Platform/Application.h"
#include "Reversi/Game/ButtonWiring.h"
#include "Reversi/Game/SoundConstants.h"

namespace reversi {

void SupportPresenter::Start() {
  // The address is read at the press, so a URL field changed after Start still takes effect.
  OnClick(_licenseButton, *this, [this] { engine::Application::OpenURL(_licenseUrl); });
  OnClick(_supportButton, *this, [this] { engine::Application::OpenURL(_supportUrl); });
  OnClick(_privacyPolicyButton, *this, [this] { engine::Application::OpenURL(_privacyPolicyUrl); });
  OnClick(_backButton, *this, [this] { PressBack(); });
}

void SupportPresenter::PressBack() {
  PlaySE(SoundConstants::SEName_Cancel);
  engine::SceneManager::LoadScene(BackScenePath());
}

}  // namespace reversi
