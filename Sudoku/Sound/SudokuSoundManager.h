#pragma once
/// The Sudoku scene's sound player: a list of sounds by id, each played on an object of its
/// own ("sound_" + id), with the player's two switches (music, effects). The switches are saved
/// under "sound_manager" as {"is_music_on", "is_sound_effects_on"}. While the scene plays, the
/// game's shared music is stopped, and Sudoku's sounds go through the shared mixer, so the
/// player's volume settings hold here too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Ref.h"
#include "Packages/SudokuPuzzle/SaveableComponent.h"
#include "Sudoku/Sound/ISoundPlayer.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace sudoku {

enum class SoundType : std::int32_t { SoundEffect = 0, Music = 1 };

/// One playable sound.
struct SoundInfo {
  std::string id;
  std::shared_ptr<engine::AudioClip> audioClip;
  SoundType type = SoundType::SoundEffect;
  /// Started, looping, on the scene's first frame (and again when its switch comes back on).
  bool playAndLoopOnStart = false;
  float clipVolume = 1;
};

class SudokuSoundManager : public sudokupuzzle::SaveableComponent, public ISoundPlayer {
 public:
  /// Set by the scene description.
  std::vector<SoundInfo> soundInfos;  // NOLINT(readability-identifier-naming): the scene's field

  /// Once, without delay.
  void Play(const std::string& id) override { Play(id, false, 0); }
  void Play(const std::string& id, bool loop, float playDelay);
  /// Every playing sound of that id / type.
  void Stop(const std::string& id);
  void Stop(SoundType type);
  /// Switching off stops that type's sounds; switching on starts its start-of-scene sounds again.
  void SetSoundTypeOnOff(SoundType type, bool isOn);

  bool IsMusicOn() const { return _isMusicOn; }
  bool IsSoundEffectsOn() const { return _isSoundEffectsOn; }
  /// Sounds playing once / looping now.
  std::size_t PlayingCount() const { return _playingAudioSources.size(); }
  std::size_t LoopingCount() const { return _loopingAudioSources.size(); }
  /// Whether a sound of that id is playing now.
  bool IsPlaying(const std::string& id) const;

  std::string SaveId() const override { return "sound_manager"; }
  nlohmann::json Save() const override;
  void LoadSave(const std::optional<nlohmann::json>& record) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct PlayingSound {
    const SoundInfo* soundInfo = nullptr;
    engine::Ref<engine::AudioSource> audioSource;
  };
  bool IsOn(SoundType type) const { return type == SoundType::Music ? _isMusicOn : _isSoundEffectsOn; }
  void PlayStartSounds(SoundType type);
  template <class Predicate>
  void StopWhere(Predicate matches);

  std::shared_ptr<engine::AudioMixerGroup> _musicGroup;
  std::shared_ptr<engine::AudioMixerGroup> _effectsGroup;
  std::vector<PlayingSound> _playingAudioSources;
  std::vector<PlayingSound> _loopingAudioSources;
  bool _isMusicOn = true;
  bool _isSoundEffectsOn = true;
};

}  // namespace sudoku
