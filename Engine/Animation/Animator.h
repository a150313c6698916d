#pragma once
/// The skeletal animator of a model: which animation controller drives it and which avatar
/// (skeleton description) it uses, plus the controller's parameters. The motion itself is
/// played by SimpleAnimation; the animator carries the references a model and its loader share.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Component.h"

namespace engine {

/// An animation controller asset: a name (its resource path) and the clips it plays.
struct RuntimeAnimatorController {
  std::string name;
  std::vector<AnimationClipPtr> clips;
};

/// A skeleton description: a name and the model parts it maps.
struct Avatar {
  std::string name;
  std::vector<std::string> parts;
  bool isHuman = true;
};

/// A model's animation controller and avatar references.
class Animator : public Component {
 public:
  const std::shared_ptr<RuntimeAnimatorController>& GetRuntimeAnimatorController() const { return _controller; }
  void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    _controller = std::move(controller);
  }
  /// A controller known only by its path.
  void SetRuntimeAnimatorController(std::string_view path);
  const std::shared_ptr<const Avatar>& GetAvatar() const { return _avatar; }
  void SetAvatar(std::shared_ptr<const Avatar> avatar) { _avatar = std::move(avatar); }
  bool HasBoundPlayables() const { return _controller != nullptr; }

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  bool ApplyRootMotion() const { return _applyRootMotion; }
  void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }

  void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name) { _bools[std::string(name)] = true; }
  void ResetTrigger(std::string_view name) { _bools[std::string(name)] = false; }

 private:
  std::shared_ptr<RuntimeAnimatorController> _controller;
  std::shared_ptr<const Avatar> _avatar;
  float _speed = 1.0f;
  bool _applyRootMotion = false;
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, bool, std::less<>> _bools;
};

}  // namespace engine
