#pragma once
/// The match scene's way out: to the Gomoku title, through an interstitial when one is ready
/// (the music stops, the advertisement shows, and the title loads once it has closed), at once
/// otherwise. Leaving by the result or by going back to the title drops the suspended match just
/// before the title loads. A second request while leaving is ignored.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace fennick {
class AdMobInterstitial;
}

namespace gomoku {

class GomokuSoundManager;

class TitleLeaver : public engine::Component {
 public:
  engine::Ref<fennick::AdMobInterstitial> _interstitial;

  void Construct(GomokuSoundManager& sound) { _sound = &sound; }

  void Leave(bool discardSuspendedMatch);
  bool IsLeaving() const { return _leaving; }

 private:
  GomokuSoundManager* _sound = nullptr;
  bool _leaving = false;
};

}  // namespace gomoku
