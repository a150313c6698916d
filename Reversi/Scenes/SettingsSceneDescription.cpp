// The Reversi settings scene, before a match against the computer: the side window (black moves
// first, white second) and then the level window with the ten levels.
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Reversi/Game/ReversiLanguage.h"
#include "Reversi/Scenes/ReversiRoom.h"
#include "Reversi/Scenes/ReversiScenes.h"
#include "Reversi/Scenes/ReversiUi.h"
#include "Reversi/Settings/GameSettingsPresenters.h"

namespace reversi::scenes {

namespace {

using engine::ButtonStyle;
using engine::UiBuilder;
using engine::UiTheme;

// The content area's size and the window's step are both computed from this side length and the
// gap below, so changing either value keeps the grid consistent.
constexpr float LevelButtonSize = 150;
constexpr float LevelGap = 24;

/// A side's card: a large button with the disk and its caption.
engine::Button* SideCard(engine::Transform& panel, const std::string& name, Player side, const std::string& caption,
                         const std::string& detail, float top) {
  // The button's own caption stays empty because the two labels added to it below carry the text,
  // left-aligned beside the disk.
  auto* button = TextButton(panel, name, "", {0.5f, 1}, {0, top}, {760, 220}, ButtonStyle::Secondary);
  auto& face = button->GetTransform();
  DiskIcon(face, "Disk", side, {0, 0.5f}, {60, 0}, 130);
  Label(face, "Caption", caption, UiTheme::TitleSize * 0.62f, {0, 1}, {230, -40}, {500, 80}, UiTheme::Navy, true,
        engine::TextAnchor::MiddleLeft);
  Label(face, "Detail", detail, UiTheme::CaptionSize, {0, 0}, {230, 40}, {500, 60}, UiTheme::NavySoft, false,
        engine::TextAnchor::MiddleLeft);
  return button;
}

/// One level's button as the level window copies it.
engine::GameObject* BuildLevelButton(engine::Transform* parent) {
  // PictureButton hands the face back through this pointer. It gets no picture here, because the
  // level is known only when LevelButton::Initialize runs on the finished button. The zero
  // position is provisional too: LevelWindowPresenter::Start moves each button to its cell.
  engine::Image* face = nullptr;
  engine::Button* button =
      PictureButton(*parent, "LevelButton", {0, 1}, {0, 0}, {LevelButtonSize, LevelButtonSize}, face);
  auto* level = button->GetGameObject().AddComponent<LevelButton>();
  level->_button = button;
  level->_image = face;
  return &button->GetGameObject();
}

}  // namespace

void BuildGameSettings(engine::Scene&) {
  Room(RoomView::Settings);
  SoundPlayer();
  engine::GameObject::Create("GameSettingsScene")->AddComponent<GameSettingsScene>();

  auto* canvas = UiBuilder::CreateCanvas("Canvas");
  auto& screen = canvas->GetTransform();
  Label(screen, "Title", InLanguage("Match settings", "対局の設定"), UiTheme::TitleSize, {0.5f, 1}, {0, -250},
        {1000, 130}, UiTheme::Navy, true);

  // The side window.
  auto* side = UiBuilder::CreatePanel(screen, "SideWindow", {0.5f, 0.5f}, {0, -40}, {900, 900});
  auto& sidePanel = side->GetTransform();
  // The presenter is added first and given its references afterwards. Its Start hooks up the
  // buttons, so the references must be in place before Start runs.
  auto* sides = side->GetGameObject().AddComponent<SideWindowPresenter>();
  Label(sidePanel, "Caption", InLanguage("Which side will you play?", "どちらの色で遊びますか？"),
        UiTheme::TitleSize * 0.62f, {0.5f, 1}, {0, -60}, {840, 100}, UiTheme::Navy, true);
  // The two cards are 220 high and sit 260 apart, at -210 and -470, which leaves 40 between them.
  sides->_blackButton = SideCard(sidePanel, "BlackButton", Player::Dark, InLanguage("Black", "黒"),
                                 InLanguage("You move first", "先手（先に打つ）"), -210);
  sides->_whiteButton = SideCard(sidePanel, "WhiteButton", Player::Light, InLanguage("White", "白"),
                                 InLanguage("The computer moves first", "後手（コンピューターが先）"), -470);
  sides->_backButton = TextButton(sidePanel, "BackButton", InLanguage("Back", "もどる"), {0.5f, 0}, {0, 50}, {400, 120},
                                  ButtonStyle::Secondary);
  sides->_sideWindow = &side->GetGameObject();

  // The level window: two rows of five levels, weakest first.
  auto* levels = UiBuilder::CreatePanel(screen, "LevelWindow", {0.5f, 0.5f}, {0, -40}, {960, 900});
  auto& levelPanel = levels->GetTransform();
  auto* window = levels->GetGameObject().AddComponent<LevelWindowPresenter>();
  // Left blank here, like the range picture below; LevelWindowPresenter::Start fills in both.
  window->_captionText = Label(levelPanel, "Caption", "", UiTheme::TitleSize * 0.58f, {0.5f, 1}, {0, -60}, {880, 100},
                               UiTheme::Navy, true);
  window->_rangeImage = Picture(levelPanel, "LevelRange", {0.5f, 1}, {0, -180}, {840, 105});
  // Five buttons and the four gaps between them: 5 * 150 + 4 * 24 = 846, which fits the 960 wide
  // panel.
  const float gridWidth = 5 * LevelButtonSize + 4 * LevelGap;
  auto* content = UiBuilder::CreateElement(levelPanel, "Content", {0.5f, 1}, {0, -320},
                                           {gridWidth, 2 * LevelButtonSize + LevelGap});
  window->_content = &content->GetTransform();
  // The function itself is stored, not a finished button; the window's Start has it instantiated
  // once for each level.
  window->_levelButtonTemplate = BuildLevelButton;
  // One cell is 150 + 24 = 174 each way. The y step is negative so that later rows go down from
  // the content's top edge.
  window->_step = {LevelButtonSize + LevelGap, -(LevelButtonSize + LevelGap)};
  // Must match the five buttons counted in gridWidth, or the rows no longer fit the content area's
  // width.
  window->_columns = 5;
  window->_backButton = TextButton(levelPanel, "BackButton", InLanguage("Back", "もどる"), {0.5f, 0}, {0, 50},
                                   {400, 120}, ButtonStyle::Secondary);
  window->_sideWindow = &side->GetGameObject();
  // Set only now because the level window did not exist while the side window was being filled.
  sides->_levelWindow = &levels->GetGameObject();
  // The side window comes first; a press on either card swaps the two.
  levels->GetGameObject().SetActive(false);
}

}  // namespace reversi::scenes
