// The Reversi support page: the licence, the support form and the privacy policy, and the way
// back to the Reversi title.
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Reversi/Game/ReversiLanguage.h"
#include "Reversi/Scenes/ReversiRoom.h"
#include "Reversi/Scenes/ReversiScenes.h"
#include "Reversi/Scenes/ReversiUi.h"
#include "Reversi/Support/SupportPresenter.h"

namespace reversi::scenes {

using engine::ButtonStyle;
using engine::UiBuilder;
using engine::UiTheme;

void BuildSupport(engine::Scene&) {
  // The support page uses the same room view as the match settings scene.
  Room(RoomView::Settings);
  SoundPlayer();
  auto* canvas = UiBuilder::CreateCanvas("Canvas");
  auto& screen = canvas->GetTransform();
  auto* panel = UiBuilder::CreatePanel(screen, "SupportPanel", {0.5f, 0.5f}, {0, 0}, {900, 1040});
  auto& content = panel->GetTransform();
  // The presenter brings its own page addresses, so the scene supplies only the path and the
  // buttons. Without the path set below, BackScenePath would build "Reversi/Scenes/Title" from the
  // default prefix instead of "Reversi/Scenes/ReversiTitle".
  auto* presenter = panel->GetGameObject().AddComponent<SupportPresenter>();
  // The back button loads this path followed by "Title": the Reversi title.
  presenter->_scenePath = "Reversi/Scenes/Reversi";

  Label(content, "Caption", InLanguage("Support", "サポート"), UiTheme::TitleSize * 0.8f, {0.5f, 1}, {0, -60},
        {840, 110}, UiTheme::Navy, true);
  Label(content, "Description",
        InLanguage("Questions, trouble or ideas? Our pages open in your browser.",
                   "ご質問・不具合・ご意見は、ブラウザで開くページからどうぞ。"),
        UiTheme::CaptionSize, {0.5f, 1}, {0, -190}, {780, 120}, UiTheme::NavySoft);
  // The one button here that keeps the default Primary style; the other three ask for Secondary.
  presenter->_supportButton =
      TextButton(content, "SupportButton", InLanguage("Contact us", "お問い合わせ"), {0.5f, 1}, {0, -350}, {700, 140});
  presenter->_licenseButton = TextButton(content, "LicenseButton", InLanguage("Licences", "ライセンス"), {0.5f, 1},
                                         {0, -520}, {700, 130}, ButtonStyle::Secondary);
  // Same height as the licence button and 160 further down, so 160 - 130 = 30 stays free between
  // them.
  presenter->_privacyPolicyButton =
      TextButton(content, "PrivacyPolicyButton", InLanguage("Privacy policy", "プライバシーポリシー"), {0.5f, 1},
                 {0, -680}, {700, 130}, ButtonStyle::Secondary);
  // Anchored to the panel's bottom edge, unlike the rows above, so a change of panel height moves
  // it with that edge. Its y offset is positive because it goes up from there.
  presenter->_backButton = TextButton(content, "BackButton", InLanguage("Back", "もどる"), {0.5f, 0}, {0, 60},
                                      {400, 120}, ButtonStyle::Secondary);
}

}  // namespace reversi::scenes
