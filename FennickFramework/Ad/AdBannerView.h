#pragma once
/// The small "Ad" label beside a banner, in the device's language ("広告" on a Japanese device).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Text;
}
namespace shared {
class Localize;
}

namespace fennick {

class AdBannerView : public engine::Component {
 public:
  engine::Ref<engine::Text> _text;
  engine::Ref<shared::Localize> _localize;

 protected:
  void Awake() override;
};

}  // namespace fennick
