#include "engine/audio.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/log.hpp"

namespace engine {
namespace {

void LogTo(const AudioLogSink& sink, std::string_view line) {
  LogThrough(sink, line);
}

}  // namespace

namespace detail {

// One mixer channel. A channel's clip always plays with endless repeats; an effect on the
// mixer channel counts the bytes that pass and, when the loop flag is off at the end of a
// pass, marks the play done and silences the rest. That makes the loop flag work on a
// clip that is already playing, and "done" exact without polling the device.
struct Slot {
  int owner = 0;         // id of the AudioChannel whose clip uses this mixer channel
  int oneShotOwner = 0;  // id of the AudioChannel that started the one-shot here
  float oneShotScale = 1;
  bool oneShotFixed = false;               // played at a volume of its own, not the channel's
  std::shared_ptr<AudioClip> oneShotClip;  // kept alive while it sounds

  // Read and written by the audio thread while the owner's clip plays.
  std::atomic<bool> loop{false};
  std::atomic<bool> done{false};
  std::atomic<std::uint32_t> position{0};  // bytes into the clip
  std::atomic<std::uint32_t> length{0};    // bytes of the clip
  std::uint8_t silence = 0;
};

// The mixer's one stream: a streamed clip decoded as it sounds. Its loop count is fixed when
// it starts, so a loop switched off during a looped pass ends the play where the position
// wraps, and one switched on during a single pass starts it again as it ends.
struct Stream {
  Mix_Music* music = nullptr;  // owned
  int owner = 0;               // id of the AudioChannel playing it
  std::shared_ptr<AudioClip> clip;
  bool loop = false;          // the owner's wish now
  bool playedLooped = false;  // started with endless repeats
  bool paused = false;
  double lastPosition = 0;  // seconds, as last seen
};

struct Mixer {
  AudioLogSink sink;
  bool open = false;
  float streamAboveSeconds = 8;
  Stream stream;
  std::uint64_t generation = 0;  // changes on every open and close
  int nextId = 1;
  std::uint8_t silence = 0;
  std::vector<std::unique_ptr<Slot>> slots;

  void Log(std::string_view line) const { LogTo(sink, line); }

  // A mixer channel that no AudioChannel holds and that is silent; grows the mixer when
  // all are busy. -1 (logged) if the mixer won't grow.
  int Acquire() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      Slot& s = *slots[i];
      if (s.owner == 0 && Mix_Playing(static_cast<int>(i)) == 0) {
        s.oneShotClip.reset();
        s.oneShotOwner = 0;
        return static_cast<int>(i);
      }
    }
    int have = static_cast<int>(slots.size());
    int want = std::max(have * 2, have + 1);
    int got = Mix_AllocateChannels(want);
    if (got <= have) {
      Log("audio: cannot allocate more mixer channels: " + std::string(Mix_GetError()));
      return -1;
    }
    Grow(got);
    return have;
  }

  void EndStream() {
    if (!stream.music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(stream.music);
    stream = Stream{};
  }

  // No one's play sounds on the stream (a finished one's owner gives it up).
  bool StreamFree() {
    PollStream();
    return !stream.music || (!stream.paused && Mix_PlayingMusic() == 0);
  }

  // Keeps the stream's loop wish: called on every state query and once a frame.
  void PollStream() {
    Stream& st = stream;
    if (!st.music || st.paused) return;
    if (Mix_PlayingMusic() == 0) {
      if (st.loop && Mix_PlayMusic(st.music, -1) == 0) {
        st.playedLooped = true;
        st.lastPosition = 0;
      }
      return;
    }
    double at = Mix_GetMusicPosition(st.music);
    if (at < 0) return;
    if (st.playedLooped && !st.loop && at + 1e-3 < st.lastPosition) {
      Mix_HaltMusic();  // wrapped into a pass nobody wants
      return;
    }
    st.lastPosition = at;
  }

  void Grow(int count) {
    while (static_cast<int>(slots.size()) < count) {
      slots.push_back(std::make_unique<Slot>());
      slots.back()->silence = silence;
    }
  }
};

}  // namespace detail

