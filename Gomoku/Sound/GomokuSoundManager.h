#pragma once
/// The Gomoku sound player: music by clip name on one channel, effects by clip name on up to
/// MaxSE channels. It lives for the whole run (a second copy removes itself) and plays through
/// the mixer of the game's shared sound player, so the player's volume settings hold here too.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Gomoku/ISoundPlayer.h"
#include "Shared/PersistentSingleton.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace gomoku {

class GomokuSoundManager : public shared::PersistentSingleton<GomokuSoundManager>, public ISoundPlayer {
 public:
  using ClipList = std::vector<std::shared_ptr<engine::AudioClip>>;

  /// Plays an effect clip on the first free channel; an unknown name is logged and skipped, and
  /// with MaxSE channels busy the effect is dropped ("SE AudioSource is full").
  void PlaySE(std::string_view seName, bool loop) override;
  void StopSE();
  /// Plays a music clip; the clip already on the channel goes on without restarting.
  void PlayBGM(std::string_view bgmName, bool loop);
  /// Stops the music and forgets its clip.
  void StopBGM();
  /// Kept for the advertisement calls; they change nothing.
  void Suspend() {}
  void Resume() {}

  /// The clip on the music channel, or nullptr.
  std::shared_ptr<engine::AudioClip> CurrentBGM() const;
  bool IsBGMPlaying() const;
  int PlayingSECount() const;

  /// Clips by name; when the scene sets none, the Gomoku clips are loaded ("Sounds/<name>").
  ClipList BGMList;  // NOLINT(readability-identifier-naming)
  ClipList SEList;   // NOLINT(readability-identifier-naming)
  int MaxSE = 10;    // NOLINT(readability-identifier-naming)
  /// The shared sound player's mixer and groups unless the scene sets others.
  std::shared_ptr<engine::AudioMixer> audioMixer;               // NOLINT(readability-identifier-naming)
  std::shared_ptr<engine::AudioMixerGroup> audioMixerBgmGroup;  // NOLINT(readability-identifier-naming)
  std::shared_ptr<engine::AudioMixerGroup> audioMixerSeGroup;   // NOLINT(readability-identifier-naming)
  std::string BGMVolumeKey = "BGMVolume";                       // NOLINT(readability-identifier-naming)
  std::string SEVolumeKey = "SEVolume";                         // NOLINT(readability-identifier-naming)
  /// Where the player's volumes are kept (decibels), as the shared sound player keeps them.
  static constexpr const char* BGMVolumePreferenceKey = "RecordType_BGMVolume";
  static constexpr const char* SEVolumePreferenceKey = "RecordType_SEVolume";
  static constexpr float DefaultVolume = -20.0f;

 protected:
  void Awake() override;

 private:
  using ClipTable = std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>>;
  void EnsureMixer();
  static ClipTable MakeTable(const ClipList& clips);

  engine::Ref<engine::AudioSource> _bgmSource;
  std::vector<engine::Ref<engine::AudioSource>> _seSources;
  ClipTable _bgmDict;
  ClipTable _seDict;
  bool _removed = false;
};

}  // namespace gomoku
