#pragma once
/// The status every character of the town carries (name, hit points, level, experience, health,
/// life state); the player's is saved under "CharacterStatusKey".
#include <nlohmann/json_fwd.hpp>
#include <string>

// Declarations only: the enemies and the damage system include this header, the save code parses.
namespace jsoninput {
class FieldReader;
}

namespace larkmoor {

enum class CharacterHealth : int { Normal = 0, Sick = 1 };

class CharacterStatus {
 public:
  enum class CharacterState : int { Normal = 0, Dead = 1 };

  CharacterStatus() { InitializeDefault(); }

  /// Health Normal, hp 6 of 6, level 1, no experience, name "NPC".
  void InitializeDefault();
  /// Sets the five values and makes the character healthy again; the life state stays.
  void Initialize(std::string name, int hp, int maxHp, int level, int exp);

  const std::string& Name() const { return _name; }
  int Hp() const { return _hp; }
  /// Hit points are never clamped: they may fall below 0.
  void SetHp(int hp) { _hp = hp; }
  int MaxHp() const { return _maxHp; }
  int Level() const { return _level; }
  void SetLevel(int level) { _level = level; }
  int Exp() const { return _exp; }
  CharacterHealth CharacterHealthProperty() const { return _characterHealth; }
  CharacterState State() const { return _state; }
  void SetState(CharacterState state) { _state = state; }

  bool operator==(const CharacterStatus&) const = default;

  friend void to_json(nlohmann::json& json, const CharacterStatus& status);    // NOLINT(readability-identifier-naming)
  friend void from_json(const nlohmann::json& json, CharacterStatus& status);  // NOLINT(readability-identifier-naming)
  friend void ReadFields(jsoninput::FieldReader& read, CharacterStatus& status);

 private:
  std::string _name;
  int _hp = 0;
  int _maxHp = 0;
  int _level = 0;
  int _exp = 0;
  CharacterHealth _characterHealth = CharacterHealth::Normal;
  CharacterState _state = CharacterState::Normal;
};

/// "Normal" or "Sick", as the status screen shows it.
const char* ToString(CharacterHealth health);

}  // namespace larkmoor
