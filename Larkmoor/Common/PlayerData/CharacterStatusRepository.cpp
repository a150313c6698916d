/*
 * Moves whole status records between the caller's object and one save key and keeps no copy, so a
 * Load discards unsaved changes in its argument.
 */
#include "Larkmoor/Common/PlayerData/CharacterStatusRepository.h"

#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

bool CharacterStatusRepository::Load(CharacterStatus& characterStatus) {
  characterStatus = _saveDataManager.Load<CharacterStatus>(SaveDataCharacterStatusKey, CharacterStatus());
  return true;
}

void CharacterStatusRepository::Save(const CharacterStatus& characterStatus) {
  _saveDataManager.Save(SaveDataCharacterStatusKey, characterStatus);
}

}  // namespace larkmoor