namespace {

const detail::Mixer* g_holder = nullptr;  // the mixer that has the device open

bool IsOgg(SDL_RWops* rw) {
  char magic[4] = {};
  bool ogg = SDL_RWread(rw, magic, 1, 4) == 4 && std::memcmp(magic, "OggS", 4) == 0;
  SDL_RWseek(rw, 0, RW_SEEK_SET);
  return ogg;
}

std::vector<std::uint8_t> ReadAll(SDL_RWops* rw) {
  std::vector<std::uint8_t> bytes;
  std::uint8_t block[64 << 10];
  for (std::size_t n; (n = SDL_RWread(rw, block, 1, sizeof block)) > 0;)
    bytes.insert(bytes.end(), block, block + n);
  return bytes;
}

// Mixer effect on a channel's clip; runs on the audio thread. The mixer hands the clip to
// effects in pieces that end exactly at the clip's end, so a pass ends when the count
// reaches the length.
void TrackPlay(int /*channel*/, void* stream, int len, void* udata) {
  auto* slot = static_cast<detail::Slot*>(udata);
  if (len <= 0) return;
  if (slot->done.load(std::memory_order_acquire)) {
    std::memset(stream, slot->silence, static_cast<std::size_t>(len));
    return;
  }
  std::uint32_t length = slot->length.load(std::memory_order_relaxed);
  std::uint32_t pos =
      slot->position.load(std::memory_order_relaxed) + static_cast<std::uint32_t>(len);
  if (length > 0 && pos >= length) {
    if (!slot->loop.load(std::memory_order_acquire)) {
      slot->position.store(length, std::memory_order_relaxed);
      slot->done.store(true, std::memory_order_release);
      return;
    }
    pos %= length;
  }
  slot->position.store(pos, std::memory_order_relaxed);
}

int ToMixVolume(float volume) {
  return static_cast<int>(std::lround(volume * static_cast<float>(MIX_MAX_VOLUME)));
}

float ClampVolume(float v) {
  if (!(v >= 0)) return 0;  // NaN too
  return std::min(v, 1.0f);
}

}  // namespace

// ---- AudioSystem ----

AudioSystem::AudioSystem(AudioLogSink sink) : mixer_(std::make_shared<detail::Mixer>()) {
  mixer_->sink = std::move(sink);
}

AudioSystem::~AudioSystem() {
  Close();
}

