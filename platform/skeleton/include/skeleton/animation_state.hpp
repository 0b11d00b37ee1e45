#pragma once
// Playing animations on tracks, with completion events.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "skeleton/animation.hpp"
#include "skeleton/skeleton_data.hpp"

namespace skeleton {

class Skeleton;
class TrackEntry;

enum class EventType {
  kStart,     // the entry was set on its track
  kComplete,  // a cycle ended: every loop of a looped entry, the end of a single play
  kEnd,       // the entry left its track (replaced or cleared); its last event
};

// Called with the entry and what happened. May call any AnimationState operation except
// Update and the destructor (for example start another animation).
using Listener = std::function<void(TrackEntry& entry, EventType type)>;

// One play of an animation on a track. Owned by the AnimationState; a pointer stays valid
// until the entry's kEnd event has been delivered (or the state is destroyed). Keep the id()
// and ask AnimationState::FindEntry to hold on to an entry longer.
class TrackEntry {
 public:
  const Animation& animation() const { return *animation_; }
  int track() const { return track_; }
  bool loop() const { return loop_; }
  // Unique within its AnimationState, never reused.
  std::uint64_t id() const { return id_; }
  // Seconds played, including earlier loops.
  double trackTime() const { return trackTime_; }
  // Time within the animation: wraps for a looped entry, holds at the end of a single play.
  double AnimationTime() const;
  // True once the entry has left its track (its kEnd event is queued or delivered).
  bool ended() const { return ended_; }

  // Multiplies the state's time scale for this entry.
  float timeScale = 1;

  // Adds a listener for this entry's events. Safe inside a listener.
  void AddListener(Listener listener);

 private:
  friend class AnimationState;
  const Animation* animation_ = nullptr;
  int track_ = 0;
  bool loop_ = false;
  std::uint64_t id_ = 0;
  double trackTime_ = 0;
  double lastApplied_ = -1;  // trackTime at the last Apply; negative before the first
  bool ended_ = false;
  bool completed_ = false;  // a single play delivers one kComplete
  std::vector<std::shared_ptr<const Listener>> listeners_;
};

class AnimationState {
 public:
  static constexpr int kMaxTracks = 16;

  // Keeps `data` alive; plays its animations.
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Plays the named animation on `track` (0..kMaxTracks-1) from its start, replacing what
  // the track played (that entry ends). Returns the new entry, or null when the name or track
  // is unknown (logged, nothing changes). Events are delivered by the next Update.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry* SetAnimation(int track, const Animation& animation, bool loop);

  // Ends what the track plays.
  void ClearTrack(int track);
  void ClearTracks();

  // The entry playing on the track, or null.
  TrackEntry* Current(int track) const;
  // The entry with that id while it is still alive, or null.
  TrackEntry* FindEntry(std::uint64_t id) const;

  // Advances every track by `delta` seconds (times the time scales), then delivers the
  // events that happened since the last Update, in order: each to the entry's listeners,
  // then to the state's. A listener may start other animations; their events are delivered
  // in the same Update. Not to be called from a listener (logged and ignored).
  void Update(float delta);

  // Poses `skeleton` (built from the same data) from the playing entries, track 0 first.
  // When anything plays, bones are first put in their setup pose. Does not update world
  // transforms.
  void Apply(Skeleton& skeleton);

  // Listeners for every entry's events; returns an id for RemoveListener. Safe inside a
  // listener.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  // Multiplies every entry's time; 0 pauses.
  float timeScale = 1;

 private:
  struct Event {
    TrackEntry* entry;
    EventType type;
  };
  TrackEntry* NewEntry();
  void EndEntry(TrackEntry* entry);
  void Dispatch();

  std::shared_ptr<const SkeletonData> data_;
  std::vector<TrackEntry*> tracks_;
  std::vector<std::unique_ptr<TrackEntry>> pool_;  // every entry ever made, reused
  std::vector<TrackEntry*> free_;
  std::vector<TrackEntry*> retired_;  // ended, freed once their events are delivered
  std::vector<Event> events_;
  std::vector<std::pair<int, std::shared_ptr<const Listener>>> listeners_;
  std::uint64_t nextId_ = 1;
  int nextListenerId_ = 1;
  bool dispatching_ = false;
};

}  // namespace skeleton
