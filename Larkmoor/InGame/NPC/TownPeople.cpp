/*
 * Turns the JSON list of a town's people into game objects. BuildTownPeople gets the list through
 * ReadTownPeople and ParseTownPeople, then gives each entry that passed to BuildTownPerson. That
 * puts the same body, look and notice sphere on everyone and adds the parts of their kind: a
 * random walk, a route, or a talk window with a heart. An entry that fails is logged and left out
 * by itself, so the rest of the town still appears. TownPeopleSetup carries the shared parent,
 * canvas, localisation and talk script through the calls.
 */
#include "Larkmoor/InGame/NPC/TownPeople.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Model.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTheme.h"
#include "Engine/UI/WorldFollower.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/InGame/Appearance/CharacterChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"
#include "Larkmoor/InGame/NPC/NPCActorTalkOnly.h"
#include "Larkmoor/InGame/NPC/NPCLook.h"
#include "Larkmoor/InGame/NPC/NPCRandomWalk.h"
#include "Larkmoor/InGame/NPC/NpcNavMeshMovement.h"
#include "Larkmoor/InGame/NPC/TalkController.h"
#include "Shared/Localize.h"

namespace larkmoor {

using engine::UiTheme;
using engine::Vector3;

namespace {

constexpr const char* HeartModelPath = "Models/Town/Markers/Heart";
/// How near (units) the player must come for a person to notice.
constexpr float NoticeRadius = 2.4f;

// All or nothing: [1, 2] or [1, "a", 3] gives the whole fallback, and so does null, which is what
// a missing position arrives as.
Vector3 PeopleVector(const nlohmann::json& value, const Vector3& fallback) {
  if (!value.is_array() || value.size() != 3) return fallback;
  for (const auto& v : value) {
    if (!v.is_number()) return fallback;
  }
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

std::string Text(shared::Localize* localize, const std::string& key) {
  // Without a localiser the key itself is shown, so people can still be built.
  return localize ? localize->GetText(key) : key;
}

/// The small window over a talker's head: the person's name and what the talk button does.
TalkTextWindow* TalkerWindow(const TownPerson& person, engine::GameObject& body, const TownPeopleSetup& setup) {
  // A talker without a canvas simply has no window; the caller stores the null.
  if (!setup.canvas) return nullptr;
  auto* window = ui::Element(*setup.canvas, "TalkTextWindow_" + person.name, {0.5f, 0.5f}, {0, 0}, {340, 104});
  window->GetTransform().SetAsFirstSibling();
  auto* panel = window->AddComponent<engine::Image>(UiTheme::Cream);
  // Half the height of 104, which rounds the ends fully; the badge does the same with 38 of 76.
  panel->SetCornerRadius(52);
  panel->SetShadow(true, 5, 14);
  panel->SetRaycastTarget(false);
  auto* follower = window->AddComponent<engine::WorldFollower>();
  follower->target = &body.GetTransform();
  // Above the heart, which stands at 2.0.
  follower->worldOffset = {0, 2.35f, 0};
  auto* badge = ui::Element(window->GetTransform(), "Badge", {0, 0.5f}, {14, 0}, {76, 76});
  badge->AddComponent<engine::Image>(UiTheme::Coral)->SetCornerRadius(38);
  ui::Label(badge->GetTransform(), "Text", "...", UiTheme::CaptionSize, UiTheme::Cream)->SetBold(true);
  auto* name = ui::Element(window->GetTransform(), "Name", {0, 0.5f}, {104, 0}, {224, 96});
  auto* text = ui::Label(name->GetTransform(), "Text", person.name + "  ·  " + Text(setup.localize, "TalkHint"),
                         UiTheme::CaptionSize, UiTheme::Navy);
  text->SetBold(true);
  text->SetAlignment(engine::TextAnchor::MiddleLeft);
  auto* talkWindow = window->AddComponent<TalkTextWindow>();
  talkWindow->_text = text;
  window->SetActive(false);
  return talkWindow;
}

void AddRoute(const TownPerson& person, engine::GameObject& body, const TownPeopleSetup& setup) {
  auto* agent = body.AddComponent<engine::NavMeshAgent>();
  agent->SetSpeed(person.speed);
  agent->SetAngularSpeed(person.kind == TownPerson::Kind::Runner ? 540.0f : 300.0f);
  agent->SetAcceleration(person.kind == TownPerson::Kind::Runner ? 10.0f : 6.0f);
  auto* route = body.AddComponent<DestinationController>();
  route->route = person.randomRoute ? DestinationController::Route::random : DestinationController::Route::inOrder;
  // Beside the body, not under it: points that hung from the body would move along with it and
  // never be reached.
  auto* points = engine::GameObject::Create(person.name + "Route", setup.parent);
  for (std::size_t i = 0; i < person.points.size(); ++i) {
    auto* point = engine::GameObject::Create("Point" + std::to_string(i), &points->GetTransform());
    point->GetTransform().SetPosition(person.points[i]);
    // Keeps the file's order. DestinationController steps before it picks, so an ordered route
    // heads for points[1] first and comes to points[0] at the end of the round.
    route->targets.emplace_back(&point->GetTransform());
  }
  // After the route, so the route's first destination is where the body stands.
  auto* mover = body.AddComponent<NpcNavMeshMovement>();
  mover->navAgent = agent;
  mover->destinationController = route;
}

}  // namespace

std::vector<TownPerson> ParseTownPeople(const std::string& text, const std::string& file) {
  std::vector<TownPerson> people;
  // With exceptions off, broken text gives a discarded value, which the next test catches.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  // The order of the tests matters: contains must come before ["people"], as a const json must not
  // be asked for a missing key.
  if (json.is_discarded() || !json.is_object() || !json.contains("people") || !json["people"].is_array()) {
    engine::Debug::LogError(file + ": not a list of people");
    return people;
  }
  const auto& list = json["people"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& entry = list[i];
    const std::string where = file + ": people[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      engine::Debug::LogError(where + " has no name; left out");
      continue;
    }
    // value() falls back only when the key is missing; one of the wrong type, such as "speed":
    // "fast", throws. Caught here, inside the loop, it costs this person and not the list.
    try {
      TownPerson person;
      person.name = entry["name"].get<std::string>();
      const std::string kind = entry.value("kind", std::string("wander"));
      if (kind == "wander") {
        person.kind = TownPerson::Kind::Wander;
      } else if (kind == "route") {
        person.kind = TownPerson::Kind::Route;
      } else if (kind == "runner") {
        person.kind = TownPerson::Kind::Runner;
      } else if (kind == "talker") {
        person.kind = TownPerson::Kind::Talker;
      } else {
        engine::Debug::LogError(where + " (" + person.name + "): no kind \"" + kind + "\"; left out");
        continue;
      }
      person.position = PeopleVector(entry.value("position", nlohmann::json()), person.position);
      person.rotation = entry.value("rotation", 0.0f);
      person.speed = entry.value("speed", person.speed);
      person.range = entry.value("range", person.range);
      person.line = entry.value("line", std::string());
      person.lines = entry.value("lines", std::vector<std::string>{});
      // Any other string, a misspelt one too, means in order.
      person.randomRoute = entry.value("route", std::string("inOrder")) == "random";
      // A look that is not an object is passed over and the defaults stay, but a field of the
      // wrong type inside it throws.
      if (const auto look = entry.value("look", nlohmann::json::object()); look.is_object()) {
        person.look.character = look.value("character", person.look.character);
        person.look.folder = look.value("folder", person.look.folder);
        person.look.clothes = look.value("clothes", person.look.clothes);
        person.look.hair = look.value("hair", person.look.hair);
      }
      for (const auto& point : entry.value("points", nlohmann::json::array())) {
        // Two numbers, because routes lie at height 0: [4, -2] becomes (4, 0, -2).
        if (!point.is_array() || point.size() != 2) throw std::invalid_argument("a point is not [x, z]");
        person.points.emplace_back(point[0].get<float>(), 0.0f, point[1].get<float>());
      }
      const bool walksARoute = person.kind == TownPerson::Kind::Route || person.kind == TownPerson::Kind::Runner;
      // Without points the body would stay where it is, since CreateDestination does nothing with
      // an empty list.
      if (walksARoute && person.points.empty()) {
        engine::Debug::LogError(where + " (" + person.name + "): a route needs points; left out");
        continue;
      }
      // Last, so a person whose reading failed halfway does not enter the list.
      people.push_back(std::move(person));
    } catch (const std::exception& e) {
      engine::Debug::LogError(where + ": " + e.what() + "; left out");
    }
  }
  return people;
}

std::vector<TownPerson> ReadTownPeople(const std::string& path) {
  // The path has no extension here; .json is added only for the messages.
  auto asset = engine::Resources::Load<engine::TextAsset>(path);
  if (!asset) {
    engine::Debug::LogError("The town's people " + path + ".json could not be read");
    return {};
  }
  return ParseTownPeople(asset->text, path + ".json");
}

engine::GameObject* BuildTownPerson(const TownPerson& person, const TownPeopleSetup& setup) {
  auto* body = engine::GameObject::Create(person.name, setup.parent);
  body->SetLayer(CharacterChanger::CharacterLayer);
  body->GetTransform().SetPosition(person.position);
  body->GetTransform().SetEulerAngles({0, person.rotation, 0});
  auto* root = engine::GameObject::Create("CharacterRoot", &body->GetTransform());
  auto* player = body->AddComponent<CharacterAnimationPlayer>();
  auto* hair = body->AddComponent<CharacterHairChanger>();
  auto* changer = body->AddComponent<CharacterChanger>();
  changer->_characterRoot = &root->GetTransform();
  changer->_characterAnimationPlayer = player;
  changer->_characterHairChanger = hair;
  auto* look = body->AddComponent<NPCLook>();
  look->characterId = person.look.character;
  look->characterPath = person.look.folder;
  look->clothesPath = person.look.clothes;
  look->hairColor = person.look.hair;
  look->_characterChanger = changer;
  look->_characterHairChanger = hair;
  body->AddComponent<engine::BlobShadow>(0.42f, 0.3f);
  // NPCRandomWalk's trigger calls rely on this sphere. Its centre is 1 up, so at the height of the
  // feet it reaches sqrt(2.4 * 2.4 - 1), about 2.18 units.
  body->AddComponent<engine::SphereCollider>(NoticeRadius, Vector3{0, 1.0f, 0}, true);

  switch (person.kind) {
    case TownPerson::Kind::Wander: {
      auto* walk = body->AddComponent<NPCRandomWalk>();
      walk->speed = person.speed;
      // changetarget keeps its default of 50, so on ground at height 0 a range under 5 puts every
      // point within reach, and a new one is drawn each Step: range 4 gives at most 16 + 16 = 32.
      walk->posrange = person.range;
      walk->rotationspeed = 2.0f;
      // Must be set before NPCRandomWalk::Start, which passes it to the bubble; with no line the
      // default message stays.
      if (!person.line.empty()) walk->message = Text(setup.localize, person.line);
      body->AddComponent<NPCMotionAnimation>()->_characterAnimationPlayer = player;
      break;
    }
    case TownPerson::Kind::Route:
      AddRoute(person, *body, setup);
      body->AddComponent<NPCMotionAnimation>()->_characterAnimationPlayer = player;
      break;
    case TownPerson::Kind::Runner:
      AddRoute(person, *body, setup);
      body->AddComponent<NPCActor>()->_characterAnimationPlayer = player;
      break;
    case TownPerson::Kind::Talker: {
      // Standing people are solid: the player walks round them, not through.
      body->AddComponent<engine::CapsuleCollider>(0.3f, 1.6f, Vector3{0, 0.8f, 0});
      auto* talker = body->AddComponent<NPCActorTalkOnly>();
      for (const std::string& key : person.lines) talker->scenarios.push_back(Text(setup.localize, key));
      // One script is shared by the talkers, so a StartIvent for one replaces what was armed for
      // another.
      talker->talkEventScript = setup.talkEventScripts;
      talker->speakerName = person.name;
      talker->_talkTextWindow = TalkerWindow(person, *body, setup);
      // Without the model the talker is still built, only with no heart.
      if (auto heart = engine::Resources::Load<engine::Model>(HeartModelPath)) {
        engine::GameObject* copy = heart->Instantiate(&body->GetTransform(), "Heart");
        copy->GetTransform().SetLocalPosition({0, 2.0f, 0});
        copy->GetTransform().SetLocalScale(engine::Vector3(1.6f));
        talker->heart = copy;
      }
      body->AddComponent<NPCMotionAnimation>()->_characterAnimationPlayer = player;
      break;
    }
  }
  return body;
}

engine::GameObject* BuildTownPeople(const TownPeopleSetup& setup, const std::string& path) {
  auto* people = engine::GameObject::Create("People", setup.parent);
  // A copy, so the caller's parent is untouched; the route points land under People too, as
  // AddRoute uses the same parent.
  TownPeopleSetup below = setup;
  below.parent = &people->GetTransform();
  // The first person gets 1, the second 2 and so on. BuildTownPerson adds an NPCLook whatever the
  // kind, so the lookup in the loop finds one.
  int order = 0;
  for (const TownPerson& person : ReadTownPeople(path)) {
    // One a frame: reading the models of a crowd at once would stall the town's first frame.
    BuildTownPerson(person, below)->GetComponent<NPCLook>()->dressAfterFrames = ++order;
  }
  return people;
}

}  // namespace larkmoor
