#pragma once
/// The shared sound player: background music by clip name on one channel, effects by clip name on
/// a pool of up to MaxSE channels, both routed through the mixer whose decibel parameters carry
/// the player's volume settings. Lives for the whole run; a second copy removes itself.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Shared/PersistentSingleton.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace fennick {

class SoundManager : public shared::PersistentSingleton<SoundManager> {
 public:
  using ClipList = std::vector<std::shared_ptr<engine::AudioClip>>;

  /// Plays a music clip on the music channel; the clip already assigned is not restarted.
  void PlayBGM(const std::string& bgmName, bool loop = true);
  /// Stops the music and forgets its clip, so the next PlayBGM starts it again.
  void StopBGM();
  /// Plays an effect on a free effect channel.
  void PlaySE(const std::string& seName, bool loop = false);
  void StopSE();
  /// Kept for the advertisement calls; they change nothing.
  void Suspend() {}
  void Resume() {}

  /// Loads "Sounds/<name>" for each name into the lists (a name that is missing is logged and left
  /// out, one already held is kept as it is) and rebuilds the name tables. Called on a copy that
  /// removed itself, the clips go to the player that stays.
  void LoadClips(const std::vector<std::string>& bgmNames, const std::vector<std::string>& seNames);
  /// Adds the clips whose names the player does not hold yet.
  void AddClips(const ClipList& music, const ClipList& effects);
  /// Sets the two exposed mixer levels in decibels.
  void SetVolumes(float bgmDecibels, float seDecibels);

  /// The clip on the music channel, or nullptr.
  std::shared_ptr<engine::AudioClip> CurrentBGM() const;
  bool IsBGMPlaying() const;
  /// Effect channels playing now.
  int PlayingSECount() const;
  int SEChannelCount() const { return static_cast<int>(seSources.size()); }

  ClipList BGMList;                                             // NOLINT(readability-identifier-naming)
  ClipList SEList;                                              // NOLINT(readability-identifier-naming)
  int MaxSE = 10;                                               // NOLINT(readability-identifier-naming)
  std::shared_ptr<engine::AudioMixer> audioMixer;               // NOLINT(readability-identifier-naming)
  std::shared_ptr<engine::AudioMixerGroup> audioMixerBgmGroup;  // NOLINT(readability-identifier-naming)
  std::shared_ptr<engine::AudioMixerGroup> audioMixerSeGroup;   // NOLINT(readability-identifier-naming)
  std::string BGMVolumeKey = "BGMVolume";                       // NOLINT(readability-identifier-naming)
  std::string SEVolumeKey = "SEVolume";                         // NOLINT(readability-identifier-naming)
  /// The preference-store keys of the player's two volumes (decibels) and their default.
  std::string BGMVolumePreferenceKey = "RecordType_BGMVolume";  // NOLINT(readability-identifier-naming)
  std::string SEVolumePreferenceKey = "RecordType_SEVolume";    // NOLINT(readability-identifier-naming)
  float DefaultVolume = -20.0f;                                 // NOLINT(readability-identifier-naming)

 protected:
  void Awake() override;

 private:
  void EnsureMixer();
  void BuildDictionaries();

  engine::Ref<engine::AudioSource> bgmSource;                         // NOLINT(readability-identifier-naming)
  std::vector<engine::Ref<engine::AudioSource>> seSources;            // NOLINT(readability-identifier-naming)
  std::map<std::string, std::shared_ptr<engine::AudioClip>> bgmDict;  // NOLINT(readability-identifier-naming)
  std::map<std::string, std::shared_ptr<engine::AudioClip>> seDict;   // NOLINT(readability-identifier-naming)
  bool _removed = false;
};

}  // namespace fennick
