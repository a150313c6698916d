#pragma once
/// What the SDK draws: its own canvas above every scene (it lives in the process scene, so scene
/// changes leave it alone), with banner strips and one full-screen advertisement at a time.
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Packages/Ads/AdTypes.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace ads::detail {

/// Drawn above every scene's canvases and dialogs.
inline constexpr int AdCanvasSortOrder = 1000;

/// A full-screen advertisement on screen: the close button ("AdCloseButton") appears after a
/// delay; a video counts down and reports its completion once.
class FullScreenAdView : public engine::Component {
 public:
  std::function<void()> onClose;
  std::function<void()> onComplete;
  std::function<void()> onAction;
  double closeAfterSeconds = 2;
  /// 0 for an interstitial.
  double videoSeconds = 0;

  engine::Ref<engine::GameObject> _closeButton;
  engine::Ref<engine::GameObject> _closeWait;
  engine::Ref<engine::Text> _closeWaitText;
  engine::Ref<engine::Text> _countdownText;
  engine::Ref<engine::Image> _progress;
  engine::Ref<engine::RectTransform> _coin;

  bool Completed() const { return _completed; }
  /// Ends the advertisement as if the viewer closed it.
  void Close();
  /// "kind" (interstitial or video), "canClose", and for a video "secondsLeft" and "rewarded".
  void WriteState(engine::StateWriter& state) const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Refresh();
  double _elapsed = 0;
  bool _completed = false;
  bool _closed = false;
};

class AdCanvas {
 public:
  AdCanvas() = default;
  AdCanvas(const AdCanvas&) = delete;
  AdCanvas& operator=(const AdCanvas&) = delete;
  ~AdCanvas();

  void ShowInterstitial(bool testAd, double closeAfterSeconds, std::function<void()> onClose,
                        std::function<void()> onAction);
  void ShowVideo(bool testAd, double closeAfterSeconds, double videoSeconds, std::function<void()> onComplete,
                 std::function<void()> onClose, std::function<void()> onAction);
  /// Takes the full-screen advertisement away without telling anyone.
  void DismissFullScreen();
  bool HasFullScreen() const { return static_cast<bool>(_fullScreen); }
  /// A banner strip; pressing it calls `onPress`.
  engine::GameObject* BuildBanner(bool testAd, AdSize size, AdPosition position, std::function<void()> onPress);

 private:
  engine::Transform& Root();
  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::GameObject> _fullScreen;
};

}  // namespace ads::detail
