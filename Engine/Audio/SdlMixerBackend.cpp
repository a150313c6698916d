/*
 * Plays voices on SDL_mixer channels but keeps its own clock for delays and positions. Start
 * converts the clip to the device's format, points a chunk into the converted bytes and begins the
 * voice if it is due; otherwise Advance begins it later. Advance also removes voices that have
 * stopped sounding and drops conversions no longer in use. The device thread reads the chunks,
 * bytes and levels, so a channel must be halted before its voice or buffer is freed.
 */
#include "Engine/Audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "Engine/Core/Debug.h"

namespace engine {
namespace {

// Only the starting number: Begin doubles it when no channel is free.
constexpr int InitialChannels = 16;

}  // namespace

// SDL_mixer's own channel volume has 128 steps, which silences everything below about -48 dB and
// makes a volume slider jump; the level is applied to the samples instead.
void SdlMixerBackend::ApplyLevel(int /*channel*/, void* stream, int length, void* data) {
  auto& level = *static_cast<Level*>(data);
  float target = level.target.load(std::memory_order_relaxed);
  // A negative current marks a voice's first buffer, which plays at the target level from its
  // first sample instead of gliding there.
  float from = level.current < 0.0f ? target : level.current;
  level.current = target;
  // Full level at both ends leaves the samples as they are, so the loop is skipped.
  if (from >= 1.0f && target >= 1.0f) return;
  auto* samples = static_cast<Sint16*>(stream);
  int count = length / static_cast<int>(sizeof(Sint16));
  if (count <= 0) return;
  // The glide is linear over all interleaved samples: from 1.0 to 0.5 over 2048 samples the step
  // is about -0.00024. The next buffer carries on from the target stored in current, so rounding
  // in the running sum does not build up.
  float step = (target - from) / static_cast<float>(count);
  float gain = from;
  for (int i = 0; i < count; ++i, gain += step) {
    samples[i] = static_cast<Sint16>(static_cast<float>(samples[i]) * gain);
  }
}

// Each failure path undoes what had succeeded before it, closing the mixer before leaving the
// audio subsystem, so a null result leaves nothing open.
std::unique_ptr<SdlMixerBackend> SdlMixerBackend::TryOpen(int frequency, int chunkSize) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() + "); sound is off");
    return nullptr;
  }
  if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, chunkSize) != 0) {
    Debug::LogWarning(std::string("Audio: the sound device did not open (") + Mix_GetError() + "); sound is off");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device may run at another rate or channel count than requested, so clips are converted to
  // the values reported here.
  int actualFrequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&actualFrequency, &format, &channels);
  if (format != AUDIO_S16SYS) {
    // The level is applied to 16-bit samples; Mix_OpenAudio does not change the format it is
    // asked for, so this only guards against a surprising build of SDL_mixer.
    Debug::LogWarning("Audio: the sound device is not 16-bit; sound is off");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The constructor is private, which puts it out of reach of std::make_unique.
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(actualFrequency, format, channels));
}

SdlMixerBackend::SdlMixerBackend(int frequency, unsigned short format, int channels)
    : _frequency(frequency), _format(format), _channels(channels) {
  _channelCount = Mix_AllocateChannels(InitialChannels);
}

