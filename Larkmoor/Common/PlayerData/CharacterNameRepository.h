#pragma once
/// The player's name ("CharacterNameKey", "School" until the player edits it), held in an
/// observable value so the title header follows every change.
#include <string>
#include <string_view>

#include "Packages/Reactive/ReactiveProperty.h"

namespace larkmoor {

class SaveDataManager;

class CharacterNameRepository {
 public:
  static constexpr std::string_view SaveDataCharacterNameKey = "CharacterNameKey";

  /// Reads the stored name into the observable value.
  explicit CharacterNameRepository(SaveDataManager& saveDataManager);

  reactive::ReactiveProperty<std::string>& CharacterName() { return _characterName; }

  /// Reads the stored name (or "School"), puts it into the observable value and returns it.
  std::string LoadName();
  /// Any text, the empty text included: subscribers see it first, then it is written.
  void SaveName(const std::string& editedName);

 private:
  static constexpr std::string_view _defaultName = "School";

  SaveDataManager& _saveDataManager;
  reactive::ReactiveProperty<std::string> _characterName;
};

}  // namespace larkmoor
