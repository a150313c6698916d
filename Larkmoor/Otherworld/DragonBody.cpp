/*
 * Follows the Enemy on the same object and shows its state through a separate model. State changes
 * arrive as events and start the bite, the flinch or the fall at once, while Update chooses
 * between pacing and idling from how far the body really moved. LateUpdate lays the flinch over
 * the clip. At the fall the model is cut loose and handed to DragonRemains; HitSpark likewise
 * lives on an object of its own until its time is up.
 */
#include "Larkmoor/Otherworld/DragonBody.h"

#include <cmath>

#include "Engine/Animation/SimpleAnimation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/GltfModel.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/UI/UiTheme.h"
#include "Larkmoor/Art/DragonClips.h"
#include "Larkmoor/InGame/Character/CharacterEquipment.h"

namespace larkmoor {

namespace {
constexpr float FlinchTime = 0.22f;
constexpr float SparkLife = 0.35f;
}  // namespace

void DragonBody::Awake() {
  _enemy = GetComponent<Enemy>();
  if (_model) _animation = _model->GetComponent<engine::SimpleAnimation>();
  if (_enemy) _listener = _enemy->StateChanged().Add([this](Enemy::EnemyState state) { OnStateChanged(state); });
  _lastPosition = GetTransform().Position();
  _clip = DragonClips::Idle;
}

void DragonBody::OnDestroy() {
  // The listener holds a bare pointer to this component, so it must not stay in the event once the
  // component is gone.
  if (_enemy) _enemy->StateChanged().Remove(_listener);
}

void DragonBody::Play(const char* clip, float fade) {
  // Update asks for a clip every frame; without this test the cross-fade would start over each
  // time.
  if (_clip == clip) return;
  _clip = clip;
  if (_animation) _animation->CrossFade(clip, fade);
}

void DragonBody::OnStateChanged(Enemy::EnemyState state) {
  switch (state) {
    case Enemy::EnemyState::Attack:
      _clip.clear();  // a new bite starts from its first frame
      if (_animation) _animation->Stop(DragonClips::Attack);
      Play(DragonClips::Attack, 0.15f);
      _attackTime = 0.0f;
      if (playSe) playSe("se_dragon_roar");
      break;
    case Enemy::EnemyState::Damage: {
      _flinch = FlinchTime;
      if (playSe) playSe("se_punch");
      engine::GameObject* weapon = _playerEquipment ? _playerEquipment->Weapon() : nullptr;
      // With no weapon to place it at, the spark appears 1.5 above the body's origin.
      HitSpark::Spawn(weapon ? weapon->GetTransform().Position()
                             : GetTransform().Position() + engine::Vector3(0, 1.5f, 0));
      break;
    }
    case Enemy::EnemyState::Dead:
      Fall();
      break;
    case Enemy::EnemyState::Idle:
      break;
  }
}

void DragonBody::Update() {
  const float deltaTime = engine::Time::DeltaTime();
  const engine::Vector3 position = GetTransform().Position();
  // Height is left out, so only ground movement counts as pacing. The limit is 0.2 units a second:
  // at 30 frames a second, a step of more than about 0.007.
  const engine::Vector3 step(position.x - _lastPosition.x, 0.0f, position.z - _lastPosition.z);
  _lastPosition = position;
  // Held a few frames, so a pace that pauses for one frame does not flicker between clips.
  _moving = glm::length(step) > 0.2f * deltaTime ? 0.2f : std::max(0.0f, _moving - deltaTime);
  if (_attackTime >= 0.0f) {
    _attackTime += deltaTime;
    // The bite plays to its end, whatever the state says meanwhile.
    if (_attackTime < DragonClips::AttackLength) return;
    _attackTime = -1.0f;
  }
  Play(_moving > 0.0f ? DragonClips::Prowl : DragonClips::Idle, 0.3f);
}

void DragonBody::LateUpdate() {
  if (!_model) return;
  _flinch = std::max(0.0f, _flinch - engine::Time::DeltaTime());
  // A quick shove back from the blow, on top of whatever the clip does.
  const float shove = _flinch > 0.0f ? std::sin(3.14159f * _flinch / FlinchTime) : 0.0f;
  // With 0.11 s of the 0.22 left the sine is 1 and the model sits 0.18 back. The whole local
  // position is written each frame, so an offset set elsewhere would be lost.
  _model->GetTransform().SetLocalPosition({0.0f, 0.0f, -0.18f * shove});
}

void DragonBody::Fall() {
  engine::GameObject* model = _model.Get();
  if (!model) return;
  // The model must be free by now, because Enemy destroys the body's object as soon as this event
  // returns.
  model->GetTransform().SetParent(nullptr, true);
  if (_animation) _animation->CrossFade(DragonClips::Death, 0.2f);
  model->AddComponent<DragonRemains>();
  // Letting go keeps LateUpdate from moving a model that DragonRemains now moves, and makes a
  // second fall do nothing.
  _model = nullptr;
}

void DragonRemains::Start() {
  _startY = GetTransform().Position().y;
}

void DragonRemains::Update() {
  _age += engine::Time::DeltaTime();
  // Stays 0 for the first 3 s, then grows to 1 over 2.5 s. At 4.25 s it is 0.5, and the square
  // makes the drop 0.875 of the full 3.5, so the sinking starts slowly.
  const float sink = std::clamp((_age - LieStill) / SinkTime, 0.0f, 1.0f);
  engine::Vector3 position = GetTransform().Position();
  position.y = _startY - 3.5f * sink * sink;
  GetTransform().SetPosition(position);
  if (sink >= 1.0f) engine::Object::Destroy(&GetGameObject());
}

engine::GameObject* HitSpark::Spawn(const engine::Vector3& at) {
  auto* spark = engine::GameObject::Create("HitSpark");
  spark->GetTransform().SetPosition(at);
  auto model = engine::LoadModel("Models/Effects/SparkStar");
  if (!model) model = engine::Model::Placeholder();
  const engine::MeshPtr mesh = model->meshes.front().mesh;
  const engine::Color colors[] = {engine::UiTheme::Sun, engine::Color::White(), engine::UiTheme::Coral};
  for (int i = 0; i < 6; ++i) {
    auto* star = engine::GameObject::Create("Star", &spark->GetTransform());
    // A sixth of a turn in radians, which spaces the six stars evenly on a ring.
    const float angle = 1.0471976f * static_cast<float>(i);
    star->GetTransform().SetLocalPosition({0.12f * std::cos(angle), 0.12f * std::sin(angle), 0});
    star->GetTransform().SetLocalScale(engine::Vector3(0.16f));
    star->AddComponent<engine::MeshFilter>(mesh);
    star->AddComponent<engine::MeshRenderer>(engine::Material::Create(colors[i % 3], "Unlit"));
  }
  spark->AddComponent<HitSpark>();
  return spark;
}

void HitSpark::Update() {
  _age += engine::Time::DeltaTime();
  const float t = std::min(1.0f, _age / SparkLife);
  auto& transform = GetTransform();
  for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
    engine::Transform* star = transform.GetChild(i);
    const float angle = 1.0471976f * static_cast<float>(i);
    // Fast at first, then slowing: the reach is 0.12 at the start, about 0.53 at half time and
    // 0.67 at the end. The child's index gives the same angle as in Spawn, so each star flies
    // straight outwards.
    const float reach = 0.12f + 0.55f * (1.0f - (1.0f - t) * (1.0f - t));
    star->SetLocalPosition({reach * std::cos(angle), reach * std::sin(angle), 0});
    star->SetLocalScale(engine::Vector3(0.16f * (1.0f - t) + 0.02f));
  }
  // The ring is flat in its local x and y, so it takes the camera's rotation to be seen face on.
  if (engine::Camera* camera = engine::Camera::Main()) transform.SetRotation(camera->GetTransform().Rotation());
  if (_age >= SparkLife) engine::Object::Destroy(&GetGameObject());
}

}  // namespace larkmoor
