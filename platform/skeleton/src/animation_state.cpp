/*
 * Plays animations on numbered tracks, advances their clocks and reports start, complete and end
 * events to listeners. Starting or clearing a track only queues events; Update moves time on and
 * then dispatches the queue, and Apply poses a skeleton from the current track times. Entries are
 * pooled: an ended one waits in retired_ until its events are delivered, then returns to free_ for
 * reuse.
 */
#include "skeleton/animation_state.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "skeleton/log.hpp"
#include "skeleton/skeleton.hpp"

namespace skeleton {

namespace {

// A huge frame time on a short loop must not flood the queue; later cycles are dropped.
constexpr double kMaxCompletesPerUpdate = 64;

}  // namespace

// trackTime_ keeps growing past the duration; only this view of it is folded or clamped. The d > 0
// test avoids fmod by zero, which gives NaN.
double TrackEntry::AnimationTime() const {
  double d = animation_->duration;
  if (loop_ && d > 0) return std::fmod(trackTime_, d);
  return std::min(trackTime_, d);
}

void TrackEntry::AddListener(Listener listener) {
  if (listener) listeners_.push_back(std::make_shared<const Listener>(std::move(listener)));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), tracks_(kMaxTracks, nullptr) {
  events_.reserve(16);
}

AnimationState::~AnimationState() = default;

// The pool owns entries through unique_ptr, so their addresses survive growth of pool_. A recycled
// entry must have all its playback state reset here.
TrackEntry* AnimationState::NewEntry() {
  TrackEntry* entry;
  if (free_.empty()) {
    pool_.push_back(std::make_unique<TrackEntry>());
    entry = pool_.back().get();
  } else {
    entry = free_.back();
    free_.pop_back();
  }
  entry->listeners_.clear();
  entry->timeScale = 1;
  entry->trackTime_ = 0;
  // Negative tells Animation::Apply that this entry has not been applied yet.
  entry->lastApplied_ = -1;
  entry->ended_ = false;
  entry->completed_ = false;
  // A new id for each use keeps FindEntry from matching a recycled entry to an old id.
  entry->id_ = nextId_++;
  return entry;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const Animation* animation = data_->FindAnimation(name);
  if (!animation) {
    Log(LogLevel::kWarning, "no animation \"" + std::string(name) + "\"");
    return nullptr;
  }
  return SetAnimation(track, *animation, loop);
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
  if (track < 0 || track >= kMaxTracks) {
    Log(LogLevel::kWarning, "no track " + std::to_string(track));
    return nullptr;
  }
  const auto& animations = data_->animations();
  // The reference must be an element of this data's own array, since the entry keeps its address
  // and its indices refer to that data.
  if (animations.empty() || &animation < animations.data() ||
      &animation >= animations.data() + animations.size()) {
    Log(LogLevel::kWarning, "animation \"" + animation.name + "\" belongs to other skeleton data");
    return nullptr;
  }
  // Clearing first queues the old entry's end event ahead of the new start event.
  ClearTrack(track);
  TrackEntry* entry = NewEntry();
  entry->animation_ = &animation;
  entry->track_ = track;
  entry->loop_ = loop;
  tracks_[static_cast<size_t>(track)] = entry;
  events_.push_back({entry, EventType::kStart});
  return entry;
}

// The entry cannot go straight to free_: queued events still point at it.
void AnimationState::EndEntry(TrackEntry* entry) {
  entry->ended_ = true;
  events_.push_back({entry, EventType::kEnd});
  retired_.push_back(entry);
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= kMaxTracks) return;
  TrackEntry*& slot = tracks_[static_cast<size_t>(track)];
  if (!slot) return;
  EndEntry(slot);
  slot = nullptr;
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < kMaxTracks; ++i) ClearTrack(i);
}

TrackEntry* AnimationState::Current(int track) const {
  if (track < 0 || track >= kMaxTracks) return nullptr;
  return tracks_[static_cast<size_t>(track)];
}

TrackEntry* AnimationState::FindEntry(std::uint64_t id) const {
  for (TrackEntry* e : tracks_) {
    if (e && e->id_ == id) return e;
  }
  for (TrackEntry* e : retired_) {
    if (e->id_ == id) return e;
  }
  return nullptr;
}