bool AudioSystem::Open(const AudioSettings& requested) {
  if (mixer_->open) return true;
  if (g_holder) {
    mixer_->Log("audio: another audio system holds the mixer; sound is off");
    return false;
  }
  AudioSettings s = requested;
  AudioSettings defaults;
  if (s.frequency < 8000 || s.frequency > 192000 || s.outputChannels < 1 || s.outputChannels > 8 ||
      s.bufferSamples < 64 || s.bufferSamples > 65536 || s.mixerChannels < 1) {
    mixer_->Log("audio: bad audio settings; using the defaults");
    s = defaults;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    mixer_->Log("audio: no audio device (" + std::string(SDL_GetError()) + "); sound is off");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder library; OGG is a bonus when present
  if (Mix_OpenAudio(s.frequency, AUDIO_S16SYS, s.outputChannels, s.bufferSamples) != 0) {
    mixer_->Log("audio: cannot open the mixer (" + std::string(Mix_GetError()) + "); sound is off");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  mixer_->silence = format == AUDIO_U8 ? 0x80 : 0;
  mixer_->streamAboveSeconds = s.streamAboveSeconds;
  mixer_->slots.clear();
  mixer_->Grow(Mix_AllocateChannels(s.mixerChannels));
  mixer_->open = true;
  ++mixer_->generation;
  g_holder = mixer_.get();
  return true;
}

void AudioSystem::Close() {
  if (!mixer_->open) return;
  mixer_->EndStream();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixer_->open = false;
  ++mixer_->generation;
  mixer_->slots.clear();  // after the device stopped: the audio thread no longer reads them
  g_holder = nullptr;
}

bool AudioSystem::isOpen() const {
  return mixer_->open;
}

void AudioSystem::Update() {
  if (!mixer_->open) return;
  mixer_->PollStream();
  for (std::size_t i = 0; i < mixer_->slots.size(); ++i) {
    detail::Slot& s = *mixer_->slots[i];
    int channel = static_cast<int>(i);
    if (s.owner != 0 && s.done.load(std::memory_order_acquire) && Mix_Playing(channel)) {
      Mix_HaltChannel(channel);
    }
    if (s.oneShotClip && !Mix_Playing(channel)) s.oneShotClip.reset();
  }
}

int AudioSystem::mixerChannelCount() const {
  return mixer_->open ? static_cast<int>(mixer_->slots.size()) : 0;
}

bool AudioSystem::HasDecoder(std::string_view name) {
  return Mix_HasChunkDecoder(std::string(name).c_str()) == SDL_TRUE;
}

// ---- AudioClip ----

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float duration,
                     std::uint32_t bytesPerSecond)
    : name_(std::move(name)), chunk_(chunk), duration_(duration), bytesPerSecond_(bytesPerSecond) {}

AudioClip::~AudioClip() {
  // Safe with the mixer closed too; when open, the mixer halts channels still using it.
  if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::Samples() {
  if (!chunk_ && encoded_ && g_holder) {
    chunk_ =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded_->data(), static_cast<int>(encoded_->size())), 1);
  }
  return chunk_;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::string_view label,
                                             const std::function<SDL_RWops*()>& open,
                                             const AudioLogSink& sink) {
  auto fail = [&](std::string_view what) {
    LogTo(sink, "audio: cannot " + std::string(what) + " clip \"" + std::string(label) +
                    "\": " + std::string(SDL_GetError()));
    return std::shared_ptr<AudioClip>();
  };
  SDL_RWops* rw = open();
  if (!rw) return fail("open");

  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
    auto frameBytes = static_cast<std::uint32_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    auto bytesPerSecond = frameBytes * static_cast<std::uint32_t>(frequency);
    std::vector<std::uint8_t> encoded;
    const float streamAbove = g_holder ? g_holder->streamAboveSeconds : -1;
    if (streamAbove >= 0 && IsOgg(rw)) {
      encoded = ReadAll(rw);
      SDL_RWclose(rw);
      if (encoded.size() > static_cast<std::size_t>(INT_MAX)) return fail("decode");
      auto memory = [&] {
        return SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
      };
      // Opening the stream reads only its headers, enough for the length.
      if (Mix_Music* music = Mix_LoadMUS_RW(memory(), 1)) {
        double seconds = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
        if (seconds > streamAbove) {
          auto clip = std::shared_ptr<AudioClip>(
              new AudioClip(std::move(name), nullptr, static_cast<float>(seconds), bytesPerSecond));
          clip->encoded_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(encoded));
          return clip;
        }
      }
      rw = memory();
    }
    // Closed here rather than by the mixer, which forgets to on some short files.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (!chunk) return fail("decode");
    // An empty chunk would spin the mixer forever when repeated.
    if (chunk->alen < frameBytes || bytesPerSecond == 0) {
      Mix_FreeChunk(chunk);
      LogTo(sink, "audio: clip \"" + std::string(label) + "\" has no samples");
      return nullptr;
    }
    float duration = static_cast<float>(static_cast<double>(chunk->alen) / bytesPerSecond);
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), chunk, duration, bytesPerSecond));
  }

  // No mixer: keep what can be known without one. SDL reads WAV alone; other formats need
  // the mixer's decoders, so only their signature is checked.
  SDL_AudioSpec wavFormat;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(rw, 0, &wavFormat, &buffer, &length)) {
    SDL_FreeWAV(buffer);
    SDL_RWclose(rw);
    double bytesPerSecond = static_cast<double>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8) *
                            wavFormat.channels * wavFormat.freq;
    float duration = bytesPerSecond > 0 ? static_cast<float>(length / bytesPerSecond) : 0.0f;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), nullptr, duration, 0));
  }
  std::string wavError = SDL_GetError();
  char magic[4] = {};
  bool ogg = SDL_RWseek(rw, 0, RW_SEEK_SET) == 0 && SDL_RWread(rw, magic, 1, 4) == 4 &&
             std::memcmp(magic, "OggS", 4) == 0;
  SDL_RWclose(rw);
  if (ogg) return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), nullptr, 0, 0));
  LogTo(sink, "audio: cannot decode clip \"" + std::string(label) + "\": " + wavError);
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path,
                                           const AudioLogSink& sink) {
  std::string file = path.string();
  // A pipe in place of a clip would block in open() for good.
  std::error_code ec;
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
    LogTo(sink, "audio: cannot open clip \"" + file + "\": not a regular file");
    return nullptr;
  }
  return Decode(
      path.stem().string(), file, [&] { return SDL_RWFromFile(file.c_str(), "rb"); }, sink);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::string name, const void* data,
                                                     std::size_t size, const AudioLogSink& sink) {
  if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
    LogTo(sink, "audio: clip \"" + name + "\" has no data");
    return nullptr;
  }
  std::string label = name;
  return Decode(
      std::move(name), label, [&] { return SDL_RWFromConstMem(data, static_cast<int>(size)); },
      sink);
}

