/*
 * Plays Gomoku's music and effects by clip name. Awake decides which copy stays, then gets the
 * mixer, the clips and the music channel ready and turns the clip lists into the tables that
 * PlayBGM and PlaySE search. Effect channels are added on demand and reused once silent, while
 * music keeps to one source whose clip also tells what was last asked for. The lists are read in
 * Awake, so clips put into them later are not found.
 */
#include "Gomoku/Sound/GomokuSoundManager.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Debug.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Resources/Resources.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Gomoku/GomokuSoundConstants.h"

namespace gomoku {
namespace {

// A clip that fails to load is logged and left out, so one missing sound does not keep the others
// from the list.
void LoadGomokuClips(std::initializer_list<std::string_view> names, GomokuSoundManager::ClipList& into) {
  // The sound system teaches the resources to read clips.
  engine::AudioSystem::Current();
  for (const std::string_view name : names) {
    const std::string path = "Sounds/" + std::string(name);
    if (auto clip = engine::Resources::Load<engine::AudioClip>(path)) {
      into.push_back(std::move(clip));
    } else {
      engine::Debug::LogWarning("GomokuSoundManager: no sound " + path);
    }
  }
}

}  // namespace

void GomokuSoundManager::Awake() {
  if (Instance() != this) {
    // The flag keeps PlaySE and PlayBGM silent on a surplus copy; returning here also spares it a
    // mixer, clips and a listener.
    _removed = true;
    engine::Object::Destroy(&GetGameObject());
    return;
  }
  engine::Object::DontDestroyOnLoad(&GetGameObject());
  // A listener that is disabled or inactive does not count, so then too one is added, on the
  // object that outlives scene changes.
  bool listening = false;
  for (auto* listener : engine::Runtime::Current().FindObjectsOfType<engine::AudioListener>()) {
    listening = listening || listener->IsActiveAndEnabled();
  }
  if (!listening) GetGameObject().AddComponent<engine::AudioListener>();
  // Has to come before the music source is made, which takes its output group from here.
  EnsureMixer();
  // Clips the scene supplied are kept. Each list is checked separately, so setting one still gets
  // the defaults for the other.
  if (BGMList.empty()) {
    // The result jingle plays on the music channel, in place of the match music.
    LoadGomokuClips(
        {GomokuSoundConstants::BGMName_Game, GomokuSoundConstants::BGMName_Title, GomokuSoundConstants::BGMName_Result},
        BGMList);
  }
  if (SEList.empty()) {
    LoadGomokuClips({GomokuSoundConstants::SEName_TapStart, GomokuSoundConstants::SEName_Cursor,
                     GomokuSoundConstants::SEName_Cancel, GomokuSoundConstants::SEName_Decision,
                     GomokuSoundConstants::SEName_PutStone},
                    SEList);
  }
  _bgmSource = GetGameObject().AddComponent<engine::AudioSource>();
  _bgmSource->SetOutputAudioMixerGroup(audioMixerBgmGroup);
  _bgmDict = MakeTable(BGMList);
  _seDict = MakeTable(SEList);
}

void GomokuSoundManager::EnsureMixer() {
  if (audioMixer) return;
  // One mixer for the whole game: the volumes the player set apply to Gomoku as well. The shared
  // player is looked for, not made: one made here would keep the town's own from taking its place.
  auto* shared = engine::Runtime::Current().FindObjectOfType<fennick::SoundManager>();
  if (shared != nullptr && shared->audioMixer) {
    audioMixer = shared->audioMixer;
    audioMixerBgmGroup = shared->audioMixerBgmGroup;
    audioMixerSeGroup = shared->audioMixerSeGroup;
    // The keys go with the mixer, because its volumes are addressed by exposed name.
    BGMVolumeKey = shared->BGMVolumeKey;
    SEVolumeKey = shared->SEVolumeKey;
    return;
  }
  audioMixer = engine::AudioMixer::Create("GomokuMixer");
  audioMixerBgmGroup = audioMixer->AddGroup("BGM");
  audioMixerSeGroup = audioMixer->AddGroup("SE");
  // Exposing comes first, because SetFloat below reaches the volumes through these names.
  audioMixer->ExposeVolume(BGMVolumeKey, *audioMixerBgmGroup);
  audioMixer->ExposeVolume(SEVolumeKey, *audioMixerSeGroup);
  // Started on its own (a Gomoku scene opened directly): the player's stored volumes still hold.
  audioMixer->SetFloat(BGMVolumeKey, engine::PlayerPrefs::GetFloat(BGMVolumePreferenceKey, DefaultVolume));
  audioMixer->SetFloat(SEVolumeKey, engine::PlayerPrefs::GetFloat(SEVolumePreferenceKey, DefaultVolume));
}

GomokuSoundManager::ClipTable GomokuSoundManager::MakeTable(const ClipList& clips) {
  ClipTable table;
  // A later clip of a name already taken is skipped.
  for (const auto& clip : clips) {
    // The key is the clip's own name, not its load path, so the names passed to PlaySE and PlayBGM
    // have to match it.
    if (clip) table.emplace(clip->Name(), clip);
  }
  return table;
}

void GomokuSoundManager::PlaySE(std::string_view seName, bool loop) {
  if (_removed) return;
  if (_seDict.empty()) {
    engine::Debug::LogError("PlaySE : seDict is Empty");
    return;
  }
  const auto found = _seDict.find(seName);
  if (found == _seDict.end()) {
    engine::Debug::LogError("PlaySE seName =" + std::string(seName));
    return;
  }
  engine::AudioSource* channel = nullptr;
  // The first silent channel is reused; a looping effect holds its channel until it is stopped.
  for (auto& source : _seSources) {
    if (source && !source->IsPlaying()) {
      channel = source.Get();
      break;
    }
  }
  if (channel == nullptr) {
    // With MaxSE at 10, an effect asked for while ten channels are playing is dropped, and none of
    // those is cut off.
    if (static_cast<int>(_seSources.size()) >= MaxSE) {
      engine::Debug::LogWarning("SE AudioSource is full");
      return;
    }
    channel = GetGameObject().AddComponent<engine::AudioSource>();
    channel->SetOutputAudioMixerGroup(audioMixerSeGroup);
    _seSources.emplace_back(channel);
  }
  channel->SetClip(found->second);
  channel->SetLoop(loop);
  channel->Play();
}

void GomokuSoundManager::StopSE() {
  for (auto& source : _seSources) {
    if (source) source->Stop();
  }
}

void GomokuSoundManager::PlayBGM(std::string_view bgmName, bool loop) {
  if (_removed || !_bgmSource) return;
  engine::Debug::Log("PlayBGM name=" + std::string(bgmName));
  if (_bgmDict.empty()) {
    engine::Debug::LogError("PlayBGM : bgmDict is Empty");
    return;
  }
  const auto found = _bgmDict.find(bgmName);
  if (found == _bgmDict.end()) {
    engine::Debug::LogError("PlayBGM : bgmName=" + std::string(bgmName));
    return;
  }
  // Compares the clip alone, so a repeated request changes neither the position nor the loop flag.
  if (_bgmSource->Clip() == found->second) return;
  _bgmSource->Stop();
  _bgmSource->SetClip(found->second);
  _bgmSource->Play();
  _bgmSource->SetLoop(loop);
}

void GomokuSoundManager::StopBGM() {
  if (!_bgmSource) return;
  _bgmSource->Stop();
  // Without this, the next PlayBGM of the same name would take the clip as current and return
  // without starting it.
  _bgmSource->SetClip(nullptr);
}

std::shared_ptr<engine::AudioClip> GomokuSoundManager::CurrentBGM() const {
  return _bgmSource ? _bgmSource->Clip() : nullptr;
}

bool GomokuSoundManager::IsBGMPlaying() const {
  return _bgmSource && _bgmSource->IsPlaying();
}

int GomokuSoundManager::PlayingSECount() const {
  int playing = 0;
  for (const auto& source : _seSources) playing += source && source->IsPlaying() ? 1 : 0;
  return playing;
}

}  // namespace gomoku
