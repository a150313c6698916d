// The Minesweeper top screen: the title with a few cells, a new game and how to play, the three
// play options, the sound switch, the way back to the town and the version label.
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "MineSweeper/Scenes/MineSweeperScenes.h"
#include "MineSweeper/Scenes/MineUi.h"
#include "MineSweeper/Screens/SoundToggle.h"
#include "MineSweeper/Screens/TopUI.h"
#include "MineSweeper/Screens/VersionLabel.h"
#include "Shared/ReturnSchool/ReturnSchoolControl.h"

namespace minesweeper::scenes {
namespace {

using engine::ButtonStyle;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::UiTheme;

// One line of the how-to-play panel: a picture on the left and a sentence beside it.
struct HowToPlayStep {
  // A cell texture's name without its folder; null stands for the clock picture, which lives in
  // another folder.
  const char* picture;
  // Lays the flag over the picture, as a flagged cell is drawn from two textures.
  bool flag;
  const char* text;
};
// Shown top to bottom in this order. The loop in BuildTop counts to a fixed 5, so a new step needs
// that count raised as well as room on the card.
constexpr HowToPlayStep HowToPlaySteps[] = {
    {"cell_covered", false, "Touch a cell to open it. Open every cell that hides no mine."},
    {"cell_3", false, "A number tells how many mines touch that cell, corners too."},
    {"cell_covered", true, "Switch on flag mode to mark a cell you think hides a mine."},
    {"cell_mine", false, "Touch a mine and the game is over."},
    {nullptr, false, "Pause stops the clock. Beat your best time!"},
};

// Makes one option line and returns its switch. The labels take no touches and the row has no
// picture, so the switch itself is the part to press. Rows are 130 high and the callers step by
// 140, which leaves 10 between them.
engine::Toggle* OptionRow(engine::Transform& panel, const std::string& toggleName, const std::string& caption,
                          const std::string& hint, float top) {
  auto* row = UiBuilder::CreateElement(panel, toggleName + "Row", {0.5f, 1}, {0, top}, {800, 130});
  MineLabel(row->GetTransform(), "Caption", caption, UiTheme::BodySize * 0.85f, {0, 1}, {0, -8}, {640, 64},
            UiTheme::Navy, true, TextAnchor::MiddleLeft);
  MineLabel(row->GetTransform(), "Hint", hint, UiTheme::CaptionSize * 0.8f, {0, 0}, {0, 6}, {660, 54},
            UiTheme::NavySoft, false, TextAnchor::MiddleLeft);
  return UiBuilder::CreateToggle(row->GetTransform(), toggleName, {1, 0.5f}, {0, 0}, {160, 86});
}

}  // namespace

// Builds the screen back to front and hands its controls to TopUI, which sits on the canvas
// object. No handler or starting value is set here.
void BuildTop(engine::Scene&) {
  SkyCamera();
  PlaceMineServices();

  auto* canvas = UiBuilder::CreateCanvas("Canvas");
  auto& screen = canvas->GetTransform();
  MineBackdrop(screen);
  auto* top = canvas->GetGameObject().AddComponent<TopUI>();
  shared::AddReturnSchoolControl(screen);
  top->_soundToggle = MineSoundButtons(screen, {1, 1}, {-40, -40}, {250, 120});

  auto* title = MineLabel(screen, "Title", "Minesweeper", UiTheme::TitleSize * 1.35f, {0.5f, 1}, {0, -230}, {1000, 170},
                          UiTheme::Navy, true);
  title->SetDropShadow(true);
  MineLabel(screen, "Subtitle", "Open the safe cells, flag the mines", UiTheme::CaptionSize, {0.5f, 1}, {0, -390},
            {1000, 60}, UiTheme::NavySoft);
  // A few cells as the board shows them.
  const char* cells[] = {"cell_covered", "cell_1", "cell_flag", "cell_3", "cell_mine"};
  // Five pictures 150 wide at a step of 180 leave 30 between them, and starting at -360 centres
  // the row: -360, -180, 0, 180, 360.
  for (int i = 0; i < 5; ++i) {
    const std::string name = cells[i];
    // The flag texture is just the upper layer, so that cell starts as a covered one and gets its
    // flag as a child below.
    const std::string picture = name == "cell_flag" ? "cell_covered" : name;
    auto* image = MinePicture(screen, "Cell" + std::to_string(i), "Textures/MineSweeper/Cells/" + picture, {0.5f, 1},
                              {-360 + 180 * static_cast<float>(i), -480}, {150, 150});
    if (name == "cell_flag") {
      MinePicture(image->GetTransform(), "Flag", "Textures/MineSweeper/Cells/cell_flag", {0.5f, 0.5f}, {0, 0},
                  {150, 150});
    }
  }

  // Reaches from 690 to 1110 units down; the options panel starts at 1150, so making this one
  // taller by more than 40 would run into it.
  auto* menu = UiBuilder::CreatePanel(screen, "Menu", {0.5f, 1}, {0, -690}, {900, 420});
  top->_newGame = MineButton(menu->GetTransform(), "NewGame", "New game", {0.5f, 1}, {0, -50}, {740, 170});
  top->_howToPlay = MineButton(menu->GetTransform(), "HowToPlay", "How to play", {0.5f, 0}, {0, 50}, {740, 130},
                               ButtonStyle::Secondary);

  auto* options = UiBuilder::CreatePanel(screen, "Options", {0.5f, 1}, {0, -1150}, {900, 560});
  MineLabel(options->GetTransform(), "Caption", "Extras", UiTheme::BodySize, {0.5f, 1}, {0, -30}, {800, 70},
            UiTheme::CoralDeep, true, TextAnchor::MiddleLeft);
  // The three rows start at 110, 250 and 390, and the last ends at 520 in a panel 560 high, so a
  // fourth needs a taller panel.
  top->_chordingToggle =
      OptionRow(options->GetTransform(), "ChordingToggle", "Chording", "Touch a number whose flags are placed", -110);
  top->_longPressToggle =
      OptionRow(options->GetTransform(), "LongPressToggle", "Long press to flag", "Hold a cell to flag it", -250);
  top->_keyboardToggle = OptionRow(options->GetTransform(), "KeyboardToggle", "Keyboard play",
                                   "Arrows, Space opens, F flags, P pauses", -390);

  auto* version = MineLabel(screen, "VersionText", VersionLabel::VersionText(), UiTheme::CaptionSize * 0.8f, {0.5f, 0},
                            {0, 60}, {600, 50}, UiTheme::NavySoft);
  // The component goes on the label's own object and is also given the label, whose text is
  // already filled in.
  version->GetGameObject().AddComponent<VersionLabel>()->_text = version;

  // How to play, over everything else on its own canvas.
  auto* popups = UiBuilder::CreateCanvas("PopupCanvas", 50);
  // Set by MinePopup to the card's transform; the steps and the close button go there and not on
  // the returned root, which is the shade.
  engine::Transform* card = nullptr;
  auto* panel = MinePopup(popups->GetTransform(), "HowToPlayPanel", {940, 1200}, card);
  MineLabel(*card, "Caption", "How to play", UiTheme::TitleSize * 0.85f, {0.5f, 1}, {0, -60}, {860, 110}, UiTheme::Navy,
            true);
  for (int i = 0; i < 5; ++i) {
    const HowToPlayStep& step = HowToPlaySteps[i];
    // Steps start at 190, 340, 490, 640 and 790 units down. The last text ends at 920 and the
    // close button begins at 1200 - 210 = 990, so a sixth step at 940 would collide with it.
    const float y = -190 - 150 * static_cast<float>(i);
    const std::string picture =
        step.picture ? std::string("Textures/MineSweeper/Cells/") + step.picture : "Textures/MineSweeper/UI/clock";
    auto* icon = MinePicture(*card, "Step" + std::to_string(i), picture, {0, 1}, {50, y}, {120, 120});
    if (step.flag) {
      MinePicture(icon->GetTransform(), "Flag", "Textures/MineSweeper/Cells/cell_flag", {0.5f, 0.5f}, {0, 0},
                  {120, 120});
    }
    auto* text = MineLabel(*card, "StepText" + std::to_string(i), step.text, UiTheme::BodySize * 0.8f, {0, 1}, {200, y},
                           {690, 130}, UiTheme::Navy, false, TextAnchor::MiddleLeft);
    // The sentences are longer than the 690-unit box is wide at this size, so they have to break
    // into lines.
    text->SetWrap(true);
  }
  // The panel is not hidden here; TopUI gets the root and this button to open and close it.
  top->_htpClose = MineButton(*card, "HtpClose", "Close", {0.5f, 0}, {0, 60}, {600, 150});
  top->_howToPlayPanel = panel;
}

}  // namespace minesweeper::scenes
