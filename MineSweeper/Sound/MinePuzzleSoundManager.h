#pragma once
/// The Minesweeper sound player: one channel and four effects (a click, a cell opened, the
/// board cleared, a mine touched). Every effect cuts off the one playing. Switching the sound off
/// turns the channel's volume to 0; the switch itself is MineSweeperGameManager::IsSoundOn. One
/// per process; a copy that a scene brings removes itself. Effects go through the shared sound
/// player's effect group when there is one, so the player's effect volume applies here too.
#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "MineSweeper/MineSound.h"
#include "Shared/PersistentSingleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace minesweeper {

class MinePuzzleSoundManager final : public shared::PersistentSingleton<MinePuzzleSoundManager> {
 public:
  /// The clips by their names under "Sounds/".
  static constexpr const char* ClickClip = "click";
  static constexpr const char* BingoClip = "bingo";
  static constexpr const char* GameClearClip = "game_clear";
  static constexpr const char* GameOverClip = "game_over";

  void EnableSound();
  void DisableSound();
  /// The channel's volume follows the game manager's sound switch.
  void ApplySoundSwitch();

  void MakeClickSound();
  void MakeBingoSound();
  void MakeGameClearSound();
  void MakeGameOverSound();
  void MakeSound(MineSound sound);
  /// Stops the effect playing (before an advertisement shows).
  void StopSound();
  /// Stops the game's shared music, which the Minesweeper screens play without.
  static void StopBGM();

  /// The clip last started ("" before any) and whether the channel plays it now.
  const std::string& LastClipName() const { return _lastClipName; }
  bool IsPlaying() const;
  float Volume() const;

 protected:
  void Awake() override;

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip, const char* name);

  engine::Ref<engine::AudioSource> _mySources;
  std::shared_ptr<engine::AudioClip> _clickSound;
  std::shared_ptr<engine::AudioClip> _bingoSound;
  std::shared_ptr<engine::AudioClip> _gameClearSound;
  std::shared_ptr<engine::AudioClip> _gameOverSound;
  std::string _lastClipName;
};

}  // namespace minesweeper
