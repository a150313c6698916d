/*
 * Walks one person about at random and shows a speech bubble while the player is inside the
 * trigger. Start makes the bubble and draws the first target. After that Update passes the frame
 * time to Step, which turns the body, moves it through MoveTo and calls NewTarget on arrival or
 * when blocked. targetpos carries the goal from one Step to the next, and _location the place on
 * the navigation mesh.
 */
#include "Larkmoor/InGame/NPC/NPCRandomWalk.h"

#include <glm/geometric.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/InGame/NPC/TalkNPCHUDPresenter.h"

namespace larkmoor {

engine::Vector3 NPCRandomWalk::DrawTarget(const engine::Vector3& from, float range) {
  // A square, not a circle: with range 10 a corner point lies about 14.1 units away.
  const float x = engine::Random::Range(from.x - range, from.x + range);
  const float z = engine::Random::Range(from.z - range, from.z + range);
  return {x, 0.0f, z};
}

void NPCRandomWalk::Start() {
  if (auto prefab = engine::Resources::Load<engine::Prefab>(TalkNPCHUDPresenter::Path)) {
    engine::GameObject* hud = engine::Instantiate(*prefab);
    hud->SetName("NPCHUD");
    _HUD = hud;
    _talkNpchudPresenter = hud->GetComponent<TalkNPCHUDPresenter>();
    if (_talkNpchudPresenter) {
      // Before Setup, which copies the message into the bubble's text.
      _talkNpchudPresenter->SetMessage(message);
      _talkNpchudPresenter->Setup(BubbleHeight, _characterStatus, &GetTransform());
    }
    hud->SetActive(false);
  }
  NewTarget();
}

void NPCRandomWalk::OnDestroy() {
  // The bubble lives on the canvas, not under the person.
  if (_HUD) engine::Object::Destroy(_HUD.Get());
}

void NPCRandomWalk::OnTriggerEnter(engine::Collider& other) {
  if (other.GetGameObject().CompareTag(playerTag) && _HUD) _HUD->SetActive(true);
}

void NPCRandomWalk::OnTriggerExit(engine::Collider& other) {
  if (other.GetGameObject().CompareTag(playerTag) && _HUD) _HUD->SetActive(false);
}

void NPCRandomWalk::NewTarget() {
  targetpos = DrawTarget(GetTransform().Position(), posrange);
  ++_draws;
}

void NPCRandomWalk::Update() {
  Step(engine::Time::DeltaTime());
}

void NPCRandomWalk::Step(float deltaTime) {
  engine::Transform& body = GetTransform();
  const engine::Vector3 position = body.Position();
  const engine::Vector3 toTarget = position - targetpos;
  // Squared, and so is changetarget: 4 across and 5 along gives 41, under 50, so that target is
  // replaced; 5 and 5 gives 50 and is kept.
  targetdistance = glm::dot(toTarget, toTarget);
  if (targetdistance < changetarget) NewTarget();
  // Turned on the ground only: a target below the person does not tip them over.
  engine::Vector3 heading = targetpos - position;
  heading.y = 0.0f;
  // LookRotation needs a direction, and a target straight above or below leaves none.
  if (glm::dot(heading, heading) > 1e-8f) {
    body.SetRotation(engine::math::Slerp(body.Rotation(), engine::math::LookRotation(heading, body.Rotation()),
                                         deltaTime * rotationspeed));
  }
  const float step = speed * deltaTime;
  // Goes where the body faces, not at the target, so an unfinished turn walks a curve.
  const engine::Vector3 reached = MoveTo(position, position + body.Forward() * step);
  body.SetPosition(reached);
  // Pressed against a wall, the person would wait for ever for a target behind it.
  engine::Vector3 moved = reached - position;
  moved.y = 0.0f;
  // A step of 0.02 that gains less than 0.005 counts as blocked.
  if (step > 1e-4f && glm::length(moved) < 0.25f * step) NewTarget();
}

engine::Vector3 NPCRandomWalk::MoveTo(const engine::Vector3& from, const engine::Vector3& wanted) {
  auto* navigation = engine::Runtime::Current().FindService<engine::NavigationWorld>();
  const engine::NavMesh* mesh = navigation ? navigation->Mesh() : nullptr;
  if (!mesh) return wanted;
  // The cached location is looked up again after a mesh change, or when the body stands over 0.5
  // units away from it.
  if (_meshGeneration != navigation->Generation() || _location.poly == 0 ||
      glm::length(_location.position - from) > 0.5f) {
    auto found = mesh->Nearest(from);
    _meshGeneration = navigation->Generation();
    if (!found) {
      _location = {};
      return wanted;
    }
    _location = *found;
  }
  _location = mesh->MoveAlongSurface(_location, wanted);
  return _location.position;
}

}  // namespace larkmoor
