/*
 * Mirrors one stored string into an observable value that is filled during construction, so no
 * reader meets it before the first load.
 */
#include "Larkmoor/Common/PlayerData/CharacterNameRepository.h"

#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

CharacterNameRepository::CharacterNameRepository(SaveDataManager& saveDataManager) : _saveDataManager(saveDataManager) {
  LoadName();
}

std::string CharacterNameRepository::LoadName() {
  std::string name = _saveDataManager.Load<std::string>(SaveDataCharacterNameKey, std::string(_defaultName));
  _characterName.SetValue(name);
  return name;
}

void CharacterNameRepository::SaveName(const std::string& editedName) {
  // Published before the write, so an exception from Save would leave the new name showing.
  _characterName.SetValue(editedName);
  _saveDataManager.Save(SaveDataCharacterNameKey, editedName);
}

}  // namespace larkmoor
