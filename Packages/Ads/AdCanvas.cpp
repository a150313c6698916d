/*
 * Builds the advertisements out of UI elements and runs the timing of the full-screen ones.
 * AdCanvas creates its canvas on first use, and each Show call removes the current full-screen ad,
 * builds a new tree and hands its callbacks and widgets to a FullScreenAdView. That view adds up
 * frame time, from which it derives the close button, the countdown, the progress bar and the
 * moment of the reward. Banners are built on the same canvas but are handed to the caller and not
 * tracked here.
 */
#include "Packages/Ads/AdCanvas.h"

#include <cmath>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"

namespace ads::detail {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::UiTheme;
using engine::Vector2;

namespace {

// Frame times add up in float steps; a small tolerance keeps "after 2 s" at exactly 60 frames.
constexpr double TimeTolerance = 1e-6;

// Shapes let touches through, so a decoration never takes a press meant for the button or backdrop
// it lies on. A radius of half the side gives a circle: 75 for the 150 by 150 sun.
engine::Image* AdShape(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                       Vector2 size, Color color, float radius) {
  auto* image = UiBuilder::CreateElement(parent, name, anchor, position, size)
                    ->GetGameObject()
                    .AddComponent<engine::Image>(color);
  image->SetCornerRadius(radius);
  image->SetRaycastTarget(false);
  return image;
}

// Captions ignore touches for the same reason as AdShape: a press on the banner's text has to
// reach the banner's button.
engine::Text* AdCaption(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                        Color color, Vector2 anchor, Vector2 position, Vector2 box) {
  auto* label = UiBuilder::CreateText(parent, name, text, size, anchor, position, box);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  return label;
}

/// The small pill that says this is an advertisement.
void AdBadge(engine::Transform& parent, bool testAd) {
  auto* pill = AdShape(parent, "AdBadge", {0, 1}, {40, -48}, {testAd ? 220.0f : 120.0f, 76}, UiTheme::Sun, 38);
  AdCaption(pill->GetTransform(), "Text", testAd ? "Test Ad" : "Ad", UiTheme::CaptionSize, UiTheme::Navy, {0.5f, 0.5f},
            {0, 0}, {testAd ? 220.0f : 120.0f, 76})
      ->SetBold(true);
}

/// The close button and the small count shown in its place until it appears.
void AdCloseControls(engine::Transform& parent, FullScreenAdView& view) {
  // The count and the button share one corner, offset and size, so one replaces the other in place
  // when Refresh switches them.
  auto* wait = AdShape(parent, "AdCloseWait", {1, 1}, {-40, -40}, {130, 130}, Color::Hex(0xFFFFFF, 0.18f), 65);
  view._closeWait = &wait->GetGameObject();
  view._closeWaitText =
      AdCaption(wait->GetTransform(), "Text", "", UiTheme::BodySize, Color::White(), {0.5f, 0.5f}, {0, 0}, {130, 130});
  view._closeWaitText->SetBold(true);
  auto* close = UiBuilder::CreateButton(parent, "AdCloseButton", "\u00D7", {1, 1}, {-40, -40}, {130, 130},
                                        engine::ButtonStyle::Secondary);
  if (auto* image = close->GetComponent<engine::Image>()) image->SetCornerRadius(65);
  if (auto* label = close->GetTransform().Find("Text"))
    label->GetGameObject().GetComponent<engine::Text>()->SetFontSize(UiTheme::TitleSize);
  // Hidden from the start, so it cannot be pressed before the delay is over. The view keeps a
  // reference to it, through which Start wires the click while the button is inactive.
  close->GetGameObject().SetActive(false);
  view._closeButton = &close->GetGameObject();
}

/// A little landscape that stands in for the advertiser's picture.
void AdScenery(engine::Transform& parent, Vector2 size) {
  auto* sky = AdShape(parent, "AdScenery", {0.5f, 1}, {0, -40}, size, Color::Hex(0xBFE8FA), 24);
  sky->SetGradientBottom(UiTheme::Sky);
  // The hills run past the picture's edges; the mask trims them to it.
  sky->GetGameObject().AddComponent<engine::RectMask2D>();
  auto& t = sky->GetTransform();
  AdShape(t, "Sun", {1, 1}, {-90, -70}, {150, 150}, UiTheme::Sun, 75);
  AdShape(t, "Tower", {0.5f, 0}, {-60, 150}, {90, 250}, UiTheme::Cream, 18);
  AdShape(t, "Roof", {0.5f, 0}, {-60, 380}, {130, 60}, UiTheme::Coral, 30);
  AdShape(t, "HillBack", {0, 0}, {-80, -200}, {size.x * 0.8f, 420}, Color::Hex(0x8FD19E), 210);
  AdShape(t, "HillFront", {1, 0}, {100, -230}, {size.x * 0.8f, 420}, UiTheme::Mint, 210);
}

}  // namespace

// Needs the widgets that the Show methods store in the view: without _closeButton the click would
// not be wired and the ad could not be closed by hand. The last Refresh sets the texts and the
// button before any time is counted.
void FullScreenAdView::Start() {
  if (auto* close = _closeButton.Get()) {
    close->GetComponent<engine::Button>()->OnClick().Add([this] { Close(); });
  }
  if (auto* action = GetTransform().FindDeep("AdActionButton")) {
    // Reads onAction at the press, not now. The press itself does not close the ad or stop its
    // clock.
    action->GetGameObject().GetComponent<engine::Button>()->OnClick().Add([this] {
      if (onAction) onAction();
    });
  }
  Refresh();
}

void FullScreenAdView::Update() {
  _elapsed += engine::Time::DeltaTime();
  // With a 15 s video, a sum of 14.9999999 already counts as 15 thanks to the tolerance. The flag
  // is set before the callback, so completion is reported once, and the Refresh below shows
  // "Reward earned!" in the same frame. An interstitial has 0 video seconds and never completes.
  if (videoSeconds > 0 && !_completed && _elapsed + TimeTolerance >= videoSeconds) {
    _completed = true;
    if (onComplete) onComplete();
  }
  Refresh();
}

void FullScreenAdView::Refresh() {
  const bool canClose = _elapsed + TimeTolerance >= closeAfterSeconds;
  // SetActive is called only when the state differs from the wanted one, not on every frame.
  if (auto* close = _closeButton.Get(); close && close->ActiveSelf() != canClose) close->SetActive(canClose);
  if (auto* wait = _closeWait.Get(); wait && wait->ActiveSelf() == canClose) wait->SetActive(!canClose);
  if (_closeWaitText && !canClose) {
    // Rounds up so the count ends at 1 and not at 0: with a 2 s delay, 0.5 s elapsed shows 2 and
    // 1.0 s shows 1. Without the tolerance, a sum just under 1.0 would still show 2.
    _closeWaitText->SetText(std::to_string(static_cast<int>(std::ceil(closeAfterSeconds - _elapsed - TimeTolerance))));
  }
  // Besides skipping the video widgets an interstitial lacks, this keeps the division by
  // videoSeconds below away from zero.
  if (videoSeconds <= 0) return;
  const double left = std::max(0.0, videoSeconds - _elapsed);
  if (_countdownText) {
    _countdownText->SetText(_completed ? std::string("Reward earned!")
                                       : "Reward in " +
                                             std::to_string(static_cast<int>(std::ceil(left - TimeTolerance))) + " s");
  }
  const float played = static_cast<float>(std::min(1.0, _elapsed / videoSeconds));
  if (_progress) _progress->SetFillAmount(played);
  if (_coin) {
    // The coin hops across the picture while the video plays.
    const float hop = std::abs(std::sin(static_cast<float>(_elapsed) * 3.2f));
    // x runs from -360 to 360 with the share played, so halfway through it is 0. The absolute sine
    // keeps y between 120 and 340, with a hop about every second.
    _coin->SetAnchoredPosition({-360 + 720 * played, 120 + 220 * hop});
  }
}

void FullScreenAdView::WriteState(engine::StateWriter& state) const {
  state.String("kind", videoSeconds > 0 ? "video" : "interstitial");
  state.Bool("canClose", _elapsed + TimeTolerance >= closeAfterSeconds);
  if (videoSeconds <= 0) return;
  state.Float("secondsLeft", std::max(0.0, videoSeconds - _elapsed));
  state.Bool("rewarded", _completed);
}

// Does not check the delay, so code may close the ad before the button appears. Closing a video
// early calls onClose without onComplete, which means no reward. _closed is set before the
// callback so that a second call, even from inside onClose, does nothing.
void FullScreenAdView::Close() {
  if (_closed) return;
  _closed = true;
  if (onClose) onClose();
  engine::Object::Destroy(&GetGameObject());
}

AdCanvas::~AdCanvas() = default;

engine::Transform& AdCanvas::Root() {
  if (!_root) {
    auto* canvas = UiBuilder::CreateCanvas("AdCanvas", AdCanvasSortOrder);
    engine::Object::DontDestroyOnLoad(&canvas->GetGameObject());
    _root = &canvas->GetGameObject();
  }
  return _root->GetTransform();
}

// Destroys the object directly instead of going through Close, which is why onClose stays silent.
// Reset empties the reference at once, so HasFullScreen is false on return.
void AdCanvas::DismissFullScreen() {
  if (auto* screen = _fullScreen.Get()) engine::Object::Destroy(screen);
  _fullScreen.Reset();
}

void AdCanvas::ShowInterstitial(bool testAd, double closeAfterSeconds, std::function<void()> onClose,
                                std::function<void()> onAction) {
  // Only one full-screen ad may exist; the one replaced here gets no onClose.
  DismissFullScreen();
  auto* root = GameObject::Create("AdInterstitial", &Root());
  root->AddComponent<engine::RectTransform>()->Stretch();
  // The backdrop takes every touch: nothing of the game can be pressed while the ad shows.
  root->AddComponent<engine::Image>(Color::Hex(0x1F2A44, 0.94f));
  auto* view = root->AddComponent<FullScreenAdView>();
  view->closeAfterSeconds = closeAfterSeconds;
  view->onClose = std::move(onClose);
  view->onAction = std::move(onAction);

  auto* card = UiBuilder::CreatePanel(root->GetTransform(), "AdCard", {0.5f, 0.5f}, {0, -20}, {920, 1320});
  // Only the card pops in. The backdrop, badge and close controls hang on the root, outside the
  // animation.
  card->GetGameObject().AddComponent<engine::PopIn>();
  auto& c = card->GetTransform();
  AdScenery(c, {840, 640});
  auto* headline = AdCaption(c, "AdHeadline", testAd ? "Test advertisement" : "Sponsored", UiTheme::TitleSize * 0.8f,
                             UiTheme::Navy, {0.5f, 1}, {0, -730}, {840, 110});
  headline->SetBold(true);
  AdCaption(c, "AdBody", "Ads like this one keep the game free. Close it to carry on playing.",
            UiTheme::BodySize * 0.85f, UiTheme::NavySoft, {0.5f, 1}, {0, -850}, {800, 170});
  UiBuilder::CreateButton(c, "AdActionButton", "Learn more", {0.5f, 0}, {0, 70}, {600, 150});
  AdBadge(root->GetTransform(), testAd);
  AdCloseControls(root->GetTransform(), *view);
  _fullScreen = root;
}

void AdCanvas::ShowVideo(bool testAd, double closeAfterSeconds, double videoSeconds, std::function<void()> onComplete,
                         std::function<void()> onClose, std::function<void()> onAction) {
  DismissFullScreen();
  auto* root = GameObject::Create("AdRewardedVideo", &Root());
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Image>(Color::Hex(0x121A2E));
  auto* view = root->AddComponent<FullScreenAdView>();
  view->closeAfterSeconds = closeAfterSeconds;
  // A value above 0 is what makes the view a video: it turns on completion, the countdown and the
  // extra state fields.
  view->videoSeconds = videoSeconds;
  view->onComplete = std::move(onComplete);
  view->onClose = std::move(onClose);
  view->onAction = std::move(onAction);
  auto& r = root->GetTransform();

  view->_countdownText =
      AdCaption(r, "AdCountdownText", "", UiTheme::TitleSize * 0.7f, Color::White(), {0.5f, 1}, {0, -230}, {900, 110});
  view->_countdownText->SetBold(true);

  auto* screen = AdShape(r, "AdVideo", {0.5f, 0.5f}, {0, 60}, {1000, 760}, Color::Hex(0xBFE8FA), 36);
  screen->SetGradientBottom(UiTheme::Sky);
  auto& s = screen->GetTransform();
  AdShape(s, "Sun", {1, 1}, {-80, -60}, {140, 140}, UiTheme::Sun, 70);
  AdShape(s, "Ground", {0.5f, 0}, {0, 0}, {1000, 150}, UiTheme::Mint, 36);
  // Starts at the same {-360, 120} that Refresh computes for time 0, so the coin does not jump on
  // the first frame.
  auto* coin = AdShape(s, "AdCoin", {0.5f, 0}, {-360, 120}, {150, 150}, UiTheme::Sun, 75);
  coin->SetShadow(true, 8, 18);
  AdCaption(coin->GetTransform(), "Text", "C", UiTheme::BodySize, UiTheme::Navy, {0.5f, 0.5f}, {0, 0}, {150, 150})
      ->SetBold(true);
  view->_coin = coin->GetComponent<engine::RectTransform>();

  auto* track = AdShape(r, "AdProgressTrack", {0.5f, 0.5f}, {0, -370}, {1000, 28}, Color::Hex(0xFFFFFF, 0.2f), 14);
  view->_progress = AdShape(track->GetTransform(), "AdProgress", {0, 0.5f}, {0, 0}, {1000, 28}, UiTheme::Coral, 14);
  view->_progress->SetFillAmount(0);
  AdCaption(r, "AdVideoCaption", "Watch to the end to earn your reward.", UiTheme::BodySize * 0.85f,
            Color::Hex(0xFFFFFF, 0.85f), {0.5f, 0.5f}, {0, -470}, {960, 100});
  UiBuilder::CreateButton(r, "AdActionButton", "Learn more", {0.5f, 0}, {0, 160}, {600, 150});
  AdBadge(r, testAd);
  AdCloseControls(r, *view);
  _fullScreen = root;
}

// The strip is not remembered here, so the caller has to keep the pointer to hide or remove it.
// DismissFullScreen leaves it alone.
GameObject* AdCanvas::BuildBanner(bool testAd, AdSize size, AdPosition position, std::function<void()> onPress) {
  // A full-width size ignores its own width and takes 1080 reference units.
  const float width = size.fullWidth ? 1080.0f : static_cast<float>(size.width);
  const float height = static_cast<float>(size.height);
  const Vector2 anchor = position == AdPosition::Top ? Vector2{0.5f, 1} : Vector2{0.5f, 0};
  auto* strip = UiBuilder::CreateElement(Root(), "AdBanner", anchor, {0, 0}, {width, height});
  auto* background = strip->GetGameObject().AddComponent<engine::Image>(UiTheme::Navy);
  background->SetGradientBottom(Color::Hex(0x121A2E));
  auto* button = strip->GetGameObject().AddComponent<engine::Button>();
  button->OnClick().Add(std::move(onPress));
  auto& t = strip->GetTransform();
  // The layout follows the height. At 1080 by 160 the icon is 120 square, the text starts at 170
  // and is 1080 - 160 - 220 = 700 wide, and the rest is left for the "Open" pill.
  AdShape(t, "Icon", {0, 0.5f}, {30, 0}, {height - 40, height - 40}, UiTheme::Coral, 24);
  AdCaption(t, "Text", testAd ? "This is a test banner ad." : "Sponsored", UiTheme::CaptionSize, Color::White(),
            {0, 0.5f}, {height + 10, 0}, {width - height - 220, height - 20})
      ->SetAlignment(engine::TextAnchor::MiddleLeft);
  auto* open = AdShape(t, "Open", {1, 0.5f}, {-30, 0}, {160, 90}, UiTheme::Sun, 45);
  AdCaption(open->GetTransform(), "Text", "Open", UiTheme::CaptionSize, UiTheme::Navy, {0.5f, 0.5f}, {0, 0}, {160, 90})
      ->SetBold(true);
  return &strip->GetGameObject();
}

}  // namespace ads::detail
