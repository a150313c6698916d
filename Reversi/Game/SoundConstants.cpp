/*
 * Plays an effect through the shared sound manager and stays silent when there is none.
 */
#include "Reversi/Game/SoundConstants.h"

#include "FennickFramework/Sound/SoundManager.h"

namespace reversi {

void PlaySE(const char* name) {
  if (auto* sound = fennick::SoundManager::Instance()) sound->PlaySE(name, false);
}

}  // namespace reversi
