#pragma once
/// The title camera's two views of the student: the whole stage, and (while the shop is open)
/// the student raised into the top half of the screen, above the shop's list. It glides between
/// them in a third of a second.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class TitleCameraRig : public engine::Component {
 public:
  struct Pose {
    engine::Vector3 position;
    engine::Vector3 lookAt;
  };
  static constexpr float GlideSeconds = 0.35f;

  /// Glides to the shop's view (true) or back to the stage's.
  void FocusShop(bool shop);
  bool FocusesShop() const { return _shop; }

  Pose stage{{0, 1.7f, -6.2f}, {0, 1.15f, 0}};  // NOLINT(readability-identifier-naming)
  Pose shop{{0, 1.7f, -6.2f}, {0, 1.15f, 0}};   // NOLINT(readability-identifier-naming)

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply();

  bool _shop = false;
  float _blend = 0;  // 0 the stage's view .. 1 the shop's
};

/// While the shop's object is shown: the camera's shop view, and the title's own decoration
/// (the game's name over the student) out of the way.
class ShopFocus : public engine::Component {
 public:
  engine::Ref<TitleCameraRig> _rig;
  std::vector<engine::Ref<engine::GameObject>> _hiddenWhileShown;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace larkmoor
