/*
 * Gives each accepted Play call a child object with its own audio source and tracks it in one of
 * two lists. One-shot sounds are removed by Update once they end, while looping ones stay until a
 * Stop call. Play consults the music and effects switches, which persist through Save and
 * LoadSave. Tracked entries point into soundInfos, so that vector must not be resized or reordered
 * while sounds are listed.
 */
#include "Sudoku/Sound/SudokuSoundManager.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "FennickFramework/Sound/SoundManager.h"

namespace sudoku {
namespace {

// A missing key counts as on, while a present value of another type throws. For example,
// {"is_music_on": false} gives music off and effects on.
bool SoundSwitch(const nlohmann::json& record, const char* key) {
  const auto it = record.find(key);
  if (it == record.end()) return true;
  if (!it->is_boolean()) throw std::invalid_argument(std::string("sound record: \"") + key + "\" is not true or false");
  return it->get<bool>();
}

}  // namespace

// The mixer groups are fetched before the start sounds because Play assigns a group when it
// creates the source. Without a shared manager both groups stay null.
void SudokuSoundManager::Start() {
  if (auto* shared = engine::Runtime::Current().FindObjectOfType<fennick::SoundManager>()) {
    shared->StopBGM();
    _musicGroup = shared->audioMixerBgmGroup;
    _effectsGroup = shared->audioMixerSeGroup;
  }
  PlayStartSounds(SoundType::Music);
  PlayStartSounds(SoundType::SoundEffect);
}

void SudokuSoundManager::PlayStartSounds(SoundType type) {
  for (const auto& info : soundInfos) {
    if (info.type == type && info.playAndLoopOnStart) Play(info.id, true, 0);
  }
}

// Nothing checks whether the id is already playing, so two calls give two overlapping sounds. A
// request for a switched-off type is dropped, not kept for later.
void SudokuSoundManager::Play(const std::string& id, bool loop, float playDelay) {
  const auto info = std::find_if(soundInfos.begin(), soundInfos.end(), [&](const SoundInfo& s) { return s.id == id; });
  if (info == soundInfos.end()) {
    engine::Debug::LogError("[SoundManager] There is no Sound Info with the given id: " + id);
    return;
  }
  if (!IsOn(info->type)) return;
  auto* object = engine::GameObject::Create("sound_" + id, &GetTransform());
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetClip(info->audioClip);
  source->SetLoop(loop);
  source->SetTime(0);
  source->SetVolume(info->clipVolume);
  source->SetOutputAudioMixerGroup(info->type == SoundType::Music ? _musicGroup : _effectsGroup);
  if (playDelay > 0) {
    source->PlayDelayed(playDelay);
  } else {
    source->Play();
  }
  (loop ? _loopingAudioSources : _playingAudioSources).push_back({&*info, source});
}

// An entry leaves the list when its source has stopped or no longer exists. The whole game object
// is destroyed, since Play created it for this one sound.
void SudokuSoundManager::Update() {
  std::erase_if(_playingAudioSources, [](PlayingSound& sound) {
    engine::AudioSource* source = sound.audioSource.Get();
    if (source != nullptr && source->IsPlaying()) return false;
    if (source != nullptr) engine::Object::Destroy(&source->GetGameObject());
    return true;
  });
}

template <class Predicate>
void SudokuSoundManager::StopWhere(Predicate matches) {
  for (auto* list : {&_playingAudioSources, &_loopingAudioSources}) {
    std::erase_if(*list, [&](PlayingSound& sound) {
      if (!matches(*sound.soundInfo)) return false;
      if (engine::AudioSource* source = sound.audioSource.Get()) {
        source->Stop();
        engine::Object::Destroy(&source->GetGameObject());
      }
      return true;
    });
  }
}

void SudokuSoundManager::Stop(const std::string& id) {
  StopWhere([&](const SoundInfo& info) { return info.id == id; });
}

void SudokuSoundManager::Stop(SoundType type) {
  StopWhere([&](const SoundInfo& info) { return info.type == type; });
}

void SudokuSoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
  bool& sw = type == SoundType::Music ? _isMusicOn : _isSoundEffectsOn;
  // Without this return, switching on twice would start a second copy of every looping start
  // sound.
  if (sw == isOn) return;
  // Must change before PlayStartSounds, because Play refuses a type whose switch is still off.
  sw = isOn;
  if (isOn) {
    PlayStartSounds(type);
  } else {
    Stop(type);
  }
}

bool SudokuSoundManager::IsPlaying(const std::string& id) const {
  for (const auto* list : {&_playingAudioSources, &_loopingAudioSources}) {
    for (const auto& sound : *list) {
      const engine::AudioSource* source = sound.audioSource.Get();
      if (sound.soundInfo->id == id && source != nullptr && source->IsPlaying()) return true;
    }
  }
  return false;
}

nlohmann::json SudokuSoundManager::Save() const {
  return nlohmann::json{{"is_music_on", _isMusicOn}, {"is_sound_effects_on", _isSoundEffectsOn}};
}

void SudokuSoundManager::LoadSave(const std::optional<nlohmann::json>& record) {
  _isMusicOn = true;
  _isSoundEffectsOn = true;
  if (!record) return;
  if (!record->is_object()) throw std::invalid_argument("sound record: not an object");
  // Both values are read before either is stored, so a record with a valid first key and a bad
  // second one throws with both switches still at their default of on.
  const bool music = SoundSwitch(*record, "is_music_on");
  const bool effects = SoundSwitch(*record, "is_sound_effects_on");
  _isMusicOn = music;
  _isSoundEffectsOn = effects;
}

}  // namespace sudoku