// ---- AudioChannel ----

AudioChannel::AudioChannel(AudioSystem& system) : mixer_(system.mixer_) {
  id_ = mixer_->nextId++;
}

AudioChannel::~AudioChannel() {
  Release();
}

AudioChannel::AudioChannel(AudioChannel&& other) noexcept
    : mixer_(std::move(other.mixer_)),
      id_(std::exchange(other.id_, 0)),
      slot_(std::exchange(other.slot_, -1)),
      generation_(other.generation_),
      state_(std::exchange(other.state_, State::Stopped)),
      clip_(std::move(other.clip_)),
      loop_(other.loop_),
      playOnWake_(other.playOnWake_),
      volume_(other.volume_) {}

AudioChannel& AudioChannel::operator=(AudioChannel&& other) noexcept {
  if (this != &other) {
    Release();
    mixer_ = std::move(other.mixer_);
    id_ = std::exchange(other.id_, 0);
    slot_ = std::exchange(other.slot_, -1);
    generation_ = other.generation_;
    state_ = std::exchange(other.state_, State::Stopped);
    clip_ = std::move(other.clip_);
    loop_ = other.loop_;
    playOnWake_ = other.playOnWake_;
    volume_ = other.volume_;
  }
  return *this;
}

detail::Slot* AudioChannel::Main() const {
  if (!mixer_ || !mixer_->open || slot_ < 0 || generation_ != mixer_->generation) return nullptr;
  return mixer_->slots[static_cast<std::size_t>(slot_)].get();
}

bool AudioChannel::Streaming() const {
  return mixer_ && mixer_->open && mixer_->stream.music && mixer_->stream.owner == id_;
}

void AudioChannel::EndStream() {
  if (Streaming()) mixer_->EndStream();
}

bool AudioChannel::StartStream() {
  mixer_->EndStream();
  const auto& bytes = *clip_->encoded_;
  Mix_Music* music =
      Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!music) {
    mixer_->Log("audio: cannot play clip \"" + clip_->name() + "\": " + Mix_GetError());
    return false;
  }
  Mix_VolumeMusic(ToMixVolume(volume_));
  if (Mix_PlayMusic(music, loop_ ? -1 : 0) < 0) {
    mixer_->Log("audio: cannot play clip \"" + clip_->name() + "\": " + Mix_GetError());
    Mix_FreeMusic(music);
    return false;
  }
  detail::Stream& st = mixer_->stream;
  st.music = music;
  st.owner = id_;
  st.clip = clip_;
  st.loop = loop_;
  st.playedLooped = loop_;
  return true;
}