SdlMixerBackend::~SdlMixerBackend() {
  // Halt before the chunks and buffers go: the device thread reads them.
  Mix_HaltChannel(-1);
  _voices.clear();
  _converted.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Converts a clip once and caches the result by address. The entry shares ownership of the clip,
// so that address cannot pass to a different clip while it is a key. Voices point straight into
// the cached bytes, so these must not be resized or erased while a voice uses them.
const SdlMixerBackend::Converted& SdlMixerBackend::Convert(const std::shared_ptr<const AudioClip>& clip) {
  auto it = _converted.find(clip.get());
  if (it != _converted.end()) return it->second;

  Converted converted;
  converted.clip = clip;
  auto data = clip->Data();
  std::size_t sourceBytes = data.size() * sizeof(std::int16_t);
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->Frequency(), _format,
                                static_cast<Uint8>(_channels), _frequency);
  if (built < 0)
    throw std::runtime_error(std::string("Audio: cannot convert clip ") + clip->Name() + ": " + SDL_GetError());
  // SDL converts in place and may need more room on the way than the source takes: 1000 source
  // bytes with a len_mult of 2 need 2000. The buffer is cut to the real length afterwards.
  converted.bytes.resize(sourceBytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
  if (sourceBytes > 0) std::memcpy(converted.bytes.data(), data.data(), sourceBytes);
  // A result of 0 from SDL_BuildAudioCVT means the formats already match, and the copied bytes
  // serve unchanged.
  if (built > 0 && sourceBytes > 0) {
    cvt.buf = converted.bytes.data();
    cvt.len = static_cast<int>(sourceBytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      throw std::runtime_error(std::string("Audio: cannot convert clip ") + clip->Name() + ": " + SDL_GetError());
    }
    converted.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
  } else {
    converted.bytes.resize(sourceBytes);
  }
  converted.bytesPerFrame = SDL_AUDIO_BITSIZE(_format) / 8 * _channels;
  return _converted.emplace(clip.get(), std::move(converted)).first->second;
}

AudioVoiceId SdlMixerBackend::Start(const AudioVoiceStart& start) {
  if (!start.clip) throw std::invalid_argument("SdlMixerBackend::Start without a clip");
  const Converted& converted = Convert(start.clip);
  std::size_t frames = converted.bytes.size() / static_cast<std::size_t>(converted.bytesPerFrame);
  // At 44100 Hz a start of 0.5 s is frame 22050, which is byte 88200 in 16-bit stereo. A start
  // past the end is clamped to the frame count and leaves an empty chunk.
  auto offset = static_cast<std::size_t>(
      std::clamp(std::llround(start.startTime * _frequency), 0LL, static_cast<long long>(frames)));

  Voice voice;
  voice.start = start;
  voice.chunk = std::make_unique<Mix_Chunk>();
  voice.chunk->allocated = 0;
  voice.chunk->abuf =
      const_cast<Uint8*>(converted.bytes.data()) + offset * static_cast<std::size_t>(converted.bytesPerFrame);
  voice.chunk->alen = static_cast<Uint32>((frames - offset) * static_cast<std::size_t>(converted.bytesPerFrame));
  voice.chunk->volume = MIX_MAX_VOLUME;
  voice.beginsAt = _now + std::max(0.0, start.delay);

  AudioVoiceId id = _nextId++;
  if (_nextId == 0) _nextId = 1;
  auto& stored = _voices.emplace(id, std::move(voice)).first->second;
  if (Due(stored)) Begin(stored);
  return id;
}

bool SdlMixerBackend::Due(const Voice& voice) const {
  // Frame times are summed in doubles: 15 frames of 1/30 s may fall a hair short of 0.5 s.
  constexpr double Slack = 1e-9;
  return _now + Slack >= voice.beginsAt;
}

void SdlMixerBackend::Begin(Voice& voice) {
  // Set before anything can fail: an empty or failed voice then reads as not playing, and a later
  // Advance removes it instead of trying again.
  voice.begun = true;
  if (voice.chunk->alen == 0) return;
  int channel = Mix_GroupAvailable(-1);
  // Growing the pool, from 16 to 32 the first time, lets the new voice start without cutting off
  // one that is sounding.
  if (channel < 0) {
    _channelCount = Mix_AllocateChannels(_channelCount * 2);
    channel = Mix_GroupAvailable(-1);
  }
  // The level goes on before the channel starts, so not one buffer plays at full volume.
  // SDL_mixer drops a channel's effects when it stops, so nothing is left behind.
  voice.level->target.store(std::clamp(voice.start.gain, 0.0f, 1.0f), std::memory_order_relaxed);
  // SDL_mixer keeps raw pointers to the level and the chunk. Both are separate heap objects, so
  // they stay put even when the Voice holding them is moved.
  bool ready = channel >= 0 && Mix_Volume(channel, MIX_MAX_VOLUME) >= 0 &&
               Mix_RegisterEffect(channel, ApplyLevel, nullptr, voice.level.get()) != 0;
  if (ready && Mix_PlayChannel(channel, voice.chunk.get(), voice.start.loop ? -1 : 0) < 0) {
    // The effect is already registered at this point; left there, the channel would keep a pointer
    // to this voice's level.
    Mix_UnregisterAllEffects(channel);
    ready = false;
  }
  if (!ready) {
    Debug::LogWarning(std::string("Audio: ") + voice.start.clip->Name() + " did not start: " + Mix_GetError());
    return;
  }
  voice.channel = channel;
  // SetPaused pauses the channels in use when it is called, so one started during the pause has to
  // be paused by itself.
  if (_paused) Mix_Pause(channel);
}

bool SdlMixerBackend::Sounding(const Voice& voice) const {
  // A finished channel may already carry another voice's chunk.
  return voice.channel >= 0 && Mix_Playing(voice.channel) != 0 && Mix_GetChunk(voice.channel) == voice.chunk.get();
}

void SdlMixerBackend::Halt(Voice& voice) {
  // Without the check this could silence another voice that has since taken over the channel.
  if (Sounding(voice)) Mix_HaltChannel(voice.channel);
  voice.channel = -1;
}

void SdlMixerBackend::Stop(AudioVoiceId id) {
  auto it = _voices.find(id);
  if (it == _voices.end()) return;
  Halt(it->second);
  _voices.erase(it);
}

void SdlMixerBackend::SetGain(AudioVoiceId id, float gain) {
  auto it = _voices.find(id);
  if (it == _voices.end()) return;
  it->second.start.gain = gain;
  it->second.level->target.store(std::clamp(gain, 0.0f, 1.0f), std::memory_order_relaxed);
}

bool SdlMixerBackend::IsPlaying(AudioVoiceId id) const {
  auto it = _voices.find(id);
  if (it == _voices.end()) return false;
  // A voice still waiting out its delay counts as playing.
  return !it->second.begun || Sounding(it->second);
}

// Measured on the engine clock, not the device, so it moves in frame steps and stands still while
// paused. A 2 s loop started at 1.5 s reads 0.5 after one second.
double SdlMixerBackend::Position(AudioVoiceId id) const {
  auto it = _voices.find(id);
  if (it == _voices.end() || !it->second.begun) return 0.0;
  const Voice& voice = it->second;
  double length = voice.start.clip->Length();
  double at = voice.start.startTime + std::max(0.0, _now - voice.beginsAt);
  if (length <= 0.0) return 0.0;
  return voice.start.loop ? std::fmod(at, length) : std::min(at, length);
}

void SdlMixerBackend::SetPaused(bool paused) {
  if (paused == _paused) return;
  _paused = paused;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

// Voices are removed before the conversions are swept. Each voice's start data shares ownership of
// its clip, so a use count of 1 means that only the cache holds it and no chunk points into its
// bytes.
void SdlMixerBackend::Advance(double seconds) {
  if (_paused || !(seconds > 0.0)) return;
  _now += seconds;
  for (auto it = _voices.begin(); it != _voices.end();) {
    Voice& voice = it->second;
    if (!voice.begun) {
      if (Due(voice)) Begin(voice);
      ++it;
      continue;
    }
    it = Sounding(voice) ? std::next(it) : _voices.erase(it);
  }
  // Converted clips nobody else holds any more are dropped.
  std::erase_if(_converted, [](const auto& entry) { return entry.second.clip.use_count() == 1; });
}

}  // namespace engine
