/*
 * Replaces the model under `_characterRoot` and refits the body to it. Both Change overloads take
 * the same path: the old children are switched off, detached and queued for destruction, then
 * CreateCharacter instantiates the template, puts it on the character layer, sets up the body's
 * Animator and ends by attaching a fresh SimpleAnimation filled from a template.
 * `_currentModelQuality` decides the path suffix and `_currentIndex` the animator controller, so
 * each must be set before the build that is to use it.
 */
#include "Larkmoor/InGame/Appearance/CharacterChanger.h"

#include <stdexcept>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SimpleAnimation.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"

namespace larkmoor {
namespace {

const char* const TestModels[] = {"Aoi/Models Mecanim/f02_blazer_000_l", "Aoi/Models Mecanim/f02_schoolwear_000_h",
                                  "Taichi/Models Mecanim/m01_blazer_100_l"};

// The layer belongs to a single object, so the whole hierarchy is walked to bring the model's
// nested parts along with its top object.
void SetLayerRecursive(engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (auto* child : object.GetTransform().Children()) SetLayerRecursive(child->GetGameObject(), layer);
}

}  // namespace

std::string CharacterChanger::GetModelQualitySuffix(ModelQuality quality) {
  switch (quality) {
    case ModelQuality::High:
      return "_h";
    case ModelQuality::Middle:
      return "_m";
    case ModelQuality::Low:
      return "_l";
  }
  // Reached only by a number cast to the enum from outside its three values.
  throw std::out_of_range("modelQuality");
}

// Reads the index into TestModels that the test Change sets. It stays 0 until then, which gives
// the Aoi controller.
std::string CharacterChanger::GetAnimationControllerPath() const {
  switch (_currentIndex) {
    case 0:
    case 1:
      return "Animations/AoiThirdPersonAnimatorController";
    case 2:
      return "Animations/ThirdPersonAnimatorController";
    default:
      return "";
  }
}

// With "Aoi/Models Mecanim", "f02_blazer_000" and Low this gives "Aoi/Models
// Mecanim/f02_blazer_000_l".
std::string CharacterChanger::ModelPath(const std::string& characterPath, const std::string& clothesPath) const {
  return characterPath + "/" + clothesPath + GetModelQualitySuffix(_currentModelQuality);
}

void CharacterChanger::Change(int /*characterId*/, const std::string& characterPath, int /*clothesId*/,
                              const std::string& clothesPath, const engine::Quaternion& rotation) {
  // Built before the old model goes, so an exception from the quality suffix leaves that model in
  // place.
  std::string path = ModelPath(characterPath, clothesPath);
  DestroyCharacter();
  CreateCharacter(engine::Vector3(0.0f), rotation, path);
}

void CharacterChanger::Change(int /*characterType*/) {
  DestroyCharacter();
  // The index is stored before the build because CreateCharacter picks the animator controller by
  // it. The test paths carry their own suffix, so the chosen quality plays no part here.
  _currentIndex = engine::Random::Range(0, 2);
  CreateCharacter(engine::Vector3(0.0f), engine::math::Identity(), TestModels[_currentIndex]);
}

void CharacterChanger::DestroyCharacter() {
  auto* root = _characterRoot.Get();
  if (!root) return;
  // Each child leaves the list as it is moved out, so the loop walks a copy.
  const std::vector<engine::Transform*> children = root->Children();
  for (auto* child : children) {
    // Out of the way at once: the removal itself waits for the end of the frame, and the hair
    // and weapon searches that follow must find only the new model.
    child->GetGameObject().SetActive(false);
    child->SetParent(nullptr);
    engine::Object::Destroy(&child->GetGameObject());
  }
}

void CharacterChanger::CreateCharacter(const engine::Vector3& position, const engine::Quaternion& rotation,
                                       const std::string& path) {
  auto prefab = engine::Resources::Load<engine::Prefab>(path);
  // Leaves before the body is touched: its Animator and the animation player keep what they had.
  if (!prefab) {
    engine::Debug::LogError("The character model " + path + " could not be loaded");
    return;
  }
  auto* root = _characterRoot.Get();
  engine::GameObject* model = engine::Instantiate(*prefab, root);
  model->GetTransform().SetPosition(position);
  model->GetTransform().SetRotation(rotation);
  // Set last, so it decides the place: the model stands at its root's origin whatever `position`
  // was. The world rotation set above stays.
  model->GetTransform().SetLocalPosition(engine::Vector3(0.0f));
  SetLayerRecursive(*model, CharacterLayer);

  // The Animator sits on the body, not on the model, so it outlives a change of model and is added
  // only once.
  auto* animator = GetComponent<engine::Animator>();
  if (!animator) animator = GetGameObject().AddComponent<engine::Animator>();
  std::string controllerPath = GetAnimationControllerPath();
  if (auto controller = engine::Resources::Load<engine::RuntimeAnimatorController>(controllerPath)) {
    animator->SetRuntimeAnimatorController(std::make_shared<engine::RuntimeAnimatorController>(*controller));
  } else {
    animator->SetRuntimeAnimatorController(controllerPath);
  }
  // The body's Animator needs the avatar of the new model to drive that model's bones; a model
  // without an Animator of its own leaves the avatar as it was.
  if (auto* own = model->GetComponent<engine::Animator>()) animator->SetAvatar(own->GetAvatar());
  AttachSimpleAnimationComponent();
}

void CharacterChanger::AttachSimpleAnimationComponent() {
  auto prefab = engine::Resources::Load<engine::Prefab>(AnimationTemplatePath);
  if (!prefab) {
    engine::Debug::LogError(std::string("The animation template ") + AnimationTemplatePath + " could not be loaded");
    return;
  }
  // The template is instantiated only to read its default clip and states, and must live until
  // they have been copied below.
  engine::GameObject* templateObject = engine::Instantiate(*prefab);
  auto* source = templateObject->GetComponent<engine::SimpleAnimation>();
  // Each load adds one more component; the older ones stop posing the model so they never
  // fight the new one over the same parts.
  for (auto* older : GetGameObject().GetComponents<engine::SimpleAnimation>()) older->SetEnabled(false);
  auto* animation = GetGameObject().AddComponent<engine::SimpleAnimation>();
  if (source) {
    animation->SetDefaultClip(source->DefaultClip());
    for (auto* state : source->GetStates()) {
      // States are registered under their clip's name, and CharacterAnimationPlayer asks for them
      // by names such as "f02_walk_00", so a renamed clip would no longer be found. States without
      // a clip are skipped.
      if (state->Clip()) animation->AddClip(state->Clip(), state->Clip()->Name());
    }
  }
  engine::Object::DestroyImmediate(templateObject);
  // Without this the player would go on driving the component that was just disabled.
  if (_characterAnimationPlayer) _characterAnimationPlayer->SetSimpleAnimation(animation);
}

}  // namespace larkmoor