void AudioChannel::Release() {
  if (!mixer_) return;
  Stop();
  if (detail::Slot* s = Main()) s->owner = 0;
  slot_ = -1;
}

void AudioChannel::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  if (state_ != State::Stopped && Main()) Mix_HaltChannel(slot_);
  EndStream();
  state_ = State::Stopped;
  clip_ = std::move(clip);
}

void AudioChannel::Play() {
  if (!mixer_ || !mixer_->open || !clip_ || !clip_->playable()) return;
  detail::Slot* s = Main();
  if (clip_->streamed() && (Streaming() || mixer_->StreamFree())) {
    if (state_ == State::Paused && Streaming() && mixer_->stream.paused) {
      Mix_ResumeMusic();
      mixer_->stream.paused = false;
      state_ = State::Playing;
      return;
    }
    if (s) Mix_HaltChannel(slot_);  // it sounded decoded there before
    state_ = StartStream() ? State::Playing : State::Stopped;
    return;
  }
  EndStream();
  Mix_Chunk* chunk = clip_->Samples();
  if (!chunk) {
    mixer_->Log("audio: cannot play clip \"" + clip_->name() + "\": " + Mix_GetError());
    state_ = State::Stopped;
    return;
  }
  if (state_ == State::Paused && s && !s->done.load()) {
    Mix_Resume(slot_);
    state_ = State::Playing;
    return;
  }
  if (!s) {
    slot_ = mixer_->Acquire();
    if (slot_ < 0) {
      state_ = State::Stopped;
      return;
    }
    generation_ = mixer_->generation;
    s = mixer_->slots[static_cast<std::size_t>(slot_)].get();
    s->owner = id_;
  }
  // Halted first, so the effect registered next is not dropped by the start of the play.
  Mix_HaltChannel(slot_);
  Mix_UnregisterAllEffects(slot_);
  s->loop.store(loop_);
  s->done.store(false);
  s->position.store(0);
  s->length.store(chunk->alen);
  if (Mix_RegisterEffect(slot_, TrackPlay, nullptr, s) == 0) {
    mixer_->Log("audio: cannot track clip \"" + clip_->name() + "\": " + Mix_GetError());
  }
  Mix_Volume(slot_, ToMixVolume(volume_));
  if (Mix_PlayChannel(slot_, chunk, -1) < 0) {
    mixer_->Log("audio: cannot play clip \"" + clip_->name() + "\": " + Mix_GetError());
    Mix_UnregisterAllEffects(slot_);
    state_ = State::Stopped;
    return;
  }
  state_ = State::Playing;
}

void AudioChannel::Pause() {
  if (!IsPlaying()) return;
  if (Streaming()) {
    Mix_PauseMusic();
    mixer_->stream.paused = true;
  } else {
    Mix_Pause(slot_);
  }
  state_ = State::Paused;
}

void AudioChannel::Stop() {
  if (!mixer_ || !mixer_->open) {
    state_ = State::Stopped;
    return;
  }
  if (Main()) Mix_HaltChannel(slot_);
  EndStream();
  state_ = State::Stopped;
  for (std::size_t i = 0; i < mixer_->slots.size(); ++i) {
    detail::Slot& s = *mixer_->slots[i];
    if (s.oneShotOwner != id_) continue;
    Mix_HaltChannel(static_cast<int>(i));
    s.oneShotOwner = 0;
    s.oneShotClip.reset();
  }
}

