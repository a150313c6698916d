// The Minesweeper level choice: a caption, ten level buttons (two columns, each with the picture
// of its board, its number and its size) and the way back to the top screen.
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "MineSweeper/LevelTable.h"
#include "MineSweeper/Scenes/MineSweeperScenes.h"
#include "MineSweeper/Scenes/MineUi.h"
#include "MineSweeper/Screens/LevelWindow.h"

namespace minesweeper::scenes {

using engine::ButtonStyle;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::UiTheme;

// Builds the screen and fills in LevelWindow's fields; what a press does is left to that
// component, as no handler is attached here.
void BuildGameSettings(engine::Scene&) {
  SkyCamera();
  PlaceMineServices();

  auto* canvas = UiBuilder::CreateCanvas("Canvas");
  auto& screen = canvas->GetTransform();
  MineBackdrop(screen);
  auto* window = canvas->GetGameObject().AddComponent<LevelWindow>();
  window->_backButton = MineButton(screen, "BackButton", "Back", {0, 1}, {40, -40}, {220, 120}, ButtonStyle::Secondary);
  window->_caption = MineLabel(screen, "Caption", LevelWindow::EnglishCaption, UiTheme::TitleSize, {0.5f, 1}, {0, -200},
                               {1000, 120}, UiTheme::Navy, true);
  MineLabel(screen, "Subtitle", "Bigger boards hide more mines", UiTheme::CaptionSize, {0.5f, 1}, {0, -320}, {1000, 60},
            UiTheme::NavySoft);

  constexpr float ButtonWidth = 480;
  constexpr float ButtonHeight = 250;
  constexpr float Gap = 30;
  // Levels fill the grid row by row, left to right, so odd and even indices form the two columns.
  for (int level = MinLevel; level <= MaxLevel; ++level) {
    const int index = level - MinLevel;
    // Half of width plus gap is 255, so the columns are centred at -255 and 255 and their inner
    // edges lie at -15 and 15, one Gap apart.
    const float x = (index % 2 == 0 ? -1.0f : 1.0f) * (ButtonWidth + Gap) * 0.5f;
    // The integer division gives both buttons of a pair the same row: indices 0 and 1 sit at -420,
    // 2 and 3 at -700, 8 and 9 at -1540.
    const float y = -420 - static_cast<float>(index / 2) * (ButtonHeight + Gap);
    // The caption is empty because the face carries its own picture and two labels, none of which
    // take touches, so a press anywhere reaches the button.
    auto* button = MineButton(screen, "LevelButton_" + std::to_string(level), "", {0.5f, 1}, {x, y},
                              {ButtonWidth, ButtonHeight}, ButtonStyle::Secondary);
    auto& face = button->GetTransform();
    MinePicture(face, "Picture", LevelWindow::LevelPicturePath(level), {0, 0.5f}, {24, 0}, {200, 200});
    const BoardInfo board = BoardSizeForLevel(level);
    MineLabel(face, "Level", "Level " + std::to_string(level), UiTheme::BodySize * 1.05f, {0, 1}, {240, -50}, {230, 80},
              UiTheme::Navy, true, TextAnchor::MiddleLeft);
    MineLabel(face, "Size", std::to_string(board.width) + " x " + std::to_string(board.height), UiTheme::CaptionSize,
              {0, 0}, {240, 50}, {230, 60}, UiTheme::NavySoft, false, TextAnchor::MiddleLeft);
    // Added in level order, so the button at index i stands for level MinLevel + i; the list
    // itself carries no level number.
    window->_levelButtons.emplace_back(button);
  }
}

}  // namespace minesweeper::scenes
