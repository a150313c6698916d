#pragma once
/// The player's status record ("CharacterStatusKey") shown by the title's status screen.
#include <string_view>

#include "Larkmoor/Common/CharacterStatus.h"

namespace larkmoor {

class SaveDataManager;

class CharacterStatusRepository {
 public:
  static constexpr std::string_view SaveDataCharacterStatusKey = "CharacterStatusKey";

  CharacterStatusRepository(CharacterStatus& characterStatus, SaveDataManager& saveDataManager)
      : _characterStatus(characterStatus), _saveDataManager(saveDataManager) {}

  /// Replaces `characterStatus` by the stored record, or by a new default status when none is
  /// stored. Always true.
  bool Load(CharacterStatus& characterStatus);
  void Save(const CharacterStatus& characterStatus);

 private:
  CharacterStatus& _characterStatus;
  SaveDataManager& _saveDataManager;
};

}  // namespace larkmoor
