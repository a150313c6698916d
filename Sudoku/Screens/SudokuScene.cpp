/*
 * Builds the Sudoku rule objects in Awake, hands them to the screens and popups, then drives them
 * from engine callbacks. The order in Awake matters: the currencies and the mistake counter must
 * exist before the game manager, which is constructed from references to them, and BindScreens
 * needs all three. Afterwards Update feeds frame time to the game, and screen changes pass through
 * ScreenShown, which closes popups before refreshing the new screen. OnDestroy takes the records
 * back out of the save system.
 */
#include "Sudoku/Screens/SudokuScene.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/Resources.h"
#include "Packages/SudokuPuzzle/SaveService.h"
#include "Shared/SaveFailureNotice.h"
#include "Sudoku/Game/MissCountView.h"
#include "Sudoku/Game/MissPopup.h"
#include "Sudoku/Screens/BoardView.h"
#include "Sudoku/Screens/GameScreenPresenter.h"
#include "Sudoku/Screens/KeyboardPlay.h"
#include "Sudoku/Screens/MainScreenPresenter.h"
#include "Sudoku/Screens/NotEnoughCurrencyPopup.h"
#include "Sudoku/Screens/PuzzleCompletePopup.h"
#include "Sudoku/Screens/SettingsPopup.h"
#include "Sudoku/Sound/SudokuSoundManager.h"
#include "Sudoku/SudokuGameConstants.h"

namespace sudoku {
namespace {

// A group whose file is missing is still added, with an empty file list, so the result keeps the
// number and order of the setups and the problem appears only in the log.
std::vector<sudokupuzzle::PuzzleGroupData> MakeGroups(const std::vector<PuzzleGroupSetup>& setups) {
  std::vector<sudokupuzzle::PuzzleGroupData> groups;
  for (const auto& setup : setups) {
    std::vector<std::string> files;
    if (auto file = engine::Resources::Registry().FindFile(setup.puzzleFile, {".txt"})) {
      files.push_back(file->string());
    } else {
      engine::Debug::LogError("[SudokuScene] The puzzle file " + setup.puzzleFile + " is missing");
    }
    groups.emplace_back(setup.id, setup.displayName, std::move(files));
  }
  return groups;
}

}  // namespace

void SudokuScene::Awake() {
  sudokupuzzle::PopupManager* popups = _popupSwitcher ? &_popupSwitcher->Manager() : nullptr;
  _currencies = std::make_unique<sudokupuzzle::CurrencyManager>(std::vector<sudokupuzzle::CurrencyInfo>{
      {SudokuGameConstants::HintsCurrencyId, _startingHints, SudokuGameConstants::HintMaxCount,
       NotEnoughCurrencyPopup::PopupId, _hintsPerVideo}});
  _currencies->SetPopupManager(popups);
  _misses = std::make_unique<MissManager>(_missCountView.Get(), popups, MissPopupId);
  // The link is captured by value and resolved at each call, so an absent interstitial simply
  // reports false.
  _advertisements.SetInterstitialShower([link = _interstitial] {
    ISudokuInterstitial* interstitial = link.Get();
    return interstitial != nullptr && interstitial->Show();
  });
  SudokuGameParts parts{_board,   Screens(), *_currencies,  _advertisements,
                        *_misses, popups,    _interstitial, _sound.Get()};
  _game = std::make_unique<SudokuGameManager>(MakeGroups(_puzzleGroups), parts, _gameSettings);

  auto& saves = sudokupuzzle::SaveService::Current().System();
  saves.Register(*_misses);
  saves.Register(*_currencies);
  saves.Register(*_game);
  // Set once all three records are registered; OnDestroy unregisters nothing while this is false.
  _registered = true;

  BindScreens();
  _game->OnPuzzleCompleted.Add([this] { SaveRecords(); });
}

// Each screen, popup and view is optional and skipped when its reference is empty. Those that are
// bound receive references to objects this scene owns, so Awake must have created them first.
void SudokuScene::BindScreens() {
  auto& popups = Popups();
  auto& screens = Screens();
  if (_boardView) _boardView->Bind(_board, [this] { return _game->HighlightSameNumbers(); });
  if (_gameScreen) {
    _gameScreen->Bind({*_game, _board, screens, popups, *_currencies, *_misses, _banner, _localize});
  }
  if (_mainScreen) _mainScreen->Bind(*_game, popups, _banner);
  if (_completePopup) _completePopup->Bind(popups, _interstitial);
  if (_notEnoughPopup) _notEnoughPopup->Bind({popups, *_currencies, _rewardVideo, _localize});
  if (_missPopup) _missPopup->Bind({popups, screens, *_game, *_misses, _rewardVideo, _localize});
  if (_settingsPopup) _settingsPopup->Bind({popups, *_game, *_misses, _missCountView, _sound, _localize});
  if (_keyboard) _keyboard->Bind(screens, popups);
  // The setting's name is ignored: any change redraws the board, and the board view gets the
  // highlight setting through the callback it was bound with.
  _game->OnGameSettingChanged.Add([this](const std::string&) {
    if (_boardView) _boardView->Refresh();
  });
  screens.OnShowingScreen.Add([this](const std::string& id) { ScreenShown(id); });
}

void SudokuScene::ScreenShown(const std::string& id) {
  // Popups belong to the screen they were opened on.
  while (Popups().HideTop()) {
  }
  if (id == SudokuGameManager::MainScreenId) {
    if (_mainScreen) _mainScreen->Shown();
    SaveRecords();
  } else if (id == SudokuGameManager::GameScreenId) {
    if (_gameScreen) _gameScreen->Shown();
  }
}

// Refreshes the main screen only; unlike ScreenShown it closes no popups and writes no save.
void SudokuScene::Start() {
  // The screen switcher may have shown the home screen before this component listened.
  if (Screens().CurrentScreenId() == SudokuGameManager::MainScreenId && _mainScreen) _mainScreen->Shown();
}

void SudokuScene::Update() {
  _game->Tick(engine::Time::DeltaTime());
}

void SudokuScene::SaveRecords() {
  if (sudokupuzzle::SaveService::Current().Save()) return;
  shared::SaveFailureNotice::Show("Your Sudoku progress could not be saved. The last saved progress is kept.");
}

void SudokuScene::WriteState(engine::StateWriter& state) const {
  // _game is the last of the three created in Awake, so once it is set _misses and _currencies can
  // be read too.
  if (!_game) return;
  const auto& puzzle = _game->ActivePuzzleData();
  state.String("groupId", puzzle ? puzzle->groupId : "");
  state.Float("elapsedTime", puzzle ? puzzle->elapsedTime : 0);
  state.Int("misses", _misses->MissCount());
  state.Int("maxMisses", _misses->MAXMisCount());
  state.Int("hints", _currencies->GetAmount(SudokuGameConstants::HintsCurrencyId));
  state.Bool("paused", _game->IsPaused());
}

// The save system was given references to objects owned by this scene, so they are withdrawn here
// while still alive, in the reverse of their registration order. Clearing the flag makes a second
// call do nothing.
void SudokuScene::OnDestroy() {
  if (!_registered) return;
  auto& saves = sudokupuzzle::SaveService::Current().System();
  saves.Unregister(*_game);
  saves.Unregister(*_currencies);
  saves.Unregister(*_misses);
  _registered = false;
}

}  // namespace sudoku
