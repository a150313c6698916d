/*
 * Plays one background track and a limited number of overlapping effects, finding clips by name.
 * Awake keeps a single player alive across scenes and prepares its mixer, music channel, maps and
 * volumes; a further copy hands over its clips and removes itself. BGMList and SEList hold the
 * clips, and bgmDict and seDict are indexes rebuilt from them, so a change to a list needs
 * BuildDictionaries before it can be heard.
 */
#include "FennickFramework/Sound/SoundManager.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Debug.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Resources/Resources.h"

namespace fennick {

void SoundManager::Awake() {
  if (SoundManager* live = Instance(); live != this) {
    // Makes this copy inert: PlaySE and PlayBGM return at once, and LoadClips passes its clips to
    // the live player.
    _removed = true;
    // A copy placed by a later scene brings that scene's clips to the player that stays.
    if (live != nullptr) live->AddClips(BGMList, SEList);
    engine::Object::Destroy(&GetGameObject());
    return;
  }
  engine::Object::DontDestroyOnLoad(&GetGameObject());
  if (!FindObjectOfType<engine::AudioListener>()) GetGameObject().AddComponent<engine::AudioListener>();
  // The order matters: the music channel is routed to a group that must exist by then, and
  // SetVolumes needs the mixer with its volume parameters exposed.
  EnsureMixer();
  bgmSource = GetGameObject().AddComponent<engine::AudioSource>();
  bgmSource->SetOutputAudioMixerGroup(audioMixerBgmGroup);
  BuildDictionaries();
  SetVolumes(engine::PlayerPrefs::GetFloat(BGMVolumePreferenceKey, DefaultVolume),
             engine::PlayerPrefs::GetFloat(SEVolumePreferenceKey, DefaultVolume));
}

// Keeps whatever parts were assigned beforehand and creates only what is missing. Looking for a
// group before adding one avoids a second group of the same name in an assigned mixer.
void SoundManager::EnsureMixer() {
  if (!audioMixer) audioMixer = engine::AudioMixer::Create("SoundManagerMixer");
  if (!audioMixerBgmGroup) audioMixerBgmGroup = audioMixer->FindGroup("BGM");
  if (!audioMixerBgmGroup) audioMixerBgmGroup = audioMixer->AddGroup("BGM");
  if (!audioMixerSeGroup) audioMixerSeGroup = audioMixer->FindGroup("SE");
  if (!audioMixerSeGroup) audioMixerSeGroup = audioMixer->AddGroup("SE");
  if (!audioMixer->HasParameter(BGMVolumeKey)) audioMixer->ExposeVolume(BGMVolumeKey, *audioMixerBgmGroup);
  if (!audioMixer->HasParameter(SEVolumeKey)) audioMixer->ExposeVolume(SEVolumeKey, *audioMixerSeGroup);
}

void SoundManager::BuildDictionaries() {
  bgmDict.clear();
  seDict.clear();
  // The first clip of a name wins.
  for (const auto& clip : BGMList) {
    if (clip) bgmDict.emplace(clip->Name(), clip);
  }
  for (const auto& clip : SEList) {
    if (clip) seDict.emplace(clip->Name(), clip);
  }
}

// Can be called on a removed copy as well as on the live player. A name without a clip is logged
// and left out, and the others still load.
void SoundManager::LoadClips(const std::vector<std::string>& bgmNames, const std::vector<std::string>& seNames) {
  // The sound system teaches the resources to read clips.
  engine::AudioSystem::Current();
  auto load = [](const std::vector<std::string>& names) {
    ClipList clips;
    for (const auto& name : names) {
      if (auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/" + name)) {
        clips.push_back(std::move(clip));
      } else {
        engine::Debug::LogWarning("SoundManager: no sound Sounds/" + name);
      }
    }
    return clips;
  };
  const ClipList music = load(bgmNames);
  const ClipList effects = load(seNames);
  // A removed copy looks up the player that stayed. If there is none, the clips are kept here.
  SoundManager* live = _removed ? Instance() : this;
  if (live != nullptr && live != this && !live->_removed) {
    live->AddClips(music, effects);
  } else {
    AddClips(music, effects);
  }
}

void SoundManager::AddClips(const ClipList& music, const ClipList& effects) {
  // Names already known keep their clip, so scenes that each place the player add nothing twice.
  const auto add = [](const ClipList& clips, ClipList& into,
                      const std::map<std::string, std::shared_ptr<engine::AudioClip>>& known) {
    for (const auto& clip : clips) {
      if (!clip || known.contains(clip->Name())) continue;
      bool listed = false;
      // The maps are rebuilt only at the end, so they miss a name repeated within one batch, or
      // one in a list that has not been indexed yet. This search of the list itself catches both.
      for (const auto& held : into) listed = listed || (held && held->Name() == clip->Name());
      if (!listed) into.push_back(clip);
    }
  };
  add(music, BGMList, bgmDict);
  add(effects, SEList, seDict);
  BuildDictionaries();
}

// Sets the levels on the mixer only; nothing is written to PlayerPrefs here, so a caller that
// wants them kept must store them.
void SoundManager::SetVolumes(float bgmDecibels, float seDecibels) {
  if (!audioMixer) return;
  audioMixer->SetFloat(BGMVolumeKey, bgmDecibels);
  audioMixer->SetFloat(SEVolumeKey, seDecibels);
}

// Reuses the first idle channel and adds a new one only when all are playing. A looping effect
// occupies its channel until StopSE, which stops every effect at once.
void SoundManager::PlaySE(const std::string& seName, bool loop) {
  if (_removed) return;
  auto found = seDict.find(seName);
  if (found == seDict.end()) {
    engine::Debug::LogWarning(seName + " not found");
    return;
  }
  engine::AudioSource* channel = nullptr;
  for (auto& source : seSources) {
    if (source && !source->IsPlaying()) {
      channel = source.Get();
      break;
    }
  }
  if (!channel) {
    // At the limit the new effect is dropped rather than cutting off one that is playing.
    if (static_cast<int>(seSources.size()) >= MaxSE) {
      engine::Debug::LogWarning("SE AudioSource is full");
      return;
    }
    channel = GetGameObject().AddComponent<engine::AudioSource>();
    channel->SetOutputAudioMixerGroup(audioMixerSeGroup);
    seSources.emplace_back(channel);
  }
  channel->SetClip(found->second);
  channel->SetLoop(loop);
  channel->Play();
}

// The stopped channels stay in seSources, where PlaySE finds them idle and uses them again.
void SoundManager::StopSE() {
  for (auto& source : seSources) {
    if (source) source->Stop();
  }
}

// Asking for the track already on the channel does nothing, so a scene can request its music again
// without restarting it; a different loop value is then ignored too. An unknown name leaves the
// current track playing.
void SoundManager::PlayBGM(const std::string& bgmName, bool loop) {
  if (_removed || !bgmSource) return;
  engine::Debug::Log("PlayBGM name=" + bgmName);
  auto found = bgmDict.find(bgmName);
  if (found == bgmDict.end()) {
    engine::Debug::LogError("bgm not found " + bgmName);
    return;
  }
  // The clip already on the channel is left alone, even when it has ended.
  if (bgmSource->Clip() == found->second) return;
  bgmSource->Stop();
  bgmSource->SetClip(found->second);
  bgmSource->Play();
  bgmSource->SetLoop(loop);
}

void SoundManager::StopBGM() {
  if (!bgmSource) return;
  bgmSource->Stop();
  // Taking the clip off lets PlayBGM start the same track again, since it skips a clip that is
  // still on the channel.
  bgmSource->SetClip(nullptr);
}

// The track may have ended and still be reported here; IsBGMPlaying tells whether it is sounding.
std::shared_ptr<engine::AudioClip> SoundManager::CurrentBGM() const {
  return bgmSource ? bgmSource->Clip() : nullptr;
}

bool SoundManager::IsBGMPlaying() const {
  return bgmSource && bgmSource->IsPlaying();
}

int SoundManager::PlayingSECount() const {
  int playing = 0;
  for (const auto& source : seSources) playing += source && source->IsPlaying() ? 1 : 0;
  return playing;
}

}  // namespace fennick
