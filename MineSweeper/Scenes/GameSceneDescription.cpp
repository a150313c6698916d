// The Minesweeper game: the board in its frame on the table, seen straight on; above it the
// sound switch, the mine count, the time and pause; below it the flag-mode switch; over it the
// pause panel and the two end panels.
#include "Engine/Core/Scene.h"
#include "Engine/Layout/SceneLayout.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Model.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Ad/AdMobInterstitial.h"
#include "MineSweeper/MinePuzzleBoard.h"
#include "MineSweeper/MineSweeperGameSettings.h"
#include "MineSweeper/Scenes/MineSweeperScenes.h"
#include "MineSweeper/Scenes/MineUi.h"
#include "MineSweeper/Screens/BoardCamera.h"
#include "MineSweeper/Screens/GameUI.h"
#include "MineSweeper/Screens/KeyboardPlay.h"

namespace minesweeper::scenes {
namespace {

using engine::ButtonStyle;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::UiTheme;

// The header's row and the footer's height, reference units: the board gets what is between.
constexpr float HeaderTop = 36;
// The header row runs from 36 to 166 units below the top edge (HeaderTop + HeaderHeight), so
// BoardTopInset must stay above 166 or the frame slides under the pills; 200 leaves 34 units
// clear.
constexpr float HeaderHeight = 130;
constexpr float BoardTopInset = 200;
// The flag buttons stand 50 units up and are 150 high, so they end at 200 and 240 leaves 40 units
// clear below the board.
constexpr float BoardBottomInset = 240;

/// A pill with an icon and a value ("07", "00:00").
engine::Text* StatPill(engine::Transform& header, const std::string& name, const std::string& icon, float x) {
  // The value starts empty; the returned text is what the caller keeps to write into later.
  // Picture, back and label all refuse touches, so the pill is display only.
  auto* pill = UiBuilder::CreateElement(header, name + "Pill", {0.5f, 1}, {x, -HeaderTop}, {280, HeaderHeight});
  auto* back = pill->GetGameObject().AddComponent<engine::Image>(UiTheme::Cream);
  // Half the height (65 of 130) as the radius makes the two ends full half circles.
  back->SetCornerRadius(HeaderHeight * 0.5f);
  back->SetShadow(true, 6, 16, engine::Color::Hex(0x1F2A44, 0.2f));
  back->SetRaycastTarget(false);
  MinePicture(pill->GetTransform(), "Icon", icon, {0, 0.5f}, {14, 0}, {88, 88});
  // Right-aligned, so digits grow towards the icon: the box starts at 280 - 22 - 150 = 108 and the
  // icon ends at 14 + 88 = 102. A wider box or icon would make them overlap.
  return MineLabel(pill->GetTransform(), name, "", UiTheme::BodySize, {1, 0.5f}, {-22, 0}, {150, 100}, UiTheme::Navy,
                   true, TextAnchor::MiddleRight);
}

// Builds one face of the flag switch. Both calls in BuildGame put their button in the same
// rectangle and nothing here hides either one, so the holder of the two decides which is seen. The
// button's own caption stays empty because the face gets an icon and a left-aligned label instead.
engine::Button* FlagButton(engine::Transform& screen, const std::string& name, const std::string& caption,
                           ButtonStyle style) {
  auto* button = MineButton(screen, name, "", {0.5f, 0}, {0, 50}, {660, 150}, style);
  auto& face = button->GetTransform();
  auto* icon = MinePicture(face, "Icon", "Textures/MineSweeper/Cells/cell_covered", {0, 0.5f}, {30, 0}, {110, 110});
  // The flag is a second picture laid over the covered cell, and a child of it so that the two
  // keep together.
  MinePicture(icon->GetTransform(), "Flag", "Textures/MineSweeper/Cells/cell_flag", {0.5f, 0.5f}, {0, 0}, {110, 110});
  MineLabel(face, "Text", caption, UiTheme::BodySize, {0, 0.5f}, {170, 0}, {460, 110},
            style == ButtonStyle::Primary ? engine::Color::White() : UiTheme::Navy, true, TextAnchor::MiddleLeft);
  return button;
}

/// The end panels' two ways on.
void EndButtons(engine::Transform& card, GameUI& game, const std::string& restartCaption) {
  // Appends rather than assigns, since each end panel adds its own pair. When BuildGame is done
  // the game holds two restart buttons and three top-screen buttons, the pause panel's being the
  // first of those.
  game._restartButtons.emplace_back(MineButton(card, "RestartButton", restartCaption, {0.5f, 0}, {0, 220}, {680, 160}));
  game._topButtons.emplace_back(
      MineButton(card, "TopButton", "Top screen", {0.5f, 0}, {0, 60}, {680, 130}, ButtonStyle::Secondary));
}

}  // namespace

// Builds the world first (room, frame, board, camera), then the interface, then the keyboard
// control, which needs pointers to all of them. Components are wired by setting their fields after
// AddComponent, so none of these fields can be read in a constructor.
void BuildGame(engine::Scene&) {
  // Comes first so that the level holder is in place before its level is read on the next line.
  PlaceMineServices();
  // Used here just to pick the frame model. The board is not handed this size, so the frame fits
  // only while the board goes by the same level.
  const BoardInfo size = BoardSizeForLevel(MineSweeperGameSettings::Instance()->Level());

  // The table, the board on it and its frame.
  engine::GameObject* room = engine::LoadSceneLayout("Scenes/MineSweeperGame", "Room");
  // The layout's BoardSpot decides where frame and board go; a layout without one puts both at the
  // origin.
  engine::Transform* spot = room->GetTransform().FindDeep("BoardSpot");
  const engine::Vector3 boardAt = spot ? spot->Position() : engine::Vector3{0, 0, 0};
  // The frame first: pieces draw in the order they came, and the cells blend their rounded
  // corners over the frame's well behind them.
  const std::string framePath =
      "Models/MineSweeper/Frame_" + std::to_string(size.width) + "x" + std::to_string(size.height);
  // A board 9 wide and 12 high would ask for Frame_9x12, width first. If no such model loads, the
  // board simply goes without a frame.
  if (auto frame = engine::Resources::Load<engine::Model>(framePath)) {
    // The frame belongs to the room while the board is an object of its own, so both are set to
    // the same point separately; move one and the other must follow.
    frame->Instantiate(&room->GetTransform(), "BoardFrame")->GetTransform().SetPosition(boardAt);
  }
  auto* boardObject = engine::GameObject::Create("Board");
  boardObject->GetTransform().SetPosition(boardAt);
  auto* board = boardObject->AddComponent<MinePuzzleBoard>();
  // Stays null when the cursor model does not load, and that null is passed on to KeyboardPlay
  // below.
  engine::GameObject* cursor = nullptr;
  if (auto model = engine::Resources::Load<engine::Model>("Models/MineSweeper/Cursor")) {
    // A child of the board, so it shares the board's place, and hidden until something turns it
    // on.
    cursor = model->Instantiate(&boardObject->GetTransform(), "KeyboardCursor");
    cursor->SetActive(false);
  }

  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(UiTheme::Sky);
  camera->SetOrthographic(true);
  // Must sit on the same object as the engine camera: BoardCamera looks for it there in Start and
  // adds a second one to its own object if it finds none.
  auto* view = cameraObject->AddComponent<BoardCamera>();
  view->_board = board;

  auto* canvas = UiBuilder::CreateCanvas("Canvas");
  auto& screen = canvas->GetTransform();
  auto* gameObject = engine::GameObject::Create("GameUI");
  auto* game = gameObject->AddComponent<GameUI>();
  game->_minePuzzleBoard = board;

  // The board's part of the screen: an element that draws nothing and takes no touches.
  auto* area = UiBuilder::CreateElement(screen, "BoardArea", {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The insets go left, bottom, right, top. BoardCamera reads the resulting rectangle through
  // _area and fits the board into it, so these numbers set the board's size on screen.
  area->Stretch(20, BoardBottomInset, 20, BoardTopInset);
  view->_area = area;

  // Across the 1080 units the row is nearly full: sound 30 to 240, mines 250 to 530, time 550 to
  // 830, pause 840 to 1050. Widening one piece means moving its neighbours.
  auto* header = UiBuilder::CreateElement(screen, "Header", {0.5f, 1}, {0, 0}, {1080, BoardTopInset});
  auto& top = header->GetTransform();
  auto* sound = MineSoundButtons(top, {0, 1}, {30, -HeaderTop}, {210, HeaderHeight});
  game->_soundToggle = sound;
  game->_mineText = StatPill(top, "MineText", "Textures/MineSweeper/Cells/cell_mine", -150);
  game->_time = StatPill(top, "Time", "Textures/MineSweeper/UI/clock", 150);
  game->_pauseButton =
      MineButton(top, "PauseButton", "Pause", {1, 1}, {-30, -HeaderTop}, {210, HeaderHeight}, ButtonStyle::Secondary);

  game->_flagOff = FlagButton(screen, "FlagOff", "Flag mode: off", ButtonStyle::Secondary);
  game->_flagOn = FlagButton(screen, "FlagOn", "Flag mode: on", ButtonStyle::Primary);

  // Panels over the board.
  auto* popups = UiBuilder::CreateCanvas("PopupCanvas", 50);
  auto& layer = popups->GetTransform();
  // Each MinePopup call points this at its new card, so a panel's content must be added before the
  // next panel is made.
  engine::Transform* card = nullptr;
  // None of the three panels is hidden here; GameUI receives their roots and with them the say
  // over when they show.
  game->_pausePanel = MinePopup(layer, "PausePanel", {860, 700}, card);
  MineLabel(*card, "Caption", "Paused", UiTheme::TitleSize, {0.5f, 1}, {0, -70}, {780, 120}, UiTheme::Navy, true);
  MineLabel(*card, "Hint", "The clock waits for you", UiTheme::CaptionSize, {0.5f, 1}, {0, -190}, {780, 60},
            UiTheme::NavySoft);
  game->_resumeButton = MineButton(*card, "ResumeButton", "Resume", {0.5f, 0}, {0, 220}, {680, 160});
  game->_topButtons.emplace_back(
      MineButton(*card, "TopButton", "Top screen", {0.5f, 0}, {0, 60}, {680, 130}, ButtonStyle::Secondary));

  // The tallest card: the badge ends 576 units down and the upper button starts at 1000 - 380 =
  // 620, which leaves 44 for anything more.
  game->_gameClearPanel = MinePopup(layer, "GameClearPanel", {860, 1000}, card);
  MineLabel(*card, "Caption", "Board cleared!", UiTheme::TitleSize * 0.9f, {0.5f, 1}, {0, -60}, {780, 120},
            UiTheme::CoralDeep, true);
  MineLabel(*card, "TimeCaption", "Your time", UiTheme::CaptionSize, {0.5f, 1}, {0, -190}, {780, 56},
            UiTheme::NavySoft);
  game->_timeGameOver = MineLabel(*card, "TimeGameOver", "00:00", UiTheme::TitleSize * 1.25f, {0.5f, 1}, {0, -250},
                                  {780, 130}, UiTheme::Navy, true);
  // Caption and value meet near the middle: this box ends at -162 + 150 = -12 and the value's
  // starts at 112 - 100 = 12. Aligning them right and left keeps that 24-unit gap whatever the
  // text.
  MineLabel(*card, "BestCaption", "Best time", UiTheme::CaptionSize, {0.5f, 1}, {-162, -405}, {300, 70},
            UiTheme::NavySoft, false, TextAnchor::MiddleRight);
  game->_bestTime = MineLabel(*card, "BestTime", "00:00", UiTheme::BodySize, {0.5f, 1}, {112, -405}, {200, 70},
                              UiTheme::Navy, true, TextAnchor::MiddleLeft);
  auto* badge = UiBuilder::CreateElement(*card, "NewBestBadge", {0.5f, 1}, {0, -500}, {440, 76});
  auto* badgeImage = badge->GetGameObject().AddComponent<engine::Image>(UiTheme::Sun);
  badgeImage->SetCornerRadius(38);
  badgeImage->SetRaycastTarget(false);
  MineLabel(badge->GetTransform(), "Text", "New best time!", UiTheme::CaptionSize, {0.5f, 0.5f}, {0, 0}, {440, 76},
            UiTheme::Navy, true);
  // The whole badge object is handed over, so its back and its text are shown or hidden together.
  game->_newBestBadge = &badge->GetGameObject();
  EndButtons(*card, *game, "Play again");

  game->_gameOverPanel = MinePopup(layer, "GameOverPanel", {860, 700}, card);
  MineLabel(*card, "Caption", "Boom!", UiTheme::TitleSize * 1.1f, {0.5f, 1}, {0, -60}, {780, 130}, UiTheme::CoralDeep,
            true);
  MineLabel(*card, "Hint", "That cell hid a mine", UiTheme::BodySize * 0.85f, {0.5f, 1}, {0, -200}, {780, 70},
            UiTheme::NavySoft);
  EndButtons(*card, *game, "Try again");

  auto* advertisements = engine::GameObject::Create("Advertisements");
  game->_interstitial = advertisements->AddComponent<fennick::AdMobInterstitial>();

  auto* keyboard = engine::GameObject::Create("KeyboardPlay")->AddComponent<KeyboardPlay>();
  keyboard->_gameUI = game;
  keyboard->_board = board;
  keyboard->_boardCamera = view;
  // May be null, as the cursor model is optional.
  keyboard->_cursor = cursor;
}

}  // namespace minesweeper::scenes
