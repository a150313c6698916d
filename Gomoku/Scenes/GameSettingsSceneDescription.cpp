// The settings scene: how many play (one against the computer, or two on this device), then for
// one player the person's colour and the computer's level.
#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gomoku/Common/GomokuUi.h"
#include "Gomoku/Localize/Localize.h"
#include "Gomoku/Scenes/GomokuScenes.h"
#include "Gomoku/Scenes/ScenePieces.h"
#include "Gomoku/Title/GameSettingsPresenter.h"
#include "Packages/Injection/SceneContext.h"

namespace gomoku::scenes {
namespace {

using engine::ButtonStyle;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::UiTheme;
using ui::Vector2;

/// A cream panel in the middle of the screen, the window's root.
engine::Transform& SettingsPanel(engine::Transform& canvas, const std::string& name, Vector2 size) {
  // The offset of -60 puts the panel a little below the screen's centre, which leaves room for the
  // heading at the top.
  auto* panel = UiBuilder::CreatePanel(canvas, name, {0.5f, 0.5f}, {0, -60}, size);
  panel->SetRaycastTarget(false);
  return panel->GetTransform();
}

/// A choice: a secondary button with a title, a smaller line under it, a stone when it is a
/// colour, and the coral mark "Selected" shown while chosen.
engine::Button* Choice(engine::Transform& parent, const std::string& name, Localize& localize, const char* titleKey,
                       const char* lineKey, Vector2 anchor, Vector2 position, Vector2 size, int stone) {
  // The button's own caption is left empty because the title and the line under it are separate
  // labels, each with its own size, colour and place.
  auto* button = UiBuilder::CreateButton(parent, name, "", anchor, position, size, ButtonStyle::Secondary);
  engine::Transform& face = button->GetTransform();
  // The mark is 22 larger than the button in both directions, so it stands out 11 beyond each
  // edge. The corner radius grows by the same 11, which keeps the ring's curve parallel to the
  // button's. A change to one of these numbers needs the other changed too.
  auto* mark = UiBuilder::CreateElement(face, "Selected", {0.5f, 0.5f}, {0, 0}, {size.x + 22, size.y + 22});
  auto* ring = mark->GetGameObject().AddComponent<engine::Image>(UiTheme::Coral);
  ring->SetCornerRadius(UiTheme::ButtonRadius + 11);
  ring->SetOutline(8);
  ring->SetRaycastTarget(false);
  // Every choice starts unmarked; the scene description picks no default.
  mark->GetGameObject().SetActive(false);
  // A negative stone means no stone, 1 a black one and 0 a white one. With a stone the text starts
  // 150 from the left and is left-aligned; without one it is centred. The width gives up that 150
  // and a margin of 30: a colour button 400 wide has 220 for text, a player button 780 wide has
  // 750.
  const float textLeft = stone >= 0 ? 150.0f : 0.0f;
  const TextAnchor align = stone >= 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
  const float textWidth = size.x - textLeft - 30;
  const Vector2 textAnchor = stone >= 0 ? Vector2{0, 0.5f} : Vector2{0.5f, 0.5f};
  const float textX = stone >= 0 ? textLeft : 0.0f;
  if (stone >= 0) ui::Stone(face, "Stone", stone == 1, {0, 0.5f}, {34, 0}, 96);
  // A null lineKey means a title alone, which sits at the vertical centre. With a second line the
  // title moves up 26 and the line goes 32 below the centre.
  const bool twoLines = lineKey != nullptr;
  ui::Label(face, "Title", localize, titleKey, UiTheme::BodySize, textAnchor, {textX, twoLines ? 26.0f : 0.0f},
            {textWidth, 64}, UiTheme::Navy, true, align);
  if (twoLines) {
    ui::Label(face, "Line", localize, lineKey, UiTheme::CaptionSize * 0.9f, textAnchor, {textX, -32}, {textWidth, 50},
              UiTheme::NavySoft, false, align);
  }
  return button;
}

}  // namespace

void BuildGameSettings(engine::Scene& scene) {
  SceneBase base = BeginScene();
  Localize& localize = *base.localize;
  engine::Transform& canvas = base.canvas->GetTransform();
  auto* root = engine::GameObject::Create("GameSettings");
  auto* presenter = root->AddComponent<GameSettingsPresenter>();

  auto* heading = ui::Label(canvas, "Title", localize, "NewGame", UiTheme::TitleSize * 1.1f, {0.5f, 1}, {0, -150},
                            {1000, 140}, UiTheme::Navy, true);
  heading->SetDropShadow(true);

  // Player window.
  engine::Transform& players = SettingsPanel(canvas, "PlayerWindow", {920, 900});
  // Both windows are placed around the same point of the canvas and so overlap. The presenter
  // holds the root object of each, so a whole window can be switched with one call.
  presenter->_playerWindow = &players.GetGameObject();
  ui::Label(players, "Caption", localize, "PlayersCaption", UiTheme::TitleSize * 0.7f, {0.5f, 1}, {0, -60}, {820, 100},
            UiTheme::Navy, true);
  presenter->_onePlayerButton =
      Choice(players, "OnePlayerButton", localize, "OnePlayer", "OnePlayerLine", {0.5f, 1}, {0, -210}, {780, 190}, -1);
  presenter->_twoPlayerButton =
      Choice(players, "TwoPlayerButton", localize, "TwoPlayer", "TwoPlayerLine", {0.5f, 1}, {0, -440}, {780, 190}, -1);
  presenter->_playerBackButton =
      ui::Button(players, "BackButton", localize, "Back", {0.5f, 0}, {0, 60}, {500, 130}, ButtonStyle::Secondary);

  // Game settings window.
  engine::Transform& game = SettingsPanel(canvas, "GameSettingWindow", {960, 1260});
  presenter->_gameSettingWindow = &game.GetGameObject();
  ui::Label(game, "ColorCaption", localize, "ColorCaption", UiTheme::TitleSize * 0.62f, {0.5f, 1}, {0, -60}, {860, 90},
            UiTheme::Navy, true);
  // The two colour buttons are 400 wide and placed at -222 and 222, which leaves 44 between them,
  // enough for the 11 that each selection ring adds on its side.
  presenter->_blackButton =
      Choice(game, "BlackButton", localize, "Black", "BlackLine", {0.5f, 1}, {-222, -180}, {400, 190}, 1);
  presenter->_whiteButton =
      Choice(game, "WhiteButton", localize, "White", "WhiteLine", {0.5f, 1}, {222, -180}, {400, 190}, 0);
  ui::Label(game, "LevelCaption", localize, "LevelCaption", UiTheme::TitleSize * 0.62f, {0.5f, 1}, {0, -440}, {860, 90},
            UiTheme::Navy, true);
  const char* levels[] = {"Level1", "Level2", "Level3"};
  for (int i = 0; i < 3; ++i) {
    // The buttons are added in level order, so index 0 in _levelButtons is LevelButton_1. Their x
    // positions are -290, 0 and 290; at 260 wide they stand 30 apart, which still fits two
    // neighbouring rings.
    presenter->_levelButtons.emplace_back(Choice(game, "LevelButton_" + std::to_string(i + 1), localize, levels[i],
                                                 nullptr, {0.5f, 1}, {-290.0f + 290.0f * static_cast<float>(i), -560},
                                                 {260, 160}, -1));
  }
  presenter->_okButton = ui::Button(game, "OkButton", localize, "StartMatch", {0.5f, 0}, {0, 220}, {640, 170});
  presenter->_settingBackButton =
      ui::Button(game, "BackButton", localize, "Back", {0.5f, 0}, {0, 60}, {500, 130}, ButtonStyle::Secondary);

  // Comes after both windows are built and every button field of the presenter is set.
  inject::InstallScene(scene, {InstallGomokuServices});
}

}  // namespace gomoku::scenes
