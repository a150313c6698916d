/*
 * Resets a character's status and moves it to and from JSON. The writer and both readers use the
 * same key names and treat the enums as integers, so a new field has to be added to all three, and
 * renaming a key breaks records already saved.
 */
#include "Larkmoor/Common/CharacterStatus.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Packages/JsonInput/JsonInput.h"

namespace larkmoor {

// The life state is not touched here, so a dead character stays dead after this call.
void CharacterStatus::InitializeDefault() {
  _characterHealth = CharacterHealth::Normal;
  _hp = 6;
  _maxHp = 6;
  _level = 1;
  _exp = 0;
  _name = "NPC";
}

void CharacterStatus::Initialize(std::string name, int hp, int maxHp, int level, int exp) {
  _name = std::move(name);
  _hp = hp;
  _maxHp = maxHp;
  _level = level;
  _exp = exp;
  _characterHealth = CharacterHealth::Normal;
}

// The saved record keeps the field names, as the other saved records do.
void to_json(nlohmann::json& json, const CharacterStatus& status) {
  json = nlohmann::json{{"_name", status._name},
                        {"_hp", status._hp},
                        {"_maxHp", status._maxHp},
                        {"_level", status._level},
                        {"_exp", status._exp},
                        {"_characterHealth", static_cast<int>(status._characterHealth)},
                        {"_state", static_cast<int>(status._state)}};
}

void from_json(const nlohmann::json& json, CharacterStatus& status) {
  // A missing key or a value of the wrong type throws, and the fields read before it keep their
  // new values.
  status._name = json.at("_name").get<std::string>();
  status._hp = json.at("_hp").get<int>();
  status._maxHp = json.at("_maxHp").get<int>();
  status._level = json.at("_level").get<int>();
  status._exp = json.at("_exp").get<int>();
  status._characterHealth = static_cast<CharacterHealth>(json.at("_characterHealth").get<int>());
  status._state = static_cast<CharacterStatus::CharacterState>(json.at("_state").get<int>());
}

void ReadFields(jsoninput::FieldReader& read, CharacterStatus& status) {
  read("_name", status._name);
  read("_hp", status._hp);
  read("_maxHp", status._maxHp);
  read("_level", status._level);
  read("_exp", status._exp);
  // The enum is read through an int that starts at the current value, so that value survives if
  // the reader leaves the int alone.
  int health = static_cast<int>(status._characterHealth);
  read("_characterHealth", health);
  status._characterHealth = static_cast<CharacterHealth>(health);
  int state = static_cast<int>(status._state);
  read("_state", state);
  status._state = static_cast<CharacterStatus::CharacterState>(state);
}

const char* ToString(CharacterHealth health) {
  switch (health) {
    case CharacterHealth::Normal:
      return "Normal";
    case CharacterHealth::Sick:
      return "Sick";
  }
  // Reached for a number outside the enum, which the readers above store without a range check.
  return "Unknown";
}

}  // namespace larkmoor