void AnimationState::Update(float delta) {
  // A nested Dispatch would clear events_ while the outer loop is walking it.
  if (dispatching_) {
    Log(LogLevel::kWarning, "AnimationState::Update called from a listener; ignored");
    return;
  }
  double step = std::isfinite(delta) && delta > 0 ? delta : 0.0;
  for (TrackEntry* e : tracks_) {
    if (!e) continue;
    double scaled = step * static_cast<double>(timeScale) * static_cast<double>(e->timeScale);
    // Negative or non-finite time scales freeze the track, so time never runs backwards.
    if (!(scaled > 0) || !std::isfinite(scaled)) scaled = 0;
    double before = e->trackTime_;
    e->trackTime_ += scaled;
    double d = e->animation_->duration;
    if (e->loop_) {
      double cycles = 0;
      if (d > 0) {
        // With duration 1, going from 0.9 to 3.2 gives 3 - 0 = 3 completions.
        cycles = std::floor(e->trackTime_ / d) - std::floor(before / d);
      } else if (scaled > 0) {
        cycles = 1;  // an empty loop completes every frame it plays
      }
      // Clamped before the cast, as a huge double does not fit an int.
      cycles = std::min(cycles, kMaxCompletesPerUpdate);
      for (int i = 0; i < static_cast<int>(cycles); ++i)
        events_.push_back({e, EventType::kComplete});
    } else if (!e->completed_ && e->trackTime_ >= d) {
      e->completed_ = true;
      events_.push_back({e, EventType::kComplete});
    }
  }
  Dispatch();
}

void AnimationState::Dispatch() {
  dispatching_ = true;
  // Listeners may queue more events (by starting animations); the loop takes them too.
  for (size_t i = 0; i < events_.size(); ++i) {
    Event event = events_[i];
    TrackEntry& entry = *event.entry;
    // The count is fixed up front, so a listener added during this event first hears the next one.
    size_t own = entry.listeners_.size();
    for (size_t k = 0; k < own; ++k) {
      std::shared_ptr<const Listener> listener = entry.listeners_[k];  // survives a realloc
      (*listener)(entry, event.type);
    }
    size_t shared = listeners_.size();
    for (size_t k = 0; k < shared; ++k) {
      // The copy keeps a listener alive while it removes itself; a null marks one removed during
      // dispatch.
      std::shared_ptr<const Listener> listener = listeners_[k].second;
      if (listener) (*listener)(entry, event.type);
    }
  }
  events_.clear();
  // Recycle only after the whole queue is delivered, as any event may refer to a retired entry.
  for (TrackEntry* e : retired_) {
    e->listeners_.clear();
    free_.push_back(e);
  }
  retired_.clear();
  std::erase_if(listeners_, [](const auto& l) { return !l.second; });
  dispatching_ = false;
}

void AnimationState::Apply(Skeleton& skeleton) {
  if (&skeleton.data() != data_.get()) {
    Log(LogLevel::kWarning, "AnimationState::Apply: skeleton of other data; ignored");
    return;
  }
  bool playing = std::any_of(tracks_.begin(), tracks_.end(), [](TrackEntry* e) { return e; });
  if (!playing) return;
  // Bones restart from setup, then tracks apply in index order, so a higher track overwrites a
  // lower one on the same property.
  skeleton.SetBonesToSetupPose();
  for (TrackEntry* e : tracks_) {
    if (!e) continue;
    e->animation_->Apply(skeleton, e->lastApplied_, e->trackTime_, e->loop_);
    e->lastApplied_ = e->trackTime_;
  }
}

int AnimationState::AddListener(Listener listener) {
  if (!listener) return 0;
  int id = nextListenerId_++;
  listeners_.emplace_back(id, std::make_shared<const Listener>(std::move(listener)));
  return id;
}

void AnimationState::RemoveListener(int id) {
  for (auto& l : listeners_) {
    if (l.first == id) l.second.reset();
  }
  // During dispatch, erasing would shift the indices in use; Dispatch sweeps out the emptied
  // entries when it finishes.
  if (!dispatching_) std::erase_if(listeners_, [](const auto& l) { return !l.second; });
}

}  // namespace skeleton
