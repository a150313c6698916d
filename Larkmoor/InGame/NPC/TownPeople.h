#pragma once
/// The people of the town as data ("Assets/Scenes/TownPeople.json"): who they are, what they
/// wear, where they stand, how they move (wander, follow a route, run, or stand and talk) and what
/// they say, and the bodies built from it.
///
///   {"people": [{"name": "Mika", "kind": "wander", "position": [-3, 0, 1], "speed": 1, "range": 7,
///                "look": {"character": 1, "folder": "Aoi/Models Mecanim", "clothes": "f02_casual_000",
///                         "hair": "pink"},
///                "line": "PeopleMikaLine"}]}
///
/// A route ("route" or "runner") has "points" ([x, z] each) and "route": "inOrder" or "random";
/// a talker has "lines" and a "rotation" (degrees about Y). Lines are keys of the text table. An
/// entry with a fault is logged with the file and left out; the others come.
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"

namespace shared {
class Localize;
}

namespace larkmoor {

class TalkEventScripts;

struct PersonLook {
  int character = 1;
  std::string folder = "Aoi/Models Mecanim";
  std::string clothes = "f02_blazer_000";
  std::string hair = "default";
};

struct TownPerson {
  enum class Kind { Wander = 0, Route = 1, Runner = 2, Talker = 3 };

  std::string name;
  Kind kind = Kind::Wander;
  engine::Vector3 position{0.0f};
  float rotation = 0.0f;
  float speed = 1.0f;
  float range = 10.0f;
  PersonLook look;
  std::string line;
  std::vector<std::string> lines;
  bool randomRoute = false;
  std::vector<engine::Vector3> points;
};

inline constexpr const char* TownPeoplePath = "Scenes/TownPeople";

/// The people of the file at `path` (a resource path without ".json").
std::vector<TownPerson> ReadTownPeople(const std::string& path = TownPeoplePath);
std::vector<TownPerson> ParseTownPeople(const std::string& text, const std::string& file);

/// What the bodies are given: where their route points go, the canvas their windows and bubbles
/// are drawn on, the talk button's conversation and the text lookup.
struct TownPeopleSetup {
  engine::Transform* parent = nullptr;
  engine::Transform* canvas = nullptr;
  TalkEventScripts* talkEventScripts = nullptr;
  shared::Localize* localize = nullptr;
};

/// One body: the person's model (dressed once it starts), a trigger that notices the player,
/// and the components of its kind.
engine::GameObject* BuildTownPerson(const TownPerson& person, const TownPeopleSetup& setup);
/// Every person of the file under a new object "People".
engine::GameObject* BuildTownPeople(const TownPeopleSetup& setup, const std::string& path = TownPeoplePath);

}  // namespace larkmoor
