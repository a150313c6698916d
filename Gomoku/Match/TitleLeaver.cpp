/*
 * Leaves the match scene once, handing the title load to the interstitial sequence as a callback.
 * The _leaving flag is set before anything else and is not cleared, so it holds until the scene
 * goes.
 */
#include "Gomoku/Match/TitleLeaver.h"

#include "Engine/Core/SceneManager.h"
#include "FennickFramework/Ad/AdMobInterstitial.h"
#include "FennickFramework/Ad/AdSequences.h"
#include "Gomoku/Save/GomokuSaveDataManager.h"
#include "Gomoku/Scenes/GomokuScenePaths.h"
#include "Gomoku/Sound/GomokuSoundManager.h"

namespace gomoku {

void TitleLeaver::Leave(bool discardSuspendedMatch) {
  if (_leaving) return;
  _leaving = true;
  fennick::AdMobInterstitial* interstitial = _interstitial.Get();
  if (interstitial != nullptr && interstitial->IsLoaded() && _sound != nullptr) _sound->StopBGM();
  // The flag is captured by value because the callback may run after Leave has returned.
  fennick::LeaveThroughInterstitial(interstitial, [discardSuspendedMatch] {
    // The record goes just before the title loads, whether or not an advertisement showed.
    if (auto* saves = discardSuspendedMatch ? GomokuSaveDataManager::Instance() : nullptr) saves->DeleteContinueData();
    engine::SceneManager::LoadScene(TitleScenePath);
  });
}

}  // namespace gomoku
