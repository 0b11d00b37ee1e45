#pragma once
// Sound on the mixer: one AudioSystem opens the device, clips are decoded files, and an
// AudioChannel is a player that holds one current clip and can fire one-shots over it.
//
// Without a device (opening failed, or never opened) everything still works silently:
// clips load their name and (for WAV) their duration, channels keep their settings, and
// nothing reports playing. Main thread only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
struct SDL_RWops;

namespace engine {

// Receives one line per problem. An empty sink writes the line to stderr.
using AudioLogSink = std::function<void(std::string_view)>;

namespace detail {
struct Mixer;
struct Slot;
}  // namespace detail

struct AudioSettings {
  int frequency = 44100;     // output samples per second
  int outputChannels = 2;    // 1 mono, 2 stereo
  int bufferSamples = 1024;  // device buffer: latency and how often the mixer runs (~23 ms)
  int mixerChannels = 16;    // first allocation; grows when channels and one-shots need more
  // Compressed clips (Ogg) longer than this are kept compressed and decoded while they play,
  // so a long music loop costs its file's size, not its samples'. Negative: never.
  float streamAboveSeconds = 8;
};

// Owns the mixer device; one system holds it at a time. Channels and clips may outlive the
// system: they stay safe, and silent, once it has closed or gone. Close it before SDL_Quit.
class AudioSystem {
 public:
  explicit AudioSystem(AudioLogSink sink = {});
  ~AudioSystem();  // closes the device
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Opens the audio device through SDL (honours SDL_AUDIODRIVER, e.g. "dummy" headless).
  // Returns false and logs when there is no device; the system then stays silent.
  // True at once if this system is open already.
  bool Open(const AudioSettings& settings = {});
  // Stops every sound and closes the device. Channels report not playing afterwards; a
  // later Open makes them usable again (their clip, loop and volume are kept).
  void Close();
  bool isOpen() const;

  // Once per frame: stops mixing plays that have ended and lets go of the clips of finished
  // one-shots. Optional; state queries are right without it.
  void Update();

  // Mixer channels allocated so far (0 when closed).
  int mixerChannelCount() const;
  // Whether the open mixer decodes a format, by the mixer's decoder name ("WAVE", "OGG").
  static bool HasDecoder(std::string_view name);

 private:
  std::shared_ptr<detail::Mixer> mixer_;
  friend class AudioChannel;
};

// A decoded sound, shared by everyone who plays it (hold it by shared_ptr). Samples are
// converted to the format of the mixer open at load time; load clips after Open. A clip
// loaded while no mixer is open has a name and a duration (WAV) but never sounds.
class AudioClip {
 public:
  // Loads a WAV file, or any format the mixer decodes (OGG here). The name is the file
  // name without extension. Returns null and logs when the file is missing or unreadable.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path,
                                         const AudioLogSink& sink = {});
  // The same from bytes in memory (copied; the buffer may go away afterwards).
  static std::shared_ptr<AudioClip> LoadFromMemory(std::string name, const void* data,
                                                   std::size_t size, const AudioLogSink& sink = {});
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Length in seconds (0 for a non-WAV file loaded without a mixer).
  float duration() const { return duration_; }
  // Whether it has samples the mixer can play.
  bool playable() const { return chunk_ != nullptr || encoded_ != nullptr; }
  // Kept compressed and decoded as it plays (see AudioSettings::streamAboveSeconds).
  bool streamed() const { return encoded_ != nullptr; }

 private:
  AudioClip(std::string name, Mix_Chunk* chunk, float duration, std::uint32_t bytesPerSecond);
  static std::shared_ptr<AudioClip> Decode(std::string name, std::string_view label,
                                           const std::function<SDL_RWops*()>& open,
                                           const AudioLogSink& sink);
  // The samples; a streamed clip decodes them whole on first need (when the one stream is
  // taken, or for a one-shot). Null when they can't be had.
  Mix_Chunk* Samples();

  std::string name_;
  Mix_Chunk* chunk_ = nullptr;                                // owned
  std::shared_ptr<const std::vector<std::uint8_t>> encoded_;  // the file of a streamed clip
  float duration_ = 0;
  std::uint32_t bytesPerSecond_ = 0;
  friend class AudioChannel;
};

// A player: one current clip (or none) on its own mixer channel, plus one-shots mixed over
// it on free mixer channels. Mixer channels are taken on first play and given back when
// the player dies. Holds the mixer state, so it may outlive its AudioSystem (then silent).
// The mixer has one stream for streamed clips: the first channel to play one takes it; a
// streamed clip played elsewhere meanwhile is decoded whole and played like any other.
class AudioChannel {
 public:
  explicit AudioChannel(AudioSystem& system);
  ~AudioChannel();  // silences the clip and this channel's one-shots
  AudioChannel(AudioChannel&& other) noexcept;
  AudioChannel& operator=(AudioChannel&& other) noexcept;
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  // A different clip (or null) stops the current one; the same clip changes nothing.
  // Null silences the channel's clip; one-shots already sounding play to their end.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }

  // Resumes when paused; otherwise starts the clip from its beginning (restarts it when it
  // is playing). Does nothing without a playable clip or an open mixer.
  void Play();
  // Holds the clip where it is; Play resumes. Nothing when not playing. One-shots go on.
  void Pause();
  // Ends the clip (the next Play starts from the beginning) and this channel's one-shots.
  void Stop();
  // True while the clip sounds: false with no clip, when paused, stopped, finished, or
  // when no mixer is open. Exact to one device buffer (the mixer runs in real time, also
  // on the dummy driver).
  bool IsPlaying() const;
  bool IsPaused() const;
  // Position in the current clip, seconds (0 when stopped).
  float time() const;

  // Looping repeats the clip until Stop. Takes effect at once, also for the clip playing
  // now: switched off during a pass, the clip ends at the end of that pass.
  void SetLoop(bool loop);
  bool loop() const { return loop_; }
  // Stored for the component that owns the channel; the channel itself never reads it.
  void SetPlayOnWake(bool on) { playOnWake_ = on; }
  bool playOnWake() const { return playOnWake_; }
  // 0..1 (clamped); applies at once to the clip and to this channel's one-shots.
  void SetVolume(float volume);
  float volume() const { return volume_; }

  // Mixes a clip once over whatever plays, at volume() * volumeScale, without touching
  // clip(), the loop flag or IsPlaying. Keeps the clip alive while it sounds. Returns false
  // when it cannot sound (null or unplayable clip, no mixer).
  bool PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // The same at a volume of its own (0..1), which later SetVolume calls leave alone: effects
  // over the music keep their loudness whatever the music's is.
  bool PlayOneShotAt(std::shared_ptr<AudioClip> clip, float volume);
  // One-shots of this channel still sounding.
  int oneShotCount() const;

 private:
  enum class State { Stopped, Playing, Paused };
  detail::Slot* Main() const;  // the mixer slot of the clip, or null
  bool Streaming() const;      // the clip plays on the mixer's stream
  bool StartStream();
  void EndStream();
  bool StartOneShot(std::shared_ptr<AudioClip> clip, float volume, bool fixed);
  void Release();

  std::shared_ptr<detail::Mixer> mixer_;
  int id_ = 0;
  int slot_ = -1;
  std::uint64_t generation_ = 0;  // mixer generation the slot belongs to
  State state_ = State::Stopped;
  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  bool playOnWake_ = true;
  float volume_ = 1;
};

}  // namespace engine