bool AudioChannel::IsPlaying() const {
  if (state_ != State::Playing || !clip_) return false;
  if (Streaming()) {
    mixer_->PollStream();
    return Mix_PlayingMusic() != 0;
  }
  if (clip_->streamed() && !Main()) return false;
  detail::Slot* s = Main();
  return s && !s->done.load(std::memory_order_acquire);
}

bool AudioChannel::IsPaused() const {
  if (state_ != State::Paused || !clip_) return false;
  if (Streaming()) return true;
  detail::Slot* s = Main();
  return s && !s->done.load(std::memory_order_acquire);
}

float AudioChannel::time() const {
  if (Streaming() && state_ != State::Stopped) {
    mixer_->PollStream();
    double at = Mix_PlayingMusic() ? Mix_GetMusicPosition(mixer_->stream.music) : 0;
    return at > 0 ? static_cast<float>(at) : 0;
  }
  detail::Slot* s = Main();
  if (state_ == State::Stopped || !s || !clip_ || clip_->bytesPerSecond_ == 0) return 0;
  return static_cast<float>(static_cast<double>(s->position.load()) / clip_->bytesPerSecond_);
}

void AudioChannel::SetLoop(bool loop) {
  loop_ = loop;
  if (Streaming()) {
    mixer_->PollStream();  // the position before the switch, to see the wrap after it
    mixer_->stream.loop = loop;
  } else if (detail::Slot* s = Main(); s && state_ != State::Stopped) {
    s->loop.store(loop);
  }
}

void AudioChannel::SetVolume(float volume) {
  volume_ = ClampVolume(volume);
  if (!mixer_ || !mixer_->open) return;
  if (Main()) Mix_Volume(slot_, ToMixVolume(volume_));
  if (Streaming()) Mix_VolumeMusic(ToMixVolume(volume_));
  for (std::size_t i = 0; i < mixer_->slots.size(); ++i) {
    const detail::Slot& s = *mixer_->slots[i];
    if (s.oneShotOwner == id_ && !s.oneShotFixed) {
      Mix_Volume(static_cast<int>(i), ToMixVolume(ClampVolume(volume_ * s.oneShotScale)));
    }
  }
}

bool AudioChannel::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  return StartOneShot(std::move(clip), volumeScale, false);
}

bool AudioChannel::PlayOneShotAt(std::shared_ptr<AudioClip> clip, float volume) {
  return StartOneShot(std::move(clip), volume, true);
}

bool AudioChannel::StartOneShot(std::shared_ptr<AudioClip> clip, float volume, bool fixed) {
  if (!mixer_ || !mixer_->open || !clip || !clip->playable()) return false;
  Mix_Chunk* chunk = clip->Samples();
  if (!chunk) {
    mixer_->Log("audio: cannot play clip \"" + clip->name() + "\": " + Mix_GetError());
    return false;
  }
  int channel = mixer_->Acquire();
  if (channel < 0) return false;
  detail::Slot& s = *mixer_->slots[static_cast<std::size_t>(channel)];
  Mix_UnregisterAllEffects(channel);
  s.oneShotOwner = id_;
  s.oneShotFixed = fixed;
  s.oneShotScale = volume >= 0 ? volume : 0;  // NaN too
  Mix_Volume(channel, ToMixVolume(ClampVolume(fixed ? s.oneShotScale : volume_ * s.oneShotScale)));
  if (Mix_PlayChannel(channel, chunk, 0) < 0) {
    mixer_->Log("audio: cannot play clip \"" + clip->name() + "\": " + Mix_GetError());
    s.oneShotOwner = 0;
    return false;
  }
  s.oneShotClip = std::move(clip);
  return true;
}

int AudioChannel::oneShotCount() const {
  if (!mixer_ || !mixer_->open) return 0;
  int n = 0;
  for (std::size_t i = 0; i < mixer_->slots.size(); ++i) {
    if (mixer_->slots[i]->oneShotOwner == id_ && Mix_Playing(static_cast<int>(i))) ++n;
  }
  return n;
}

}  // namespace engine
